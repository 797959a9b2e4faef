#pragma once

#include <string>
#include <vector>

namespace Engine
{
// The named sorting layers, back to front. "Default" always exists; an unknown name sorts as "Default".
class SortingLayers
{
public:
    // Replaces the list (back to front); "Default" is added in front of the list when it is missing.
    static void Set(std::vector<std::string> namesBackToFront);
    // Appends a layer in front of the others unless it is there already.
    static void Add(const std::string& name);
    [[nodiscard]] static int ValueOf(const std::string& name);
    [[nodiscard]] static const std::vector<std::string>& Names();

private:
    static std::vector<std::string>& List();
};
} // namespace Engine
