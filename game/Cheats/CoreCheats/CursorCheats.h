#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace CustomTools
{
class CursorCanvas;
}

namespace Engine
{
class Button;
class Text;
class Toggle;
} // namespace Engine

namespace Cheats::CoreCheats
{
// Shows or hides the screen-capture cursor and steps through its pictures.
class CursorCheats : public Engine::Component
{
public:
    void Setup(Engine::Ref<Engine::Toggle> shown, Engine::Ref<Engine::Button> next, Engine::Ref<Engine::Text> label);

    void NextCursor();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnShownChanged(bool isOn);
    void Refresh();
    [[nodiscard]] static CustomTools::CursorCanvas* FindCursor();

    Engine::Ref<Engine::Toggle> _shown;
    Engine::Ref<Engine::Button> _next;
    Engine::Ref<Engine::Text> _label;
};
} // namespace Cheats::CoreCheats
