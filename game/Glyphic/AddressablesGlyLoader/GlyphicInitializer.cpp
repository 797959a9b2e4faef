/*
 * Loads the cache, installs the lookup override and then raises the flag that waiting components
 * poll. A failure on the way is logged and does not reach the caller.
 */
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"

#include <exception>

#include "Glyphic/AddressablesGlyLoader/GlyResourceCache.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicResourcesAPI.h"
#include "engine/Assets/Resources.h"
#include "engine/Log/Log.h"

namespace Glyphic::AddressablesGlyLoader
{
namespace
{
bool initialized = false;
}

bool GlyphicInitializer::IsInitialized()
{
    return initialized;
}

void GlyphicInitializer::Reset()
{
    initialized = false;
    GlyResourceCache::Reset();
    Engine::Resources::SetOverride(nullptr);
}

Engine::Task<> GlyphicInitializer::InitializeAsync()
{
    if (initialized)
    {
        co_return;
    }
    try
    {
        co_await GlyResourceCache::LoadAsync();
        // Reached only when the load did not throw, so the override is not installed over a cache
        // that failed to fill.
        Engine::Resources::SetOverride(std::make_shared<GlyphicResourcesAPI>());
    }
    catch (...)
    {
        Engine::Log::Error("Failed to load the text resources, using the built-in font: " +
                           Engine::DescribeException(std::current_exception()));
    }
    // Outside the try block so that both outcomes raise it; the waiting loops have no other way to
    // end.
    initialized = true;
}
} // namespace Glyphic::AddressablesGlyLoader
