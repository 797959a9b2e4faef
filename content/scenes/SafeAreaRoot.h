#pragma once

#include "engine/Core/Transform.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

#include "Hollin/Utils/UI/SafeAreaHelper.h"

namespace Content
{
// How far the safe area's top edge sits below the screen's on the 1080x1920 reference: controls placed under the safe
// root offset by this much less keep their reference position and follow the safe edges on other screen shapes.
constexpr float kSafeTopInset = (1.0f - Hollin::Utils::SafeAreaHelper::kTopAnchor) * Engine::Canvas::kReferenceHeight;
constexpr float kSafeBottomInset = Hollin::Utils::SafeAreaHelper::kBottomAnchor * Engine::Canvas::kReferenceHeight;

// A full-canvas rect kept inside the screen's safe edges (by a UISafeArea on the canvas) for the controls along the
// top and bottom edges.
Engine::RectTransform& MakeSafeAreaRoot(Engine::Transform& canvas);
} // namespace Content
