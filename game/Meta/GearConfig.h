#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Hollin/Utils/Weightable/IWeightable.h"
#include "Meta/GameplayRewardData.h"
#include "Meta/GearForm.h"

namespace Meta
{
// One gear of the catalogue at one level. Its weight in the offer's weighted pick is ShopWeight.
class GearConfig final : public Hollin::Utils::IWeightable
{
public:
    explicit GearConfig(std::shared_ptr<const GearForm> form) : _form(std::move(form)) {}
    // The board's main gear: no id, level 0, no reward, and the given turns per reward (-1 counts nothing).
    GearConfig(std::shared_ptr<const GearForm> form, int rotationsToReward)
        : RotationsToReward(static_cast<float>(rotationsToReward)), _form(std::move(form))
    {
    }

    [[nodiscard]] const GearForm& Form() const { return *_form; }
    [[nodiscard]] const std::shared_ptr<const GearForm>& FormPtr() const { return _form; }
    [[nodiscard]] const std::vector<Engine::Vector2Int>& LocalCoords() const { return _form->LocalCoords(); }
    [[nodiscard]] float Weight() const override { return ShopWeight; }

    std::string Id;
    int Level = 0;
    int ShopPrice = 0;
    float ShopWeight = 0.0f;
    // Full turns of the gear's first cog per reward.
    float RotationsToReward = 0.0f;
    GameplayRewardData Reward;

private:
    std::shared_ptr<const GearForm> _form;
};
} // namespace Meta
