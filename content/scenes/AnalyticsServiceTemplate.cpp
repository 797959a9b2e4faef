/*
 * Registers a builder under the path the analytics installer names: the root gets the service, and
 * a child called ByteBrew gets the SDK's component.
 */
#include "scenes/AnalyticsServiceTemplate.h"

#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/Boot/AnalyticsInstaller.h"
#include "Hollin/Analytics/SdkProviders/ByteBrewObject.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"

namespace Content
{
void RegisterAnalyticsServiceTemplate(Engine::AssetCatalog& catalog)
{
    // The lambda is only stored here; the objects are made when it is run with a root.
    catalog.RegisterTemplate(Hollin::Analytics::AnalyticsInstaller::PrefabPath,
                             [](Engine::GameObject& root)
                             {
                                 root.AddComponent<Hollin::Analytics::AnalyticsService>();
                                 auto& sdkObject = Engine::GameObject::Create("ByteBrew", root.GetTransform());
                                 sdkObject.AddComponent<Hollin::Analytics::ByteBrewObject>();
                             });
}
} // namespace Content
