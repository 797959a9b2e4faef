#pragma once

#include <stdexcept>

namespace Engine
{
// A load that cannot give its asset: an unknown key or path, or a loader that failed.
class AssetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace Engine
