#pragma once

namespace Engine
{
// How a grid decides its number of columns: as many as fit its width, a fixed count, or enough for a fixed
// number of rows.
enum class GridConstraint
{
    Flexible,
    FixedColumnCount,
    FixedRowCount,
};
} // namespace Engine
