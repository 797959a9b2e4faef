/*
 * Converts positions, rotations and scales between local and world space by walking the parent
 * chain, and edits sibling order. Only local values are stored: world getters compute from the
 * parents on each call, and world setters convert to local values first. The parent links belong
 * to GameObject, and root objects take their siblings from the scene's root list.
 */
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Engine
{
namespace
{
// A zero scale has no inverse; returning 0 keeps infinities and NaN from the division out of
// InverseTransformPoint.
float SafeDivide(float a, float b)
{
    return b == 0.0f ? 0.0f : a / b;
}

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An ordinary comparison cannot tell -0 from +0, hence signbit. The sign matters because -0 + -0
// stays -0 while +0 + -0 gives +0.
bool HasNegativeZero(const Vector3& v)
{
    return (v.x == 0.0f && std::signbit(v.x)) || (v.y == 0.0f && std::signbit(v.y)) ||
           (v.z == 0.0f && std::signbit(v.z));
}

// rotation * v + position, skipping the rotation when it is the identity. For a finite v the identity's products
// are all zeros, so the rotated point is v itself up to the sign of its zero components, and adding a position
// with no -0 gives the same sum whatever that sign was: the floats are those of the full product.
Vector3 RotateAndMove(const Quaternion& rotation, const Vector3& v, const Vector3& position)
{
    const bool identity = rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 1.0f;
    // Infinite or NaN components take the full product, where multiplying by the identity's zeros
    // can give NaN that plain addition would not.
    if (identity && IsFinite(v) && !HasNegativeZero(position))
    {
        return v + position;
    }
    return rotation * v + position;
}

// Returns null for a root object; callers then use the scene's _roots. The const_cast is what lets
// SetSiblingIndex reorder the parent's children.
std::vector<std::shared_ptr<GameObject>>* SiblingList(GameObject& object)
{
    if (object.Parent())
    {
        return const_cast<std::vector<std::shared_ptr<GameObject>>*>(&object.Parent()->Children());
    }
    return nullptr;
}
} // namespace

Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Reads the fields directly and also gives null when there is no _gameObject, so the pose
// functions then treat the transform as a root.
Transform* Transform::ParentOrNull() const
{
    return _gameObject && _gameObject->_parent ? _gameObject->_parent->_transform.get() : nullptr;
}

// The transform's own rotation and scale play no part here; only those of its ancestors move it.
Vector3 Transform::Position() const
{
    Transform* parent = ParentOrNull();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetLocalPosition(const Vector3& position)
{
    const bool moved =
        position.x != _localPosition.x || position.y != _localPosition.y || position.z != _localPosition.z;
    _localPosition = position;
    PoseChanged();
    // PoseChanged runs on each call, but this callback runs only when a component differs. NaN
    // compares unequal even to itself, so it counts as a move.
    if (moved)
    {
        OnLocalPositionChanged();
    }
}

void Transform::SetPosition(const Vector3& position)
{
    Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    Transform* parent = ParentOrNull();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    Transform* parent = ParentOrNull();
    // Rotation multiplies the parent's rotation by the local one, so the parent's inverse goes on
    // the left to cancel it.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

// A per-axis product that ignores rotation: a parent scale of (2, 1, 1) and a local scale of (3,
// 1, 1) give (6, 1, 1).
Vector3 Transform::LossyScale() const
{
    Transform* parent = ParentOrNull();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    Vector3 direction = target - Position();
    // A target at the transform's own position gives no direction to face, so the rotation is
    // kept.
    if (direction.SqrMagnitude() == 0.0f)
    {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// Tells whether the local pose can be applied by adding _localPosition alone with the same floats.
// The comparisons are exact: a rotation with w = -1 turns nothing either, yet it fails the test
// and takes the full path.
bool Transform::OnlyMoves() const
{
    return _localRotation.x == 0.0f && _localRotation.y == 0.0f && _localRotation.z == 0.0f &&
           _localRotation.w == 1.0f && _localScale.x == 1.0f && _localScale.y == 1.0f && _localScale.z == 1.0f &&
           !HasNegativeZero(_localPosition);
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    Vector3 point = local;
    TransformPoints({&point, 1});
    return point;
}

// Overwrites the points in place, applying scale, then rotation, then position at each level.
// Finiteness is tested at every level, since a point can overflow on the way up.
void Transform::TransformPoints(std::span<Vector3> points) const
{
    // Each pose up to the root in turn, as each parent's own TransformPoint would (no composed matrix, so the
    // floats stay those of the step-by-step transform). A scale of one leaves a point as it is.
    for (const Transform* t = this; t; t = t->ParentOrNull())
    {
        for (Vector3& point : points)
        {
            if (t->_onlyMoves && IsFinite(point))
            {
                point = point + t->_localPosition;
            }
            else
            {
                point = RotateAndMove(t->_localRotation, Vector3::Scale(t->_localScale, point), t->_localPosition);
            }
        }
    }
}

// Recurses to the root first, then undoes each level from the top down: position, rotation, scale.
// With an unrotated root at x = 1 and scale 2, world x = 5 becomes (5 - 1) / 2 = 2. An axis with
// zero scale gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    Transform* parent = ParentOrNull();
    Vector3 point = parent ? parent->InverseTransformPoint(world) : world;
    point = Quaternion::Inverse(_localRotation) * (point - _localPosition);
    return {SafeDivide(point.x, _localScale.x), SafeDivide(point.y, _localScale.y), SafeDivide(point.z, _localScale.z)};
}

// Undoes rotation only; position and scale do not affect the result.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const
{
    return Quaternion::Inverse(Rotation()) * world;
}

// Subtracting the transformed origin cancels all the positions in the chain, leaving rotation and
// scale.
Vector3 Transform::TransformVector(const Vector3& local) const
{
    return TransformPoint(local) - TransformPoint(Vector3::Zero());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GetGameObject().SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const
{
    return GetGameObject().Children().size();
}

Transform& Transform::GetChild(size_t index) const
{
    const auto& children = GetGameObject().Children();
    if (index >= children.size())
    {
        throw std::out_of_range("Transform child out of bounds");
    }
    return children[index]->GetTransform();
}

// Looks at direct children only and returns the first whose whole name matches.
Transform* Transform::Find(const std::string& childName) const
{
    for (const auto& child : GetGameObject().Children())
    {
        if (child->Name() == childName)
        {
            return &child->GetTransform();
        }
    }
    return nullptr;
}

// Returns 0 for the first sibling, and also when there is no list or the object is not in it.
size_t Transform::GetSiblingIndex() const
{
    GameObject& self = GetGameObject();
    std::vector<std::shared_ptr<GameObject>>* list = SiblingList(self);
    if (!list && self.GetScene())
    {
        list = &self.GetScene()->_roots;
    }
    if (!list)
    {
        return 0;
    }
    for (size_t i = 0; i < list->size(); ++i)
    {
        if ((*list)[i].get() == &self)
        {
            return i;
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(size_t index)
{
    GameObject& self = GetGameObject();
    std::vector<std::shared_ptr<GameObject>>* list = SiblingList(self);
    if (!list && self.GetScene())
    {
        list = &self.GetScene()->_roots;
    }
    if (!list)
    {
        return;
    }
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == &self; });
    if (it == list->end())
    {
        return;
    }
    auto keep = *it;
    list->erase(it);
    // Clamped after the erase, so the index refers to the list without this object. Moving A to 5
    // in [A, B, C] leaves two entries, clamps to 2 and gives [B, C, A].
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), keep);
    OnSiblingIndexChanged();
}

void Transform::SetAsLastSibling()
{
    // The largest size_t is clamped to the end of the list by SetSiblingIndex.
    SetSiblingIndex(static_cast<size_t>(-1));
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t; t = t->Parent())
    {
        if (t == &other)
        {
            return true;
        }
    }
    return false;
}

// Takes the newest stamp from here to the root, so a newer stamp on an ancestor shows up without
// touching its descendants.
uint64_t Transform::HierarchyPoseStamp() const
{
    uint64_t newest = _poseStamp;
    for (const Transform* t = ParentOrNull(); t; t = t->ParentOrNull())
    {
        newest = std::max(newest, t->_poseStamp);
    }
    return newest;
}

// A transform without a parent is its own root.
Transform& Transform::Root() const
{
    const Transform* t = this;
    while (Transform* parent = t->Parent())
    {
        t = parent;
    }
    return const_cast<Transform&>(*t);
}
} // namespace Engine
