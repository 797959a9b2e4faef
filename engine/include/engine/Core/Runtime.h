#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Async/Scheduler.h"
#include "engine/Core/Clock.h"
#include "engine/Core/FramePhase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Events/Event.h"

namespace Engine
{
namespace Detail
{
class RoutineState;
}

// Application-wide switches the game sets at start-up.
struct ApplicationSettings
{
    int TargetFrameRate = 60;
    int VSyncCount = 0;
    bool MultiTouchEnabled = false;
    bool RunInBackground = false;
};

struct RuntimeOptions
{
    // Tests and headless runs use a virtual clock that moves with the frames.
    bool VirtualClock = true;
    uint32_t Seed = 12345;
    float FixedDeltaTime = 0.02f;
    // Fixed steps one frame may catch up at most.
    int MaxFixedStepsPerFrame = 5;
};

// Owns the scenes, the clocks and the scheduler, and runs one frame per Step. The phases of a frame, in order:
// 1 input; 2 UI events; 3 fixed steps (physics hooks, then FixedUpdate); 4 Start of components that have not
// started, then Update; 5 one step of each due routine (a routine started this frame waits for the next);
// 6 continuations: frame yields, delays, wait-until conditions, posted work; 7 animation hooks, then LateUpdate;
// 8 render hooks; 9 objects marked for destruction are destroyed.
class Runtime
{
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Tears everything down: scenes' objects get their disable and destroy hooks, waiting coroutines are dropped.
    ~Runtime();

    [[nodiscard]] static Runtime* Current();
    // The running runtime; throws when none runs.
    [[nodiscard]] static Runtime& Instance();

    void Step(float deltaTime);
    void StepFrames(int frames, float deltaTime = 1.0f / 60.0f);
    // Steps until the condition holds (checked before each frame); false when maxFrames ran out first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaTime = 1.0f / 60.0f);

    [[nodiscard]] uint64_t FrameCount() const { return _frame; }
    [[nodiscard]] float DeltaTime() const { return _deltaTime; }
    [[nodiscard]] float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    [[nodiscard]] double TimeSinceStart() const { return _time; }
    [[nodiscard]] double UnscaledTime() const { return _unscaledTime; }
    [[nodiscard]] double RealtimeSinceStartup() const { return _clock->RealtimeSinceStartup(); }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    [[nodiscard]] float FixedDeltaTime() const { return _options.FixedDeltaTime; }
    [[nodiscard]] FramePhase CurrentPhase() const { return _phase; }

    [[nodiscard]] IClock& Clock() const { return *_clock; }
    void SetClock(std::shared_ptr<IClock> clock) { _clock = std::move(clock); }
    // The virtual clock when the runtime runs on one, else nullptr.
    [[nodiscard]] VirtualClock* Virtual() const { return dynamic_cast<VirtualClock*>(_clock.get()); }
    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] ApplicationSettings& Settings() { return _settings; }

    // Scenes. A live scene's objects wake at once; a scene made not live wakes when SetSceneLive runs.
    Scene& CreateScene(std::string name, int buildIndex = -1, bool live = true);
    void SetSceneLive(Scene& scene);
    // Destroys the scene's objects now (disable and destroy hooks run) and drops the scene.
    void DestroyScene(Scene& scene);
    // The scene of the objects that outlive every scene load.
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }
    [[nodiscard]] Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene* scene) { _active = scene; }
    // Loaded scenes in load order (the persistent scene is not among them).
    [[nodiscard]] std::vector<Scene*> Scenes() const;
    [[nodiscard]] Scene* FindScene(const std::string& name) const;
    [[nodiscard]] bool OwnsScene(const Scene* scene) const;

    // Every component of type T: persistent scene first, then the scenes in load order, each in hierarchy order.
    template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> result;
        ForEachObjectInPlace(includeInactive,
                             [&](const GameObject& object)
                             {
                                 auto part = object.GetComponents<T>();
                                 result.insert(result.end(), part.begin(), part.end());
                                 return true;
                             });
        return result;
    }
    template <class T> [[nodiscard]] T* FindFirstObjectOfType(bool includeInactive = false) const
    {
        T* found = nullptr;
        ForEachObjectInPlace(includeInactive,
                             [&](const GameObject& object)
                             {
                                 found = object.GetComponent<T>();
                                 return found == nullptr;
                             });
        return found;
    }
    // Every object of the persistent scene, then of each scene in load order, in hierarchy order, while visit
    // returns true. The roots and child lists are copied as they are walked, so the visit may change the tree.
    void ForEachObject(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // The same walk with no copies, for visits that only read the tree (see GameObject::VisitSubtreeInPlace).
    template <class TVisit> void ForEachObjectInPlace(bool includeInactive, const TVisit& visit) const
    {
        if (!VisitRootsInPlace(*_persistent, includeInactive, visit))
        {
            return;
        }
        for (const auto& scene : _scenes)
        {
            if (!VisitRootsInPlace(*scene, includeInactive, visit))
            {
                return;
            }
        }
    }

    // Extra work for a phase (input, event system, physics, animation, render). Hooks run in the order added.
    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Application lifecycle, delivered to every active component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    [[nodiscard]] bool IsApplicationPaused() const { return _applicationPaused; }
    // Raises the quit hooks and Quitting before anything is torn down; the window loop then ends.
    void Quit();
    [[nodiscard]] bool IsQuitting() const { return _quitting; }
    Event<> Quitting;

    // Internal: lifecycle bookkeeping used by objects, components and routines.
    void RegisterEnabled(Component& component);
    void UnregisterEnabled(Component& component);
    void MarkForDestroy(Object& object, float delaySeconds);
    std::shared_ptr<Detail::RoutineState> AddRoutine(Component& host, Routine routine);
    [[nodiscard]] size_t EnabledComponentCount() const { return _enabledCount; }

private:
    void RunPhaseHooks(FramePhase phase);
    // The per-frame hooks an enabled component is called for: once started, those its class has.
    enum : uint8_t
    {
        kRunsUpdate = 1,
        kRunsLateUpdate = 2,
        kRunsFixedUpdate = 4,
    };
    static uint8_t HooksToRun(const Component& component);
    // Calls the hook on every started component, skipping those whose class has none (hasNone set).
    void RunUpdates(void (*call)(Component&), bool Component::*hasNone, uint8_t hook);
    void RunRoutines();
    void RunDestroys();
    void CompactEnabled();
    void DeliverToAll(const std::function<void(Component&)>& call);

    struct PhaseHook
    {
        int Id;
        FramePhase Phase;
        std::shared_ptr<const std::function<void()>> Hook;
    };
    struct PendingDestroy
    {
        std::weak_ptr<Object> Target;
        double Due;
    };

    template <class TVisit> static bool VisitRootsInPlace(const Scene& scene, bool includeInactive, const TVisit& visit)
    {
        for (const auto& root : scene._roots)
        {
            if (!root->VisitSubtreeInPlace(includeInactive, visit))
            {
                return false;
            }
        }
        return true;
    }

    RuntimeOptions _options;
    std::shared_ptr<IClock> _clock;
    Scheduler _scheduler;
    ApplicationSettings _settings;
    uint64_t _frame = 0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedAccumulator = 0.0;
    float _timeScale = 1.0f;
    FramePhase _phase = FramePhase::EndOfFrame;
    bool _applicationPaused = false;
    bool _quitting = false;
    bool _tearingDown = false;

    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    uint64_t _nextSceneHandle = 1;

    std::vector<Component*> _enabled;
    // Beside each slot of _enabled, the hooks to call (kRuns...): the frame loops skip the rest without touching
    // the components.
    std::vector<uint8_t> _enabledHooks;
    size_t _enabledCount = 0;
    std::vector<std::weak_ptr<Component>> _pendingStart;
    std::vector<std::shared_ptr<Detail::RoutineState>> _routines;
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<PhaseHook> _hooks;
    int _nextHookId = 1;
};
} // namespace Engine
