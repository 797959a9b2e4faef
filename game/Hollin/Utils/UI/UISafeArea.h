#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
class RectTransformSizeChangedHandler;

// Applies the fixed screen-edge anchors to its listed rects at creation and again whenever one changes size.
class UISafeArea : public Engine::Component
{
public:
    void SetTopAnchor(std::vector<Engine::Ref<Engine::RectTransform>> rects) { _topAnchor = std::move(rects); }
    void SetBottomAnchor(std::vector<Engine::Ref<Engine::RectTransform>> rects) { _bottomAnchor = std::move(rects); }

protected:
    // A rect listed in both lists is adjusted at both edges and subscribed twice.
    void Awake() override;

private:
    void Apply(Engine::RectTransform& rect) const;
    void OnSizeChanged(RectTransformSizeChangedHandler& handler);

    std::vector<Engine::Ref<Engine::RectTransform>> _topAnchor;
    std::vector<Engine::Ref<Engine::RectTransform>> _bottomAnchor;
};
} // namespace Hollin::Utils
