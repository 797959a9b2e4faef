#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioService.h"
#include "engine/Audio/AudioClip.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
class IGridPlacement;
class ItemPlacedPayload;

// The board's drop sounds: a merge sounds as an upgrade, any other drop as a placement.
class GridPlacementSounds : public Engine::DI::Injectable<GridPlacementSounds>
{
public:
    void Construct(std::shared_ptr<IGridPlacement> placement,
                   std::shared_ptr<Hollin::AudioService::IAudioService> audioService);
    void SetClips(Engine::AudioClipPtr itemTaken, Engine::AudioClipPtr itemPlaced, Engine::AudioClipPtr itemUpgraded)
    {
        _itemTaken = std::move(itemTaken);
        _itemPlaced = std::move(itemPlaced);
        _itemUpgraded = std::move(itemUpgraded);
    }

protected:
    void OnDestroy() override;

private:
    void OnItemPlaced(const ItemPlacedPayload& payload);

    Engine::AudioClipPtr _itemTaken;
    Engine::AudioClipPtr _itemPlaced;
    Engine::AudioClipPtr _itemUpgraded;
    std::shared_ptr<IGridPlacement> _placement;
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
};
} // namespace Core::GameGrid
