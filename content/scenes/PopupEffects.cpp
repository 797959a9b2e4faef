/*
 * Gives popups their opening motion and sound, and gives a scene's popup host its listeners. The
 * animation player goes on the moving object while the components that use the clip and the sound
 * go on the root, and the two may be the same object. One clip is shared by all popups.
 */
#include "scenes/PopupEffects.h"

#include "Hollin/Analytics/EventSenders/UI/PopupEvents.h"
#include "Hollin/Ui/PopupManager/PopupOpenAnimation.h"
#include "Hollin/Ui/PopupManager/PopupSounds.h"
#include "Ui/HintManager/PopupOpenHintListener.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"

namespace Content
{
namespace
{
constexpr const char* kOpenClipName = "PopupOpen";
constexpr float kOpenSeconds = 0.25f;

// The clip is built on the first call and kept in a static, so later calls return the same
// instance.
Engine::AnimationClipPtr OpenClip()
{
    static const auto clip = []
    {
        auto made = std::make_shared<Engine::AnimationClip>(kOpenClipName);
        // Scale goes from 0.6 to 1.06 at 0.18 s and settles at 1.0 at 0.25 s; the last key leaves
        // the panel at its normal size.
        const Engine::AnimationCurve scale{{0.0f, 0.6f}, {0.18f, 1.06f}, {kOpenSeconds, 1.0f}};
        made->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
        made->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
        made->SetLength(kOpenSeconds);
        return made;
    }();
    return clip;
}

} // namespace

void AddPopupOpening(Engine::GameObject& root, Engine::GameObject& moving)
{
    // A popup that already animates its panel gets the opening clip on the same player.
    auto* animation = moving.GetComponent<Engine::Animation>();
    if (animation == nullptr)
    {
        animation = &moving.AddComponent<Engine::Animation>();
        // Only a player created here has automatic play turned off; an existing one keeps its own
        // setting.
        animation->SetPlayAutomatically(false);
    }
    animation->AddClip(OpenClip());
    root.AddComponent<Hollin::Ui::PopupOpenAnimation>().Setup(animation, OpenClip());
    root.AddComponent<Hollin::Ui::PopupSounds>().SetClip(SoundClips::Get(SoundNames::PopupOpen));
}

void AddPopupListeners(Engine::GameObject& host)
{
    host.AddComponent<Ui::HintManager::PopupOpenHintListener>();
    host.AddComponent<Hollin::Analytics::PopupEvents>();
}
} // namespace Content
