#pragma once

#include "engine/Core/Component.h"

namespace Engine
{
// Overrides the preferred size layouts use for its object (a negative value leaves that axis to the other
// components), or takes the object out of its parent's layout.
class LayoutElement : public Component
{
public:
    [[nodiscard]] float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width);
    [[nodiscard]] float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height);
    [[nodiscard]] bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty();

    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    bool _ignoreLayout = false;
};
} // namespace Engine
