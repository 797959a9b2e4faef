#pragma once

#include <string>

namespace Tutorials::Service
{
// Which tutorial started or completed.
class ITutorialInfo
{
public:
    virtual ~ITutorialInfo() = default;
    [[nodiscard]] virtual const std::string& TutorialId() const = 0;
    // 1 to 4, the tutorial's place in the registry.
    [[nodiscard]] virtual int Number() const = 0;
};
} // namespace Tutorials::Service
