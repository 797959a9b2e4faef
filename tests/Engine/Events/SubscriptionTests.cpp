/*
 * Checks how long a subscription keeps its handler on an event: through destruction, reset,
 * release and moves, when the event dies first, during a raise, and when an owning component is
 * destroyed. The lifetime cases are table driven, and each applies one action to a live
 * subscription before the event is raised.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

using namespace Engine;

namespace
{
using Lines = std::vector<std::string>;

// What happens to a live subscription before the event is raised again, and whether its handler still runs.
struct LifetimeCase
{
    const char* Name;
    // Takes the optional itself, so a case can destroy the subscription as well as call it or move
    // from it.
    void (*Act)(std::optional<Subscription>& held);
    bool StillCalled;
};

class SubscriptionLifetimeTests : public ::testing::TestWithParam<LifetimeCase>
{
};

// Release gives up control without removing the handler, so it still runs. In the moved-out case
// the local dies at the end of the lambda and takes the handler with it.
const LifetimeCase kLifetimeCases[] = {
    {"Destroyed", [](std::optional<Subscription>& held) { held.reset(); }, false},
    {"Reset", [](std::optional<Subscription>& held) { held->Reset(); }, false},
    {"Released", [](std::optional<Subscription>& held) { (void)held->Release(); }, true},
    {"MovedOutAndTheMovedToDestroyed", [](std::optional<Subscription>& held) { Subscription moved = std::move(*held); },
     false},
    {"MovedAwayAndBack",
     [](std::optional<Subscription>& held)
     {
         // After the move back this local is empty, so its destruction removes nothing.
         Subscription moved = std::move(*held);
         *held = std::move(moved);
     },
     true},
    {"AssignedOver", [](std::optional<Subscription>& held) { *held = Subscription(); }, false},
};

class SubscriptionTests : public Testing::RuntimeFixture
{
};

struct OwnerComponent : Component
{
};
} // namespace

TEST_P(SubscriptionLifetimeTests, TheHandlerRunsOnlyWhileTheSubscriptionHoldsIt)
{
    Event<int> event;
    Lines out;
    std::optional<Subscription> held = event.Subscribe([&](int v) { out.push_back("held" + std::to_string(v)); });
    auto other = event.Subscribe([&](int v) { out.push_back("other" + std::to_string(v)); });
    EXPECT_TRUE(held->IsActive());
    GetParam().Act(held);
    event.Raise(1);
    Lines expected = GetParam().StillCalled ? Lines{"held1", "other1"} : Lines{"other1"};
    EXPECT_EQ(out, expected);
    // Each remaining handler writes one line, so the number of expected lines is also the handler
    // count: 2 if the held one survives, otherwise 1.
    EXPECT_EQ(event.Count(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Subscription, SubscriptionLifetimeTests, ::testing::ValuesIn(kLifetimeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SubscriptionOrderTests, EitherTheEventOrTheSubscriptionMayDieFirst)
{
    // Run under the sanitizers: neither order may touch freed memory.
    auto event = std::make_unique<Event<>>();
    auto outlivesEvent = event->Subscribe([] {});
    auto resetAfterEvent = event->Subscribe([] {});
    int calls = 0;
    {
        auto diesFirst = event->Subscribe([&] { ++calls; });
    }
    event->Raise();
    EXPECT_EQ(calls, 0);
    // Two subscriptions still refer to the event here. Afterwards they report inactive, and
    // resetting or moving them must not reach into the destroyed event.
    event.reset();
    EXPECT_FALSE(outlivesEvent.IsActive());
    resetAfterEvent.Reset();
    Subscription moved = std::move(outlivesEvent);
    EXPECT_FALSE(moved.IsActive());
}

TEST(SubscriptionOrderTests, AResetDuringARaiseKeepsTheSnapshot)
{
    Event<int> event;
    Lines out;
    // Declared first so the first handler can capture it, but assigned after that handler is
    // added, which keeps it second in call order.
    Subscription second;
    auto first = event.Subscribe(
        [&](int v)
        {
            out.push_back("first" + std::to_string(v));
            second.Reset();
        });
    second = event.Subscribe([&](int v) { out.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(out, (Lines{"first1", "second1", "first2"})) << "reset during the raise, still called once";
}

TEST_F(SubscriptionTests, AnOwnedHandlerStopsWithItsOwnerAndIsPruned)
{
    Event<int> event;
    Lines out;
    auto& object = GameObject::Create("Owner");
    auto& owner = object.AddComponent<OwnerComponent>();
    auto owned = event.Subscribe(&owner, [&](int v) { out.push_back("owned" + std::to_string(v)); });
    auto free = event.Subscribe([&](int v) { out.push_back("free" + std::to_string(v)); });
    event.Raise(1);
    Object::DestroyImmediate(&object);
    // The count drops from 2 to 1 before any further raise.
    EXPECT_EQ(event.Count(), 1u) << "the dead owner's entry is pruned";
    event.Raise(2);
    EXPECT_EQ(out, (Lines{"owned1", "free1", "free2"}));
    // The entry is already gone, so this must not disturb the other subscription.
    owned.Reset();
    EXPECT_TRUE(free.IsActive());
}
