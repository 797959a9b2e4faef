/*
 * Binds the level starter under its own type, so users ask the container for the class itself.
 */
#include "Core/LevelStarter/LevelStartersInstaller.h"

#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "engine/DI/Container.h"

namespace Core::LevelStarter
{
void LevelStartersInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<GameplayLevelStarter>();
}
} // namespace Core::LevelStarter
