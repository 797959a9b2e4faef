#pragma once

#include "engine/Ui/LinearLayoutGroup.h"

namespace Engine
{
// Children side by side from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};
} // namespace Engine
