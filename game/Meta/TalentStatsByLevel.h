#pragma once

namespace Meta
{
// One level of a talent: its value there and the weight with which it is drawn for that upgrade.
struct TalentStatsByLevel
{
    int Level = 0;
    float Value = 0.0f;
    float Weight = 0.0f;
};
} // namespace Meta
