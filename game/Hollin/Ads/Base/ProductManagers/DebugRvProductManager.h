/*
 * Answers rewarded-video spends at once with a completed response, without touching an ad unit.
 * Spending is allowed for any product, while adding is refused twice over: CanAdd says no, and
 * AddInternal returns a failed task. The manager holds no state of its own, so Save has nothing to
 * write.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "engine/Log/Log.h"

namespace Hollin::Ads
{
// A stand-by rewarded-video manager for debugging: grants every spend without an ad. Bound by nobody.
class DebugRvProductManager final : public Economy::AbstractProductManager<Economy::RewardedVideo>
{
public:
    [[nodiscard]] bool CanAdd(const Economy::ProductPtr& /*product*/) override { return false; }
    void Save() override {}

protected:
    [[nodiscard]] Engine::Task<Economy::ResponsePtr> AddInternal(std::shared_ptr<Economy::RewardedVideo> /*product*/,
                                                                 Economy::ResourceAddMode /*addMode*/) override
    {
        // The error travels inside the returned task instead of being thrown at the call, so a
        // caller meets it where it handles the task's result.
        return Engine::Task<Economy::ResponsePtr>::FromException(
            std::make_exception_ptr(std::logic_error("The method or operation is not implemented.")));
    }
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Economy::RewardedVideo>& /*product*/) override
    {
        return true;
    }
    [[nodiscard]] Engine::Task<Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Economy::RewardedVideo> /*product*/) override
    {
        Engine::Log::Info("Debug Skip Video");
        return Engine::FromResult(Economy::CompletedEconomyResponse::Make());
    }
};
} // namespace Hollin::Ads
