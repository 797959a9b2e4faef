#pragma once

#include <string>
#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Hollin::Economy
{
// Currency identifiers: "soft" and "hard" are the saved meta currencies, the other three the in-level ones.
class CurrencyId
{
public:
    static constexpr std::string_view Soft = "soft";
    static constexpr std::string_view Hard = "hard";
    static constexpr std::string_view Money = "money";
    static constexpr std::string_view Wood = "wood";
    static constexpr std::string_view Metal = "metal";

    HOLLIN_CONSTANTS(CurrencyId, Soft, Hard, Money, Wood, Metal)

    // Analytics parameter names cannot hold "-".
    [[nodiscard]] static std::string ModifyForAnalytics(std::string_view itemId);
};
} // namespace Hollin::Economy
