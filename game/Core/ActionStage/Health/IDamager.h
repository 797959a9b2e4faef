#pragma once

#include "Core/ActionStage/Health/IDamageObject.h"

namespace Core::ActionStage
{
// Marks the source of a hit.
class IDamager : public virtual IDamageObject
{
};
} // namespace Core::ActionStage
