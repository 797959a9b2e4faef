#pragma once

#include <string>
#include <string_view>

#include "engine/Math/Color.h"

namespace Hollin::Utils
{
// A font material switch for rich text, by the material's name.
class GLYMat
{
public:
    GLYMat() = default;
    explicit GLYMat(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }

    // <material="path">value</material>
    [[nodiscard]] std::string Apply(std::string_view value) const;
    // <material="path"><colorHTML>value</color></material>
    [[nodiscard]] std::string Apply(std::string_view value, std::string_view colorHTML) const;
    [[nodiscard]] std::string Apply(std::string_view value, const Engine::Color& color) const;

private:
    std::string _path;
};
} // namespace Hollin::Utils
