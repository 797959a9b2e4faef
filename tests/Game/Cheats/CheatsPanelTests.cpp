/*
 * Tests the cheats panel on its own, without booting the game: the fixture builds the canvas, the
 * main popup and small view templates by hand. A fake state machine says which root state is
 * current, and scenes made by the tests each bring a container that hands out the scene's name.
 * Views and popups record that name when injected, which shows which container served them. A test
 * sets up scenes and state first and activates the main popup last, because the view is chosen at
 * that moment. The results are then read from the children of the two root transforms.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Cheats/CheatsPopup/BaseCheatsPopup.h"
#include "Cheats/CheatsPopup/CheatsButton.h"
#include "Cheats/CheatsPopup/CheatsCanvas.h"
#include "Cheats/CheatsPopup/CheatsMainPopup.h"
#include "Cheats/CoreCheats/InGameCheats.h"
#include "Cheats/CoreCheats/LevelGameplayCheats.h"
#include "Cheats/Menu/MenuCheats.h"
#include "Core/States/GameplayRootState.h"
#include "Hollin/Services/ObjectSpawnerInstaller.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Support/UiFixture.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "engine/DI/Container.h"
#include "engine/DI/IInstaller.h"
#include "engine/DI/Injectable.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"

using namespace Cheats;

namespace
{
// Which scene's container injected an object.
struct ServedBy
{
    // Copied into each object that is injected, so a test can compare it with the name of the
    // scene it expects.
    std::string Scene;
};

// Derives from a real view type and adds an injected Construct, so the panel treats it as that
// view while the test can see who injected it. Scene stays empty if no injection took place.
template <class TView> class RecordingView : public Engine::DI::Injectable<RecordingView<TView>, TView>
{
public:
    void Construct(ServedBy& servedBy) { Scene = servedBy.Scene; }
    std::string Scene;
};

// The same recording for popups, which may be served by another scene than the view that opened
// them.
class RecordingPopup : public Engine::DI::Injectable<RecordingPopup, CheatsPopup::BaseCheatsPopup>
{
public:
    void Construct(ServedBy& servedBy) { Scene = servedBy.Scene; }
    std::string Scene;
};

// Lets a test choose the current state by assigning Current, without running any state's own code.
class FakeStateMachine : public Hollin::StateMachine::IStateMachine
{
public:
    StateEventView Entering() override { return _entering; }
    StateEventView Entered() override { return _entered; }
    std::shared_ptr<Hollin::StateMachine::IState> CurrentState() const override { return Current; }
    // Null until a test sets it, which stands for a game that has not entered a state.
    std::shared_ptr<Hollin::StateMachine::IState> Current;

protected:
    Engine::Task<> EnterState(Hollin::StateMachine::StateRequest, EnterAction) override
    {
        // Makes a test fail loudly if the panel tries to change the state; it is expected only to
        // read it.
        throw std::logic_error("not entered in these tests");
    }

private:
    // This class does not raise either event, so the panel learns of a new state only when it is
    // opened again.
    StateEvent _entering;
    StateEvent _entered;
};

// Gives a scene's container what the panel needs from it, plus the ServedBy marker that identifies
// it.
class SceneInstaller : public Engine::DI::IInstaller
{
public:
    // The runtime is kept by reference and has to outlive the installer; the name is moved into
    // the object.
    SceneInstaller(Engine::Runtime& runtime, std::string scene) : _runtime(runtime), _scene(std::move(scene)) {}
    void InstallBindings(Engine::DI::Container& container) override
    {
        container.Bind<Engine::Runtime>().FromInstance(_runtime);
        Hollin::Services::ObjectSpawnerInstaller().InstallBindings(container);
        // Each container gets a marker of its own, so two served scenes in one test can be told
        // apart.
        container.Bind<ServedBy>().FromInstance(std::make_shared<ServedBy>(ServedBy{_scene}));
    }

private:
    Engine::Runtime& _runtime;
    std::string _scene;
};

class CheatsPanelTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Must be made before the views below: ViewTemplate copies this pointer into its builder,
        // and would copy a null if called earlier.
        Popup = Template("Cheat Popup", [](Engine::GameObject& root) { root.AddComponent<RecordingPopup>(); });

        auto& canvasObject = MakeRect("Cheats Canvas").GetGameObject();
        auto& popupObject = MakeRect("Main Popup", &canvasObject.GetTransform()).GetGameObject();
        ViewRoot = &MakeRect("Views", &popupObject.GetTransform());
        PopupsRoot = &MakeRect("Popups", &popupObject.GetTransform());
        // Switched off before the component is added, so the popup is not opened while it is still
        // being wired. Tests open it with SetActive(true).
        popupObject.SetActive(false);
        MainPopup = &popupObject.AddComponentWith<CheatsPopup::CheatsMainPopup>(
            [&](CheatsPopup::CheatsMainPopup& popup)
            {
                popup.Construct(Machine, *Runtime);
                popup.SetRoots(*ViewRoot, *PopupsRoot);
                // The order of the list matters. Both level views fit the gameplay state and the
                // first one wins, so here LevelGameplayCheats is shown and InGameCheats is passed
                // over.
                popup.SetViews({
                    CheatsView::CheatsViewTemplate::Of<CoreCheats::LevelGameplayCheats>(
                        ViewTemplate<RecordingView<CoreCheats::LevelGameplayCheats>>("Level View")),
                    CheatsView::CheatsViewTemplate::Of<CoreCheats::InGameCheats>(
                        ViewTemplate<RecordingView<CoreCheats::InGameCheats>>("In Game View")),
                    CheatsView::CheatsViewTemplate::Of<Menu::MenuCheats>(
                        ViewTemplate<RecordingView<Menu::MenuCheats>>("Menu View")),
                });
            });
        // Added after the main popup, because it is handed a pointer to it.
        Canvas = &canvasObject.AddComponentWith<CheatsPopup::CheatsCanvas>(
            [&](CheatsPopup::CheatsCanvas& canvas)
            {
                canvas.Construct(*Runtime);
                canvas.SetPopup(MainPopup);
            });
    }

    std::shared_ptr<Engine::ObjectTemplate> Template(const char* name, Engine::ObjectTemplate::Builder builder)
    {
        return std::make_shared<Engine::ObjectTemplate>(
            Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(name, std::move(builder)));
    }
    // A view with one popup button, "Open".
    template <class TView> std::shared_ptr<Engine::ObjectTemplate> ViewTemplate(const char* name)
    {
        // The builder holds its own shared pointer to the popup template, so it does not depend on
        // the fixture when it runs later.
        return Template(name,
                        [popup = Popup](Engine::GameObject& root)
                        {
                            root.AddComponent<TView>();
                            auto& button =
                                Engine::GameObject::CreateWith<Engine::RectTransform>("Open", &root.GetTransform());
                            button.AddComponent<Engine::Button>();
                            button.AddComponent<CheatsPopup::CheatsButton>().SetPopup(popup);
                        });
    }

    // A loaded scene with a scene context whose container names the scene.
    Engine::Scene& MakeServedScene(const std::string& name)
    {
        Engine::Scene& scene = Runtime->CreateScene(name);
        auto& context = Engine::GameObject::Create("SceneContext", scene).AddComponent<Engine::DI::SceneContext>();
        // The installer has to be added before Run, or its bindings would not take part when the
        // context is set up.
        context.AddInstaller(std::make_shared<SceneInstaller>(*Runtime, name));
        context.Run();
        return scene;
    }

    // Takes the first child of the view root, or null when there is none. A view left over from an
    // earlier opening would therefore be returned in place of the new one.
    [[nodiscard]] Engine::GameObject* ShownView() const
    {
        return ViewRoot->GetGameObject().Children().empty() ? nullptr : ViewRoot->GetGameObject().Children()[0].get();
    }
    // Gives null both when nothing is shown and when the shown view is of another type, so a
    // non-null result also proves which view was chosen.
    template <class TView> [[nodiscard]] TView* View() const
    {
        return ShownView() != nullptr ? ShownView()->GetComponent<TView>() : nullptr;
    }
    // Needs a shown view, which it uses without a check, so call it only after a view is known to
    // be there.
    RecordingPopup* OpenPopup()
    {
        auto* button = ShownView()->GetComponentInChildren<CheatsPopup::CheatsButton>();
        button->TriggerClick();
        // Returns the last child, which is the newest popup, or null if the click opened none.
        const auto& popups = PopupsRoot->GetGameObject().Children();
        return popups.empty() ? nullptr : popups.back()->GetComponent<RecordingPopup>();
    }

    // The popup is constructed with this very object, so assigning Current in a test is enough to
    // change what the panel sees.
    FakeStateMachine Machine;
    std::shared_ptr<Engine::ObjectTemplate> Popup;
    // These raw pointers do not own anything; the objects belong to the scene tree built in SetUp.
    Engine::RectTransform* ViewRoot = nullptr;
    Engine::RectTransform* PopupsRoot = nullptr;
    CheatsPopup::CheatsMainPopup* MainPopup = nullptr;
    CheatsPopup::CheatsCanvas* Canvas = nullptr;
};

TEST_F(CheatsPanelTests, MenuShowsTheMenuViewServedByTheMenuScene)
{
    EXPECT_TRUE(Canvas->GetGameObject().GetScene()->IsPersistent());
    Engine::Scene& menu = MakeServedScene("MainMenu");
    // A second served scene, made after the menu, so the test would notice a panel that simply
    // took the latest container.
    MakeServedScene("Other");
    Runtime->SetActiveScene(&menu);
    // Set before the popup is activated, since the state is read on opening.
    Machine.Current = std::make_shared<Ui::Menu::MainMenuRootState>(Machine, nullptr);
    MainPopup->GetGameObject().SetActive(true);

    auto* view = View<RecordingView<Menu::MenuCheats>>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Scene, "MainMenu");
    EXPECT_EQ(view->PopupsRoot(), PopupsRoot);
    RecordingPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr) << "opened under the popups root";
    EXPECT_EQ(popup->Scene, "MainMenu") << "served by the active scene while GameplayUI is not loaded";
}

TEST_F(CheatsPanelTests, LevelShowsTheFirstGameplayViewAndPopupsComeFromTheLevelInterface)
{
    Engine::Scene& gameplay = MakeServedScene("Gameplay");
    // Loaded but not active. The view must still come from the active Gameplay scene, while the
    // popup opened from it comes from here.
    MakeServedScene("GameplayUI");
    Runtime->SetActiveScene(&gameplay);
    Machine.Current = std::make_shared<Core::States::GameplayRootState>(nullptr);
    MainPopup->GetGameObject().SetActive(true);
    auto* view = View<RecordingView<CoreCheats::LevelGameplayCheats>>();
    ASSERT_NE(view, nullptr) << "first of the two gameplay views in the list";
    EXPECT_EQ(view->Scene, "Gameplay");

    // The level's button view, when it is the one listed first.
    MainPopup->GetGameObject().SetActive(false);
    // Lets the closed view be destroyed before the next one is built, as ShownView looks at the
    // first child only.
    StepFrames(1);
    // With InGameCheats as the only entry there is no earlier match to hide it.
    MainPopup->SetViews({CheatsView::CheatsViewTemplate::Of<CoreCheats::InGameCheats>(
        ViewTemplate<RecordingView<CoreCheats::InGameCheats>>("In Game View"))});
    MainPopup->GetGameObject().SetActive(true);
    ASSERT_NE(View<RecordingView<CoreCheats::InGameCheats>>(), nullptr);
    RecordingPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Scene, "GameplayUI");
}

TEST_F(CheatsPanelTests, NoViewWhileAStartUpStateIsCurrent)
{
    MakeServedScene("MainMenu");
    // A state that is neither the menu's nor the level's root, so no entry in the view list fits
    // it.
    struct StartUpState : Hollin::StateMachine::IState
    {
    };
    Machine.Current = std::make_shared<StartUpState>();
    MainPopup->GetGameObject().SetActive(true);
    EXPECT_EQ(ShownView(), nullptr);
    Machine.Current = nullptr;
    // Closed and opened again, because changing the state alone does not make the panel choose a
    // new view.
    MainPopup->GetGameObject().SetActive(false);
    MainPopup->GetGameObject().SetActive(true);
    EXPECT_EQ(ShownView(), nullptr);
}

TEST_F(CheatsPanelTests, ClosingClearsTheViewAndItsPopupsAndReopeningBuildsAFreshView)
{
    Engine::Scene& menu = MakeServedScene("MainMenu");
    Runtime->SetActiveScene(&menu);
    Machine.Current = std::make_shared<Ui::Menu::MainMenuRootState>(Machine, nullptr);
    MainPopup->GetGameObject().SetActive(true);
    // Ref gives null once its object is destroyed, so it can be asked safely after the close,
    // unlike a raw pointer.
    Engine::Ref<Engine::GameObject> firstView(ShownView());
    Engine::Ref<RecordingPopup> popup(OpenPopup());
    ASSERT_NE(popup.Get(), nullptr);

    // Disabling the canvas closes the main popup.
    Canvas->SetEnabled(false);
    EXPECT_FALSE(MainPopup->GetGameObject().ActiveSelf());
    // Destruction is complete only after a frame has been stepped; the two checks below depend on
    // it.
    StepFrames(1);
    EXPECT_EQ(firstView.Get(), nullptr);
    EXPECT_EQ(popup.Get(), nullptr);

    MainPopup->GetGameObject().SetActive(true);
    ASSERT_NE(ShownView(), nullptr);
    EXPECT_NE(ShownView(), firstView.Get());
    // The popup opened before the close must not come back together with the new view.
    EXPECT_TRUE(PopupsRoot->GetGameObject().Children().empty());
}

TEST_F(CheatsPanelTests, APopupClosesItself)
{
    Engine::Scene& menu = MakeServedScene("MainMenu");
    Runtime->SetActiveScene(&menu);
    Machine.Current = std::make_shared<Ui::Menu::MainMenuRootState>(Machine, nullptr);
    MainPopup->GetGameObject().SetActive(true);
    Engine::Ref<RecordingPopup> popup(OpenPopup());
    // Closes the popup through its own method while the main popup stays open, so its end is not a
    // side effect of the panel being cleared.
    popup.Get()->Close();
    StepFrames(1);
    EXPECT_EQ(popup.Get(), nullptr);
}
} // namespace

namespace
{
TEST_F(CheatsPanelTests, WithoutASceneContextThePanelAndItsButtonsLogAndShowNothing)
{
    // The menu state, but no loaded scene has a context to serve the view.
    Machine.Current = std::make_shared<Ui::Menu::MainMenuRootState>(Machine, nullptr);
    MainPopup->GetGameObject().SetActive(true);
    // The state does ask for the menu view here, so it is the lack of a container that leaves the
    // root empty.
    EXPECT_EQ(ShownView(), nullptr);
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "The cheats panel shows no view"));
    EXPECT_TRUE(MainPopup->GetGameObject().ActiveSelf()) << "the rest of the panel stays as it was";

    auto& buttonObject = MakeImage("Lone Button").GetGameObject();
    buttonObject.AddComponent<Engine::Button>();
    auto& button = buttonObject.AddComponent<CheatsPopup::CheatsButton>();
    // No container injects this button, so the test passes it the runtime and the popups root by
    // hand, the work the panel does for buttons inside a view.
    button.Construct(*Runtime);
    button.Init(*PopupsRoot);
    button.SetPopup(Popup);
    ASSERT_TRUE(Driver->Click("Lone Button"));
    // The click itself succeeds, yet nothing is created: the failure is reported in the log and
    // not thrown.
    EXPECT_TRUE(PopupsRoot->GetGameObject().Children().empty());
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "No scene context serves the cheat popup"));
}
} // namespace
