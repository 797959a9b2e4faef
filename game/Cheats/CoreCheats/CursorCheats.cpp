/*
 * Lets a toggle and a button control the first CursorCanvas the runtime finds. The canvas is
 * looked up anew for every action, so no pointer is kept to one that may be gone; with none found,
 * the canvas is left out and the label says so. Refresh copies the canvas's state back to the
 * widgets on each enable and after each step.
 */
#include "Cheats/CoreCheats/CursorCheats.h"

#include <string>

#include "CustomTools/CursorCanvas_v0.4/CursorCanvas.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace Cheats::CoreCheats
{
namespace
{
// Holds only while the enum runs from 0 without gaps and Cursor_10 stays its last value.
constexpr int kCursorTypeCount = static_cast<int>(CustomTools::CursorType::Cursor_10) + 1;
}

void CursorCheats::Setup(Engine::Ref<Engine::Toggle> shown, Engine::Ref<Engine::Button> next,
                         Engine::Ref<Engine::Text> label)
{
    _shown = std::move(shown);
    _next = std::move(next);
    _label = std::move(label);
}

void CursorCheats::Awake()
{
    if (Engine::Toggle* shown = _shown.Get())
    {
        shown->OnValueChanged.Add(this, &CursorCheats::OnShownChanged);
    }
    if (Engine::Button* next = _next.Get())
    {
        next->OnClick().Add(this, &CursorCheats::NextCursor);
    }
}

void CursorCheats::OnEnable()
{
    Refresh();
}

void CursorCheats::OnShownChanged(bool isOn)
{
    if (CustomTools::CursorCanvas* cursor = FindCursor())
    {
        cursor->SetHidden(!isOn);
    }
}

void CursorCheats::NextCursor()
{
    if (CustomTools::CursorCanvas* cursor = FindCursor())
    {
        // Wraps around: from the last type the sum equals the count, and the remainder is 0.
        int next = (static_cast<int>(cursor->GetCursorType()) + 1) % kCursorTypeCount;
        cursor->SetCursorType(static_cast<CustomTools::CursorType>(next));
        cursor->ChangeCursor();
    }
    Refresh();
}

void CursorCheats::Refresh()
{
    CustomTools::CursorCanvas* cursor = FindCursor();
    if (Engine::Toggle* shown = _shown.Get(); shown != nullptr && cursor != nullptr)
    {
        // Set without notifying, or the refresh would call OnShownChanged and write the same state
        // back to the canvas.
        shown->SetIsOnWithoutNotify(!cursor->Hidden());
    }
    if (Engine::Text* label = _label.Get())
    {
        label->SetText(cursor != nullptr ? "Cursor " + std::to_string(static_cast<int>(cursor->GetCursorType()))
                                         : "No cursor");
    }
}

CustomTools::CursorCanvas* CursorCheats::FindCursor() const
{
    auto cursors = _runtime->FindObjectsOfType<CustomTools::CursorCanvas>(true);
    return cursors.empty() ? nullptr : cursors.front();
}
} // namespace Cheats::CoreCheats
