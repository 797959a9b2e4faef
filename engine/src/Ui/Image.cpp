#include "engine/Ui/Image.h"

#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Rendering/PainterRegistry.h"

namespace Engine
{
void Image::SetSprite(SpritePtr sprite)
{
    PainterRegistry::CheckKnown(sprite.get());
    _sprite = std::move(sprite);
}

void Image::SetFillAmount(float amount)
{
    _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::SetFillOrigin(int origin)
{
    _fillOrigin = Mathf::Clamp(origin, 0, 3);
}

bool Image::IsFillCut() const
{
    return (_type == ImageType::Filled || _type == ImageType::Sliced) && _fillAmount < 1.0f;
}
} // namespace Engine
