/*
 * Runs the popup manager in a scene as its installer sets it up and checks showing, reuse,
 * closing, delayed destruction and waiting. Instances are kept per template, while class queries
 * look through the same entries by exact type. A closed popup stays recorded for 30 seconds, so a
 * reopen can take it back. Closes also reach a registry shared by the managers of several scenes,
 * and the journal records in which order the listeners hear of them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Services/ObjectSpawner.h"
#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Hollin/Ui/PopupManager/CloseablePopupExtensions.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupManagerExtensions.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Support/UiFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/Resources.h"
#include "engine/DI/Container.h"
#include "engine/Ui/Button.h"
#include "scenes/PopupManagerTemplate.h"

namespace
{
using Hollin::Ui::CloseablePopup;
using Hollin::Ui::PopUpManager;
using Hollin::Ui::PopupTemplate;

// Activates and counts before it may throw, so a failing show still leaves the object active and
// counted.
class TestPopup : public Hollin::Ui::Popup
{
public:
    void Show() override
    {
        GetGameObject().SetActive(true);
        ++Shows;
        if (Throw)
        {
            throw std::runtime_error("no view");
        }
    }
    int Shows = 0;
    bool Throw = false;
};

class OtherPopup : public Hollin::Ui::Popup
{
public:
    void Show() override { GetGameObject().SetActive(true); }
};

// Records the payload before rejecting negative ones, so the list holds every attempt in order.
class NumberPopup : public Hollin::Ui::PayloadedPopup<int>
{
public:
    void Show(int payload) override
    {
        GetGameObject().SetActive(true);
        Shown.push_back(payload);
        if (payload < 0)
        {
            throw std::runtime_error("negative");
        }
    }
    std::vector<int> Shown;
};

// The builder lambda runs for each instance. The root takes the template's name, which is what the
// journal and the child order checks read.
template <class T> std::shared_ptr<const Engine::ObjectTemplate> MakeTemplate(const std::string& name)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        name,
        [](Engine::GameObject& root)
        {
            root.AddComponent<T>();
            auto& close = Engine::GameObject::CreateWith<Engine::RectTransform>("Close", &root.GetTransform());
            close.AddComponent<Engine::Button>();
            close.AddComponent<Hollin::Ui::ClosePopupButton>();
        }));
}

class PopUpManagerTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Registered before MakeManager, which is where the manager is built.
        Content::RegisterPopupManagerTemplate();
        Registry = std::make_shared<Hollin::Ui::PopupMangerRegistry>();
        Manager = &MakeManager(*Scene);
        // The registry's open event is not followed, so an open writes one line for this manager
        // and a close writes two.
        Registry->PopupClosed.Add([this](CloseablePopup& popup) { Journal.push_back("registry " + Name(popup)); });
        Manager->PopupOpened.Add([this](CloseablePopup& popup) { Journal.push_back("opened " + Name(popup)); });
        Manager->PopupClosed.Add([this](CloseablePopup& popup) { Journal.push_back("closed " + Name(popup)); });
    }

    void TearDown() override
    {
        // Resources is global, so what SetUp registered is dropped before the next test.
        Engine::Resources::Clear();
        UiFixture::TearDown();
    }

    // A manager in the scene, made the way a scene's installer makes it.
    PopUpManager& MakeManager(Engine::Scene& scene)
    {
        auto container = std::make_shared<Engine::DI::Container>(nullptr, scene.Name());
        // Managers made here share this registry, but each gets its own asset provider and
        // spawner.
        container->Bind<Hollin::Ui::PopupMangerRegistry>().FromInstance(Registry);
        container->Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
            std::make_shared<Hollin::AssetLoading::AssetProvider>(Catalog));
        container->Bind<Hollin::Services::IObjectSpawner>().FromInstance(
            std::make_shared<Hollin::Services::ObjectSpawner>(container));
        // Keeps the container alive until the end of the test, beyond this call.
        Containers.push_back(container);
        auto& installerObject = Engine::GameObject::Create("Installer", scene);
        installerObject.AddComponent<Hollin::Ui::PopupManagerInstaller>().InstallBindings(*container);
        return *container->Resolve<PopUpManager>();
    }

    static std::string Name(const CloseablePopup& popup) { return popup.GetGameObject().Name(); }

    Engine::AssetCatalog Catalog;
    std::shared_ptr<Hollin::Ui::PopupMangerRegistry> Registry;
    std::vector<std::shared_ptr<Engine::DI::Container>> Containers;
    PopUpManager* Manager = nullptr;
    std::vector<std::string> Journal;
    // Two templates of one class, to tell reuse by template from lookup by class.
    PopupTemplate<TestPopup> First = MakeTemplate<TestPopup>("First");
    PopupTemplate<TestPopup> Second = MakeTemplate<TestPopup>("Second");
    PopupTemplate<OtherPopup> Other = MakeTemplate<OtherPopup>("Other");
    PopupTemplate<NumberPopup> Number = MakeTemplate<NumberPopup>("Number");
};

TEST_F(PopUpManagerTests, ShowingATemplateAgainReusesItsInstanceAndBringsItToTheFront)
{
    auto& first = Manager->ShowPopup(First);
    Manager->ShowPopup(Other);
    // A higher child index is nearer the front. The order goes from First, Other to Other, First
    // when First is shown again.
    EXPECT_EQ(Manager->PopupsRoot()->GetChild(1).GetGameObject().Name(), "Other") << "a new popup is in front";
    auto& again = Manager->ShowPopup(First);

    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.Shows, 2);
    EXPECT_EQ(Manager->CreatedPopups().size(), 2u);
    EXPECT_EQ(Manager->PopupsRoot()->GetChild(1).GetGameObject().Name(), "First");
    EXPECT_EQ(Journal, (std::vector<std::string>{"opened First", "opened Other", "opened First"}));
    EXPECT_FALSE(Manager->ScreenBlock()->ActiveSelf());
    EXPECT_EQ(Manager->OpenedPopupsCount(), 2);
}

TEST_F(PopUpManagerTests, ClassQueriesLookOnlyAtTheFirstEntryOfExactlyThatClass)
{
    EXPECT_FALSE(Manager->IsOpened<TestPopup>());
    EXPECT_EQ(Manager->FindOpenedPopup<TestPopup>(), nullptr);

    auto& first = Manager->ShowPopup(First);
    auto& second = Manager->ShowPopup(Second);
    EXPECT_EQ(Manager->FindOpenedPopup<TestPopup>(), &first);
    EXPECT_FALSE(Manager->IsOpened<Hollin::Ui::Popup>()) << "a base class is not the popup's class";

    first.Close();
    // The closed entry of First is still recorded ahead of Second. The query stops at it and finds
    // it closed, so the open Second goes unnoticed.
    EXPECT_FALSE(Manager->IsOpened<TestPopup>()) << "the second one of the class is not consulted";
    EXPECT_EQ(Manager->FindOpenedPopup<TestPopup>(), nullptr);
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_EQ(Manager->OpenedPopupsCount(), 1) << "a closed entry waiting for its destroy does not count";
    // The registry gives the same answer for the class, while its question about any popup does
    // see Second.
    EXPECT_TRUE(Registry->IsOpened<TestPopup>() == false && Registry->IsAnyPopupOpened());
}

TEST_F(PopUpManagerTests, AClosedInstanceIsKeptThirtySecondsAndAReopenCancelsItsDestroy)
{
    struct Case
    {
        float closedSeconds;
        bool sameInstance;
    };
    // Either side of the 30 second limit. With quarter-second frames the waits are 29 * 4 = 116
    // and 31 * 4 = 124 frames.
    for (const Case c : {Case{29.0f, true}, Case{31.0f, false}})
    {
        auto* shown = &Manager->ShowPopup(First);
        shown->Close();
        StepFrames(static_cast<int>(c.closedSeconds * 4), 0.25f);
        auto* again = &Manager->ShowPopup(First);
        // The old pointer is compared but not followed, because in the second case its object has
        // been destroyed.
        EXPECT_EQ(again == shown, c.sameInstance) << c.closedSeconds;
        EXPECT_EQ(Manager->CreatedPopups().size(), 1u) << c.closedSeconds;
        // Gives a pending destroy time to take effect before the children are counted.
        StepFrames(2);
        EXPECT_EQ(Manager->PopupsRoot()->ChildCount(), 1u) << "the destroyed instance is gone";
        // A reopened instance is not destroyed by the cancelled timer later on.
        StepFrames(10 * 4, 0.25f);
        // In the first case 29 s closed and 10 s open go past the 30 s mark of the first close, so
        // a timer still running would have destroyed it by now.
        EXPECT_TRUE(again->IsAlive()) << c.closedSeconds;
        again->Close();
        StepFrames(31 * 4, 0.25f);
        // Waiting out the limit also empties the records, so the next case starts from nothing.
        EXPECT_TRUE(Manager->CreatedPopups().empty()) << c.closedSeconds;
    }
}

TEST_F(PopUpManagerTests, CloseRaisesTheManagersClosesBeforeThePopupsOwn)
{
    auto& popup = Manager->ShowPopup(First);
    popup.Closed.Add([this] { Journal.push_back("own Closed"); });
    Journal.clear();

    popup.Close();
    // The popup's own event comes last, so its subscribers run after the manager and the registry
    // have announced the close.
    EXPECT_EQ(Journal, (std::vector<std::string>{"registry First", "closed First", "own Closed"}));

    Journal.clear();
    Manager->ShowPopup(First);
    // Bypasses Close(). The manager still reports it, so it follows the object's deactivation,
    // while the own event belongs to Close().
    popup.GetGameObject().SetActive(false);
    EXPECT_EQ(Journal, (std::vector<std::string>{"opened First", "registry First", "closed First"}))
        << "a plain deactivation raises no own Closed";
}

TEST_F(PopUpManagerTests, CloseAllClosesOpenPopupsInCreationOrder)
{
    // With nothing open this must do nothing and raise nothing.
    Manager->CloseAllPopups();
    EXPECT_TRUE(Journal.empty());

    Manager->ShowPopup(Second);
    Manager->ShowPopup(First);
    // Created and closed again at once: still recorded, but not open, so CloseAllPopups raises no
    // event for it.
    Manager->ShowPopup(Other).Close();
    Journal.clear();
    Manager->CloseAllPopups();
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"registry Second", "closed Second", "registry First", "closed First"}));
}

TEST_F(PopUpManagerTests, WaitsEndAtTheRightClose)
{
    auto done = Hollin::Ui::PopupManagerExtensions::WaitUntilAllPopupsClosed(*Manager);
    EXPECT_TRUE(done.IsCompleted()) << "nothing open";

    auto& first = Manager->ShowPopup(First);
    auto& other = Manager->ShowPopup(Other);
    // Taken before the waits subscribe, so the check at the end can show that each has removed its
    // handler.
    const size_t subscribers = Manager->PopupClosed.Count();
    auto all = Hollin::Ui::PopupManagerExtensions::WaitUntilAllPopupsClosed(*Manager);
    // This wait listens to the manager and has to filter by popup; the next one listens to the
    // popup's own event.
    auto firstClosed = Hollin::Ui::PopupManagerExtensions::WaitUntilPopupClosed(*Manager, first);
    auto ownClose = Hollin::Ui::CloseablePopupExtensions::WaitUntilClosed(first);

    other.Close();
    EXPECT_FALSE(firstClosed.IsCompleted()) << "another popup's close";
    EXPECT_FALSE(all.IsCompleted());
    // The last open popup, so this one close ends all three waits, and without a frame being
    // stepped.
    first.Close();
    EXPECT_TRUE(firstClosed.IsCompleted());
    EXPECT_TRUE(ownClose.IsCompleted());
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(Manager->PopupClosed.Count(), subscribers) << "the waits unsubscribed";
}

TEST_F(PopUpManagerTests, AFailingShowIsLoggedOnlyForPayloadPopups)
{
    auto& number = Manager->ShowPopup(Number, 3);
    Manager->ShowPopup(Number, 4);
    EXPECT_EQ(number.Shown, (std::vector<int>{3, 4})) << "an open popup is refilled";

    // Switched on by hand, so that a failing show which turned it off would be noticed.
    Manager->ScreenBlock()->SetActive(true);
    Journal.clear();
    EXPECT_EQ(&Manager->ShowPopup(Number, -1), &number);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Error showing popup: negative"));
    // For a payload popup the error is logged and the show goes on: the instance is returned and
    // the open is announced.
    EXPECT_EQ(Journal, (std::vector<std::string>{"opened Number"}));
    EXPECT_TRUE(Manager->ScreenBlock()->ActiveSelf()) << "the block is left as it was";

    auto& first = Manager->ShowPopup(First);
    // Set after a first good show, so that the next show of the same instance fails.
    first.Throw = true;
    Manager->ScreenBlock()->SetActive(true);
    Journal.clear();
    // Without a payload the exception reaches the caller, and no open is announced.
    EXPECT_THROW(Manager->ShowPopup(First), std::runtime_error);
    EXPECT_TRUE(Journal.empty());
    EXPECT_TRUE(Manager->ScreenBlock()->ActiveSelf());
}

TEST_F(PopUpManagerTests, ReferenceShowsLoadTheTemplateOnceAndUseItAsTheKey)
{
    Catalog.RegisterTemplate(
        "NumberPopupAsset", [](Engine::GameObject& root) { root.AddComponent<NumberPopup>(); }, {}, "guid-number");
    Hollin::Ui::PopupReference<NumberPopup> reference(Engine::AssetReference<Engine::ObjectTemplate>{"guid-number"});

    auto shown = Manager->ShowPopup(reference, 7);
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 10));
    // The second show gives the same instance, so both loads must lead to the same template
    // object, which is the key.
    auto again = Manager->ShowPopup(reference, 8);
    ASSERT_TRUE(StepUntil([&] { return again.IsCompleted(); }, 10));
    EXPECT_EQ(shown.Result(), again.Result());
    EXPECT_EQ(shown.Result()->Shown, (std::vector<int>{7, 8}));
    EXPECT_FALSE(Manager->ScreenBlock()->ActiveSelf());

    // An unknown reference has to end the task with an error and not leave it waiting; the error
    // appears at Result().
    auto missing = Manager->ShowPopup(Hollin::Ui::PopupReference<TestPopup>({"no-such-guid"}));
    StepUntil([&] { return missing.IsCompleted(); }, 10);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_THROW(missing.Result(), std::exception);
}

TEST_F(PopUpManagerTests, TheCloseButtonClosesItsOwnPopup)
{
    auto& popup = Manager->ShowPopup(First);
    // The button is the child that MakeTemplate puts under each popup's root.
    popup.GetGameObject().GetComponentInChildren<Hollin::Ui::ClosePopupButton>()->TriggerClick();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(Manager->OpenedPopupsCount(), 0);
}

TEST_F(PopUpManagerTests, TheRegistryFollowsEveryLiveManager)
{
    auto& otherScene = Runtime->CreateScene("Other Scene");
    auto& otherManager = MakeManager(otherScene);
    auto& popup = otherManager.ShowPopup(Other);
    EXPECT_TRUE(Registry->IsOpened<OtherPopup>());
    Journal.clear();
    popup.Close();
    Manager->ShowPopup(First).Close();
    // Closing Other gives one line, because the "opened" and "closed" handlers listen to the first
    // manager only, while the registry hears both.
    EXPECT_EQ(Journal, (std::vector<std::string>{"registry Other", "opened First", "registry First", "closed First"}));

    otherManager.ShowPopup(Other);
    EXPECT_TRUE(Registry->IsAnyPopupOpened());
    // The popup is still open when its scene goes, so the registry has to drop the manager itself;
    // no Close() comes first.
    Runtime->DestroyScene(otherScene);
    StepFrames(1);
    EXPECT_FALSE(Registry->IsAnyPopupOpened()) << "an unloaded scene's manager is no longer consulted";
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}
} // namespace
