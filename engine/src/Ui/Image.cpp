/*
 * Keeps an image's sprite and fill settings within range and requests layout when a sprite change
 * alters the preferred size.
 */
#include "engine/Ui/Image.h"

#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
void Image::SetSprite(SpritePtr sprite)
{
    PainterRegistry::CheckKnown(sprite.get());
    // Measured before the swap; a sprite with the same preferred size triggers no rebuild.
    const Vector2 before{PreferredWidth(), PreferredHeight()};
    _sprite = std::move(sprite);
    if (auto* rect = GetRectTransform(); rect && (before.x != PreferredWidth() || before.y != PreferredHeight()))
    {
        // The preferred size follows the sprite.
        LayoutRebuilder::MarkForLateRebuild(*rect);
    }
}

void Image::SetFillAmount(float amount)
{
    // NaN is caught separately because comparisons with it are false, which can carry it through a
    // clamp.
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
