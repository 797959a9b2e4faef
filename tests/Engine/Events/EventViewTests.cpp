/*
 * Checks that an event view can add and remove handlers on its owner's event but does not offer
 * the full set of raising and clearing calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Events/EventView.h"

using namespace Engine;

namespace
{
// Satisfied only if all three calls compile. The assertion on Event shows that the concept can be
// met, so the negative one is not true by accident.
template <class V>
concept Raisable = requires(V view)
{
    view.Raise(1);
    view.SafeInvoke(1);
    view.Clear();
};
static_assert(!Raisable<EventView<int>>, "a view subscribes only; its owner raises");
static_assert(Raisable<Event<int>>);

struct Listener
{
    std::vector<std::string>* Out;
    void OnValue(int value) { Out->push_back("member" + std::to_string(value)); }
};
} // namespace

TEST(EventViewTests, SubscribesAndRemovesOnTheOwnersEvent)
{
    Event<int> event;
    EventView<int> view = event;
    std::vector<std::string> out;
    Listener listener{&out};
    auto token = view.Add([&](int v) { out.push_back("token" + std::to_string(v)); });
    view.Add(&listener, &Listener::OnValue);
    auto subscription = view.Subscribe([&](int v) { out.push_back("scoped" + std::to_string(v)); });
    EXPECT_EQ(view.Count(), 3u);
    event.Raise(1);
    view.Remove(token);
    view.Remove(&listener, &Listener::OnValue);
    event.Raise(2);
    // Dropping the scoped handler leaves none, as the other two were removed before the second
    // raise.
    subscription.Reset();
    EXPECT_FALSE(view.HasSubscribers());
    EXPECT_EQ(out, (std::vector<std::string>{"token1", "member1", "scoped1", "scoped2"}));
}
