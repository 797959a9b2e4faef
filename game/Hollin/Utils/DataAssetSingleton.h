#pragma once

#include <memory>

#include "engine/Assets/AssetCatalog.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"

namespace Hollin::Utils
{
// A data asset type with one shared instance: class GameSettings : public DataAssetSingleton<GameSettings>.
template <class T> class DataAssetSingleton
{
public:
    // The first loaded asset of type T, kept from then on. When none is loaded an empty T is made (and kept),
    // with a warning, since its defaults stand in for the authored values.
    [[nodiscard]] static std::shared_ptr<T> Instance()
    {
        if (!_instance)
        {
            _instance = Engine::AssetCatalog::Global().FindLoaded<T>();
        }
        if (!_instance)
        {
            Engine::Log::WarningF("No loaded {} was found; an empty one is used", Engine::DI::TypeName<T>());
            _instance = std::make_shared<T>();
        }
        return _instance;
    }

private:
    static inline std::shared_ptr<T> _instance;
};
} // namespace Hollin::Utils
