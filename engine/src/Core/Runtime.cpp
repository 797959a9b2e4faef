/*
 * Drives the frame loop: Step advances the clocks, then runs input, fixed steps, starts, updates,
 * routines, continuations, late updates, render hooks and queued destroys in a fixed order.
 * Components register into parallel slot arrays, _enabled and _enabledHooks, which the update
 * passes scan by index; slots are emptied during a frame and closed up only at its end. Scenes,
 * routines, phase hooks and pending destroys are also held here, and much of the code copies a
 * list or handle before calling out, because callbacks can change those lists. The Time functions
 * read whichever runtime is current.
 */
#include "engine/Core/Runtime.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Log/Log.h"
#include "engine/Random/Random.h"
#include "engine/Rendering/DebugDraw.h"
#include "engine/Routines/RoutineState.h"

namespace Engine
{
namespace
{
// Non-owning pointer to the runtime most recently constructed or stepped; the destructor clears it
// only if it still points to the runtime being destroyed.
Runtime* g_runtime = nullptr;

// Logs whatever the call throws and carries on, so one failing callback does not stop the rest of
// the frame or the remaining receivers.
template <class F> void Guarded(F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        Log::Exception(e);
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}
} // namespace

Runtime::Runtime(RuntimeOptions options) : _options(options)
{
    if (options.VirtualClock)
    {
        _clock = std::make_shared<VirtualClock>();
    }
    else
    {
        _clock = std::make_shared<SystemClock>();
    }
    // The newest runtime becomes current at once, so code that runs before the first Step already
    // finds it.
    g_runtime = this;
    Scheduler::SetCurrent(&_scheduler);
    Random::InitState(options.Seed);
    // The persistent scene takes the first handle and is kept outside _scenes. That is why Scenes
    // and FindScene do not report it, while OwnsScene and ForEachObject handle it explicitly.
    _persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, _nextSceneHandle++);
    _persistent->_live = true;
    _persistent->_persistent = true;
}

// Tears down scenes newest first, then the persistent scene, then routines. The Scene objects are
// freed only after all of that, so code run by DestroyNow or Stop still finds them in place.
Runtime::~Runtime()
{
    _tearingDown = true;
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
    {
        // A copy of the shared pointers keeps the loop valid, and the roots alive, if destruction
        // changes the scene's own root list.
        auto roots = (*it)->_roots;
        for (auto& root : roots)
        {
            root->DestroyNow();
        }
    }
    {
        auto roots = _persistent->_roots;
        for (auto& root : roots)
        {
            root->DestroyNow();
        }
    }
    // Moved to a local first, so anything that touches _routines while a routine stops cannot
    // disturb this loop.
    auto routines = std::move(_routines);
    for (auto& routine : routines)
    {
        routine->Stop();
    }
    routines.clear();
    _scenes.clear();
    _persistent.reset();
    if (g_runtime == this)
    {
        g_runtime = nullptr;
    }
}

Runtime* Runtime::Current()
{
    return g_runtime;
}

Runtime& Runtime::Instance()
{
    if (!g_runtime)
    {
        throw std::logic_error("No runtime is running.");
    }
    return *g_runtime;
}

void Runtime::Step(float deltaTime)
{
    // Set again on each step, so with several runtimes the one being stepped is the one that
    // Runtime::Current and the scheduler use.
    g_runtime = this;
    Scheduler::SetCurrent(&_scheduler);
    ++_frame;
    _unscaledDeltaTime = deltaTime;
    // Only scaled time feeds the fixed steps and the delayed destroys. With deltaTime 0.02 and
    // _timeScale 0.5, _time grows by 0.01 and _unscaledTime by 0.02; at scale 0, _time stands
    // still.
    _deltaTime = deltaTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += deltaTime;
    _clock->OnFrame(deltaTime);
    _scheduler.SetClocks({_frame, _time, _unscaledTime, _clock->RealtimeSinceStartup()});
    // Last frame's developer lines were drawn after its step; a new frame draws its own.
    DebugDraw::NewFrame();

    _phase = FramePhase::Input;
    RunPhaseHooks(FramePhase::Input);
    _phase = FramePhase::UiEvents;
    RunPhaseHooks(FramePhase::UiEvents);

    _phase = FramePhase::FixedStep;
    _fixedAccumulator += _deltaTime;
    int steps = 0;
    // Unused time carries over to the next frame. With a fixed step of 0.02, an empty accumulator
    // and a scaled delta of 0.05, two steps run and about 0.01 remains, provided the cap allows
    // two.
    while (_fixedAccumulator >= _options.FixedDeltaTime && steps < _options.MaxFixedStepsPerFrame)
    {
        _fixedAccumulator -= _options.FixedDeltaTime;
        RunPhaseHooks(FramePhase::FixedStep);
        RunUpdates([](Component& c) { c.FixedUpdate(); }, &Component::_noFixedUpdate, kRunsFixedUpdate);
        ++steps;
    }
    if (steps == _options.MaxFixedStepsPerFrame)
    {
        // Reaching the cap drops the remaining time, so a long frame does not leave a backlog that
        // would keep later frames at the cap.
        _fixedAccumulator = 0.0;
    }

    _phase = FramePhase::Update;
    // Taking the whole list means that a component enabled during some Start goes into the fresh
    // _pendingStart and gets its own Start in the next frame.
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& weak : pending)
    {
        auto component = weak.lock();
        // A component enabled, disabled and enabled again before this point is queued twice;
        // _started makes the second entry a no-op. One that is disabled now is dropped, and
        // RegisterEnabled queues it again later.
        if (!component || component->_destroyed || component->_started || !component->_enabledNotified)
        {
            continue;
        }
        // Set before the call, so a Start that throws is not retried, and a component that
        // re-enables itself inside Start is not queued again.
        component->_started = true;
        if (component->_updateSlot < _enabled.size() && _enabled[component->_updateSlot] == component.get())
        {
            // The slot had no hook bits while the component was unstarted. They are filled in
            // before Start, so that if Start disables the component, UnregisterEnabled clears them
            // and they stay cleared.
            _enabledHooks[component->_updateSlot] = HooksToRun(*component);
        }
        Guarded([&] { component->Start(); });
    }
    RunPhaseHooks(FramePhase::Update);
    RunUpdates([](Component& c) { c.Update(); }, &Component::_noUpdate, kRunsUpdate);

    _phase = FramePhase::Routines;
    RunRoutines();
    RunPhaseHooks(FramePhase::Routines);

    _phase = FramePhase::Continuations;
    _scheduler.RunDue();
    RunPhaseHooks(FramePhase::Continuations);

    _phase = FramePhase::Animation;
    RunPhaseHooks(FramePhase::Animation);
    RunUpdates([](Component& c) { c.LateUpdate(); }, &Component::_noLateUpdate, kRunsLateUpdate);

    _phase = FramePhase::Render;
    RunPhaseHooks(FramePhase::Render);

    _phase = FramePhase::EndOfFrame;
    // Destroys run after the render hooks, so an object destroyed during Update with no delay
    // still exists for the rest of that frame's phases.
    RunDestroys();
    RunPhaseHooks(FramePhase::EndOfFrame);
    // Compaction moves slots, so it waits until no update pass is holding an index into the
    // arrays.
    CompactEnabled();
}

void Runtime::StepFrames(int frames, float deltaTime)
{
    for (int i = 0; i < frames; ++i)
    {
        Step(deltaTime);
    }
}

// Tests the condition before each step and once more after the last, so a maxFrames of 3 means at
// most three steps and four tests. With maxFrames 0 it only tests.
bool Runtime::StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaTime)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (condition())
        {
            return true;
        }
        Step(deltaTime);
    }
    return condition();
}

void Runtime::RunPhaseHooks(FramePhase phase)
{
    // The size is read again on each turn, so a hook added during its own phase still runs in that
    // phase.
    for (size_t i = 0; i < _hooks.size(); ++i)
    {
        if (_hooks[i].Phase != phase)
        {
            continue;
        }
        // Held for the call: a hook may add or remove hooks, itself included.
        const auto hook = _hooks[i].Hook;
        Guarded([&] { (*hook)(); });
    }
}

// Gives 0 until the component has started, which keeps FixedUpdate, Update and LateUpdate from
// running before Start.
uint8_t Runtime::HooksToRun(const Component& component)
{
    if (!component._started)
    {
        return 0;
    }
    return static_cast<uint8_t>((component._noUpdate ? 0 : kRunsUpdate) |
                                (component._noLateUpdate ? 0 : kRunsLateUpdate) |
                                (component._noFixedUpdate ? 0 : kRunsFixedUpdate));
}

// Runs one hook over the enabled slots. The count is fixed at the start, so components enabled
// during the pass land beyond it and wait for a later pass; slots emptied during the pass have a
// zero hook byte and are skipped.
void Runtime::RunUpdates(void (*call)(Component&), bool Component::*hasNone, uint8_t hook)
{
    const size_t count = _enabled.size();
    // Copies the hook bit into all eight bytes, so one AND tests eight slots. A hook of 2, for
    // example, gives 0x0202020202020202.
    const uint64_t anyInWord = 0x0101010101010101ull * hook;
    for (size_t i = 0; i < count; ++i)
    {
        // Most components have no per-frame hooks: skip eight slots at a time while none of them wants this one.
        while ((i & 7u) == 0 && i + 8 <= count)
        {
            uint64_t word = 0;
            // memcpy reads the eight bytes as one word without breaking aliasing or alignment
            // rules.
            std::memcpy(&word, _enabledHooks.data() + i, sizeof(word));
            if ((word & anyInWord) != 0)
            {
                break;
            }
            i += 8;
        }
        // The skip above can move i right up to count, so the bound is checked again before the
        // slot is read.
        if (i >= count || (_enabledHooks[i] & hook) == 0)
        {
            continue;
        }
        // Indexed afresh for each slot, because a callback that enables a component can make
        // _enabled reallocate.
        Component* component = _enabled[i];
        try
        {
            call(*component);
        }
        catch (const std::exception& e)
        {
            Log::Exception(e);
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
        }
        // A class without the hook is found on its first call; a component still in its slot is still alive.
        if (_enabled[i] == component && component->*hasNone)
        {
            _enabledHooks[i] = static_cast<uint8_t>(_enabledHooks[i] & ~hook);
        }
    }
}

void Runtime::RunRoutines()
{
    double realtime = _clock->RealtimeSinceStartup();
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i)
    {
        // Held by value: a step may start another routine, and that push_back can reallocate
        // _routines.
        auto routine = _routines[i];
        // AddRoutine already takes a first step, so a routine started earlier in this frame is not
        // advanced twice.
        if (routine->IsFinished() || routine->LastStepFrame() == _frame)
        {
            continue;
        }
        bool ready = false;
        try
        {
            ready = routine->IsReady(_deltaTime, realtime);
        }
        catch (...)
        {
            // A wait condition that throws ends its routine; otherwise it could throw again every
            // frame.
            Log::Exception(std::current_exception());
            routine->Stop();
            continue;
        }
        if (ready)
        {
            routine->Step(_frame);
        }
    }
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](const auto& r) { return r->IsFinished(); }),
                    _routines.end());
}

// Runs the routine up to its first suspension before returning, so the returned state may already
// be finished. RunRoutines removes finished entries later. Expired entries are pruned from the
// host's list here, which stops it growing with each routine started.
std::shared_ptr<Detail::RoutineState> Runtime::AddRoutine(Component& host, Routine routine)
{
    auto state = std::make_shared<Detail::RoutineState>(&host, routine.Release());
    _routines.push_back(state);
    host._routines.erase(
        std::remove_if(host._routines.begin(), host._routines.end(), [](const auto& weak) { return weak.expired(); }),
        host._routines.end());
    host._routines.push_back(state);
    state->Step(_frame);
    return state;
}

void Runtime::RunDestroys()
{
    std::vector<PendingDestroy> keep;
    // Indexed with a live size, since a destroy can queue more. New entries that are already due
    // are handled in this same pass, and the entry is copied because the vector may reallocate.
    for (size_t i = 0; i < _pendingDestroy.size(); ++i)
    {
        auto entry = _pendingDestroy[i];
        if (entry.Due > _time)
        {
            keep.push_back(entry);
            continue;
        }
        // An object queued twice, or destroyed in the meantime, fails the lock or the IsAlive
        // test, so its extra entries do nothing.
        if (auto target = entry.Target.lock())
        {
            if (target->IsAlive())
            {
                target->DestroyNow();
            }
        }
    }
    _pendingDestroy = std::move(keep);
}

void Runtime::MarkForDestroy(Object& object, float delaySeconds)
{
    auto weak = object.weak_from_this();
    if (weak.expired())
    {
        Log::Error("Only objects owned by a scene can be destroyed later; destroying now.");
        object.DestroyNow();
        return;
    }
    if (delaySeconds <= 0.0f)
    {
        object._markedForDestroy = true;
    }
    // Negative delays count as zero. An entry with no delay is due at the current _time and goes
    // at the next RunDestroys; a delay of 2 at time 10 is kept until _time reaches 12.
    _pendingDestroy.push_back({weak, _time + std::max(0.0f, delaySeconds)});
}

// Stores a raw pointer, so the component must be unregistered before it dies. An unstarted
// component is also queued for Start, which requires it to be owned by a shared_ptr.
void Runtime::RegisterEnabled(Component& component)
{
    component._updateSlot = _enabled.size();
    _enabled.push_back(&component);
    _enabledHooks.push_back(HooksToRun(component));
    ++_enabledCount;
    if (!component._started)
    {
        _pendingStart.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
    }
}

void Runtime::UnregisterEnabled(Component& component)
{
    // The pointer check guards against a stale slot number. The slot is emptied rather than
    // erased, so the indices of a running pass stay valid.
    if (component._updateSlot < _enabled.size() && _enabled[component._updateSlot] == &component)
    {
        _enabled[component._updateSlot] = nullptr;
        _enabledHooks[component._updateSlot] = 0;
        --_enabledCount;
    }
    // The largest size_t fails the bound check above, so a second call changes nothing.
    component._updateSlot = static_cast<size_t>(-1);
}

// Closes the gaps while keeping the order: [A, null, B] becomes [A, B], and B's _updateSlot
// changes from 2 to 1. Equal counts mean there are no gaps.
void Runtime::CompactEnabled()
{
    if (_enabled.size() == _enabledCount)
    {
        return;
    }
    size_t write = 0;
    for (size_t read = 0; read < _enabled.size(); ++read)
    {
        if (Component* component = _enabled[read])
        {
            component->_updateSlot = write;
            _enabledHooks[write] = _enabledHooks[read];
            _enabled[write++] = component;
        }
    }
    _enabled.resize(write);
    _enabledHooks.resize(write);
}

Scene& Runtime::CreateScene(std::string name, int buildIndex, bool live)
{
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex, _nextSceneHandle++);
    scene->_live = live;
    // The scene lives on the heap behind a unique_ptr, so this reference survives growth of
    // _scenes and ends only when the scene is destroyed.
    Scene& ref = *scene;
    _scenes.push_back(std::move(scene));
    return ref;
}

void Runtime::SetSceneLive(Scene& scene)
{
    if (scene._live)
    {
        return;
    }
    // Set before the refresh, so objects activated by it see a live scene and a nested call
    // returns at once.
    scene._live = true;
    auto roots = scene._roots;
    for (auto& root : roots)
    {
        GameObject::RefreshActive(*root);
    }
}

void Runtime::DestroyScene(Scene& scene)
{
    if (&scene == _persistent.get())
    {
        Log::Error("The persistent scene cannot be unloaded.");
        return;
    }
    auto roots = scene._roots;
    for (auto& root : roots)
    {
        root->DestroyNow();
    }
    scene._live = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end())
    {
        return;
    }
    // Keeps the scene allocated until this function returns, so the comparison with _active below
    // still concerns an existing object.
    auto owned = std::move(*it);
    _scenes.erase(it);
    if (_active == &scene)
    {
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
    }
}

std::vector<Scene*> Runtime::Scenes() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes)
    {
        scenes.push_back(scene.get());
    }
    return scenes;
}

Scene* Runtime::FindScene(const std::string& name) const
{
    for (const auto& scene : _scenes)
    {
        if (scene->Name() == name)
        {
            return scene.get();
        }
    }
    return nullptr;
}

bool Runtime::OwnsScene(const Scene* scene) const
{
    if (scene == _persistent.get())
    {
        return true;
    }
    return std::any_of(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
}

// Visits the persistent scene first, then the others in creation order. A visitor that returns
// false ends the whole walk, not just the current subtree.
void Runtime::ForEachObject(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const
{
    std::vector<Scene*> scenes{_persistent.get()};
    for (const auto& scene : _scenes)
    {
        scenes.push_back(scene.get());
    }
    for (Scene* scene : scenes)
    {
        auto roots = scene->_roots;
        for (const auto& root : roots)
        {
            if (!root->VisitSubtree(includeInactive, visit))
            {
                return;
            }
        }
    }
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook)
{
    int id = _nextHookId++;
    _hooks.push_back({id, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
    return id;
}

void Runtime::RemovePhaseHook(int id)
{
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [id](const PhaseHook& h) { return h.Id == id; }),
                 _hooks.end());
}

void Runtime::DeliverToAll(const std::function<void(Component&)>& call)
{
    // Receivers are collected before any is called, so callbacks may change the hierarchy. The
    // shared pointers keep them allocated, and IsAlive is tested again because an earlier callback
    // may have destroyed a later receiver.
    std::vector<std::shared_ptr<Component>> targets;
    ForEachObjectInPlace(false,
                         [&](const GameObject& object)
                         {
                             for (const auto& component : object.Components())
                             {
                                 if (component->IsActiveAndEnabled())
                                 {
                                     targets.push_back(component);
                                 }
                             }
                             return true;
                         });
    for (auto& component : targets)
    {
        if (component->IsAlive())
        {
            Guarded([&] { call(*component); });
        }
    }
}

void Runtime::SetApplicationPaused(bool paused)
{
    _applicationPaused = paused;
    DeliverToAll([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SetApplicationFocus(bool focused)
{
    if (!focused)
    {
        // Input is told first, so the OnApplicationFocus callbacks run after it has handled the
        // loss.
        Input::FeedFocusLost();
    }
    DeliverToAll([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::Quit()
{
    if (_quitting)
    {
        return;
    }
    // Set before delivery, so a component that calls Quit from OnApplicationQuit does not start a
    // second round.
    _quitting = true;
    DeliverToAll([](Component& c) { c.OnApplicationQuit(); });
    Quitting.SafeInvoke();
}

// Without a runtime the getters here fall back to fixed values: 0 for times, deltas and the frame
// count, 1 for the time scale and 0.02 for the fixed step.
float Time::DeltaTime()
{
    auto* r = Runtime::Current();
    return r ? r->DeltaTime() : 0.0f;
}

float Time::UnscaledDeltaTime()
{
    auto* r = Runtime::Current();
    return r ? r->UnscaledDeltaTime() : 0.0f;
}

double Time::TimeSinceStart()
{
    auto* r = Runtime::Current();
    return r ? r->TimeSinceStart() : 0.0;
}

double Time::UnscaledTime()
{
    auto* r = Runtime::Current();
    return r ? r->UnscaledTime() : 0.0;
}

double Time::RealtimeSinceStartup()
{
    auto* r = Runtime::Current();
    return r ? r->RealtimeSinceStartup() : 0.0;
}

float Time::TimeScale()
{
    auto* r = Runtime::Current();
    return r ? r->TimeScale() : 1.0f;
}

// Without a current runtime the new scale is dropped, not remembered for a later one.
void Time::SetTimeScale(float scale)
{
    if (auto* r = Runtime::Current())
    {
        r->SetTimeScale(scale);
    }
}

float Time::FixedDeltaTime()
{
    auto* r = Runtime::Current();
    return r ? r->FixedDeltaTime() : 0.02f;
}

uint64_t Time::FrameCount()
{
    auto* r = Runtime::Current();
    return r ? r->FrameCount() : 0;
}
} // namespace Engine
