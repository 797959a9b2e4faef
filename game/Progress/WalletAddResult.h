#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Economy/EconomyCurrency.h"

namespace Progress
{
// What the in-level wallet was given, and from where.
class WalletAddResult
{
public:
    WalletAddResult(std::shared_ptr<Hollin::Economy::EconomyCurrency> currency, std::string source)
        : Currency(std::move(currency)), Source(std::move(source))
    {
    }

    std::shared_ptr<Hollin::Economy::EconomyCurrency> Currency;
    std::string Source;
};
} // namespace Progress
