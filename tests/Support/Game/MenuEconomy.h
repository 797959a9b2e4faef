#pragma once

#include <memory>

namespace Engine::DI
{
class Container;
}

namespace Meta
{
class CurrencyConfig;
class TalentsMeta;
} // namespace Meta

namespace Testing
{
// What the menu's screens read and buy through: a wallet and the units progress over memory stores, and the
// economy over them; the talent table and an empty talent icon table.
void BindMenuEconomy(Engine::DI::Container& container, std::shared_ptr<Meta::CurrencyConfig> currencies,
                     std::shared_ptr<Meta::TalentsMeta> talents);
} // namespace Testing
