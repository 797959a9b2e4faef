#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// The "FPS Counter" template: the frame counter and its badge in the top left corner, and the developer tools.
void RegisterDebugObjectsTemplates(Engine::AssetCatalog& catalog);
} // namespace Content
