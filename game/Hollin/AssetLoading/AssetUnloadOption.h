#pragma once

namespace Hollin::AssetLoading
{
enum class AssetUnloadOption
{
    // The asset may be released.
    Default = 0,
    // The asset stays loaded for the whole run.
    Never = 1,
};
} // namespace Hollin::AssetLoading
