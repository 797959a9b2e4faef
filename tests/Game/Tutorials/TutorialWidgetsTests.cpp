/*
 * Checks the skip button, the tutorials-only root and the settings button against a fake tutorial
 * service and a real popup manager. The fixture binds the single fake under its three interfaces,
 * installs the popup manager, and injects widgets placed on the test canvas. Tests then change the
 * running flag, raise tutorial events or click, and read the result from the widgets' active state
 * or from the opened popup.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Services/ObjectSpawner.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Meta/ILevelConfig.h"
#include "Support/UiFixture.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialInfo.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/Widgets/SkipTutorialButton.h"
#include "Tutorials/Widgets/TutorialDependentSettingsButton.h"
#include "Tutorials/Widgets/TutorialsOnlyRoot.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/Resources.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/RectTransform.h"
#include "scenes/PopupManagerTemplate.h"

namespace
{
using Tutorials::Widgets::SkipTutorialButton;
using Tutorials::Widgets::TutorialDependentSettingsButton;
using Tutorials::Widgets::TutorialsOnlyRoot;

// A tutorial service whose running flag and events the test drives; a skip ends the run as the real one does.
class FakeTutorials final : public Tutorials::Service::ITutorialsService,
                            public Tutorials::Service::ITutorialSkipper,
                            public Tutorials::Service::ITutorialEvents
{
public:
    [[nodiscard]] Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialStarted() override
    {
        return _started;
    }
    [[nodiscard]] Engine::EventView<const Progress::ITutorialStep&> StepStarted() override { return _step; }
    [[nodiscard]] Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialCompleted() override
    {
        return _completed;
    }
    [[nodiscard]] bool IsTutorialRunning() const override { return Running; }
    void Init() override {}
    Engine::Task<> TryRestart(std::string /*tutorialId*/) override { return Engine::CompletedTask(); }
    void TryRegister(std::string /*tutorialId*/) override {}
    void SkipCurrent() override
    {
        // Counted even with no run, so a test sees the call itself; the end of the run is raised
        // just when there was one to end.
        ++Skips;
        if (Running)
        {
            End();
        }
    }

    void Start()
    {
        // The flag changes before the event is raised, so a listener that asks IsTutorialRunning
        // sees the new state.
        Running = true;
        _started.Raise(_info);
    }
    void End()
    {
        // Cleared before the event for the same reason: a widget that reads the flag on completion
        // must find it false.
        Running = false;
        _completed.Raise(_info);
    }

    // Public so that a test can set it without raising an event, as for a run that began before
    // the widget was built.
    bool Running = false;
    int Skips = 0;

private:
    class Info final : public Tutorials::Service::ITutorialInfo
    {
    public:
        [[nodiscard]] const std::string& TutorialId() const override { return _id; }
        [[nodiscard]] int Number() const override { return 1; }

    private:
        std::string _id = "FirstEnter";
    };

    Info _info;
    Engine::Event<const Tutorials::Service::ITutorialInfo&> _started;
    Engine::Event<const Progress::ITutorialStep&> _step;
    Engine::Event<const Tutorials::Service::ITutorialInfo&> _completed;
};

class FakeBase final : public Meta::ILevelBaseSettings
{
public:
    explicit FakeBase(int number) : _number(number) {}
    [[nodiscard]] int Number() const override { return _number; }
    [[nodiscard]] const std::string& DevId() const override { return _devId; }
    [[nodiscard]] int StartMoney() const override { return 0; }

private:
    int _number;
    std::string _devId;
};

class FakeLevel final : public Meta::ILevelConfig
{
public:
    explicit FakeLevel(int number) : _base(number) {}
    [[nodiscard]] const std::string& ArenaSkinId() const override { return _skin; }
    [[nodiscard]] const Meta::ILevelBaseSettings& Base() const override { return _base; }
    // No grid is stored, so a widget that asks for one gets an exception instead of working on
    // made-up data.
    [[nodiscard]] const Meta::IGridSettings& Grid() const override { throw std::logic_error("unused"); }
    [[nodiscard]] const Meta::LevelGearSettings& GearSettings() const override { return _gears; }
    [[nodiscard]] const Meta::WinLoseRewards& Rewards() const override { return _rewards; }
    [[nodiscard]] const Meta::WaveList& Waves() const override { return _waves; }

private:
    FakeBase _base;
    std::string _skin;
    Meta::LevelGearSettings _gears{};
    Meta::WinLoseRewards _rewards{};
    Meta::WaveList _waves;
};

class TutorialWidgetsTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Order matters: the popup template and the bindings come before the installer, and the
        // manager is resolved last, when the installer has done its part.
        Content::RegisterPopupManagerTemplate();
        Container = std::make_shared<Engine::DI::Container>(nullptr, Scene->Name());
        Container->Bind<Hollin::Ui::PopupMangerRegistry>().FromInstance(
            std::make_shared<Hollin::Ui::PopupMangerRegistry>());
        Container->Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
            std::make_shared<Hollin::AssetLoading::AssetProvider>(Catalog));
        Container->Bind<Hollin::Services::IObjectSpawner>().FromInstance(
            std::make_shared<Hollin::Services::ObjectSpawner>(Container));
        // One instance answers for the three interfaces, so the flag, the skip and the events a
        // widget sees come from the object the test drives.
        Container->Bind<FakeTutorials>()
            .As<Tutorials::Service::ITutorialsService, Tutorials::Service::ITutorialSkipper,
                Tutorials::Service::ITutorialEvents>()
            .FromInstance(Service);
        Engine::GameObject::Create("Installer", *Scene)
            .AddComponent<Hollin::Ui::PopupManagerInstaller>()
            .InstallBindings(*Container);
        Manager = Container->Resolve<Hollin::Ui::PopUpManager>();
    }
    void TearDown() override
    {
        Engine::Resources::Clear();
        // The manager and the container are released before the base fixture tears down, so they
        // do not outlive the scene they were set up with.
        Manager.reset();
        Container.reset();
        UiFixture::TearDown();
    }

    SkipTutorialButton& MakeSkipButton()
    {
        auto& object = Engine::GameObject::Create("Skip", *CanvasRect);
        auto& button = object.AddComponent<Engine::Button>();
        auto& skip = object.AddComponentWith<SkipTutorialButton>([&](SkipTutorialButton& c) { c.SetButton(button); });
        Container->Inject(skip);
        return skip;
    }
    TutorialsOnlyRoot& MakeRoot()
    {
        auto& root = Engine::GameObject::Create("TutorialsOnly", *CanvasRect).AddComponent<TutorialsOnlyRoot>();
        Engine::GameObject::Create("Child", root.GetTransform());
        Container->Inject(root);
        return root;
    }

    Engine::AssetCatalog Catalog;
    std::shared_ptr<FakeTutorials> Service = std::make_shared<FakeTutorials>();
    std::shared_ptr<Engine::DI::Container> Container;
    std::shared_ptr<Hollin::Ui::PopUpManager> Manager;
};

TEST_F(TutorialWidgetsTests, SkipButtonAndTutorialsOnlyRootFollowTheRunningFlag)
{
    for (const bool runningAtBuild : {false, true})
    {
        // Written directly with no event raised, so the first check shows that a new widget takes
        // its state from the flag.
        Service->Running = runningAtBuild;
        auto& skip = MakeSkipButton();
        auto& root = MakeRoot();
        EXPECT_EQ(skip.GetGameObject().ActiveSelf(), runningAtBuild);
        EXPECT_EQ(root.GetGameObject().ActiveSelf(), runningAtBuild);

        if (!runningAtBuild)
        {
            Service->Start();
        }
        EXPECT_TRUE(skip.GetGameObject().ActiveSelf());
        EXPECT_TRUE(root.GetGameObject().ActiveSelf());

        // A press skips through the skipper; the completion hides both.
        const int skipsBefore = Service->Skips;
        // The raised click calls SkipCurrent, which clears the flag and raises completion, and
        // that hides the widgets within the same call.
        skip.GetGameObject().GetComponent<Engine::Button>()->OnClick().Raise();
        // The service lives through both passes, so the skip is measured as a difference: 0 to 1,
        // then 1 to 2.
        EXPECT_EQ(Service->Skips, skipsBefore + 1);
        EXPECT_FALSE(Service->Running);
        EXPECT_FALSE(skip.GetGameObject().ActiveSelf());
        EXPECT_FALSE(root.GetGameObject().ActiveSelf());

        // Removed at once, so that the events below are raised with the widgets already gone; a
        // subscription left behind would call into a destroyed object.
        Engine::GameObject::DestroyImmediate(&skip.GetGameObject());
        Engine::GameObject::DestroyImmediate(&root.GetGameObject());
        // Destroyed widgets no longer listen.
        Service->Start();
        Service->End();
    }
}

// One row of the rule under test: the tutorial popup opens when a tutorial runs or the level
// number is 1.
struct SettingsCase
{
    int LevelNumber; // 0: the level has not started
    bool TutorialRunning;
    bool TutorialPopup;
};

TEST_F(TutorialWidgetsTests, SettingsButtonOpensTheTutorialPopupDuringTutorialsAndInTheFirstLevel)
{
    // The templates differ in the root name alone, which is how the test tells afterwards which
    // popup was opened.
    const auto popupNamed = [](std::string name)
    {
        return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            std::move(name), [](Engine::GameObject& root) { root.AddComponent<Ui::SettingsPopup::SettingsPopup>(); }));
    };
    const auto normalPopup = popupNamed("SettingsPopup");
    const auto tutorialPopup = popupNamed("TutorialSettingsPopup");
    // Level 1 gives the tutorial popup without a run, level 2 the normal one, and level 5 the
    // tutorial popup because of the run. Level 0 must not pass as the first level: there the flag
    // decides alone.
    for (const auto& c : {SettingsCase{1, false, true}, SettingsCase{2, false, false}, SettingsCase{5, true, true},
                          SettingsCase{0, false, false}, SettingsCase{0, true, true}})
    {
        SCOPED_TRACE(testing::Message() << "level " << c.LevelNumber << " tutorial " << c.TutorialRunning);
        Service->Running = c.TutorialRunning;
        auto& object = Engine::GameObject::Create("Settings", *CanvasRect);
        object.AddComponent<Engine::Button>();
        auto& button = object.AddComponent<TutorialDependentSettingsButton>();
        button.SetPopup(normalPopup);
        button.SetTutorialPopup(tutorialPopup);
        Container->Inject(button);
        if (c.LevelNumber > 0)
        {
            button.OnGameStart(std::make_shared<FakeLevel>(c.LevelNumber));
        }
        button.TriggerClick();

        std::string opened;
        for (const auto& created : Manager->CreatedPopups())
        {
            if (created->IsOpened())
            {
                // Names are joined, so two open popups or none also fail the comparison below.
                opened += created->PopUp()->GetGameObject().Name();
            }
        }
        EXPECT_EQ(opened, c.TutorialPopup ? "TutorialSettingsPopup" : "SettingsPopup");
        // Closed before the next case, which would otherwise find this popup still open and join
        // its name.
        Manager->CloseAllPopups();
        StepFrames(2);
        Engine::GameObject::DestroyImmediate(&object);
    }
}
} // namespace
