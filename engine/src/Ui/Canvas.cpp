/*
 * Fits root canvases to the screen or a camera and flattens the UI hierarchy into one
 * back-to-front draw list. Enabled canvases register themselves in a shared list, which
 * RootCanvasesInDrawOrder filters and sorts. Refresh derives scale, size and pose from the pixel
 * area, and layout runs after it because it depends on that size. DrawList walks down from the
 * roots with CollectGraphics, gathers the graphics in batches, sorts these and joins them. Later
 * entries lie on top, which is why the event system reads the list from its end.
 */
#include "engine/Ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/Camera/Camera.h"
#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/Screen.h"
#include "engine/Math/Mathf.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
namespace
{
// The search starts at the parent, so a canvas on the object itself is not found. Disabled
// canvases are passed over, which lets a canvas below a disabled one act as a root.
Canvas* EnabledCanvasAbove(const GameObject& object)
{
    for (GameObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        if (auto* canvas = parent->GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            return canvas;
        }
    }
    return nullptr;
}

std::vector<Ref<Canvas>>& EnabledCanvases()
{
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// A run of graphics that is sorted as a unit: one for a root canvas, plus one for a nested canvas
// that overrides sorting.
struct Batch
{
    bool Overlay = false;
    int Order = 0;
    std::vector<UiDrawEntry> Entries;
};

// What an object hands down to its subtree.
struct Inherited
{
    Canvas* OwnCanvas = nullptr;
    Camera* EventCamera = nullptr;
    float Alpha = 1.0f;
    bool Raycasts = true;
};

// Compares bytes, so T must have no padding. An identical NaN counts as equal and does not look
// like a new value on each call, while 0.0 and -0.0 count as different.
template <class T> bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Puts the canvas where it belongs, setting the local pose that SetPositionAndRotation would set. A canvas
// already there is left alone, so that nothing under it counts as moved.
void Place(Transform& rect, const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    const Transform* parent = rect.Parent();
    const Vector3 localPosition = parent ? parent->InverseTransformPoint(position) : position;
    if (!SameBits(rect.LocalPosition(), localPosition))
    {
        rect.SetLocalPosition(localPosition);
    }
    // The parent's rotation is taken out of the wanted world rotation. The scale further down gets
    // no such treatment and is written as a local scale.
    const Quaternion localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    if (!SameBits(rect.LocalRotation(), localRotation))
    {
        rect.SetLocalRotation(localRotation);
    }
    if (!SameBits(rect.LocalScale(), scale))
    {
        rect.SetLocalScale(scale);
    }
}

// The graphics of one object wait in `pending` (shared down the walk, used as a stack) until its last component
// has set the state they are drawn with.
void CollectGraphics(const GameObject& object, size_t batch, std::vector<Batch>& batches, Inherited state, bool first,
                     std::vector<Graphic*>& pending)
{
    // The batch is passed as an index, not a reference, because the push_back calls in this walk
    // can reallocate the vector.
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    // Entries from this position on belong to this object; those below it belong to callers and
    // must stay.
    const size_t mine = pending.size();
    for (const auto& component : object.Components())
    {
        Component* raw = component.get();
        if (auto* canvas = ComponentCast<Canvas>::From(*raw))
        {
            // A disabled canvas neither opens a batch nor becomes the owner, but the object's
            // graphics and children are still collected.
            if (!canvas->Enabled())
            {
                continue;
            }
            if (!first && canvas->OverrideSorting())
            {
                // This object moves to a batch of its own and is walked again from its first
                // component, so the graphics gathered so far are dropped to avoid listing them
                // twice. Passing true for first keeps the second walk from branching here again.
                // Overlay is inherited from the enclosing batch; the order is the canvas's own.
                pending.resize(mine);
                batches.push_back({batches[batch].Overlay, canvas->SortingOrder(), {}});
                CollectGraphics(object, batches.size() - 1, batches, state, true, pending);
                return;
            }
            state.OwnCanvas = canvas;
        }
        else if (auto* group = ComponentCast<CanvasGroup>::From(*raw))
        {
            if (!group->Enabled())
            {
                continue;
            }
            // The reset comes before this group's own values are applied. With an inherited alpha
            // of 0.5 and an own alpha of 0.8 the result is 0.4, or 0.8 if parent groups are
            // ignored.
            if (group->IgnoreParentGroups())
            {
                state.Alpha = 1.0f;
                state.Raycasts = true;
            }
            state.Alpha *= group->Alpha();
            state.Raycasts = state.Raycasts && group->BlocksRaycasts();
        }
        else if (auto* graphic = ComponentCast<Graphic>::From(*raw); graphic && raw->IsActiveAndEnabled())
        {
            pending.push_back(graphic);
        }
    }
    auto* rect = RectTransform::Of(object.GetTransform());
    for (size_t i = mine; i < pending.size(); ++i)
    {
        batches[batch].Entries.push_back(
            {pending[i], rect, state.OwnCanvas, state.EventCamera, state.Alpha, state.Raycasts});
    }
    // The stack is cut back before the children push onto it. They follow their parent's graphics
    // in the batch and so are drawn over them.
    pending.resize(mine);
    for (const auto& child : object.Children())
    {
        CollectGraphics(*child, batch, batches, state, false, pending);
    }
}
} // namespace

void Canvas::OnEnable()
{
    // Removing this canvas before appending it prevents duplicates and puts it last, which decides
    // ties in sorting order. References whose canvas is gone are dropped on the same pass.
    auto& canvases = EnabledCanvases();
    std::erase_if(canvases, [this](const Ref<Canvas>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    canvases.emplace_back(this);
    // Zero makes the next LateUpdate see a changed version, unless the current version is itself
    // 0.
    _laidOutEverything = 0;
    Refresh();
}

void Canvas::OnDisable()
{
    std::erase_if(EnabledCanvases(),
                  [this](const Ref<Canvas>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
}

void Canvas::SetRenderMode(CanvasRenderMode mode)
{
    _renderMode = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _camera = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float distance)
{
    _planeDistance = distance;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 resolution)
{
    _referenceResolution = resolution;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match)
{
    _match = Mathf::Clamp01(match);
    Refresh();
}

float Canvas::ScaleFactor() const
{
    // A nested canvas keeps its own _scale at 1 and is drawn in the root's space, so the root's
    // factor is the one to report.
    return IsRootCanvas() ? _scale : RootCanvas()._scale;
}

bool Canvas::IsRootCanvas() const
{
    return EnabledCanvasAbove(GetGameObject()) == nullptr;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    while (Canvas* above = EnabledCanvasAbove(root->GetGameObject()))
    {
        root = above;
    }
    return *root;
}

const Canvas& Canvas::RootCanvas() const
{
    return const_cast<Canvas*>(this)->RootCanvas();
}

Camera* Canvas::EventCamera() const
{
    const Canvas& root = RootCanvas();
    // Null has two sources: overlay mode, and a root in another mode that has no live camera. The
    // draw-order code tells them apart by also testing for WorldSpace.
    if (root._renderMode == CanvasRenderMode::ScreenSpaceOverlay)
    {
        return nullptr;
    }
    return root._camera.Get();
}

float Canvas::ComputeScale(Vector2 pixels) const
{
    // An unset reference or an empty pixel area means no scaling; it also keeps zero and negative
    // ratios out of the logarithms below.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || pixels.x <= 0.0f || pixels.y <= 0.0f)
    {
        return 1.0f;
    }
    // Every canvas asks this each frame, nearly always with the screen and reference of the last call.
    struct Last
    {
        std::array<float, 5> Inputs{};
        float Scale = 0.0f;
        bool Known = false;
    };
    // Shared by all canvases, hence the match value and both sizes in the key.
    static Last last;
    const std::array<float, 5> inputs{pixels.x, pixels.y, _referenceResolution.x, _referenceResolution.y, _match};
    if (last.Known && SameBits(last.Inputs, inputs))
    {
        return last.Scale;
    }
    // Blending the logarithms treats doubling and halving as equal steps. For 1600x600 pixels, a
    // 800x600 reference and a match of 0.5, the logs are 1 and 0, the blend is 0.5 and the scale
    // is 2^0.5, about 1.41. A match of 0 gives 2 and a match of 1 gives 1.
    float widthLog = std::log2(pixels.x / _referenceResolution.x);
    float heightLog = std::log2(pixels.y / _referenceResolution.y);
    last = {inputs, std::exp2(Mathf::LerpUnclamped(widthLog, heightLog, _match)), true};
    return last.Scale;
}

void Canvas::Refresh()
{
    // Nested and world-space canvases keep the rect they were given; just the scale is reset, in
    // case the canvas was a screen-space root before.
    if (!IsRootCanvas() || _renderMode == CanvasRenderMode::WorldSpace)
    {
        _scale = 1.0f;
        return;
    }
    auto* rect = RectTransform::Of(GetTransform());
    // A camera-mode canvas without a live camera falls back to the screen and is placed like an
    // overlay.
    Camera* camera = _renderMode == CanvasRenderMode::ScreenSpaceCamera ? _camera.Get() : nullptr;
    Rect pixels = camera ? camera->PixelRect()
                         : Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Stored before the rect is checked, so ScaleFactor also works on a canvas without a
    // RectTransform.
    _scale = ComputeScale(pixels.Size());
    if (!rect)
    {
        return;
    }
    // Size in canvas units: 1600x600 pixels at a scale of 2 make a rect of 800x300. The setters
    // below are called just for values that differ, so an unchanged canvas is not touched each
    // frame.
    Vector2 size = pixels.Size() / _scale;
    if (rect->AnchorMin() != Vector2::Zero() || rect->AnchorMax() != Vector2::Zero())
    {
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    if (rect->Pivot() != Vector2(0.5f, 0.5f))
    {
        rect->SetPivot({0.5f, 0.5f});
    }
    if (rect->SizeDelta().x != size.x || rect->SizeDelta().y != size.y)
    {
        rect->SetSizeDelta(size);
    }
    if (camera)
    {
        const Transform& eye = camera->GetTransform();
        // An orthographic camera shows twice its orthographic size from bottom to top. A size of 5
        // over 1000 pixels is 0.01 world units per pixel; with a canvas scale of 2, one canvas
        // unit spans 0.02.
        float worldPerPixel = camera->PixelHeight() > 0 ? 2.0f * camera->OrthographicSize() / pixels.height : 1.0f;
        float scale = worldPerPixel * _scale;
        Place(*rect, eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(), {scale, scale, scale});
    }
    else
    {
        // The pivot is the centre, so the position is half the pixel size: (800, 300) for
        // 1600x600.
        Place(*rect, {pixels.width * 0.5f, pixels.height * 0.5f, 0.0f}, Quaternion::Identity(),
              {_scale, _scale, _scale});
    }
}

void Canvas::Update()
{
    // Refresh goes first because a new canvas size can change the layout below it.
    Refresh();
    LayoutRebuilder::RebuildDirty();
}

void Canvas::LateUpdate()
{
    auto* rect = RectTransform::Of(GetTransform());
    if (rect && IsRootCanvas())
    {
        // The version is read before the rebuild, so a change made during the rebuild is still
        // noticed next time.
        const uint64_t everything = LayoutRebuilder::EverythingVersion();
        LayoutRebuilder::RebuildDirtyUnder(*rect, _laidOutEverything != everything);
        _laidOutEverything = everything;
    }
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : RootCanvasesInDrawOrder())
    {
        canvas->Refresh();
    }
    LayoutRebuilder::RebuildDirty();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder()
{
    std::vector<Canvas*> roots;
    auto* runtime = Runtime::Current();
    if (!runtime)
    {
        return roots;
    }
    for (const auto& ref : EnabledCanvases())
    {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
        {
            roots.push_back(canvas);
        }
    }
    // Roots that are not overlays come first and overlays last, thus on top. The sort is stable,
    // so roots with equal orders stay in the sequence in which they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b)
                     {
                         bool aOverlay = a->EventCamera() == nullptr && a->_renderMode != CanvasRenderMode::WorldSpace;
                         bool bOverlay = b->EventCamera() == nullptr && b->_renderMode != CanvasRenderMode::WorldSpace;
                         if (aOverlay != bOverlay)
                         {
                             return !aOverlay;
                         }
                         return a->_sortingOrder < b->_sortingOrder;
                     });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder()
{
    std::vector<Graphic*> result;
    for (const auto& entry : DrawList())
    {
        result.push_back(entry.TheGraphic);
    }
    return result;
}

std::vector<UiDrawEntry> Canvas::DrawList()
{
    // Layout is brought up to date before the walk. The entries hold raw pointers to graphics,
    // rects, canvases and cameras, so use the list while those objects live and do not keep it.
    LayoutRebuilder::RebuildDirty();
    std::vector<Batch> batches;
    std::vector<Graphic*> pending;
    for (Canvas* root : RootCanvasesInDrawOrder())
    {
        Camera* camera = root->EventCamera();
        bool overlay = camera == nullptr && root->_renderMode != CanvasRenderMode::WorldSpace;
        batches.push_back({overlay, root->_sortingOrder, {}});
        Inherited state;
        state.OwnCanvas = root;
        state.EventCamera = camera;
        // Groups above the root canvas still count.
        if (GameObject* above = root->GetGameObject().Parent())
        {
            state.Alpha = CanvasGroup::GroupAlpha(*above);
            state.Raycasts = CanvasGroup::GroupsAllowRaycasts(*above);
        }
        // Passing true for first makes the walk ignore OverrideSorting on the root, whose order
        // already sits in the batch pushed above.
        CollectGraphics(root->GetGameObject(), batches.size() - 1, batches, state, true, pending);
    }
    // Nested batches compete with those of other roots, not just within their own. Overlay roots
    // with orders 0 and 3 and a canvas of order 5 nested in the first are drawn as 0, 3, 5.
    // Stability keeps equal orders in walk order.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b)
                     {
                         if (a.Overlay != b.Overlay)
                         {
                             return !a.Overlay;
                         }
                         return a.Order < b.Order;
                     });
    std::vector<UiDrawEntry> result;
    for (auto& batch : batches)
    {
        result.insert(result.end(), batch.Entries.begin(), batch.Entries.end());
    }
    return result;
}
} // namespace Engine
