#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace Glyphic::AddressablesGlyLoader
{
// Answers the text package's resource lookups from the cache; anything else goes to the built-in resources.
class GlyphicResourcesAPI
{
public:
    // nullptr hands the lookup on to the built-in resources.
    [[nodiscard]] std::shared_ptr<void> Load(const std::string& path, std::type_index type) const;
};
} // namespace Glyphic::AddressablesGlyLoader
