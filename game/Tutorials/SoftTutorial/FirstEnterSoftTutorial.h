#pragma once

#include <memory>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
class Runtime;
}

namespace Core::ActionStage
{
class FightView;
}

namespace CustomTools::TutorialUI
{
class Finger;
}

namespace Hollin::Ui
{
class CloseablePopup;
class PopUpManager;
class UiCamera;
} // namespace Hollin::Ui

namespace Progress
{
class ILocalWallet;
}

namespace Ui::InGame
{
class CharacterBuyRoot;
}

namespace Tutorials::SoftTutorial
{
// A light hint of the first level: in every Action stage a finger taps on the first unlocked unit the level's
// wallet can pay for, and hides while nothing is affordable. It blocks nothing and stays idle until the
// first-launch tutorial starts it; then it keeps going for the rest of that level.
class FirstEnterSoftTutorial : public Engine::DI::Injectable<FirstEnterSoftTutorial>,
                               public Core::GameLoop::ILevelStartListener,
                               public Core::GameLoop::IStageStartListener,
                               public Core::GameLoop::ILevelEndListener
{
public:
    static constexpr int kOrder = 9999;

    void Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popupManager,
                   std::shared_ptr<Progress::ILocalWallet> wallet,
                   std::shared_ptr<Core::ActionStage::FightView> fightView, Engine::Runtime& runtime);
    void Setup(CustomTools::TutorialUI::Finger& finger, Ui::InGame::CharacterBuyRoot& buyRoot,
               Engine::RectTransform& root);

    [[nodiscard]] int Order() const override { return kOrder; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnStageStart(Core::GameLoop::GameplayStage stage,
                      const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;
    void OnGameOver(Core::GameLoop::LevelEndResult result) override;

    // Starts the hint, or starts it over.
    void Run();
    void Stop();
    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] CustomTools::TutorialUI::Finger* GetFinger() const { return _finger.Get(); }

protected:
    void OnDestroy() override;

private:
    void UpdateTransparency();
    void OnPopupChanged(Hollin::Ui::CloseablePopup& popup);
    void Unsubscribe();
    Engine::Routine HintRoutine();

    Engine::Ref<CustomTools::TutorialUI::Finger> _finger;
    Engine::Ref<Ui::InGame::CharacterBuyRoot> _buyRoot;
    Engine::Ref<Engine::RectTransform> _root;
    std::shared_ptr<Hollin::Ui::PopUpManager> _popupManager;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    Engine::Ref<Core::ActionStage::FightView> _fightView;
    Engine::Runtime* _runtime = nullptr;
    Engine::RoutineHandle _routine;
    Engine::Ref<Hollin::Ui::UiCamera> _uiCamera;
    bool _started = false;
    bool _subscribed = false;
};
} // namespace Tutorials::SoftTutorial
