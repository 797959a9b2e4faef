#pragma once

#include <memory>

namespace Engine
{
class GameObject;
}

namespace Content
{
// Every popup opens with the same motion and sound: the opening clip grows `moving` (the popup's panel, or its root
// when the root is the panel) from a smaller size with a slight overshoot, and the opening sound plays once.
void AddPopupOpening(Engine::GameObject& root, Engine::GameObject& moving);
// The listeners of a scene's popup host, on one object of that scene: every opened popup closes the hint bubbles
// and is reported to analytics.
void AddPopupListeners(Engine::GameObject& host);
} // namespace Content
