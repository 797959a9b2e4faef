#pragma once

#include <memory>
#include <string>

namespace Engine
{
class Runtime;

// Base of everything that lives in a scene (objects and components). Held in shared blocks by its scene or
// parent; destroying it marks it dead, so weak handles to it read as empty from then on.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object() = default;
    explicit Object(std::string name) : _name(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // False once destroyed (also while the block is kept alive by a running coroutine).
    [[nodiscard]] bool IsAlive() const { return !_destroyed; }
    // True from a deferred Destroy until the end of the frame destroys it.
    [[nodiscard]] bool IsMarkedForDestroy() const { return _markedForDestroy; }

    // What a running member coroutine holds to keep this block alive until it finishes.
    [[nodiscard]] virtual std::shared_ptr<const void> AcquireKeepAlive() const { return weak_from_this().lock(); }

    // Destroys at the end of the current frame (or after delaySeconds of scaled time).
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }
    // Destroys now: disable and destroy hooks run inside the call.
    static void DestroyImmediate(Object* object);

protected:
    friend class Runtime;
    friend class GameObject;
    virtual void DestroyNow() = 0;
    bool _destroyed = false;
    bool _markedForDestroy = false;

private:
    std::string _name;
};
} // namespace Engine
