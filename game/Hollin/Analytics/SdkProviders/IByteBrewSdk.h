#pragma once

#include <string>

#include "Hollin/Analytics/Base/BaseData/DictionaryConverter.h"

namespace Hollin::Analytics
{
// The second analytics SDK: custom events with text parameters.
class IByteBrewSdk
{
public:
    virtual ~IByteBrewSdk() = default;
    virtual void InitializeByteBrew() = 0;
    [[nodiscard]] virtual bool IsByteBrewInitialized() const = 0;
    virtual void NewCustomEvent(const std::string& name, const DictionaryConverter::StringMap& parameters) = 0;
};
} // namespace Hollin::Analytics
