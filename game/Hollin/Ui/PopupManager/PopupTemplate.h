#pragma once

#include <memory>
#include <utility>

#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Ui
{
// The object template of a popup whose root carries a T. The template object itself (not its name) is the key
// under which a popup manager caches the one instance it made from it.
template <class T> struct PopupTemplate
{
    PopupTemplate() = default;
    // Implicit: scene builders hand the template they made straight to a popup field.
    PopupTemplate(std::shared_ptr<const Engine::ObjectTemplate> asset) : Asset(std::move(asset)) {}

    [[nodiscard]] bool IsSet() const { return Asset != nullptr; }

    std::shared_ptr<const Engine::ObjectTemplate> Asset;
};
} // namespace Hollin::Ui
