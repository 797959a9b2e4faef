#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Camera/CameraProjection.h"
#include "engine/Camera/CameraRenderType.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Plane.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// An orthographic camera looking along its transform's forward (+z), up along its up. Screen points are in pixels
// (origin bottom left, y up) with z the distance along forward; viewport points are fractions of the camera's
// pixel rect. The position's scale is ignored. Only a base camera draws, followed by the overlay cameras of its
// stack in list order.
class Camera : public Component
{
public:
    // Half the visible height in world units.
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    [[nodiscard]] float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    [[nodiscard]] float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    // The part of the screen it draws to, in fractions (0,0,1,1 is the whole screen).
    [[nodiscard]] Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(const Rect& rect) { _viewport = rect; }
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    // Layers it draws: bit n for layer n.
    [[nodiscard]] uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    [[nodiscard]] bool SeesLayer(int layer) const;
    [[nodiscard]] CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    // The overlay cameras drawn after this base camera, in order.
    [[nodiscard]] std::vector<Ref<Camera>>& Stack() { return _stack; }
    [[nodiscard]] const std::vector<Ref<Camera>>& Stack() const { return _stack; }
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The projection WorldToScreenPoint makes, as the camera and the screen stand now.
    [[nodiscard]] CameraProjection ScreenProjection() const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Starts on the near plane and runs along forward.
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screen) const;
    [[nodiscard]] Ray ViewportPointToRay(const Vector3& viewport) const;

    // The six planes of the view volume with normals pointing inwards: left, right, bottom, top, near, far.
    [[nodiscard]] std::array<Plane, 6> FrustumPlanes() const;

private:
    [[nodiscard]] Vector2 HalfExtents() const;

    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    uint32_t _cullingMask = 0xFFFFFFFFu;
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> _stack;
    float _depth = 0.0f;
    Color _background{0.1f, 0.1f, 0.12f, 1.0f};
};
} // namespace Engine
