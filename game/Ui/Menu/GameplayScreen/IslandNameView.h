#pragma once

#include <string>
#include <vector>

#include "Ui/Menu/GameplayScreen/IslandNameData.h"
#include "Ui/Menu/GameplayScreen/IslandNumberView.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// The arena's name on an island, in the selected look for the level the play button starts.
class IslandNameView : public Engine::Component
{
public:
    using Looks = IslandNumberView::Looks;

    void Setup(std::vector<IslandNameData> datas, Engine::Text* label, Engine::Image* image, Looks looks);
    // An id without an entry shows the first entry's name and logs the missing id.
    void Init(const std::string& arenaSkinId, bool isSelected);

private:
    std::vector<IslandNameData> _datas;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Image> _image;
    Looks _looks;
};
} // namespace Ui::Menu
