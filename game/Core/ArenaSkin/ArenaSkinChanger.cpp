/*
 * Looks up the level's arena skin id among the configured skins and replaces the children of the
 * root with an instance of its prefab.
 */
#include "Core/ArenaSkin/ArenaSkinChanger.h"

#include <algorithm>

#include "Hollin/Utils/TransformExtensions.h"

namespace Core::ArenaSkin
{
void ArenaSkinChanger::Construct(std::shared_ptr<Meta::ILevelConfig> levelConfig)
{
    if (levelConfig == nullptr)
    {
        return;
    }
    const auto match =
        std::find_if(_skinDatas.begin(), _skinDatas.end(),
                     [&](const ArenaSkinData& data) { return data.ArenaSkinId == levelConfig->ArenaSkinId(); });
    Engine::Transform* root = _root.Get();
    if (match == _skinDatas.end() || root == nullptr || match->Prefab == nullptr)
    {
        return;
    }
    // Clearing waits until the prefab is known to exist, so an entry without one does not leave
    // the arena bare.
    Hollin::Utils::TransformExtensions::DestroyAllChildren(*root);
    Engine::TemplateOptions options;
    options.Parent = root;
    match->Prefab->Instantiate(options);
}
} // namespace Core::ArenaSkin
