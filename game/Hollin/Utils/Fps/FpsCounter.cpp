/*
 * Keeps a list of trackers and passes them all the same real time on each Update. The first
 * counter to run Awake becomes the shared instance and moves to the persistent scene. The list
 * shares ownership of a tracker with whoever registered it.
 */
#include "Hollin/Utils/Fps/FpsCounter.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace Hollin::Utils
{
Engine::Ref<FpsCounter> FpsCounter::_instance;

void FpsCounter::Awake()
{
    if (_instance.Get() != nullptr)
    {
        return;
    }
    _instance = this;
    // The topmost ancestor is what moves, so a counter on a child object takes its whole hierarchy
    // along.
    Engine::GameObject* root = &GetGameObject();
    while (root->Parent() != nullptr)
    {
        root = root->Parent();
    }
    Engine::Scene& persistent = _runtime->PersistentScene();
    if (root->GetScene() != &persistent)
    {
        root->MoveToScene(persistent);
    }
}

std::shared_ptr<FpsTracker> FpsCounter::RegisterTracker(std::string trackerName, float interval)
{
    auto tracker = std::make_shared<FpsTracker>(std::move(trackerName), interval);
    _trackers.push_back(tracker);
    return tracker;
}

void FpsCounter::UnregisterTracker(const std::shared_ptr<FpsTracker>& tracker)
{
    // Matches by pointer, not by name; a tracker that is not listed is ignored.
    auto found = std::find(_trackers.begin(), _trackers.end(), tracker);
    if (found != _trackers.end())
    {
        _trackers.erase(found);
    }
}

void FpsCounter::Update()
{
    auto timeNow = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    for (const auto& tracker : _trackers)
    {
        tracker->Update(timeNow);
    }
}
} // namespace Hollin::Utils
