/*
 * Binds an existing scroll instance in the container, and throws if none was set, so setup stops
 * right there.
 */
#include "Ui/Menu/ScreenMain/MainScrollInstaller.h"

#include <stdexcept>

#include "engine/DI/Container.h"

namespace Ui::Menu
{
void MainScrollInstaller::InstallBindings(Engine::DI::Container& container)
{
    auto* scroll = _scroll.Get();
    if (scroll == nullptr)
    {
        throw std::logic_error("The menu scroll installer has no scroll");
    }
    container.Bind<MainScreenScroll>().FromInstance(*scroll);
}
} // namespace Ui::Menu
