/*
 * Holds the widgets and tables of a talent card and the talent it shows. Setup hands in the
 * widgets and Construct the icon table; both belong before Show, which reads them as it fills the
 * card. UpdateUi and UpdateRaritySprites redraw from the stored talent and do nothing until there
 * is one.
 */
#pragma once

#include <memory>
#include <optional>

#include "Progress/TalentInfo.h"
#include "Ui/Menu/TalentsScreen/TalentIconsConfig.h"
#include "Ui/Menu/TalentsScreen/TalentRarityViewConfigs.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// One talent card: rarity look, icon, name, level and the value of the current level; follows the talent's
// level while enabled.
class MenuTalentCell : public Engine::DI::Injectable<MenuTalentCell>
{
public:
    // Any pointer may be left null: the code that fills the card skips a part that is not there.
    struct Parts
    {
        Engine::Text* LabelLevel = nullptr;
        Engine::Text* LabelName = nullptr;
        Engine::Text* LabelValue = nullptr;
        std::shared_ptr<const TalentRarityViewConfigs> ViewConfigs;
        Engine::Image* CardBg = nullptr;
        Engine::Image* LevelBg = nullptr;
        Engine::Image* IconBg = nullptr;
        Engine::Image* ValueBg = nullptr;
        Engine::Image* Icon = nullptr;
        Engine::GameObject* RootLocked = nullptr;
        Engine::GameObject* RootUnlocked = nullptr;
    };
    void Setup(const Parts& parts);

    void Construct(std::shared_ptr<TalentIconsConfig> iconsConfig) { _iconsConfig = std::move(iconsConfig); }

    void Show(Progress::TalentInfo info);
    void UpdateUi();
    void UpdateRaritySprites();

    [[nodiscard]] const std::optional<Progress::TalentInfo>& Info() const { return _info; }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _labelLevel;
    Engine::Ref<Engine::Text> _labelName;
    Engine::Ref<Engine::Text> _labelValue;
    std::shared_ptr<const TalentRarityViewConfigs> _viewConfigs;
    Engine::Ref<Engine::Image> _cardBg;
    Engine::Ref<Engine::Image> _levelBg;
    Engine::Ref<Engine::Image> _iconBg;
    Engine::Ref<Engine::Image> _valueBg;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _rootLocked;
    Engine::Ref<Engine::GameObject> _rootUnlocked;
    // Empty until the first Show. Its Data carries the subscription, so the old one is removed
    // before this is replaced.
    std::optional<Progress::TalentInfo> _info;
    // Null until Construct runs; Show then leaves the icon as it is.
    std::shared_ptr<TalentIconsConfig> _iconsConfig;
};
} // namespace Ui::Menu
