/*
 * Drains SDL's event queue and passes what it finds on to Input, Touches, App and Engine. Handle
 * picks the route by event type, and mouse and finger positions are both turned into pixels before
 * they reach Input. Input's calls only queue, so the game's pointer and key handlers do not run
 * from inside this loop. Which finger drives the pointer is remembered between events in
 * activeFinger and fingerDown, changed in OnFinger alone.
 */
#include "EventPump.h"

#include <SDL.h>

#include <optional>

#include "Input.h"
#include "Screen.h"
#include "Touches.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Means something only while fingerDown is set; the flag, not a reserved id, says whether a finger
// drives the pointer.
SDL_FingerID activeFinger = 0;
bool fingerDown = false;

// Mouse positions come in window points; on a high-density display a point is several pixels.
glm::vec2 MousePixel(Uint32 windowId, int x, int y) {
    glm::vec2 point(static_cast<float>(x), static_cast<float>(y));
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    // Without a window or renderer there is no scale to measure, so the point passes through
    // unchanged.
    if (!renderer) return point;
    int pointsX = 0, pointsY = 0, pixelsX = 0, pixelsY = 0;
    SDL_GetWindowSize(window, &pointsX, &pointsY);
    SDL_GetRendererOutputSize(renderer, &pixelsX, &pixelsY);
    if (pointsX <= 0 || pointsY <= 0) return point;
    // A window 800 points wide with 1600 pixels of output turns x = 100 into 200.
    return point * glm::vec2(static_cast<float>(pixelsX) / pointsX, static_cast<float>(pixelsY) / pointsY);
}

glm::vec2 FingerPixel(const SDL_TouchFingerEvent& finger) {
    // SDL gives finger positions as fractions of the window, so 0.5 on a width of 1080 becomes
    // 540.
    return glm::vec2(finger.x, finger.y) * Screen::PixelSize();
}

// Keys outside this set give nullopt and OnKey drops them; typed characters arrive separately as
// SDL_TEXTINPUT.
std::optional<Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void OnKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // A held key repeats, but only its first press counts as back.
        if (!key.repeat) Input::Back();
        return;
    }
    // Repeats pass here, so holding Backspace keeps sending key presses.
    if (auto editing = EditingKey(code)) Input::KeyPress(*editing);
}

// Every finger is a touch; one finger at a time is the pointer, and others are ignored by it until
// it lifts.
void OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touches hears of the finger before the pointer's early returns below, so a second finger
    // still counts as a touch.
    if (event.type == SDL_FINGERDOWN) Touches::Down(finger.fingerId, FingerPixel(finger));
    if (event.type == SDL_FINGERMOTION) Touches::Move(finger.fingerId, FingerPixel(finger));
    if (event.type == SDL_FINGERUP) Touches::Up(finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (fingerDown) return;
        fingerDown = true;
        activeFinger = finger.fingerId;
        Input::PointerDown(FingerPixel(finger));
        return;
    }
    // A second finger does not take over when the first lifts: its moves stop here until some
    // finger comes down anew.
    if (!fingerDown || finger.fingerId != activeFinger) return;
    if (event.type == SDL_FINGERMOTION) {
        Input::PointerMove(FingerPixel(finger));
        return;
    }
    fingerDown = false;
    Input::PointerUp(FingerPixel(finger));
}

// Losing the desktop's focus pauses the game as going to the background does on a phone.
void OnWindow(const SDL_WindowEvent& window) {
    if (window.event != SDL_WINDOWEVENT_FOCUS_LOST && window.event != SDL_WINDOWEVENT_FOCUS_GAINED) return;
    const bool focused = window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    App::Paused.Raise(!focused);
    App::Focused.Raise(focused);
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::RequestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            // SDL can also report a touch as a mouse event under this id; OnFinger already handles
            // it, so letting it through would press twice.
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 pixel = MousePixel(button.windowID, button.x, button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(pixel);
            else
                Input::PointerUp(pixel);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::PointerMove(MousePixel(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event); break;
        case SDL_KEYDOWN: OnKey(event.key); break;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        default: break;
    }
}

}  // namespace

void EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

}  // namespace engine
