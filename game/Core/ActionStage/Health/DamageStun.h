#pragma once

#include <string>

namespace Core::ActionStage
{
// A stun a hit could carry; no hit in the game sets one.
class DamageStun
{
public:
    DamageStun() = default;
    DamageStun(std::string id, float duration) : _id(std::move(id)), _duration(duration) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] float Duration() const { return _duration; }

private:
    std::string _id;
    float _duration = 0.0f;
};
} // namespace Core::ActionStage
