#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tutorials/Tutorial/Tutorials/Base/BaseTutorial.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Ctor.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"

namespace Engine
{
class Camera;
}

namespace Core::ActionStage
{
class FightView;
}

namespace Core::GameGrid
{
class GameGridPlacement;
class GearItem;
class GearSpawner;
class GridCell;
class IGameGrid;
class IGridPointsManager;
} // namespace Core::GameGrid

namespace Core::Input
{
class IUserInput;
}

namespace Core::LevelStarter
{
class GameplayLevelStarter;
}

namespace Meta
{
class GearConfig;
class GearsMeta;
class ILevelsMeta;
} // namespace Meta

namespace Progress
{
class ILocalWallet;
}

namespace Ui::InGame
{
class CharacterBuyRoot;
}

namespace Tutorials::Tutorial
{
class StateEnteringHelper;
struct OverlayRect;

// The first launch: instead of the menu, the first level of the table, prepared for teaching (fixed first gears,
// a tower that cannot fall, a locked board), and eight guided steps: two drags next to the main gear, the play
// button, a unit purchase, a merge, two free placements and the reroll button.
class FirstEnterTutorial : public BaseTutorial
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<Core::LevelStarter::GameplayLevelStarter>, std::shared_ptr<Meta::ILevelsMeta>,
                         std::shared_ptr<StateEnteringHelper>, std::shared_ptr<Meta::GearsMeta>>;

    FirstEnterTutorial(std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter,
                       std::shared_ptr<Meta::ILevelsMeta> levelsMeta,
                       std::shared_ptr<StateEnteringHelper> stateEnteredHelper,
                       std::shared_ptr<Meta::GearsMeta> gearsMeta);

protected:
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialTrigger>>
    CreateTriggers(Factories::ITutorialComponentsFactory& factory) override;
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialCondition>>
    CreateConditions(Factories::ITutorialComponentsFactory& factory) override;
    Engine::Task<> Setup() override;
    [[nodiscard]] std::vector<Step> GetSteps() override;
    void OnBeforeExiting() override;

private:
    Engine::Task<> Step1_ShowFirstGear(Meta::TutorialStepMeta meta);
    Engine::Task<> Step2_ShowSecondGear(Meta::TutorialStepMeta meta);
    Engine::Task<> Step3_ClickAtPlay(Meta::TutorialStepMeta meta);
    Engine::Task<> Step4_BuyCharacter(Meta::TutorialStepMeta meta);
    Engine::Task<> Step5_MergeGear3(Meta::TutorialStepMeta meta);
    Engine::Task<> Step6_MoveGear4(Meta::TutorialStepMeta meta);
    Engine::Task<> Step7_MoveGear5(Meta::TutorialStepMeta meta);
    Engine::Task<> Step8_ClickReroll(Meta::TutorialStepMeta meta);
    // A debugging step of no step list: logs "End" and waits for the skip.
    Engine::Task<> TestNoEnd();

    void StartLevel();
    void PrepareLevel();
    Engine::Task<> WaitWhileLoadingScreen();
    void SetButtonsLocked(bool locked);
    // The guided drag: the gear and its target cells in holes, every other cell refusing drops, the finger
    // dragging from one to the other until something is placed.
    Engine::Task<> ShowMoveLoop(Engine::Ref<Core::GameGrid::GearItem> targetGear,
                                std::vector<Engine::Vector2Int> targetCoords);
    // The free drag: no holes, the finger from the gear to the middle of the board, any placement ends it.
    Engine::Task<> ShowSimpleMoveLoop(Engine::Ref<Core::GameGrid::GearItem> targetGear);
    // Waits for a placement while the finger hides during a press and restarts at the release; a skip ends the
    // wait too. True when something was placed.
    Engine::Task<bool> WaitForPlacement(Engine::Vector2 fingerFrom, Engine::Vector2 fingerTo);
    // Puts the board back after a drag; a drag the skip ended fails its step with a cancellation.
    void EndDrag(const Engine::Ref<Core::GameGrid::GearItem>& targetGear, bool placed);
    void ShowLimiterAt(const Core::GameGrid::GearItem& gearItem, const std::vector<Core::GameGrid::GridCell*>& cells,
                       Engine::Vector2& fromFingerPos, Engine::Vector2& toFingerPos);
    [[nodiscard]] OverlayRect GetPositionInfo(const Engine::Bounds& bounds) const;
    [[nodiscard]] Engine::Vector2 GetAnchoredPosition(const Engine::Vector3& worldPos,
                                                      const Engine::Camera* camera) const;
    [[nodiscard]] static Engine::Bounds GetCombinedBounds(const std::vector<Engine::Bounds>& bounds);
    [[nodiscard]] Core::GameGrid::GridCell& GetCell(Engine::Vector2Int coord) const;
    [[nodiscard]] const Meta::GearConfig& GetConfig(const std::string& formId, int level,
                                                    const std::string& rewardType) const;
    [[nodiscard]] Engine::Vector2Int MainGearCoord() const;
    [[nodiscard]] Core::GameGrid::GearItem& FirstOfferedGear(const std::string& formId) const;
    [[nodiscard]] Core::GameGrid::GearSpawner& Spawner() const;
    [[nodiscard]] Core::GameGrid::GameGridPlacement& Placement() const;
    [[nodiscard]] Core::ActionStage::FightView& Fight() const;
    // Puts back every switch the tutorial may have turned, whichever step it stopped in; safe to call twice and
    // after the level has gone.
    void RestoreLevel();

    std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> _levelStarter;
    std::shared_ptr<Meta::ILevelsMeta> _levelsMeta;
    std::shared_ptr<StateEnteringHelper> _stateEnteredHelper;
    std::shared_ptr<Meta::GearsMeta> _gearsMeta;

    Engine::Ref<Engine::Camera> _coreCamera;
    Engine::Ref<Core::GameGrid::GearSpawner> _gearsSpawner;
    std::shared_ptr<Core::GameGrid::IGridPointsManager> _gridPointsManager;
    std::shared_ptr<Core::GameGrid::IGameGrid> _gameGrid;
    std::shared_ptr<Core::Input::IUserInput> _userInput;
    Engine::Ref<Core::GameGrid::GameGridPlacement> _gridPlacement;
    Engine::Ref<Core::ActionStage::FightView> _fightView;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    Engine::Ref<::Ui::InGame::CharacterBuyRoot> _buyRoot;
    // The second offer the merge step asked for has not been dealt yet.
    bool _nextRespawnPending = false;
};
} // namespace Tutorials::Tutorial
