/*
 * Tests the cheat popups: the build and device details with their copy button, the timed info
 * note, and the tutorial list with its buttons for one row or all rows. The tutorial tests bind
 * two fakes that write into one shared TutorialCalls, so the order of calls across both services
 * can be compared as a single list. Their popup and rows come from templates built in code and
 * instantiated with the fixture's container, which supplies the fakes. Clicks go through the input
 * driver in the first two tests and are raised directly on the buttons in the tutorial tests.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Cheats/CheatsPopup/ButtonWithInfo.h"
#include "Cheats/CheatsPopup/CheatInfoPopup.h"
#include "Cheats/CheatsPopup/GeneralCheatsPopup.h"
#include "Cheats/CheatsPopup/TutorialCheatsCell.h"
#include "Cheats/CheatsPopup/TutorialCheatsPopup.h"
#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Services/ObjectSpawnerInstaller.h"
#include "Progress/ITutorialsProgress.h"
#include "Support/UiFixture.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/Service/TutorialDatas.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/System/NullSystemBackend.h"
#include "engine/System/SystemServices.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"

using namespace Cheats::CheatsPopup;

namespace
{
// Records the calls of the tutorial cheats, in order, in one log.
struct TutorialCalls
{
    // Calls from both fakes in the order they came, each as a verb and an id, such as "reset
    // GameOverWin".
    std::vector<std::string> Log;
    // The ids that count as completed. A test can fill it before the popup is made, and the
    // progress fake then changes it with each call.
    std::set<std::string> Completed;
};

class FakeTutorialsProgress : public Progress::ITutorialsProgress
{
public:
    // Only a reference is kept, so the TutorialCalls must outlive this object.
    explicit FakeTutorialsProgress(TutorialCalls& calls) : _calls(calls) {}
    void CompleteTutorial(std::string_view id) override
    {
        // The log takes repeated calls as well, while the set below ignores a second insert; a
        // duplicate call is therefore visible in the log alone.
        _calls.Log.push_back("complete " + std::string(id));
        _calls.Completed.insert(std::string(id));
    }
    void ResetTutorial(std::string_view id) override
    {
        _calls.Log.push_back("reset " + std::string(id));
        _calls.Completed.erase(std::string(id));
    }
    // Not logged, so the popup may ask as often as it likes without disturbing the expected order.
    bool IsCompleted(std::string_view id) const override { return _calls.Completed.contains(std::string(id)); }

private:
    TutorialCalls& _calls;
};

// Records restarts and registrations and does nothing else. It reports that no tutorial is
// running, so nothing in the fake stands in the way of a restart.
class FakeTutorialsService : public Tutorials::Service::ITutorialsService
{
public:
    explicit FakeTutorialsService(TutorialCalls& calls) : _calls(calls) {}
    bool IsTutorialRunning() const override { return false; }
    void Init() override {}
    // A coroutine because of the co_return. The id is taken by value, so the coroutine owns its
    // text and does not depend on the caller's string.
    Engine::Task<> TryRestart(std::string tutorialId) override
    {
        _calls.Log.push_back("restart " + tutorialId);
        co_return;
    }
    void TryRegister(std::string tutorialId) override { _calls.Log.push_back("register " + tutorialId); }

private:
    TutorialCalls& _calls;
};

class CheatPopupsTests : public Testing::UiFixture
{
protected:
    Engine::Button& MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at)
    {
        return MakeImage(name, parent, at).GetGameObject().AddComponent<Engine::Button>();
    }
    Engine::Text& MakeLabel(const std::string& name, Engine::Transform* parent = nullptr)
    {
        return MakeRect(name, parent).GetGameObject().AddComponent<Engine::Text>();
    }
};

TEST_F(CheatPopupsTests, GeneralPopupShowsTheBuildAndCopiesTheDeviceIdForASecond)
{
    // Keeps the copied text where the test can read it, in place of the clipboard of the machine
    // that runs the tests.
    auto system = std::make_shared<Engine::NullSystemBackend>();
    Engine::SystemServices::SetBackend(system);
    auto& root = MakeRect("GeneralCheatsPopup").GetGameObject();
    Engine::Text& version = MakeLabel("Version", &root.GetTransform());
    Engine::Text& deviceId = MakeLabel("DeviceId", &root.GetTransform());
    Engine::Button& copy = MakeButton("Copy", &root.GetTransform(), {0.0f, -300.0f});
    Engine::Text& copyLabel = MakeLabel("CopyLabel", &copy.GetTransform());
    root.AddComponentWith<GeneralCheatsPopup>([&](GeneralCheatsPopup& popup)
                                              { popup.Setup(&deviceId, &version, &copyLabel, &copy); });
    const std::string id = Hollin::Analytics::DeviceIdentifier::Get();
    // rfind with position 0 can match just at the start, so this asks whether the text begins with
    // "Version: ". The next check makes sure that something follows it.
    EXPECT_EQ(version.GetText().rfind("Version: ", 0), 0u);
    EXPECT_GT(version.GetText().size(), std::string("Version: ").size());
    EXPECT_EQ(deviceId.GetText(), "Device Id: " + id);
    EXPECT_EQ(copyLabel.GetText(), "Copy");

    ASSERT_TRUE(Driver->Click("Copy"));
    EXPECT_EQ(system->ClipboardText(), id);
    EXPECT_EQ(copyLabel.GetText(), "Copied!");
    // The button is locked while the label says "Copied!", so a second click cannot start another
    // countdown.
    EXPECT_FALSE(copy.Interactable());
    // The label has to change back between the 50th and the 65th step after the click, which
    // brackets one second of game time without depending on the exact frame.
    StepFrames(50);
    EXPECT_EQ(copyLabel.GetText(), "Copied!") << "for a second of game time";
    StepFrames(15);
    EXPECT_EQ(copyLabel.GetText(), "Copy");
    EXPECT_TRUE(copy.Interactable());
    // The backend is shared by the whole process, so this test's own one is taken out for the
    // tests that follow.
    Engine::SystemServices::SetBackend(nullptr);
}

TEST_F(CheatPopupsTests, TheInfoNoteHidesWhenTheFirstOfItsTimersRunsOut)
{
    Engine::Text& label = MakeLabel("Note Text");
    auto& note = label.GetGameObject().AddComponent<CheatInfoPopup>();
    note.SetLabel(&label);
    note.SetHideDelay(1.0f);
    // The note starts hidden, so the click below has to switch its object on as well as fill in
    // the text. The label and the note share one object.
    label.GetGameObject().SetActive(false);
    auto& holder = MakeRect("Holder", nullptr, {0.0f, -400.0f}).GetGameObject();
    Engine::Button& main = MakeButton("Main", &holder.GetTransform(), {-200.0f, 0.0f});
    Engine::Button& info = MakeButton("Info", &holder.GetTransform(), {200.0f, 0.0f});
    holder.AddComponentWith<ButtonWithInfo>([&](ButtonWithInfo& withInfo)
                                            { withInfo.Setup(&main, &info, &note, "What it does"); });

    ASSERT_TRUE(Driver->Click("Info"));
    EXPECT_TRUE(note.GetGameObject().ActiveSelf());
    EXPECT_EQ(label.GetText(), "What it does");
    StepFrames(30);
    // Shows the note a second time, 30 steps into the first delay. After 35 more steps the first
    // timer has had 65 steps and the second just 35, so a hidden note means that showing it again
    // did not extend the first delay.
    note.Show("Again");
    StepFrames(35);
    EXPECT_FALSE(note.GetGameObject().ActiveSelf()) << "the first timer hides it";
}

// Builds the tutorial popup on a container of its own, holding the real object spawner and the two
// fakes.
class TutorialCheatsTests : public CheatPopupsTests
{
protected:
    void SetUp() override
    {
        CheatPopupsTests::SetUp();
        Container = std::make_shared<Engine::DI::Container>();
        Hollin::Services::ObjectSpawnerInstaller().InstallBindings(*Container);
        // Both fakes get the same Calls, which is what puts their entries into one order.
        Container->Bind<Tutorials::Service::ITutorialsService>().FromInstance(
            std::make_shared<FakeTutorialsService>(Calls));
        Container->Bind<Progress::ITutorialsProgress>().FromInstance(std::make_shared<FakeTutorialsProgress>(Calls));
    }

    // A row: its id label and three buttons, each with its info button and note.
    static std::shared_ptr<Engine::ObjectTemplate> CellTemplate()
    {
        return std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "Cell",
            [](Engine::GameObject& root)
            {
                auto& note = Engine::GameObject::CreateWith<Engine::RectTransform>("Note", &root.GetTransform());
                auto& info = note.AddComponent<CheatInfoPopup>();
                // Makes one button with its info part and returns a reference, which stays valid
                // because the new object owns the component. The object's name is what ButtonOf
                // searches for, and it also serves as the info text.
                auto make = [&](const char* name) -> ButtonWithInfo&
                {
                    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &root.GetTransform());
                    auto& main = object.AddComponent<Engine::Button>();
                    auto& withInfo = object.AddComponent<ButtonWithInfo>();
                    // No separate info button is passed, and the three buttons of a row share one
                    // note.
                    withInfo.Setup(&main, nullptr, &info, name);
                    return withInfo;
                };
                auto& label = Engine::GameObject::CreateWith<Engine::RectTransform>("Id", &root.GetTransform())
                                  .AddComponent<Engine::Text>();
                auto& restart = make("Restart");
                auto& complete = make("Complete");
                auto& reset = make("Reset");
                root.AddComponent<TutorialCheatsCell>().Setup(&label, &restart, &complete, &reset);
            }));
    }

    // Builds the popup under the fixture's canvas and returns the live component. The template is
    // local to this call, but the reference belongs to the created object and stays valid after
    // it.
    TutorialCheatsPopup& MakePopup()
    {
        auto popupTemplate =
            std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
                "TutorialCheatsPopup",
                [](Engine::GameObject& root)
                {
                    auto& scrollObject =
                        Engine::GameObject::CreateWith<Engine::RectTransform>("Scroll", &root.GetTransform());
                    auto& content =
                        Engine::GameObject::CreateWith<Engine::RectTransform>("Content", &scrollObject.GetTransform());
                    // A left-over row of the layout goes before the real ones come.
                    Engine::GameObject::CreateWith<Engine::RectTransform>("Stale", &content.GetTransform());
                    auto& scroll = scrollObject.AddComponent<Engine::ScrollView>();
                    // The cast holds because Content was created with a RectTransform as its
                    // transform.
                    scroll.SetContent(static_cast<Engine::RectTransform*>(&content.GetTransform()));
                    auto& resetAll =
                        Engine::GameObject::CreateWith<Engine::RectTransform>("ResetAll", &root.GetTransform())
                            .AddComponent<Engine::Button>();
                    auto& completeAll =
                        Engine::GameObject::CreateWith<Engine::RectTransform>("CompleteAll", &root.GetTransform())
                            .AddComponent<Engine::Button>();
                    root.AddComponent<TutorialCheatsPopup>().Setup(CellTemplate(), &scroll, &resetAll, &completeAll);
                }));
        Engine::TemplateOptions options;
        options.Parent = CanvasRect;
        // The container is passed along so that the popup and its rows are given the fakes bound
        // in SetUp.
        return *popupTemplate->Instantiate(options, Container.get()).GetComponent<TutorialCheatsPopup>();
    }
    // Looks through the direct children of the row. A wrong name throws and so fails the test with
    // that name, instead of going on with a null button.
    static Engine::Button& ButtonOf(TutorialCheatsCell& cell, const char* name)
    {
        for (const auto& child : cell.GetGameObject().Children())
        {
            if (child->Name() == name)
            {
                return *child->GetComponent<Engine::Button>();
            }
        }
        throw std::logic_error(name);
    }
    // The same search on the popup's root. The rows lie deeper, under the scroll content, so their
    // buttons cannot be picked up by mistake.
    static Engine::Button& PopupButton(TutorialCheatsPopup& popup, const char* name)
    {
        for (const auto& child : popup.GetGameObject().Children())
        {
            if (child->Name() == name)
            {
                return *child->GetComponent<Engine::Button>();
            }
        }
        throw std::logic_error(name);
    }

    // Declared before the container, so it is destroyed after it: the fakes in the container hold
    // references to it.
    TutorialCalls Calls;
    std::shared_ptr<Engine::DI::Container> Container;
};

TEST_F(TutorialCheatsTests, OneRowPerRegistryRecordWithItsButtons)
{
    // Filled in before the popup is made, so that one row starts as completed and shows the
    // opposite button states from the rest.
    Calls.Completed.insert("GameOverWin");
    TutorialCheatsPopup& popup = MakePopup();
    StepFrames(1);
    std::vector<TutorialCheatsCell*> cells = popup.Cells();
    const auto& records = Tutorials::Service::TutorialDatas::Datas();
    ASSERT_EQ(cells.size(), records.size());
    // Rows and records are compared by index, so the order of the rows is checked along with their
    // number.
    for (size_t i = 0; i < cells.size(); ++i)
    {
        EXPECT_EQ(cells[i]->TutorialId(), records[i]->Id());
        bool completed = records[i]->Id() == "GameOverWin";
        // A row offers the one action that would change something: Complete while the tutorial is
        // open, Reset once it is completed.
        EXPECT_EQ(ButtonOf(*cells[i], "Complete").Interactable(), !completed) << records[i]->Id();
        EXPECT_EQ(ButtonOf(*cells[i], "Reset").Interactable(), completed) << records[i]->Id();
    }
    // The parent of a row is the scroll content, so its child count would be one too high if the
    // left-over row were still there.
    EXPECT_EQ(cells[0]->GetTransform().Parent()->ChildCount(), records.size()) << "the stale row is gone";

    // Raising the event runs the handlers directly, with no pointer, position or frame involved.
    ButtonOf(*cells[0], "Restart").OnClick().Raise();
    ButtonOf(*cells[0], "Complete").OnClick().Raise();
    // Checked without stepping a frame: the row has to refresh its buttons as part of handling the
    // click.
    EXPECT_FALSE(ButtonOf(*cells[0], "Complete").Interactable());
    EXPECT_TRUE(ButtonOf(*cells[0], "Reset").Interactable());
    ButtonOf(*cells[0], "Reset").OnClick().Raise();
    const std::string first = records[0]->Id();
    // Reset makes two calls, first clearing the progress and then registering the tutorial again.
    // Restart and Complete make one each.
    EXPECT_EQ(Calls.Log, (std::vector<std::string>{"restart " + first, "complete " + first, "reset " + first,
                                                   "register " + first}));
    EXPECT_TRUE(ButtonOf(*cells[0], "Complete").Interactable());
}

TEST_F(TutorialCheatsTests, ResetAllAndCompleteAllGoThroughTheRowsInRegistryOrder)
{
    TutorialCheatsPopup& popup = MakePopup();
    StepFrames(1);
    PopupButton(popup, "CompleteAll").OnClick().Raise();
    PopupButton(popup, "ResetAll").OnClick().Raise();
    // With two records A and B the list would be: complete A, complete B, reset A, register A,
    // reset B, register B. Each reset is followed at once by its own registration, not by the
    // reset of the next row.
    std::vector<std::string> expected;
    for (const auto& record : Tutorials::Service::TutorialDatas::Datas())
    {
        expected.push_back("complete " + record->Id());
    }
    for (const auto& record : Tutorials::Service::TutorialDatas::Datas())
    {
        expected.push_back("reset " + record->Id());
        expected.push_back("register " + record->Id());
    }
    EXPECT_EQ(Calls.Log, expected);
    // Everything completed by the first button was reset by the second, so no row was left out.
    EXPECT_TRUE(Calls.Completed.empty());
}
} // namespace
