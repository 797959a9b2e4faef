#pragma once

#include <memory>
#include <string>

#include "Core/Configs/CharacterSkinsConfig.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::Menu
{
// The first enemy a level sends, standing on its island.
class IslandCharacterView : public Engine::DI::Injectable<IslandCharacterView>
{
public:
    void Construct(std::shared_ptr<Core::Configs::CharacterSkinsConfig> skinsConfig)
    {
        _skinsConfig = std::move(skinsConfig);
    }
    void SetGraphic(Engine::SkeletonAnimator* graphic) { _graphic = graphic; }
    [[nodiscard]] Engine::SkeletonAnimator* Graphic() const { return _graphic.Get(); }

    // An enemy without a skin throws (the skin table's lookup).
    void Init(const std::string& enemyId);

private:
    Engine::Ref<Engine::SkeletonAnimator> _graphic;
    std::shared_ptr<Core::Configs::CharacterSkinsConfig> _skinsConfig;
};
} // namespace Ui::Menu
