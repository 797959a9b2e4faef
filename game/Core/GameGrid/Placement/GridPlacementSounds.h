/*
 * Declares a listener that needs no calls after its set-up: the placement events drive it. Since
 * it hears the facade and not a particular handler, its sounds go on working when the movement
 * handler is overridden.
 */
#pragma once

#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Hollin/AudioService/IAudioService.h"

#include <memory>

#include "engine/Audio/AudioClip.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
class ItemPlacedPayload;

// The board's drag sounds: a gear taken, placed, or merged into another.
class GridPlacementSounds : public Engine::DI::Injectable<GridPlacementSounds>
{
public:
    void Construct(std::shared_ptr<IGridPlacement> placement,
                   std::shared_ptr<Hollin::AudioService::IAudioService> audioService);
    // Any clip may be null, which mutes that one sound.
    void Setup(Engine::AudioClipPtr itemTaken, Engine::AudioClipPtr itemPlaced, Engine::AudioClipPtr itemUpgraded);

private:
    void OnItemTaken(GridItem& item);
    void OnItemPlaced(const ItemPlacedPayload& payload);
    void Play(const Engine::AudioClipPtr& clip) const;

    Engine::AudioClipPtr _itemTaken;
    Engine::AudioClipPtr _itemPlaced;
    Engine::AudioClipPtr _itemUpgraded;
    // Must not be null when Construct runs, as the subscriptions are made there; the audio service
    // may be.
    std::shared_ptr<IGridPlacement> _placement;
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
};
} // namespace Core::GameGrid
