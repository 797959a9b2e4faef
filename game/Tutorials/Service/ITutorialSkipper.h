#pragma once

namespace Tutorials::Service
{
class ITutorialSkipper
{
public:
    virtual ~ITutorialSkipper() = default;
    // Skips the running tutorial; nothing when none runs.
    virtual void SkipCurrent() = 0;
};
} // namespace Tutorials::Service
