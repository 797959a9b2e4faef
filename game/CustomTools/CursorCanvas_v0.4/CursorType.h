#pragma once

namespace CustomTools
{
// The picture pairs of the screen-capture cursor.
enum class CursorType
{
    Default = 0,
    Cursor_1 = 1,
    Cursor_2 = 2,
    Cursor_3 = 3,
    Cursor_4 = 4,
    Cursor_5 = 5,
    Cursor_6 = 6,
    Cursor_7 = 7,
    Cursor_8 = 8,
    Cursor_9 = 9,
    Cursor_10 = 10,
};
} // namespace CustomTools
