/*
 * Replaces the children of a root with the scene prefab found for an arena skin id. Setup must
 * supply the table and root first, since Init returns early without a root.
 */
#include "Ui/Menu/GameplayScreen/IslandSkinView.h"

#include <algorithm>

#include "Hollin/Utils/TransformExtensions.h"
#include "engine/Log/Log.h"

namespace Ui::Menu
{
void IslandSkinView::Setup(std::vector<LevelSkinData> skinData, Engine::Transform* root)
{
    _skinData = std::move(skinData);
    _root = root;
}

void IslandSkinView::Init(const std::string& skinId)
{
    auto* root = _root.Get();
    if (root == nullptr)
    {
        return;
    }
    // Clearing first keeps repeated calls from stacking scenes; with an empty table or an entry
    // without a prefab, the root is left cleared.
    Hollin::Utils::TransformExtensions::DestroyAllChildren(*root);
    auto found = std::find_if(_skinData.begin(), _skinData.end(),
                              [&](const LevelSkinData& data) { return data.ArenaSkinId == skinId; });
    if (found == _skinData.end())
    {
        Engine::Log::Error("IslandSkinView Not Found: " + skinId);
        if (_skinData.empty())
        {
            return;
        }
        found = _skinData.begin();
    }
    if (found->Prefab)
    {
        Engine::TemplateOptions options;
        options.Parent = root;
        found->Prefab->Instantiate(options);
    }
}
} // namespace Ui::Menu
