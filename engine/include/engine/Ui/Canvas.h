#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/CanvasRenderMode.h"
#include "engine/Ui/UiDrawEntry.h"

namespace Engine
{
class Camera;
class Graphic;

// The root of a UI tree (or, nested with OverrideSorting, a separately sorted part of one). A root canvas in
// screen space sizes its rect transform to the screen divided by ScaleFactor, where the scale blends the width
// and height ratios to ReferenceResolution (in log space) by MatchWidthOrHeight (0 width, 1 height): on a
// 540x960 window the 1080x1920 reference gives 0.5, so layouts are written once in reference units.
// Draw order: canvases by (overlay after camera and world canvases, SortingOrder, order found), and within one
// canvas parents before children, siblings in order. Canvases of equal order keep the order they were enabled in.
class Canvas : public Component
{
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    [[nodiscard]] CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera of a camera-space canvas (and the event camera of a world canvas).
    [[nodiscard]] Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera);
    [[nodiscard]] float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // A nested canvas with this set sorts by its own SortingOrder instead of drawing within its parent.
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    [[nodiscard]] Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    [[nodiscard]] float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // Screen pixels per canvas unit (1 for world canvases); the root's value for a nested canvas.
    [[nodiscard]] float ScaleFactor() const;

    // Whether pointer events hit-test the graphics of this canvas.
    [[nodiscard]] bool RaycastsEnabled() const { return _raycasts; }
    void SetRaycastsEnabled(bool enabled) { _raycasts = enabled; }

    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    [[nodiscard]] const Canvas& RootCanvas() const;
    // The camera that turns screen points into this canvas's world space; nullptr when screen pixels are world
    // units (overlay, or a camera canvas without a live camera).
    [[nodiscard]] Camera* EventCamera() const;

    // Fits a root screen-space canvas to the screen (done every frame and when it is enabled).
    void Refresh();
    // Refreshes every active root canvas and the layouts marked for a rebuild now.
    static void ForceUpdateCanvases();
    // Every active root canvas, in draw order.
    [[nodiscard]] static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The enabled graphics of every active canvas in draw order (drawn first comes first), marked layouts
    // rebuilt first.
    [[nodiscard]] static std::vector<Graphic*> GraphicsInDrawOrder();
    // The same, with each graphic's canvas, event camera and canvas-group state.
    [[nodiscard]] static std::vector<UiDrawEntry> DrawList();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A root canvas lays out what changed under it once a frame (its whole tree in its first frame).
    void LateUpdate() override;

private:
    [[nodiscard]] float ComputeScale(Vector2 pixels) const;

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Vector2 _referenceResolution{kReferenceWidth, kReferenceHeight};
    float _match = 0.5f;
    float _scale = 1.0f;
    bool _raycasts = true;
    // The LayoutRebuilder::EverythingVersion this canvas last laid out its whole tree at (0: not since enabled).
    uint64_t _laidOutEverything = 0;
};
} // namespace Engine
