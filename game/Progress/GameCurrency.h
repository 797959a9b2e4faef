#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/ResourceAddMode.h"
#include "Meta/CurrencyMeta.h"
#include "Progress/IGameCurrency.h"
#include "Progress/SavedCurrency.h"

namespace Progress
{
// A currency over its record and its definition; every change of the amount goes through the definition's
// minimum and caps.
class GameCurrency final : public IGameCurrency
{
public:
    GameCurrency(std::shared_ptr<SavedCurrency> source, Meta::CurrencyMeta config);

    [[nodiscard]] Engine::EventView<int> Changed() override { return _changed; }
    [[nodiscard]] const std::string& Id() const override { return _source->Id(); }
    [[nodiscard]] int Amount() const override { return _source->Amount(); }
    [[nodiscard]] int Capacity() const override { return Config.CapAmount(); }
    void NotifyChanged(int delta) override;

    // False (nothing changed, no event) when the sum would fall below the minimum; otherwise the capped sum is
    // stored and, unless silent, Changed is raised with the difference.
    bool Add(int toAdd, bool silent, Hollin::Economy::ResourceAddMode addMode);
    [[nodiscard]] bool CanAdd(int amount, Hollin::Economy::ResourceAddMode addMode) const;
    // Stores the amount as it is (no minimum, no caps) and raises Changed with the difference.
    void SetAmount(int amount);

    const Meta::CurrencyMeta Config;

private:
    Engine::Event<int> _changed;
    std::shared_ptr<SavedCurrency> _source;
};
} // namespace Progress
