#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Quaternion.h"

namespace Hollin::Utils
{
// Holds its object's world orientation still while the parent turns; position and scale still follow.
class DisabledRotation : public Engine::Component
{
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Quaternion _startRotation;
};
} // namespace Hollin::Utils
