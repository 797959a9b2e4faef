#pragma once

#include <string>
#include <vector>

#include "Ui/Menu/GameplayScreen/LevelSkinData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Ui::Menu
{
// The small scene of a level's arena on its island.
class IslandSkinView : public Engine::Component
{
public:
    void Setup(std::vector<LevelSkinData> skinData, Engine::Transform* root);
    // An id without an entry shows the first entry and logs the missing id.
    void Init(const std::string& skinId);

private:
    std::vector<LevelSkinData> _skinData;
    Engine::Ref<Engine::Transform> _root;
};
} // namespace Ui::Menu
