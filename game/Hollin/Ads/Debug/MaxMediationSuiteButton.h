#pragma once

#include "engine/Core/Component.h"

namespace Hollin::Ads
{
// The place of a developer button for the ad-mediation SDK's test suite; the simulated SDK has no suite, so a
// click does nothing.
class MaxMediationSuiteButton : public Engine::Component
{
protected:
    void Awake() override;

private:
    void OnClick();
};
} // namespace Hollin::Ads
