/*
 * Feeds hand-made SDL events into the event pump and checks what the game side sees of them. Mouse
 * and finger events are read back through Input after a stepped frame, while window and
 * application events are read from the pump's suspended flag, a probe component's calls and the
 * runtime's quit flag.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Sdl/SdlEventPump.h"

namespace
{
using namespace Engine;

class SdlEventPumpTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Needs the runtime made by the base SetUp, so it comes second. The 1080 by 1920 size is
        // what the expected positions below are worked out from.
        pump = std::make_unique<SdlEventPump>(*Runtime, nullptr, nullptr, 1080, 1920);
    }
    void MouseButton(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        pump->Handle(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    void Finger(Uint32 type, float x, float y, SDL_TouchID touch = 7, SDL_FingerID finger = 3)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        pump->Handle(e);
    }
    void Window(Uint8 event)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        pump->Handle(e);
    }

    std::unique_ptr<SdlEventPump> pump;
};

TEST_F(SdlEventPumpTests, MousePressesArriveFlippedToYUp)
{
    MouseButton(SDL_MOUSEBUTTONDOWN, 100, 1820);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y from the top: 1920 - 1820 = 100.
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 100, 0));
    MouseButton(SDL_MOUSEBUTTONUP, 100, 1820);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventPumpTests, SynthesisedEventsAreIgnoredSoAFingerPressesOnce)
{
    // SDL's mouse copy of a finger, and its finger copy of the mouse.
    MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);

    Finger(SDL_FINGERDOWN, 0.25f, 0.75f);
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // 0.25 * 1080 = 270 across, and (1 - 0.75) * 1920 = 480 up from the bottom.
    EXPECT_EQ(Vector3(Input::GetTouch(0).Position), Vector3(270, 480, 0));
    Finger(SDL_FINGERUP, 0.25f, 0.75f);
    StepFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Logs both callbacks into one list, so their order relative to each other can be checked too.
struct LifecycleProbe : Component
{
    std::vector<std::string> Calls;
    void OnApplicationPause(bool paused) override { Calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Calls.push_back(focused ? "focus" : "blur"); }
};

TEST_F(SdlEventPumpTests, WindowEventsPauseFocusAndQuit)
{
    auto& probe = GameObject::Create("Probe").AddComponent<LifecycleProbe>();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(pump->Suspended());
    // A repeated minimise must not pause again: the expected list has a single "pause" before the
    // first "resume".
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(pump->Suspended());
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    pump->Handle(background);
    EXPECT_TRUE(pump->Suspended());
    background.type = SDL_APP_DIDENTERFOREGROUND;
    pump->Handle(background);
    // The last "pause" and "resume" come from the application events, which suspend and resume
    // just as minimising and restoring do.
    EXPECT_EQ(probe.Calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause", "resume"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump->Handle(quit);
    EXPECT_TRUE(Runtime->IsQuitting());
}
} // namespace
