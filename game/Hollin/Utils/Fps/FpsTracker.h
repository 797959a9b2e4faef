#pragma once

#include <string>

namespace Hollin::Utils
{
// The frame rate over fixed intervals of real time: frames are counted until an interval has passed, then the
// interval's rate is published and the next interval starts.
class FpsTracker
{
public:
    // The first interval begins at the real time of the construction.
    FpsTracker(std::string name, float updateInterval);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float UpdateInterval() const { return _updateInterval; }

    // Counts one frame at the real time given (seconds since start-up).
    void Update(float timeNow);

    // The rate of the last completed interval; 0 before the first.
    [[nodiscard]] float Fps() const { return _fps; }
    // The lowest interval rate seen, rounded half to even; 999 before the first interval.
    [[nodiscard]] int MinFps() const { return _minFps; }
    // The mean of the completed intervals' rates; 0 while none has completed.
    [[nodiscard]] float AvgFps() const;

private:
    std::string _name;
    float _updateInterval;
    double _lastInterval;
    int _frames = 0;
    float _totalFps = 0.0f;
    int _intervals = 0;
    float _fps = 0.0f;
    int _minFps = 999;
};
} // namespace Hollin::Utils
