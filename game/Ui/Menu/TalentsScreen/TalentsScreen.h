#pragma once

#include <memory>

#include "Hollin/Services/IObjectSpawner.h"
#include "Meta/TalentsMeta.h"
#include "Progress/ITalentsProgress.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradeButton.h"
#include "Ui/Menu/UiPanel/IndicateableMenuPanel.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::Menu
{
// The talents panel of the menu: a card per talent of the table and the one upgrade button.
class TalentsScreen : public Engine::DI::Injectable<TalentsScreen, IndicateableMenuPanel>
{
public:
    void Setup(std::shared_ptr<const Engine::ObjectTemplate> cellPrefab, Engine::Transform* root,
               TalentUpgradeButton* upgradeButton)
    {
        _cellPrefab = std::move(cellPrefab);
        _root = root;
        _upgradeButton = upgradeButton;
    }

    // Builds the cards from the table and the saved levels.
    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                   std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                   std::shared_ptr<Meta::TalentsMeta> talentsMeta);

    [[nodiscard]] bool IsIndicatorActive() const override { return _upgradeButton->CanUpgrade(); }
    [[nodiscard]] TalentUpgradeButton* UpgradeButton() const { return _upgradeButton.Get(); }

private:
    void OnButtonIndicatorUpdated() { OnIndicatorUpdated(); }

    std::shared_ptr<const Engine::ObjectTemplate> _cellPrefab;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<TalentUpgradeButton> _upgradeButton;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Ui::Menu
