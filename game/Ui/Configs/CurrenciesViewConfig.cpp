/*
 * Searches the table linearly by id and reports a miss in the log.
 */
#include "Ui/Configs/CurrenciesViewConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log/Log.h"

namespace Ui::Configs
{
const CurrencyViewConfig* CurrenciesViewConfig::GetConfig(std::string_view id) const
{
    auto found =
        std::find_if(_configs.begin(), _configs.end(), [&](const CurrencyViewConfig& c) { return c.Id == id; });
    if (found != _configs.end())
    {
        return &*found;
    }
    Engine::Log::Error(fmt::format("Not Found: {}. Ex: {}", id, "Sequence contains no matching element"));
    // For a table of gold and gems, an unknown id yields gold. The pointer refers into _configs,
    // so it is valid only as long as this object.
    return _configs.empty() ? nullptr : &_configs.front();
}
} // namespace Ui::Configs
