#include "Hollin/Services/EngineServicesInstaller.h"

#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SaveWriter.h"

namespace Hollin::Services
{
void EngineServicesInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<Engine::Runtime>().FromInstance(_runtime);
    container.Bind<Engine::SceneManager>().FromInstance(Engine::SceneManager::CurrentShared());
    // The catalog and the writer are set up by the composition root before any runtime or container exists.
    container.Bind<Engine::AssetCatalog>().FromInstance(Engine::AssetCatalog::Global());
    container.Bind<Engine::SaveWriter>().FromInstance(Engine::SaveWriter::Shared());
}
} // namespace Hollin::Services
