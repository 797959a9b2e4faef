#include "engine/Core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Engine
{
namespace
{
float SafeDivide(float a, float b)
{
    return b == 0.0f ? 0.0f : a / b;
}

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

Vector3 Transform::Position() const
{
    Transform* parent = _gameObject ? Parent() : nullptr;
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetLocalPosition(const Vector3& position)
{
    const bool moved =
        position.x != _localPosition.x || position.y != _localPosition.y || position.z != _localPosition.z;
    _localPosition = position;
    PoseChanged();
    if (moved)
    {
        OnLocalPositionChanged();
    }
}

void Transform::SetPosition(const Vector3& position)
{
    Transform* parent = _gameObject ? Parent() : nullptr;
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    Transform* parent = _gameObject ? Parent() : nullptr;
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    Transform* parent = _gameObject ? Parent() : nullptr;
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const
{
    Transform* parent = _gameObject ? Parent() : nullptr;
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    Vector3 direction = target - Position();
    if (direction.SqrMagnitude() == 0.0f)
    {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    Vector3 point = _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
    Transform* parent = _gameObject ? Parent() : nullptr;
    return parent ? parent->TransformPoint(point) : point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    Transform* parent = _gameObject ? Parent() : nullptr;
    Vector3 point = parent ? parent->InverseTransformPoint(world) : world;
    point = Quaternion::Inverse(_localRotation) * (point - _localPosition);
    return {SafeDivide(point.x, _localScale.x), SafeDivide(point.y, _localScale.y), SafeDivide(point.z, _localScale.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const
{
    return Quaternion::Inverse(Rotation()) * world;
}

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
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), keep);
    OnSiblingIndexChanged();
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<size_t>(-1));
}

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

uint64_t Transform::HierarchyPoseStamp() const
{
    uint64_t newest = _poseStamp;
    for (const Transform* t = _gameObject ? Parent() : nullptr; t; t = t->_gameObject ? t->Parent() : nullptr)
    {
        newest = std::max(newest, t->_poseStamp);
    }
    return newest;
}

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
