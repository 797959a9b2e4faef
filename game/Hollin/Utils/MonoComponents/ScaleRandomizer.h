#pragma once

#include "Hollin/Utils/MinMax/MinMax.h"
#include "engine/Core/Component.h"

namespace Hollin::Utils
{
// Multiplies its object's local scale once, on creation, by a random factor from the range.
class ScaleRandomizer : public Engine::Component
{
public:
    void SetScaleRange(const MinMax<float>& range) { _scaleRange = range; }

protected:
    void Awake() override;

private:
    MinMax<float> _scaleRange;
};
} // namespace Hollin::Utils
