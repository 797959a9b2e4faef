#pragma once

#include "engine/Rendering/Sprite.h"
#include "engine/Ui/FillMethod.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/ILayoutElement.h"
#include "engine/Ui/ImageType.h"

namespace Engine
{
// A sprite drawn over the rect, tinted by the colour. A fill amount below 1 cuts a Filled image by its method,
// origin and direction, and a Sliced image too (the sliced bars: drawn nine-sliced and cut along the fill).
// Without a sprite it is a plain rectangle of its colour. Its preferred size is the sprite's size in pixels.
class Image : public Graphic, public ILayoutElement
{
public:
    [[nodiscard]] const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    [[nodiscard]] ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }

    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    [[nodiscard]] int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // Whether the fill cuts what is drawn (a Filled or Sliced image whose amount is below 1).
    [[nodiscard]] bool IsFillCut() const;

    [[nodiscard]] float PreferredWidth() const override { return _sprite ? _sprite->Size.x : 0.0f; }
    [[nodiscard]] float PreferredHeight() const override { return _sprite ? _sprite->Size.y : 0.0f; }

private:
    SpritePtr _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};
} // namespace Engine
