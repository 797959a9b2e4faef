#pragma once

namespace Engine
{
class GameObject;
}

namespace Hollin::Utils
{
// Layer indices and layer masks.
class LayerHelper
{
public:
    // The index of the highest set bit (1 gives 0, 12 gives 3); a mask of 0 or below gives 31.
    [[nodiscard]] static int ToLayer(int bitmask);
    // The object and every descendant, inactive ones included.
    static void SetLayerRecursively(Engine::GameObject& object, int layerNumber);
    // As above with the layer taken from a mask through ToLayer.
    static void SetLayerRecursivelyFromMask(Engine::GameObject& object, int layerMask);
};
} // namespace Hollin::Utils
