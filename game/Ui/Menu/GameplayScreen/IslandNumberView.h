#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// An island's level number, in the selected look for the level the play button starts.
class IslandNumberView : public Engine::Component
{
public:
    struct Looks
    {
        Engine::SpritePtr DefaultSprite;
        Engine::SpritePtr SelectedSprite;
        Engine::Color DefaultColor = Engine::Color::White();
        Engine::Color SelectedColor = Engine::Color::White();
    };

    void Setup(Engine::Image* image, Engine::Text* label, Looks looks);
    void Init(int level, bool isSelected);

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _label;
    Looks _looks;
};
} // namespace Ui::Menu
