#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/UnitCards.h"
#include "Meta/UnitsMeta.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "Ui/RewardsView/GenericRewardView.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Text.h"

namespace Ui::RewardsView
{
// Cards of a player unit: the unit's figure and name and "x{amount}".
class UnitCardsRewardView
    : public Engine::DI::Injectable<UnitCardsRewardView, GenericRewardView<Hollin::Economy::UnitCards>>
{
public:
    void Construct(std::shared_ptr<Meta::UnitsMeta> unitsMeta) { _unitsMeta = std::move(unitsMeta); }
    void Setup(Engine::Text* labelCount, Engine::Text* labelName, Menu::UnitSkinView* skin,
               std::string pattern = "x{0}");

    using GenericRewardView::Show;
    // A unit missing from the units table throws, as the table's lookup does.
    void Show(const std::shared_ptr<const Hollin::Economy::UnitCards>& product) override;

private:
    Engine::Ref<Engine::Text> _labelCount;
    Engine::Ref<Engine::Text> _labelName;
    Engine::Ref<Menu::UnitSkinView> _skin;
    std::string _pattern = "x{0}";
    std::shared_ptr<Meta::UnitsMeta> _unitsMeta;
};
} // namespace Ui::RewardsView
