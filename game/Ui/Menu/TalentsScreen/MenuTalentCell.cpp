/*
 * Fills a talent card from a TalentInfo and keeps its level and value current. Show moves the
 * Updated() subscription to the new talent, sets the name and icon, then calls UpdateRaritySprites
 * and UpdateUi. Later Updated() events run UpdateUi alone, and OnDisable ends the subscription.
 */
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace Ui::Menu
{
namespace
{
void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::SpritePtr& sprite)
{
    if (auto* target = image.Get())
    {
        target->SetSprite(sprite);
    }
}
} // namespace

void MenuTalentCell::Setup(const Parts& parts)
{
    _labelLevel = parts.LabelLevel;
    _labelName = parts.LabelName;
    _labelValue = parts.LabelValue;
    _viewConfigs = parts.ViewConfigs;
    _cardBg = parts.CardBg;
    _levelBg = parts.LevelBg;
    _iconBg = parts.IconBg;
    _valueBg = parts.ValueBg;
    _icon = parts.Icon;
    _rootLocked = parts.RootLocked;
    _rootUnlocked = parts.RootUnlocked;
}

void MenuTalentCell::Show(Progress::TalentInfo info)
{
    // Must come before the new info is stored: the old Data is reached through _info, and a cell
    // reused for another talent would otherwise still be updated by the first one.
    if (_info)
    {
        _info->Data->Updated().Remove(this, &MenuTalentCell::UpdateUi);
    }
    _info = std::move(info);
    _info->Data->Updated().Add(this, &MenuTalentCell::UpdateUi);
    if (auto* label = _labelName.Get())
    {
        label->SetText(_info->Meta->Name);
    }
    // A talent without an icon entry keeps the template's picture.
    if (const auto* icon = _iconsConfig != nullptr ? _iconsConfig->GetConfig(_info->Data->Id()) : nullptr)
    {
        SetSprite(_icon, icon->Icon);
    }
    UpdateRaritySprites();
    UpdateUi();
}

void MenuTalentCell::UpdateRaritySprites()
{
    const auto* config = _viewConfigs != nullptr && _info ? _viewConfigs->GetConfig(_info->Meta->Rarity) : nullptr;
    // A rarity without an entry leaves the card's current pictures in place.
    if (config == nullptr)
    {
        return;
    }
    SetSprite(_cardBg, config->CardBack);
    SetSprite(_levelBg, config->LevelBg);
    SetSprite(_iconBg, config->IconBg);
    SetSprite(_valueBg, config->ValueBg);
}

void MenuTalentCell::UpdateUi()
{
    if (!_info)
    {
        return;
    }
    const int level = _info->Data->Level();
    const bool unlocked = _info->Data->IsUnlocked();
    if (auto* root = _rootUnlocked.Get())
    {
        root->SetActive(unlocked);
    }
    if (auto* root = _rootLocked.Get())
    {
        root->SetActive(!unlocked);
    }
    if (auto* label = _labelLevel.Get())
    {
        // With MaxLevel 10, level 3 reads "LVL 3" and level 10 reads "MAX".
        label->SetText(level < _info->Meta->MaxLevel ? fmt::format("LVL {}", level) : std::string("MAX"));
    }
    const auto& rows = _info->Meta->StatsByLevel();
    if (auto* label = _labelValue.Get(); label != nullptr && !rows.empty())
    {
        // A talent not learned yet shows what its first level gives.
        const int index = std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1);
        // Row 0 belongs to level 1, so level 3 reads row 2, and a level past the table reads the
        // last row. The check for empty rows keeps the clamp's upper bound from being -1, below
        // its lower one.
        const float value = rows[static_cast<size_t>(index)].Value();
        // A negative number brings its own minus sign, so only the others get a plus: 2.5 becomes
        // "+2.5", and "+2.5%" for a percent talent.
        std::string text = value < 0.0f ? fmt::format("{}", value) : fmt::format("+{}", value);
        if (_info->Meta->ValueType == Meta::TalentValueType::Percent)
        {
            text += "%";
        }
        label->SetText(text);
    }
}

void MenuTalentCell::OnDisable()
{
    if (_info)
    {
        // _info stays set, so Info() still returns the talent; the next Show subscribes again.
        _info->Data->Updated().Remove(this, &MenuTalentCell::UpdateUi);
    }
}
} // namespace Ui::Menu
