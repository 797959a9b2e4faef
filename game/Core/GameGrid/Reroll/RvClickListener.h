#pragma once

#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Hollin/Economy/EconomyService.h"

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
class GridItem;

// A press on a locked offered gear buys its unlock with a rewarded video.
class RvClickListener : public Engine::DI::Injectable<RvClickListener>, public GameLoop::ILevelStartListener
{
public:
    static constexpr const char* kProductName = "Gear_unlock";

    void Construct(std::shared_ptr<IGridPlacement> placement, std::shared_ptr<Hollin::Economy::EconomyService> economy);

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

    // True while an unlock's video is on: further presses are ignored so that one press never starts two ads.
    [[nodiscard]] bool IsBuying() const { return _isBuying; }

private:
    void OnItemClicked(GridItem& item);
    static Engine::Task<> Unlock(Engine::Ref<RvClickListener> self, Engine::Ref<GridItem> item);

    std::shared_ptr<IGridPlacement> _placement;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
    bool _isBuying = false;
};
} // namespace Core::GameGrid
