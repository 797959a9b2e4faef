/*
 * Counts frames until more than the update interval has passed, then publishes a rate, folds it
 * into the minimum and the average, and starts counting again.
 */
#include "Hollin/Utils/Fps/FpsTracker.h"

#include <cmath>

#include "engine/Core/Time.h"

namespace Hollin::Utils
{
FpsTracker::FpsTracker(std::string name, float updateInterval)
    : _name(std::move(name)), _updateInterval(updateInterval), _lastInterval(Engine::Time::RealtimeSinceStartup())
{
}

void FpsTracker::Update(float timeNow)
{
    ++_frames;
    double now = timeNow;
    if (_lastInterval + static_cast<double>(_updateInterval) < now)
    {
        ++_intervals;
        // Divides by the time really elapsed, not the nominal interval: 31 frames in 0.52 s give
        // about 59.6.
        _fps = static_cast<float>(static_cast<double>(_frames) / (now - _lastInterval));
        _totalFps += _fps;
        if (_fps < static_cast<float>(_minFps))
        {
            _minFps = static_cast<int>(std::nearbyint(_fps));
        }
        _lastInterval = now;
        _frames = 0;
    }
}

// Long and short intervals weigh the same.
float FpsTracker::AvgFps() const
{
    // No interval yet: a plain 0 rather than the NaN of 0 / 0.
    return _intervals == 0 ? 0.0f : _totalFps / static_cast<float>(_intervals);
}
} // namespace Hollin::Utils
