/*
 * Receives its price source through Construct and its label and effect through Setup; ShowInternal
 * leaves out whatever part is missing.
 */
#pragma once

#include "engine/Ui/WorldText.h"

#include "Meta/BaseStats.h"

#include <memory>

#include "Core/GameGrid/View/GridViewType.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::GameGrid
{
// The price of a money-locked cell, with an effect when the cell is bought.
class MoneyCellView : public Engine::DI::Injectable<MoneyCellView, GridViewType>
{
public:
    void Construct(std::shared_ptr<Meta::BaseStats> baseStats) { _baseStats = std::move(baseStats); }
    // Either argument may be null: no label means no price text, no template means no effect.
    void Setup(Engine::WorldText* label, std::shared_ptr<const Engine::ObjectTemplate> vfxUnlock)
    {
        _label = label;
        _vfxUnlock = std::move(vfxUnlock);
    }

protected:
    void ShowInternal(bool active) override;

private:
    Engine::Ref<Engine::WorldText> _label;
    std::shared_ptr<const Engine::ObjectTemplate> _vfxUnlock;
    // Asked for the price on every ShowInternal, so a changed price reaches the label with the
    // next call.
    std::shared_ptr<Meta::BaseStats> _baseStats;
    // The state last passed to ShowInternal, kept to detect the change from true to false.
    bool _current = false;
};
} // namespace Core::GameGrid
