/*
 * Builds the currency counters and the level start widgets. BuildCounter makes the common look and
 * is told by its template argument which view drives it: the in-level counters use the local view
 * and then gain a swell animation and a tap hint, while the saved ones use the view with sound.
 * The views, animations and clips are linked by passing the same objects to their Setup calls, so
 * the children and clips are created before the component that uses them. Saved counter templates
 * are cached by currency id for the life of the program.
 */
#include "scenes/UiHudWidgets.h"

#include "scenes/ContentRects.h"

#include "art/UiSprites.h"

#include <map>
#include <string>

#include "Hollin/Economy/CurrencyId.h"
#include "Ui/CurrencyView/CurrencyBg.h"
#include "Ui/CurrencyView/CurrencyViewWithSound.h"
#include "Ui/CurrencyView/LocalCurrencyAnimation.h"
#include "Ui/CurrencyView/LocalCurrencyView.h"
#include "Ui/HintManager/HintManager.h"
#include "Ui/HintManager/InGameHintView.h"
#include "Ui/InGame/LevelStartView/LevelNumberView.h"
#include "Ui/InGame/LevelStartView/LevelStartView.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "scenes/UiHintTemplates.h"
#include "scenes/UiViewConfigs.h"

namespace Content
{
namespace
{
using Hollin::Economy::CurrencyId;

// A plate behind the icon and amount, icon on the left, amount to its right; the counter component goes on the root.
template <class TView> TView& BuildCounter(Engine::GameObject& root, std::string_view currencyId)
{
    // The children are made from back to front, so the plate is drawn behind the others. Across
    // its -90 to 90 the icon takes -84 to -36 and the label -30 to 90, which leaves 6 between
    // them.
    auto& plate = MakeRect("Bg", root.GetTransform(), {0.0f, 0.0f}, {180.0f, 56.0f}).GetGameObject();
    plate.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
    plate.AddComponent<Ui::CurrencyView::CurrencyBg>();
    auto& icon = MakeRect("Icon", root.GetTransform(), {-60.0f, 0.0f}, {48.0f, 48.0f}).GetGameObject();
    auto& image = icon.AddComponent<Engine::Image>();
    image.SetSprite(CurrencyIcon(currencyId));
    auto& label = MakeRect("Label", root.GetTransform(), {30.0f, 0.0f}, {120.0f, 48.0f})
                      .GetGameObject()
                      .AddComponent<Engine::Text>();
    auto& view = root.AddComponent<TView>();
    // The id arrives as a view, so an owning string is made from it. A TView has to offer a Setup
    // that takes this string, the label and the image.
    view.Setup(std::string(currencyId), &label, &image);
    return view;
}
// The start banner pops in, holds and shrinks away in 1.5 s.
Engine::AnimationClipPtr BannerClip()
{
    auto clip = std::make_shared<Engine::AnimationClip>("LevelStart");
    // The scale overshoots to 1.1, settles at 1 and holds from 0.35 to 1.2. It ends at 0, so the
    // banner is invisible when the clip is over. One curve drives both axes and keeps the
    // proportions.
    const Engine::AnimationCurve scale{{0.0f, 0.0f}, {0.25f, 1.1f}, {0.35f, 1.0f}, {1.2f, 1.0f}, {1.5f, 0.0f}};
    clip->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
    clip->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
    // This repeats the time of the last key; change the two together, or the shrinking is cut
    // short or followed by a pause.
    clip->SetLength(1.5f);
    return clip;
}

// An in-level counter swells a little when its currency grows and dips when it is spent.
Engine::AnimationClipPtr CounterClip(const char* name, float peak)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // The curve starts and ends at 1, so the counter returns to its normal size after each play. A
    // peak of 1.15 swells it and one of 0.9 makes it dip.
    const Engine::AnimationCurve scale{{0.0f, 1.0f}, {0.1f, peak}, {0.25f, 1.0f}};
    clip->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
    clip->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
    clip->SetLength(0.25f);
    return clip;
}

void AddCounterAnimation(Engine::GameObject& counter, std::string_view currencyId)
{
    auto& animation = counter.AddComponent<Engine::Animation>();
    auto increased = CounterClip("CurrencyIncrease", 1.15f);
    auto decreased = CounterClip("CurrencyDecrease", 0.9f);
    animation.AddClip(increased);
    animation.AddClip(decreased);
    // Without this a clip could play as soon as the counter appears, with no change in the
    // currency.
    animation.SetPlayAutomatically(false);
    // The same two clips that were added to the animation are passed here, so the component can
    // name the one to play.
    counter.AddComponent<Ui::CurrencyView::LocalCurrencyAnimation>().Setup(std::string(currencyId), &animation,
                                                                           increased, decreased);
}

// A tap on an in-level counter tells what the currency is for, in a bubble of the level screen.
void AddCounterHint(Engine::GameObject& counter, std::string_view currencyId)
{
    // The transparent comparator lets the lookup below take a string_view without building a
    // string.
    static const std::map<std::string, std::string, std::less<>> texts{
        {std::string(CurrencyId::Money), "Money buys allies and unlocks cells"},
        {std::string(CurrencyId::Wood), "Wood comes from wood gears and buys allies"},
        {std::string(CurrencyId::Metal), "Metal comes from metal gears and buys allies"}};
    const auto found = texts.find(currencyId);
    // A currency without a text gets no button, so its counter has no tap action. A new in-level
    // currency needs an entry here to have a hint.
    if (found == texts.end())
    {
        return;
    }
    auto& button = counter.AddComponent<Engine::Button>();
    // The click handler may outlive this call, so it holds a checked reference and its own copy of
    // the text instead of the counter parameter. When the counter is gone, Get yields null and the
    // tap does nothing.
    Engine::Ref<Engine::GameObject> self(&counter);
    const std::string text = found->second;
    button.OnClick().Add(
        [self, text]
        {
            if (auto* live = self.Get())
            {
                auto* hint = Ui::HintManager::HintManager::SpawnHint<Ui::HintManager::InGameHintView>(
                    InGameTextHintTemplate(), live->GetTransform(), nullptr);
                // The spawn may give no hint; the tap is then ignored.
                if (hint != nullptr)
                {
                    hint->Show(text);
                }
            }
        });
}

void AddLevelWidgets(Engine::Transform& canvas)
{
    auto& number = MakeRect("LevelNumber", canvas, {0.0f, 500.0f}, {300.0f, 48.0f}).GetGameObject();
    number.AddComponent<Ui::InGame::LevelNumberView>().SetLabel(&number.AddComponent<Engine::Text>());

    // The view gets an object of its own with no size, because the banner is switched off below
    // and a component on it would be inactive along with it.
    auto& host = MakeRect("LevelStartView", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}).GetGameObject();
    auto& banner = MakeRect("LevelStartBanner", canvas, {0.0f, 200.0f}, {600.0f, 160.0f}).GetGameObject();
    auto& bannerImage = banner.AddComponent<Engine::Image>();
    bannerImage.SetSprite(PanelSprite(UiLook::kPanel));
    bannerImage.SetType(Engine::ImageType::Sliced);
    // The banner lies over the level, so neither its plate nor its title may catch taps.
    bannerImage.SetRaycastTarget(false);
    auto& title = MakeRect("Title", banner.GetTransform(), {0.0f, 0.0f}, {560.0f, 120.0f});
    auto& titleText = title.GetGameObject().AddComponent<Engine::Text>();
    titleText.SetText("Defend the fort!");
    titleText.SetFontSize(60.0f);
    titleText.SetColor(UiLook::kGold);
    titleText.SetRaycastTarget(false);
    auto& animation = banner.AddComponent<Engine::Animation>();
    auto clip = BannerClip();
    animation.AddClip(clip);
    animation.SetPlayAutomatically(false);
    // Until its clip runs the banner has its full scale, so it has to start hidden.
    banner.SetActive(false);
    host.AddComponent<Ui::InGame::LevelStartView>().Setup(&animation, clip);
}
} // namespace

void AddGameplayHudWidgets(Engine::Transform& canvas)
{
    // Each counter is 180 wide and the step is 180, so they stand edge to edge with centres at
    // -240, -60 and 120, covering -330 to 210. A change of width has to go into the step too.
    float x = -240.0f;
    for (auto id : {CurrencyId::Money, CurrencyId::Wood, CurrencyId::Metal})
    {
        auto& counter = MakeRect(std::string(id) + "Counter", canvas, {x, 580.0f}, {180.0f, 56.0f});
        BuildCounter<Ui::CurrencyView::LocalCurrencyView>(counter.GetGameObject(), id);
        AddCounterAnimation(counter.GetGameObject(), id);
        AddCounterHint(counter.GetGameObject(), id);
        x += 180.0f;
    }
    AddLevelWidgets(canvas);
}

void BuildSavedCurrencyCounter(Engine::GameObject& root, std::string_view currencyId)
{
    // The cast throws std::bad_cast if the root has a plain Transform, so the caller must pass an
    // object with a RectTransform, as the template below does.
    dynamic_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({180.0f, 56.0f});
    BuildCounter<Ui::CurrencyView::CurrencyViewWithSound>(root, currencyId)
        .SetSound(SoundClips::Get(SoundNames::CurrencyTick));
}

std::shared_ptr<const Engine::ObjectTemplate> SavedCurrencyCounterTemplate(std::string_view currencyId)
{
    // One template is kept for each id; repeated calls with "soft" return the same pointer.
    static std::map<std::string, std::shared_ptr<const Engine::ObjectTemplate>, std::less<>> templates;
    auto found = templates.find(currencyId);
    if (found != templates.end())
    {
        return found->second;
    }
    // The lambda captures this string by value, so it does not depend on the caller's characters,
    // however late it runs.
    const std::string id(currencyId);
    auto made = std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        id + "Counter", [id](Engine::GameObject& root) { BuildSavedCurrencyCounter(root, id); }));
    templates.emplace(id, made);
    return made;
}
} // namespace Content
