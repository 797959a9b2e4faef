/*
 * Checks which handlers an event calls, and in what order, when handlers are added, removed, throw
 * or lose their owner. Handlers append tagged values to a list, so one comparison covers both the
 * choice and the order of calls.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Events/Event.h"

using namespace Engine;

namespace
{
using Lines = std::vector<std::string>;

struct Listener
{
    Lines* Out;
    std::string Tag;
    void OnValue(int value) { Out->push_back(Tag + std::to_string(value)); }
};

struct ListenerComponent : Component
{
    Lines* Out = nullptr;
    void OnValue(int value) { Out->push_back("component" + std::to_string(value)); }
};

class EventTests : public Testing::RuntimeFixture
{
};
} // namespace

TEST_F(EventTests, RaiseWalksASnapshotTakenAtTheRaise)
{
    Event<int> event;
    Lines out;
    // Declared before the first handler, which captures it by reference, and filled in only once
    // the second handler is added.
    EventToken second;
    event.Add(
        [&](int v)
        {
            out.push_back("first" + std::to_string(v));
            event.Remove(second);
            event.Add([&](int w) { out.push_back("late" + std::to_string(w)); });
        });
    second = event.Add([&](int v) { out.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(out, (Lines{"first1", "second1"})) << "removed during the raise, still called; added, not yet";
    out.clear();
    event.Raise(2);
    // The raise with 1 removed the second handler and added a late one, which runs now. The first
    // handler adds another late one during this raise, and that one has to wait for the next.
    EXPECT_EQ(out, (Lines{"first2", "late2"}));
}

TEST_F(EventTests, TheSameHandlerTwiceIsCalledTwiceAndRemoveTakesTheLast)
{
    Event<int> event;
    Lines out;
    Listener a{&out, "a"};
    Listener b{&out, "b"};
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(out, (Lines{"a1", "b1", "a1"}));
    out.clear();
    // Of a, b, a the last a goes, which leaves a, b. Removing the first would have given b2 before
    // a2.
    event.Remove(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(out, (Lines{"a2", "b2"}));
}

TEST_F(EventTests, AThrowingHandlerStopsARaiseButSafeInvokeGoesOn)
{
    Event<> event;
    Lines out;
    event.Add([&] { out.push_back("one"); });
    event.Add([] { throw std::runtime_error("subscriber failed"); });
    event.Add([&] { out.push_back("three"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(out, (Lines{"one"}));
    out.clear();
    // The exception is logged and the third handler still runs, whereas Raise passed it to the
    // caller after the first handler.
    event.SafeInvoke();
    EXPECT_EQ(out, (Lines{"one", "three"}));
    EXPECT_TRUE(Log->Contains(LogLevel::Exception, "subscriber failed"));
}

TEST_F(EventTests, AHandlerOfADestroyedObjectIsSkipped)
{
    Event<int> event;
    Lines out;
    auto& object = GameObject::Create("L");
    auto& listener = object.AddComponent<ListenerComponent>();
    listener.Out = &out;
    event.Add(&listener, &ListenerComponent::OnValue);
    event.Raise(1);
    Object::DestroyImmediate(&object);
    // The handler was never removed, but its component is gone, so the event skips it and the list
    // keeps its single line.
    event.Raise(2);
    EXPECT_EQ(out, (Lines{"component1"}));
}
