#pragma once

#include "Hollin/Utils/EnumMember.h"

namespace Hollin::Utils
{
// How a StateButton shows its inactive look.
enum class StateButtonViewType
{
    Material = 0,
    Sprite = 1,
};
HOLLIN_ENUM_MEMBERS(StateButtonViewType, Material, Sprite)
} // namespace Hollin::Utils
