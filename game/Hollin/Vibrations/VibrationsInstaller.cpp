/*
 * Fills in fallback settings and haptics where none are bound, then creates the service and binds
 * that one instance. The fallback settings start disabled, so nothing pulses until
 * SetEnabled(true).
 */
#include "Hollin/Vibrations/VibrationsInstaller.h"

#include "Hollin/Vibrations/EmptyVibrationSettings.h"
#include "Hollin/Vibrations/RecordingHapticFeedback.h"
#include "Hollin/Vibrations/VibrationsService.h"
#include "engine/DI/Container.h"

namespace Hollin::Vibrations
{
void VibrationsInstaller::InstallBindings(Engine::DI::Container& container)
{
    if (!container.HasBinding<IVibrationSettings>())
    {
        container.Bind<EmptyVibrationSettings>().As<IVibrationSettings>();
    }
    if (!container.HasBinding<IHapticFeedback>())
    {
        container.Bind<RecordingHapticFeedback>().As<IHapticFeedback>();
    }
    // Has to follow the fallbacks, because the service's constructor takes both interfaces.
    auto service = container.Instantiate<VibrationsService>();
    container.Bind<VibrationsService>().As<IVibrationsService>().FromInstance(service);
}
} // namespace Hollin::Vibrations
