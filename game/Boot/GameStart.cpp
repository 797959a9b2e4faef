/*
 * Registers how the project container is filled, optionally with the boot log attached, and then
 * starts loading scene 0. The setup comes first because that scene's GameBoot uses the container.
 */
#include "Boot/GameStart.h"

#include "Boot/BootLog.h"
#include "Boot/ProjectContext.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"

namespace Boot
{
void GameStart::Start(bool traceToLog)
{
    Engine::DI::Container::SetProjectSetup(
        [traceToLog](Engine::DI::Container& container)
        {
            ProjectContext::Install(container);
            if (traceToLog)
            {
                BootLog::Attach(container);
            }
        });
    Engine::SceneManager::Current().LoadAsync(0).Forget();
}
} // namespace Boot
