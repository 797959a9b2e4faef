#pragma once

#include "engine/Ui/LinearLayoutGroup.h"

namespace Engine
{
// Children one under the other from the top.
class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};
} // namespace Engine
