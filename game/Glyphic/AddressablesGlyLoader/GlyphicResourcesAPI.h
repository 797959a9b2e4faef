#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/Assets/IResourceLoader.h"

namespace Glyphic::AddressablesGlyLoader
{
// Answers the text package's resource lookups from the cache; anything else goes to the built-in resources.
class GlyphicResourcesAPI : public Engine::IResourceLoader
{
public:
    [[nodiscard]] std::shared_ptr<void> Load(const std::string& path, std::type_index type) override;
};
} // namespace Glyphic::AddressablesGlyLoader
