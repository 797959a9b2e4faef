#pragma once

#include <memory>
#include <vector>

#include "Core/ArenaSkin/ArenaSkinData.h"
#include "Meta/ILevelConfig.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"

namespace Core::ArenaSkin
{
// Swaps the scene's arena decoration for the one of the level's arena skin when the scene injects it.
class ArenaSkinChanger : public Engine::DI::Injectable<ArenaSkinChanger>
{
public:
    void SetRoot(Engine::Ref<Engine::Transform> root) { _root = std::move(root); }
    void SetSkinDatas(std::vector<ArenaSkinData> skins) { _skinDatas = std::move(skins); }

    // Without a matching skin the scene's own decoration stays.
    void Construct(std::shared_ptr<Meta::ILevelConfig> levelConfig);

private:
    Engine::Ref<Engine::Transform> _root;
    std::vector<ArenaSkinData> _skinDatas;
};
} // namespace Core::ArenaSkin
