#pragma once

#include <functional>

namespace Hollin::Analytics
{
// The social SDK as its analytics adapter uses it: start it once, then report the application as activated.
class ISocialSdk
{
public:
    virtual ~ISocialSdk() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Calls back once the SDK has started.
    virtual void Init(std::function<void()> initialized) = 0;
    virtual void ActivateApp() = 0;
};
} // namespace Hollin::Analytics
