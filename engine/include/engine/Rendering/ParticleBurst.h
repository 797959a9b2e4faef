#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
// A short procedural burst of dots flying out from the object: it plays for Duration seconds of scaled time and
// can destroy its object when it ends (the effects that remove themselves after their duration).
class ParticleBurst : public Component
{
public:
    [[nodiscard]] float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0.0f ? 0.0f : seconds; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Destroy the object once a non-looping burst ends.
    [[nodiscard]] bool DestroyOnFinish() const { return _destroyOnFinish; }
    void SetDestroyOnFinish(bool destroy) { _destroyOnFinish = destroy; }

    [[nodiscard]] int Count() const { return _count; }
    void SetCount(int count) { _count = count < 0 ? 0 : count; }
    // Distance the dots travel over the duration, and their size, in world units.
    [[nodiscard]] float Spread() const { return _spread; }
    void SetSpread(float spread) { _spread = spread; }
    [[nodiscard]] float ParticleSize() const { return _particleSize; }
    void SetParticleSize(float size) { _particleSize = size; }
    [[nodiscard]] Color StartColor() const { return _color; }
    void SetStartColor(const Color& color) { _color = color; }
    // Drawn on this sorting position; the dots use this sprite (a circle when none).
    [[nodiscard]] const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    // Seconds since the current play began.
    [[nodiscard]] float Time() const { return _time; }
    // Progress of the current play from 0 to 1.
    [[nodiscard]] float NormalizedTime() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float _duration = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _destroyOnFinish = false;
    int _count = 12;
    float _spread = 1.0f;
    float _particleSize = 0.15f;
    Color _color = Color::White();
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    SpritePtr _sprite;
    bool _playing = false;
    float _time = 0.0f;
};
} // namespace Engine
