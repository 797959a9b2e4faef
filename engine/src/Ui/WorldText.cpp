/*
 * Hands out the text's material only while it is alive, and null otherwise.
 */
#include "engine/Ui/WorldText.h"

#include "engine/Ui/UiMaterial.h"

namespace Engine
{
std::shared_ptr<UiMaterial> WorldText::Material() const
{
    return _material && _material->IsAlive() ? _material : nullptr;
}
} // namespace Engine
