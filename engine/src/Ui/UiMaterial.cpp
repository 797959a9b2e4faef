/*
 * Creates materials and clones them field by field, so a property added to the material needs a
 * line in Clone too.
 */
#include "engine/Ui/UiMaterial.h"

namespace Engine
{
std::shared_ptr<UiMaterial> UiMaterial::Create(std::string name)
{
    return std::make_shared<UiMaterial>(std::move(name));
}

std::shared_ptr<UiMaterial> UiMaterial::Clone() const
{
    auto copy = Create(Name());
    copy->_grayscale = _grayscale;
    copy->_tint = _tint;
    copy->_offset = _offset;
    copy->_scale = _scale;
    return copy;
}
} // namespace Engine
