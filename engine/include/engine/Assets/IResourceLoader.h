#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace Engine
{
// Loads built-in resources by path and type; installed on Resources to take over some loads.
class IResourceLoader
{
public:
    virtual ~IResourceLoader() = default;
    // The resource, or nullptr when there is none of that type under the path.
    [[nodiscard]] virtual std::shared_ptr<void> Load(const std::string& path, std::type_index type) = 0;
};
} // namespace Engine
