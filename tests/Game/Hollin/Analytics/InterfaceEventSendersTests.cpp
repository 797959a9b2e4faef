// The interface's event senders on their own: popup reports by kind, and senders that fail without stopping the
// game code that raised their event.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayStartEvents.h"
#include "Hollin/Analytics/EventSenders/UI/PopupEvents.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/Popup.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/IdleTutorialsService.h"
#include "Support/Game/RecordingAnalytics.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Hollin::Analytics;

// A product offer; with an id it names the product it shows.
class FakeOfferPopup : public Hollin::Ui::Popup
{
public:
    [[nodiscard]] bool IsProductPopup() const override { return Product; }
    [[nodiscard]] Hollin::Utils::ObjectDictionary GetInfoPayload() const override { return Payload; }
    void Show() override { GetGameObject().SetActive(true); }

    bool Product = true;
    // Starts as an empty object, not a null value, so an offer without details still has a
    // dictionary to read.
    Hollin::Utils::ObjectDictionary Payload = Hollin::Utils::ObjectDictionary::object();
};

// Joins a real PopupEvents to a real PopUpManager. The tests raise PopupOpened themselves, so no
// popup has to be shown through the manager.
class InterfaceEventSendersTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        auto& host = Engine::GameObject::Create("PopUpManager", *Scene);
        auto& manager = host.AddComponent<Hollin::Ui::PopUpManager>();
        // Shares ownership of the host game object while pointing at its component, so the manager
        // lives as long as this pointer does and is not deleted separately.
        Manager = std::shared_ptr<Hollin::Ui::PopUpManager>(host.weak_from_this().lock(), &manager);
        auto& listener = Engine::GameObject::Create("PopupListeners", *Scene);
        Events = &listener.AddComponent<PopupEvents>();
        Events->Construct(Analytics, Manager);
    }

    // Makes a new popup object on each call. Its object is named Offer, but the reports carry the
    // class name FakeOfferPopup.
    FakeOfferPopup& Offer(bool product, Hollin::Utils::ObjectDictionary payload)
    {
        auto& popup = Engine::GameObject::Create("Offer", *Scene).AddComponent<FakeOfferPopup>();
        popup.Product = product;
        popup.Payload = std::move(payload);
        return popup;
    }
    // The latest publisher event as one text: name, parameters, additional data. At least one
    // event must have been sent, since back() is not valid on an empty list.
    [[nodiscard]] std::string Last() const
    {
        const auto& event = Analytics->QuarloSent.Events.back();
        return event->EventName() + " " + event->ToDictionary()->dump() + " " + event->AdditionalData()->dump();
    }

    std::shared_ptr<Testing::RecordingAnalytics> Analytics = std::make_shared<Testing::RecordingAnalytics>();
    std::shared_ptr<Hollin::Ui::PopUpManager> Manager;
    PopupEvents* Events = nullptr;
};

TEST_F(InterfaceEventSendersTests, AProductPopupIsAProductViewAndAnyOtherAPopupShow)
{
    // The product id moves out of the payload into the parameters, and what remains, here "where",
    // becomes the additional data.
    Manager->PopupOpened.Raise(Offer(true, {{"viewedProductId", "gear-rv"}, {"where", "board"}}));
    EXPECT_EQ(Last(), R"(product_viewed {"viewedProductId":"gear-rv","viewedProductName":"FakeOfferPopup"} )"
                      R"({"where":"board"})");

    // Without an id the view is still sent, with an empty viewedProductId, and an error is logged.
    Manager->PopupOpened.Raise(Offer(true, {{"where", "board"}}));
    EXPECT_EQ(Last(), R"(product_viewed {"viewedProductId":"","viewedProductName":"FakeOfferPopup"} )"
                      R"({"where":"board"})");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "ViewedProductId is not set"));

    // For a popup that is not a product the whole payload is passed on as additional data.
    Manager->PopupOpened.Raise(Offer(false, {{"interact_data", {{"IsAutoOpen", true}}}}));
    EXPECT_EQ(Last(), R"(ui_interaction {"uiAction":"popup_show","uiName":"FakeOfferPopup","uiLocation":"Default",)"
                      R"("uiType":"popup"} {"interact_data":{"IsAutoOpen":true}})");

    // Gone with its object.
    Engine::Object::Destroy(&Events->GetGameObject());
    // Gives the destruction a frame to be carried out. Events must not be used after this.
    StepFrames(1);
    const size_t sent = Analytics->QuarloSent.Events.size();
    Manager->PopupOpened.Raise(Offer(false, {}));
    // The count is unchanged, so the destroyed listener no longer hears the opening.
    EXPECT_EQ(Analytics->QuarloSent.Events.size(), sent);
}

// Channels that fail on every event, as they did before the analytics had started.
class BrokenAnalytics : public IAnalyticsService
{
public:
    // Throws when the channel is asked for, so a sender fails before it can log anything.
    [[nodiscard]] IAnalyticsProvider& Quarlo() override { throw std::logic_error("no channel"); }
    [[nodiscard]] IAnalyticsProvider& AppMetrica() override { throw std::logic_error("no channel"); }
    void InitProvidersAndSendCachedEvents() override {}
};

TEST_F(InterfaceEventSendersTests, AFailingSenderIsLoggedAndNeverReachesTheLevelBus)
{
    auto progress = std::make_shared<Testing::FakeLevelsProgress>();
    // Built by hand, so the failing service goes straight to the sender and no level has to run.
    GameplayStartEvents start(std::make_shared<GameplayAdditionalDataHelper>(progress),
                              std::make_shared<BrokenAnalytics>(), std::make_shared<Testing::IdleTutorialsService>());
    EXPECT_NO_THROW(start.OnGameStart(nullptr));
    // The sender catches the exception itself and logs its own name with the exception's text.
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Analytics sender GameplayStartEvents failed: no channel"));

    // Opening a popup reports nothing then, and the other listeners of the opening still run.
    Events->Construct(std::make_shared<BrokenAnalytics>(), Manager);
    bool heard = false;
    // Added after the sender's listener, so an exception escaping from that one could keep this
    // one from being called.
    Manager->PopupOpened.Add([&](Hollin::Ui::CloseablePopup&) { heard = true; });
    EXPECT_NO_THROW(Manager->PopupOpened.Raise(Offer(false, {})));
    EXPECT_TRUE(heard);
}
} // namespace
