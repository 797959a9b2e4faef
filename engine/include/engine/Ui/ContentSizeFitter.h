#pragma once

#include "engine/Core/Component.h"
#include "engine/Ui/FitMode.h"

namespace Engine
{
// Sizes its object's rect to the preferred size of its layout elements (a label's text, a list's children), which
// raises the rect's size-changed notification when the size moves.
class ContentSizeFitter : public Component
{
public:
    [[nodiscard]] FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode);
    [[nodiscard]] FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode);

    // Applies the fit now.
    void Fit();

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty();

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};
} // namespace Engine
