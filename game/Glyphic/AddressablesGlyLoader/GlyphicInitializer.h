#pragma once

#include "engine/Async/Task.h"

namespace Glyphic::AddressablesGlyLoader
{
// Fills the text resource cache and installs the lookup override before any text is drawn.
class GlyphicInitializer
{
public:
    [[nodiscard]] static bool IsInitialized();
    // A cache that cannot be filled is logged and the built-in font serves instead: labels waiting for the text
    // resources must not stay hidden for good.
    static Engine::Task<> InitializeAsync();
    // Back to the state at process start (tests).
    static void Reset();
};
} // namespace Glyphic::AddressablesGlyLoader
