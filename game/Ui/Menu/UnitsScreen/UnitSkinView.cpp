/*
 * Loads a unit's skeleton by its id and plays animations on a single track. Show swaps in the
 * skeleton data and, if asked to in Setup, starts the idle loop; PlayUpgradeAnim goes through
 * SetAnimationState, which starts the first name at once and queues the rest.
 */
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"

#include <exception>

#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"
#include "engine/Random/Random.h"

namespace Ui::Menu
{
namespace
{
constexpr int kTrack = 0;
constexpr const char* kIdle = "Idle";
} // namespace

void UnitSkinView::Show(const std::string& unitId)
{
    auto* skeleton = _skeleton.Get();
    if (skeleton == nullptr)
    {
        return;
    }
    try
    {
        const auto& skin = _characterSkins->GetPlayerSkin(unitId);
        // An empty asset list makes at throw, so it ends in the catch below just like a failed
        // lookup.
        skeleton->SetSkeletonData(skin.Assets.at(0).Asset);
        skeleton->Initialize();
    }
    catch (const std::exception& exception)
    {
        Engine::Log::Error(exception.what());
        skeleton->GetGameObject().SetActive(false);
        return;
    }
    if (_animateIdle)
    {
        // A random start keeps several figures from moving in step.
        auto entry = skeleton->SetAnimation(kTrack, kIdle, true);
        if (entry)
        {
            entry->TrackTime = Engine::Random::Range(0.0f, skeleton->GetDuration(kIdle));
        }
    }
}

void UnitSkinView::PlayUpgradeAnim()
{
    SetAnimationState({"Show", kIdle});
}

void UnitSkinView::SetAnimationState(const std::vector<std::string>& animNames)
{
    auto* skeleton = _skeleton.Get();
    if (skeleton == nullptr || animNames.empty())
    {
        return;
    }
    skeleton->SetAnimation(kTrack, animNames.front(), animNames.size() == 1);
    for (size_t i = 1; i < animNames.size(); ++i)
    {
        // For "Show" then "Idle", i is 1 and 1 + 1 equals the size 2, so "Idle" loops; "Show" was
        // started without looping so that the queue can move on.
        skeleton->AddAnimation(kTrack, animNames[i], i + 1 == animNames.size());
    }
}
} // namespace Ui::Menu
