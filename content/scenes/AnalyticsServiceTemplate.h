#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// The "AnalyticsService" template: the service on its root, the second analytics SDK's object under it.
void RegisterAnalyticsServiceTemplate(Engine::AssetCatalog& catalog);
} // namespace Content
