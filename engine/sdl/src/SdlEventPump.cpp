/*
 * Turns SDL events into calls on the runtime and on Input. Handle takes one event at a time:
 * quitting, focus and pausing go to the runtime, while pointers, keys and text go to Input.
 * Minimising and going to the background are kept as two flags, and the runtime is told of a pause
 * only when the result of Suspended changes. Positions are handed on in the game's screen pixels
 * with y up.
 */
#include "engine/Sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/Core/Runtime.h"
#include "engine/Input/Input.h"

namespace Engine
{
namespace
{
KeyCode MapKey(SDL_Keycode key)
{
    // Letters and digits are cast straight across, which relies on KeyCode using SDL's values for
    // them, such as 97 for 'a'.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    {
        return static_cast<KeyCode>(key);
    }
    switch (key)
    {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    default:
        break;
    }
    // The twelve function keys follow each other in SDL, so F5 becomes KeyCode::F1 + 4. KeyCode
    // must keep its own in a row too.
    if (key >= SDLK_F1 && key <= SDLK_F12)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    return KeyCode::None;
}

// Left, right and middle become 0, 1 and 2. Other buttons give -1, which Handle drops.
int MapButton(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}
} // namespace

SdlEventPump::SdlEventPump(Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer, int screenWidth,
                           int screenHeight)
    : _runtime(runtime), _window(window), _renderer(renderer), _screenWidth(screenWidth), _screenHeight(screenHeight)
{
}

void SdlEventPump::SetMinimised(bool minimised)
{
    // Compared before and after the change, so a window minimised while already suspended does not
    // pause the runtime a second time.
    const bool before = Suspended();
    _minimised = minimised;
    if (before != Suspended())
    {
        _runtime.SetApplicationPaused(Suspended());
    }
}

// The counterpart of SetMinimised for the other flag. Entering the background arrives as two
// events, and the second changes nothing.
void SdlEventPump::SetBackground(bool background)
{
    const bool before = Suspended();
    _background = background;
    if (before != Suspended())
    {
        _runtime.SetApplicationPaused(Suspended());
    }
}

void SdlEventPump::Handle(const SDL_Event& event)
{
    // With a logical size set, SDL reports mouse positions in the game's screen pixels (y down).
    const auto flip = [this](float x, float y) { return Vector2(x, static_cast<float>(_screenHeight) - y); };
    // On a screen 960 pixels high, flip turns SDL's y of 100 into 860.
    switch (event.type)
    {
    case SDL_QUIT:
        _runtime.Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        SetBackground(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetBackground(false);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimised(false);
            break;
        // Focus is reported apart from pausing: a window that loses it keeps running.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _runtime.SetApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _runtime.SetApplicationFocus(false);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        // A mouse event that SDL made from a touch is dropped, because the finger event already
        // brings that touch.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
        {
            Input::FeedMouseMove(flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID)
        {
            const int button = MapButton(event.button.button);
            if (button >= 0)
            {
                Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                       flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // The reverse case: a touch that SDL made from the mouse already came in as a mouse event.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
        {
            break;
        }
        // Finger positions are fractions of the window: map them through the letterbox to the game's screen.
        float x = event.tfinger.x * static_cast<float>(_screenWidth);
        float y = event.tfinger.y * static_cast<float>(_screenHeight);
        // Without a window and a renderer the fraction is simply spread over the game's screen.
        // With them, the bars are taken out: in a 1080 x 960 window around a 540 x 960 screen, a
        // finger at x 0.5 is window pixel 540, less the bar of 270, so game pixel 270.
        if (_window && _renderer)
        {
            int windowWidth = 0;
            int windowHeight = 0;
            SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
            SDL_RenderWindowToLogical(_renderer, static_cast<int>(event.tfinger.x * static_cast<float>(windowWidth)),
                                      static_cast<int>(event.tfinger.y * static_cast<float>(windowHeight)), &x, &y);
        }
        const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::Began
                                 : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
        Input::FeedTouch(static_cast<int64_t>(event.tfinger.fingerId), phase, flip(x, y));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are dropped, so Input sees one press and one release. Typed text
        // comes through SDL_TEXTINPUT instead.
        if (event.key.repeat == 0)
        {
            const KeyCode key = MapKey(event.key.keysym.sym);
            if (key != KeyCode::None)
            {
                Input::FeedKey(key, event.type == SDL_KEYDOWN);
            }
        }
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
    default:
        break;
    }
}
} // namespace Engine
