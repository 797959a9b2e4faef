#pragma once

#include <memory>
#include <string>

#include "engine/Events/EventView.h"

namespace Progress
{
// One currency of a wallet.
class IGameCurrency
{
public:
    virtual ~IGameCurrency() = default;

    // Raised with the change of the amount (0 when a cap held it).
    [[nodiscard]] virtual Engine::EventView<int> Changed() = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual int Amount() const = 0;
    // The smallest of the currency's caps; 0 without caps.
    [[nodiscard]] virtual int Capacity() const = 0;
    // Raises Changed with delta without changing the amount.
    virtual void NotifyChanged(int delta) = 0;
};

using GameCurrencyPtr = std::shared_ptr<IGameCurrency>;
} // namespace Progress
