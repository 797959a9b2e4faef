/*
 * Turns a button click into one pulse of the configured type, Light unless set otherwise.
 * Construct supplies the service, and the service decides whether the user's setting lets the
 * pulse through.
 */
#pragma once

#include <memory>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Vibrations
{
// A button whose click is a haptic pulse.
class OnClickVibration : public Engine::DI::Injectable<OnClickVibration, Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<IVibrationsService> vibrationsService)
    {
        _vibrationsService = std::move(vibrationsService);
    }
    void SetVibrationType(VibrationType type) { _vibrationType = type; }

protected:
    void OnClicked() override
    {
        // A click without a service is ignored, so the button works before Construct.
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
