/*
 * Declares a control that needs Construct for the runtime and Setup for its widgets before Awake
 * hooks them. It keeps no cursor state of its own: the canvas found at the time of use holds it.
 */
#pragma once

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace CustomTools
{
class CursorCanvas;
}

namespace Engine
{
class Button;
class Runtime;
class Text;
class Toggle;
} // namespace Engine

namespace Cheats::CoreCheats
{
// Shows or hides the screen-capture cursor and steps through its pictures.
class CursorCheats : public Engine::DI::Injectable<CursorCheats>
{
public:
    void Construct(Engine::Runtime& runtime) { _runtime = &runtime; }
    void Setup(Engine::Ref<Engine::Toggle> shown, Engine::Ref<Engine::Button> next, Engine::Ref<Engine::Text> label);

    void NextCursor();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnShownChanged(bool isOn);
    void Refresh();
    [[nodiscard]] CustomTools::CursorCanvas* FindCursor() const;

    Engine::Ref<Engine::Toggle> _shown;
    Engine::Ref<Engine::Button> _next;
    Engine::Ref<Engine::Text> _label;
    // Not owned; it must outlive its use here and be set before the first OnEnable, which searches
    // through it.
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Cheats::CoreCheats
