/*
 * Plays a rewarded video by script: a spend counts one showing and returns a task that stays
 * pending until Finish settles it as completed or failed.
 */
#include "Support/Game/ScriptedVideoManager.h"

#include <stdexcept>

#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/FailedEconomyResponse.h"

namespace Testing
{
void ScriptedVideoManager::Finish(bool rewarded)
{
    Video.SetResult(rewarded ? Hollin::Economy::CompletedEconomyResponse::Make()
                             : Hollin::Economy::FailedEconomyResponse::Make());
}

Engine::Task<Hollin::Economy::ResponsePtr>
ScriptedVideoManager::AddInternal(std::shared_ptr<Hollin::Economy::RewardedVideo> /*product*/,
                                  Hollin::Economy::ResourceAddMode /*mode*/)
{
    // Matches CanAdd, which refuses every product.
    throw std::logic_error("Resource of type RewardedVideo can't be added");
}

Engine::Task<Hollin::Economy::ResponsePtr>
ScriptedVideoManager::SpendInternal(std::shared_ptr<Hollin::Economy::RewardedVideo> /*product*/)
{
    ++Shown;
    // Every spend takes its task from the same Video source, so one Finish call answers all of
    // them.
    return Video.GetTask();
}
} // namespace Testing
