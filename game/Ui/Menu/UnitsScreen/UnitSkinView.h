#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Configs/CharacterSkinsConfig.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::Menu
{
// The animated figure of a player unit in the interface (unit cells, reward items, the ally cells).
class UnitSkinView : public Engine::DI::Injectable<UnitSkinView>
{
public:
    void Construct(std::shared_ptr<Core::Configs::CharacterSkinsConfig> characterSkins)
    {
        _characterSkins = std::move(characterSkins);
    }
    void Setup(Engine::SkeletonAnimator* skeleton, bool animateIdle = true)
    {
        _skeleton = skeleton;
        _animateIdle = animateIdle;
    }

    // Shows the unit's first skeleton; an unknown unit logs the error and hides the figure.
    void Show(const std::string& unitId);
    void PlayUpgradeAnim();
    // The first animation (looping only when alone), then the others queued, the last one looping.
    void SetAnimationState(const std::vector<std::string>& animNames);

    [[nodiscard]] Engine::SkeletonAnimator* Skeleton() const { return _skeleton.Get(); }

private:
    Engine::Ref<Engine::SkeletonAnimator> _skeleton;
    bool _animateIdle = true;
    std::shared_ptr<Core::Configs::CharacterSkinsConfig> _characterSkins;
};
} // namespace Ui::Menu
