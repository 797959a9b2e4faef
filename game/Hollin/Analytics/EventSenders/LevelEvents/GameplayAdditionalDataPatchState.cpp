/*
 * Hooks the publisher channel between enter and exit, and fills in the mission data of each event
 * just before it is sent.
 */
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataPatchState.h"

#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Utils/Array/DictionaryExtensions.h"

namespace Hollin::Analytics
{
Engine::Task<> GameplayAdditionalDataPatchState::EnterAsync()
{
    _hookSubscription =
        _analyticsService->Quarlo().BeforeSendingEvent().Subscribe([this](const EventDataPtr& e) { Patch(e); });
    return Engine::CompletedTask();
}

Engine::Task<> GameplayAdditionalDataPatchState::ExitAsync()
{
    // Without this, events sent after the level would still be given its mission data.
    _hookSubscription.Reset();
    return Engine::CompletedTask();
}

void GameplayAdditionalDataPatchState::Patch(const EventDataPtr& eventData) const
{
    // Built anew for each event, so a changed Score is picked up; the local also keeps the object
    // that missionData refers into alive.
    const auto built = _additionalDataHelper->BuildAdditionalData(nullptr);
    const auto& missionData = built->at(EventNames::Quarlo::MissionData);
    auto* entry =
        Utils::DictionaryExtensions::GetOrAddDictByKey(*eventData->AdditionalData(), EventNames::Quarlo::MissionData);
    // An entry that is not a dictionary belongs to the sender; it is left as it is.
    if (entry != nullptr)
    {
        Utils::DictionaryExtensions::AddRangeNewOnly(*entry, &missionData);
    }
}
} // namespace Hollin::Analytics
