#pragma once

#include <string_view>

namespace Ui::SettingsPopup
{
// The version text of this build, as the settings popup shows it.
struct ApplicationVersion
{
    static constexpr std::string_view kText = "0.1.0";
};
} // namespace Ui::SettingsPopup
