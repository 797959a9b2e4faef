#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// Position, rotation and scale of an object relative to its parent; every object has exactly one.
class Transform : public Component
{
public:
    Transform() = default;

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation)
    {
        _localRotation = rotation;
        PoseChanged();
    }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale)
    {
        _localScale = scale;
        PoseChanged();
    }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring skew from rotated parents.
    [[nodiscard]] Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }
    // Turns forward towards the target, with up as close to worldUp as possible.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void Translate(const Vector3& delta) { SetPosition(Position() + delta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    // TransformPoint of each point in place, walking up the parents once for all of them.
    void TransformPoints(std::span<Vector3> points) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& local) const;

    // Hierarchy (kept on the object; offered here as well).
    [[nodiscard]] Transform* Parent() const;
    // Re-parents; with worldPositionStays the world pose is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] size_t ChildCount() const;
    [[nodiscard]] Transform& GetChild(size_t index) const;
    [[nodiscard]] Transform* Find(const std::string& childName) const;
    [[nodiscard]] size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    [[nodiscard]] Transform& Root() const;

    // Whether this is a rect transform, known from its creation (no cast needed to ask).
    [[nodiscard]] bool IsRect() const { return _isRect; }

    // World-space caches (collider boxes) stay valid while no transform from theirs up to the root changed: every
    // change of a local pose or of a parent takes a new, larger stamp, and a cache keeps the stamp it was made at.
    [[nodiscard]] static uint64_t LatestPoseStamp() { return s_poseStamps; }
    // The newest stamp of this transform and its parents.
    [[nodiscard]] uint64_t HierarchyPoseStamp() const;
    // Grows whenever any object gets another parent (or none).
    [[nodiscard]] static uint64_t HierarchyVersion() { return s_hierarchyVersion; }

protected:
    friend class GameObject;
    explicit Transform(bool isRect) : _isRect(isRect) {}
    // Called after the parent changed (rect layouts re-read their parent).
    virtual void OnParentChanged() {}
    // Called after SetLocalPosition moved the transform (rect layouts notice a moved child).
    virtual void OnLocalPositionChanged() {}
    // Called after SetSiblingIndex moved the object among its siblings.
    virtual void OnSiblingIndexChanged() {}
    // Called after another component of the object was enabled or disabled.
    virtual void OnComponentEnabledChanged(Component& /*component*/) {}

private:
    void PoseChanged()
    {
        _poseStamp = ++s_poseStamps;
        _onlyMoves = OnlyMoves();
    }
    // The local pose is a plain move: no rotation, a scale of one and a position with no -0 (see TransformPoint).
    [[nodiscard]] bool OnlyMoves() const;
    // The parent's transform read straight off the objects (none without an object): the world pose asks it at
    // every level for every point.
    [[nodiscard]] Transform* ParentOrNull() const;

    static inline uint64_t s_poseStamps = 0;
    static inline uint64_t s_hierarchyVersion = 0;
    uint64_t _poseStamp = 0;
    bool _isRect = false;
    bool _onlyMoves = true;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};
} // namespace Engine
