#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/Component.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Ui/RectTransform.h"

namespace Core::FlyingObject
{
// An icon that flies along a quadratic Bezier with a random control point, in world space or in the anchored
// space of its screen rectangle.
class FlyingObject : public Engine::Component
{
public:
    [[nodiscard]] Engine::RectTransform& RectTransform() const
    {
        return dynamic_cast<Engine::RectTransform&>(GetTransform());
    }

    // Starts the world-space flight; onCompleted runs when it ends.
    void FlyTo(Engine::Vector3 target, float time, std::function<void()> onCompleted);
    // Flies the anchored position to (x, y); completes when the flight ends, or when the icon is destroyed first so
    // that nobody waits forever for an icon whose scene went away.
    Engine::Task<> FlyToAnchoredAsync(Engine::Vector3 anchoredTarget, float time);

    // The control point of a flight from start by d, with p the sideways direction.
    [[nodiscard]] static Engine::Vector3 RandomControlPoint(const Engine::Vector3& start, const Engine::Vector3& d,
                                                            const Engine::Vector3& p);

protected:
    void OnDestroy() override;

    // The world-space flight: a Bezier from the icon's position whose control point leans to one side of the way.
    Engine::Routine DoFly(Engine::Vector3 targetPos, float flyingTime, std::function<void()> onCompleted);
    // The same on the anchored position; the control point stays on the way, so the icon keeps a straight line.
    Engine::Routine DoFlyAnchored(Engine::Vector3 targetPosAnchored, float flyingTime,
                                  std::function<void()> onCompleted);

private:
    std::vector<std::shared_ptr<Engine::TaskCompletionSource<void>>> _pendingFlights;
};
} // namespace Core::FlyingObject
