/*
 * Converts a layer mask to a layer index and applies an index to a whole object tree, parent
 * before children.
 */
#include "Hollin/Utils/LayerHelper.h"

#include "engine/Core/GameObject.h"

namespace Hollin::Utils
{
int LayerHelper::ToLayer(int bitmask)
{
    if (bitmask <= 0)
    {
        return 31;
    }
    int layer = 0;
    auto bits = static_cast<unsigned>(bitmask);
    // Counts the shifts that leave a bit: 12 becomes 6, 3, 1, then 0, giving 3.
    while (bits >>= 1u)
    {
        ++layer;
    }
    return layer;
}

void LayerHelper::SetLayerRecursively(Engine::GameObject& object, int layerNumber)
{
    object.SetLayer(layerNumber);
    for (const auto& child : object.Children())
    {
        SetLayerRecursively(*child, layerNumber);
    }
}

void LayerHelper::SetLayerRecursivelyFromMask(Engine::GameObject& object, int layerMask)
{
    SetLayerRecursively(object, ToLayer(layerMask));
}
} // namespace Hollin::Utils
