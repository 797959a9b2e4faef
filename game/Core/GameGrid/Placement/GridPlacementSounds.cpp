#include "Core/GameGrid/Placement/GridPlacementSounds.h"

#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Core/GameGrid/Placement/ItemPlacedPayload.h"

namespace Core::GameGrid
{
void GridPlacementSounds::Construct(std::shared_ptr<IGridPlacement> placement,
                                    std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
{
    _audioService = std::move(audioService);
    _placement = std::move(placement);
    _placement->ItemPlaced().Add(this, &GridPlacementSounds::OnItemPlaced);
}

void GridPlacementSounds::OnDestroy()
{
    if (_placement)
    {
        _placement->ItemPlaced().Remove(this, &GridPlacementSounds::OnItemPlaced);
    }
}

void GridPlacementSounds::OnItemPlaced(const ItemPlacedPayload& payload)
{
    _audioService->PlayOneShot(payload.IsUpgraded ? _itemUpgraded : _itemPlaced);
}
} // namespace Core::GameGrid
