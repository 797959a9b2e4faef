#pragma once

#include <stdexcept>

namespace Engine
{
// A scene operation that cannot run: an unknown scene, or one that is not loaded.
class SceneError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace Engine
