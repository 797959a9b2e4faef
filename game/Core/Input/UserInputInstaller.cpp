/*
 * Binds PauseableUserInput under both interfaces, for code that only reads input and code that
 * overrides the pointer.
 */
#include "Core/Input/UserInputInstaller.h"

#include "Core/Input/PauseableUserInput.h"
#include "engine/DI/Container.h"

namespace Core::Input
{
void UserInputInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<PauseableUserInput>().As<IOverridableInput, IUserInput>();
}
} // namespace Core::Input
