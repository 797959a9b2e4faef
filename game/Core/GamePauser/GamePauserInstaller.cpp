/*
 * Binds GamePauser by its Interfaces list, so consumers ask for IGamePauser rather than the class.
 */
#include "Core/GamePauser/GamePauserInstaller.h"

#include "Core/GamePauser/GamePauser.h"
#include "engine/DI/Container.h"

namespace Core::GamePauser
{
void GamePauserInstaller::Install(Engine::DI::Container& container)
{
    container.BindInterfacesTo<GamePauser>();
}
} // namespace Core::GamePauser
