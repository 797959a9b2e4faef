/*
 * Fills the project container in two stages: the engine services directly, then a fixed list of
 * installer components on one object in the persistent scene. Register hands this routine to the
 * container, which runs it when it is made.
 */
#include "Boot/ProjectContext.h"

#include "Core/Camera/CameraStackInstaller.h"
#include "Hollin/SceneLoading/SceneLoadingInstaller.h"
#include "Hollin/Services/ApplicationEventsInstaller.h"
#include "Hollin/Services/EngineServicesInstaller.h"
#include "Hollin/Services/ObjectSpawnerMonoInstaller.h"
#include "Hollin/StateMachine/StateMachineInstaller.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"

namespace Boot
{
void ProjectContext::Register()
{
    Engine::DI::Container::SetProjectSetup(&Install);
}

void ProjectContext::Install(Engine::DI::Container& container)
{
    // The one read of the running runtime: the engine makes it before any container exists.
    auto& runtime = Engine::Runtime::Instance();
    // Bound before the installer components are even created, so these services are in the
    // container ahead of every other binding here.
    Hollin::Services::EngineServicesInstaller(runtime).InstallBindings(container);
    auto& object = Engine::GameObject::Create("ProjectContext", runtime.PersistentScene());
    // Array order is install order: the camera stack, for instance, comes after scene loading and
    // before application events. A new installer belongs after those whose bindings it needs.
    Engine::DI::MonoInstaller* installers[] = {
        &object.AddComponent<Hollin::StateMachine::StateMachineInstaller>(),
        &object.AddComponent<Hollin::SceneLoading::SceneLoadingInstaller>(),
        &object.AddComponent<Core::Camera::CameraStackInstaller>(),
        &object.AddComponent<Hollin::Services::ApplicationEventsInstaller>(),
        &object.AddComponent<Hollin::Services::ObjectSpawnerMonoInstaller>(),
    };
    container.BeginInstall();
    for (auto* installer : installers)
    {
        installer->InstallBindings(container);
    }
    container.EndInstall();
}
} // namespace Boot
