#pragma once

namespace Hollin::AssetLoading
{
class ContentAssetCatalog;
}

namespace Content
{
// The text package's assets: fonts and their materials under "gly_fonts", sprite assets under "gly_sprites",
// and the settings under "GLY Settings".
void RegisterTextResources(Hollin::AssetLoading::ContentAssetCatalog& catalog);
} // namespace Content
