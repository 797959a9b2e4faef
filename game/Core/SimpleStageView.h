#pragma once

#include "Core/GameLoop/IStageStartListener.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Core
{
// Shows its root only during one stage; before the first stage it keeps its scene state.
class SimpleStageView : public Engine::Component, public GameLoop::IStageStartListener
{
public:
    static constexpr int kOrder = 99;

    void Setup(GameLoop::GameplayStage targetStage, Engine::GameObject* root)
    {
        _targetStage = targetStage;
        _root = root;
    }

    [[nodiscard]] int Order() const override { return kOrder; }
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/) override
    {
        if (auto* root = _root.Get())
        {
            root->SetActive(stage == _targetStage);
        }
    }

private:
    GameLoop::GameplayStage _targetStage = GameLoop::GameplayStage::Prepare;
    Engine::Ref<Engine::GameObject> _root;
};
} // namespace Core
