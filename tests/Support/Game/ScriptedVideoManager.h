#pragma once

#include <memory>

#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "engine/Async/TaskCompletionSource.h"

namespace Testing
{
// Stands in for the ads module's rewarded-video manager: ready or not, and a video that ends when the test says.
class ScriptedVideoManager final : public Hollin::Economy::AbstractProductManager<Hollin::Economy::RewardedVideo>
{
public:
    bool Ready = true;
    int Shown = 0;
    Engine::TaskCompletionSource<Hollin::Economy::ResponsePtr> Video;

    [[nodiscard]] bool CanAdd(const Hollin::Economy::ProductPtr& /*product*/) override { return false; }
    void Save() override {}

    void Finish(bool rewarded);

protected:
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    AddInternal(std::shared_ptr<Hollin::Economy::RewardedVideo> product,
                Hollin::Economy::ResourceAddMode mode) override;
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Hollin::Economy::RewardedVideo>& /*product*/) override
    {
        return Ready;
    }
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Hollin::Economy::RewardedVideo> product) override;
};
} // namespace Testing
