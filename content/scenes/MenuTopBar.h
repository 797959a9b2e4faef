#pragma once

namespace Engine
{
class Transform;
} // namespace Engine

namespace Content
{
// The menu's bar over every panel: the "soft" counter with the button of the no-coins offer beside it, the "hard"
// counter and the settings button.
void AddMenuTopBar(Engine::Transform& canvas);
} // namespace Content
