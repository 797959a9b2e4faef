#pragma once

#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Ui::Menu
{
// Binds the menu's swipe scroll in the menu scene's container.
class MainScrollInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetScroll(MainScreenScroll* scroll) { _scroll = scroll; }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<MainScreenScroll> _scroll;
};
} // namespace Ui::Menu
