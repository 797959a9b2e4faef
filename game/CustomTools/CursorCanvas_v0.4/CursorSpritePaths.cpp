/*
 * Maps a cursor type to the resource paths of its resting, pressed and pivot pictures. Numbered
 * files get their path from the enum's value, the others are spelled out, and a value that matches
 * no case ends in an empty result.
 */
#include "CustomTools/CursorCanvas_v0.4/CursorSpritePaths.h"

namespace CustomTools
{
std::optional<CursorSpritePaths> CursorSpritePaths::For(CursorType type)
{
    switch (type)
    {
    case CursorType::Default:
        return CursorSpritePaths{"cursors/hand_outline", "cursors/hand_outline_pressed", "cursors/hand_outline"};
    case CursorType::Cursor_1:
    case CursorType::Cursor_2:
    case CursorType::Cursor_3:
    case CursorType::Cursor_4:
    case CursorType::Cursor_5:
    case CursorType::Cursor_8:
    {
        // Cursor_3 gives "cursors/cursor3" at rest and "cursors/cursor3.2" when pressed, so
        // renumbering the enum would change the files.
        std::string plain = "cursors/cursor" + std::to_string(static_cast<int>(type));
        return CursorSpritePaths{plain, plain + ".2", plain};
    }
    case CursorType::Cursor_6:
    case CursorType::Cursor_7:
    {
        // These two were drawn the other way round: the ".2" picture is the one at rest.
        std::string plain = "cursors/cursor" + std::to_string(static_cast<int>(type));
        // The pivot still comes from the plain picture, which is the pressed one here.
        return CursorSpritePaths{plain + ".2", plain, plain};
    }
    case CursorType::Cursor_9:
        return CursorSpritePaths{"cursors/finger_tutorial_01", "cursors/finger_tutorial_02",
                                 "cursors/finger_tutorial_01"};
    case CursorType::Cursor_10:
        return CursorSpritePaths{"cursors/hand_icon", "cursors/hand_icon_push", "cursors/hand_icon"};
    }
    return std::nullopt;
}
} // namespace CustomTools
