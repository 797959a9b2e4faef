#pragma once

namespace Hollin::Economy
{
// How an addition treats the currency caps: Force passes soft caps; managers without caps ignore it.
enum class ResourceAddMode : int
{
    Default = 0,
    Force = 1,
};
} // namespace Hollin::Economy
