#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine
{
class GameObject;

// A loaded set of root objects. Objects of a scene take part in the frame once the scene is live; a scene being
// built is not live yet, so its objects are created without running any hook until SetSceneLive.
class Scene
{
public:
    Scene(std::string name, int buildIndex, uint64_t handle);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] uint64_t Handle() const { return _handle; }
    [[nodiscard]] bool IsLive() const { return _live; }
    [[nodiscard]] bool IsPersistent() const { return _persistent; }
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    [[nodiscard]] size_t RootCount() const { return _roots.size(); }

    // Per-scene data other modules attach (the scene's container, for one), by type.
    template <class T> void SetAttachment(std::shared_ptr<T> value) { _attachments[typeid(T)] = std::move(value); }
    template <class T> [[nodiscard]] std::shared_ptr<T> GetAttachment() const
    {
        auto it = _attachments.find(typeid(T));
        return it == _attachments.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T> void RemoveAttachment() { _attachments.erase(typeid(T)); }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;

    std::string _name;
    int _buildIndex;
    uint64_t _handle;
    bool _live = false;
    bool _persistent = false;
    std::vector<std::shared_ptr<GameObject>> _roots;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _attachments;
};
} // namespace Engine
