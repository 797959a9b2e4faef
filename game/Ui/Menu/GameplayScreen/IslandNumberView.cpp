/*
 * Writes a level number to a label and picks its colour and the image's sprite by selection. Setup
 * comes before Init; a missing label or image is skipped without affecting the other.
 */
#include "Ui/Menu/GameplayScreen/IslandNumberView.h"

#include <string>

namespace Ui::Menu
{
void IslandNumberView::Setup(Engine::Image* image, Engine::Text* label, Looks looks)
{
    _image = image;
    _label = label;
    _looks = std::move(looks);
}

void IslandNumberView::Init(int level, bool isSelected)
{
    if (auto* label = _label.Get())
    {
        label->SetText(std::to_string(level));
        label->SetColor(isSelected ? _looks.SelectedColor : _looks.DefaultColor);
    }
    if (auto* image = _image.Get())
    {
        image->SetSprite(isSelected ? _looks.SelectedSprite : _looks.DefaultSprite);
    }
}
} // namespace Ui::Menu
