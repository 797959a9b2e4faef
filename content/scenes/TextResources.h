#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// The text package's assets: fonts and their materials under "gly_fonts", sprite assets under "gly_sprites",
// and the settings under "GLY Settings".
void RegisterTextResources(Engine::AssetCatalog& catalog);
} // namespace Content
