#pragma once

#include <string>

namespace Ui::Menu
{
// The arena name shown for one arena skin.
struct IslandNameData
{
    std::string ArenaSkinId;
    std::string Name;
};
} // namespace Ui::Menu
