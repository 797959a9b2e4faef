/*
 * Runs the clock of a burst: Play rewinds it, Update advances it while playing, and NormalizedTime
 * exposes it as progress that rendering can read.
 */
#include "engine/Rendering/ParticleBurst.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Engine
{
void ParticleBurst::Awake()
{
    if (_playOnAwake)
    {
        Play();
    }
}

void ParticleBurst::Play()
{
    _playing = true;
    _time = 0.0f;
}

void ParticleBurst::Stop()
{
    _playing = false;
}

float ParticleBurst::NormalizedTime() const
{
    if (_duration <= 0.0f)
    {
        return 1.0f;
    }
    const float t = _time / _duration;
    return t > 1.0f ? 1.0f : t;
}

void ParticleBurst::Update()
{
    if (!_playing)
    {
        return;
    }
    _time += Time::DeltaTime();
    if (_time < _duration)
    {
        return;
    }
    if (_loop && _duration > 0.0f)
    {
        // Keeps the remainder, so the loop stays in phase: 2.3 seconds with a duration of 1
        // continues at about 0.3.
        while (_time >= _duration)
        {
            _time -= _duration;
        }
        return;
    }
    _time = _duration;
    _playing = false;
    if (_destroyOnFinish)
    {
        Object::Destroy(&GetGameObject());
    }
}
} // namespace Engine
