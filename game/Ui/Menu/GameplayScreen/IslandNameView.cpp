/*
 * Looks up an arena's name by skin id and writes it to a label, with colour and sprite chosen by
 * selection. Setup supplies the table and looks that Init reads.
 */
#include "Ui/Menu/GameplayScreen/IslandNameView.h"

#include <algorithm>

#include "engine/Log/Log.h"

namespace Ui::Menu
{
void IslandNameView::Setup(std::vector<IslandNameData> datas, Engine::Text* label, Engine::Image* image, Looks looks)
{
    _datas = std::move(datas);
    _label = label;
    _image = image;
    _looks = std::move(looks);
}

void IslandNameView::Init(const std::string& arenaSkinId, bool isSelected)
{
    auto found = std::find_if(_datas.begin(), _datas.end(),
                              [&](const IslandNameData& data) { return data.ArenaSkinId == arenaSkinId; });
    if (found == _datas.end())
    {
        Engine::Log::Error("IslandNameView Not Found: " + arenaSkinId);
        // In an empty table begin() equals end(), so the check below still fails and the label
        // gets an empty text.
        found = _datas.begin();
    }
    if (auto* label = _label.Get())
    {
        label->SetText(found != _datas.end() ? found->Name : "");
        label->SetColor(isSelected ? _looks.SelectedColor : _looks.DefaultColor);
    }
    if (auto* image = _image.Get())
    {
        image->SetSprite(isSelected ? _looks.SelectedSprite : _looks.DefaultSprite);
    }
}
} // namespace Ui::Menu
