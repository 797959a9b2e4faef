#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Spins its object at a constant rate about its local axes, with a random direction chosen at every enable
// until the settings are copied from another rotator.
class Rotator : public Engine::Component
{
public:
    // Degrees per second about the local x, y and z axes.
    void SetEuler(const Engine::Vector3& euler) { _euler = euler; }
    void SetRandomizeSign(bool randomizeSign) { _randomizeSign = randomizeSign; }
    [[nodiscard]] const Engine::Vector3& RuntimeEuler() const { return _runtimeEuler; }

    // Takes the other's rate and local rotation so both turn in step; later enables keep the copied rate.
    void CopyRotationSettings(const Rotator& other);

    bool IsEnabled = true;

protected:
    void OnEnable() override;
    void Update() override;
    [[nodiscard]] virtual bool CanRotate() const { return IsEnabled; }

private:
    Engine::Vector3 _euler;
    bool _randomizeSign = true;
    Engine::Vector3 _runtimeEuler;
    bool _initSettings = true;
};
} // namespace Hollin::Utils
