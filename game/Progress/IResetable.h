#pragma once

namespace Progress
{
// Progress that the developers' reset can clear.
class IResetable
{
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};
} // namespace Progress
