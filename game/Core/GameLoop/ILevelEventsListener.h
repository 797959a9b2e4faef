#pragma once

namespace Core::GameLoop
{
// A level listener's place in every publication: smaller Orders are called first.
class ILevelEventsListener
{
public:
    virtual ~ILevelEventsListener() = default;
    [[nodiscard]] virtual int Order() const = 0;
};
} // namespace Core::GameLoop
