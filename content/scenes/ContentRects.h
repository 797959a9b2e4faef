#pragma once

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/RectTransform.h"

namespace Content
{
// A child rectangle of the given size, placed at an anchored position under its parent.
inline Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                                       Engine::Vector2 size)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}
} // namespace Content
