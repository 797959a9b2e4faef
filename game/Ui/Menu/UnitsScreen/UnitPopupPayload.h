#pragma once

#include <memory>
#include <utility>

#include "Meta/GroupedPlayerUnitMeta.h"
#include "Progress/ISavedUnit.h"

namespace Ui::Menu
{
// The unit an upgrade popup shows: its saved state and its table rows.
class UnitPopupPayload
{
public:
    UnitPopupPayload(std::shared_ptr<Progress::ISavedUnit> data,
                     std::shared_ptr<const Meta::GroupedPlayerUnitMeta> meta)
        : Data(std::move(data)), Meta(std::move(meta))
    {
    }

    // At or past the last table row: nothing more to buy.
    [[nodiscard]] bool IsMaxLevel() const { return Data->Level() >= static_cast<int>(Meta->MetasByLevel().size()); }

    std::shared_ptr<Progress::ISavedUnit> Data;
    std::shared_ptr<const Meta::GroupedPlayerUnitMeta> Meta;
};
} // namespace Ui::Menu
