#pragma once

#include <functional>
#include <utility>

#include "Core/GameLoop/ILevelEndListener.h"

namespace Core::ResultChecker
{
// Calls back on every level result, at the Order it was given.
class SimpleEndListener : public GameLoop::ILevelEndListener
{
public:
    SimpleEndListener(int order, std::function<void()> onEnded) : _order(order), _onEnded(std::move(onEnded)) {}

    [[nodiscard]] int Order() const override { return _order; }
    void OnGameOver(GameLoop::LevelEndResult /*result*/) override
    {
        if (_onEnded)
        {
            _onEnded();
        }
    }

private:
    int _order;
    std::function<void()> _onEnded;
};
} // namespace Core::ResultChecker
