/*
 * Requests one pulse from the vibrations service at each OnEnable, Light unless another type was
 * set.
 */
#pragma once

#include <memory>

#include "Hollin/Vibrations/IVibrationsService.h"
#include "engine/Core/Component.h"

namespace Hollin::Vibrations
{
// Pulses every time its object is enabled.
class OnEnableVibration : public Engine::Component
{
public:
    void Construct(std::shared_ptr<IVibrationsService> vibrationsService)
    {
        _vibrationsService = std::move(vibrationsService);
    }
    void SetVibrationType(VibrationType type) { _vibrationType = type; }

protected:
    void OnEnable() override
    {
        // Enabling before Construct gives no pulse, and Construct does not make up for it later;
        // the next enable is the first to pulse.
        if (_vibrationsService)
        {
            _vibrationsService->Vibrate(_vibrationType);
        }
    }

private:
    VibrationType _vibrationType = VibrationType::Light;
    std::shared_ptr<IVibrationsService> _vibrationsService;
};
} // namespace Hollin::Vibrations
