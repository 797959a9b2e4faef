#pragma once

#include <typeindex>

#include "engine/Assets/AssetReference.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Ui
{
// A popup stored as a separate asset: its class and the reference of its object template.
class IPopupReference
{
public:
    virtual ~IPopupReference() = default;

    [[nodiscard]] virtual std::type_index PopupType() const = 0;
    [[nodiscard]] virtual Engine::AssetReference<Engine::ObjectTemplate> Asset() const = 0;
};
} // namespace Hollin::Ui
