/*
 * Binds an already existing UI camera component as the instance, and stops the install with an
 * exception when none was set.
 */
#include "Hollin/Ui/Camera/UiCameraInstaller.h"

#include <stdexcept>

#include "engine/DI/Container.h"

namespace Hollin::Ui
{
void UiCameraInstaller::InstallBindings(Engine::DI::Container& container)
{
    auto* uiCamera = _uiCamera.Get();
    if (uiCamera == nullptr)
    {
        throw std::logic_error("The UI camera installer has no UI camera");
    }
    container.Bind<UiCamera>().FromInstance(*uiCamera).NonLazy();
}
} // namespace Hollin::Ui
