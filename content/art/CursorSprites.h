#pragma once

namespace Content
{
// The screen-capture cursor's pictures, registered as built-in resources under "cursors/..." with their painters.
void RegisterCursorSprites();
} // namespace Content
