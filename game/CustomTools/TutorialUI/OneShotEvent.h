#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Events/Event.h"

namespace CustomTools::TutorialUI
{
// Callbacks that run at most once: a raise takes them all out first and then calls them, so a callback that
// subscribes anew (showing the same pooled hole again) keeps its new callback for the next raise.
class OneShotEvent
{
public:
    Engine::EventToken Add(std::function<void()> callback)
    {
        _callbacks.emplace_back(++_nextId, std::move(callback));
        return Engine::EventToken{_nextId};
    }
    void Remove(Engine::EventToken token)
    {
        std::erase_if(_callbacks, [token](const auto& entry) { return entry.first == token.Id; });
    }
    [[nodiscard]] bool HasSubscribers() const { return !_callbacks.empty(); }
    void Clear() { _callbacks.clear(); }
    void RaiseOnce()
    {
        auto taken = std::exchange(_callbacks, {});
        for (const auto& entry : taken)
        {
            entry.second();
        }
    }

private:
    std::vector<std::pair<uint64_t, std::function<void()>>> _callbacks;
    uint64_t _nextId = 0;
};
} // namespace CustomTools::TutorialUI
