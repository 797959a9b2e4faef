/*
 * Plays one clip when an item is taken and another when it lands, by listening to the placement
 * facade. Construct subscribes and Setup supplies the clips; the clips are read only when an event
 * arrives, so the two may come in either order.
 */
#include "Core/GameGrid/Placement/GridPlacementSounds.h"

#include "Core/GameGrid/Placement/ItemPlacedPayload.h"

namespace Core::GameGrid
{
void GridPlacementSounds::Construct(std::shared_ptr<IGridPlacement> placement,
                                    std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
{
    _placement = std::move(placement);
    _audioService = std::move(audioService);
    _placement->ItemTaken().Add(this, &GridPlacementSounds::OnItemTaken);
    _placement->ItemPlaced().Add(this, &GridPlacementSounds::OnItemPlaced);
}

void GridPlacementSounds::Setup(Engine::AudioClipPtr itemTaken, Engine::AudioClipPtr itemPlaced,
                                Engine::AudioClipPtr itemUpgraded)
{
    _itemTaken = std::move(itemTaken);
    _itemPlaced = std::move(itemPlaced);
    _itemUpgraded = std::move(itemUpgraded);
}

void GridPlacementSounds::OnItemTaken(GridItem& /*item*/)
{
    Play(_itemTaken);
}

void GridPlacementSounds::OnItemPlaced(const ItemPlacedPayload& payload)
{
    // A merge arrives as a placement with IsUpgraded set, and its clip replaces the placing sound
    // instead of adding to it.
    Play(payload.IsUpgraded ? _itemUpgraded : _itemPlaced);
}

void GridPlacementSounds::Play(const Engine::AudioClipPtr& clip) const
{
    // A clip left unset simply makes that event silent.
    if (clip && _audioService)
    {
        _audioService->PlayOneShot(clip);
    }
}
} // namespace Core::GameGrid
