/*
 * Keeps the layer names in one shared list, where a name's position is its sorting value. Set can
 * therefore change the value of any layer, and numbers from ValueOf should not be kept across it.
 */
#include "engine/Rendering/SortingLayers.h"

#include <algorithm>

namespace Engine
{
std::vector<std::string>& SortingLayers::List()
{
    static std::vector<std::string> list{"Default"};
    return list;
}

void SortingLayers::Set(std::vector<std::string> namesBackToFront)
{
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end())
    {
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    }
    List() = std::move(namesBackToFront);
}

void SortingLayers::Add(const std::string& name)
{
    auto& list = List();
    if (std::find(list.begin(), list.end(), name) == list.end())
    {
        list.push_back(name);
    }
}

int SortingLayers::ValueOf(const std::string& name)
{
    const auto& list = List();
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end())
    {
        // Unknown names sort with the default layer, which Set puts at the back when it is
        // missing.
        it = std::find(list.begin(), list.end(), "Default");
    }
    return static_cast<int>(it - list.begin());
}

const std::vector<std::string>& SortingLayers::Names()
{
    return List();
}
} // namespace Engine
