/*
 * Pushes made-up SDL events onto SDL's queue and checks what they become once EventPump::Pump and
 * an engine frame have run: button clicks, the held pointer, the back key and the quit request.
 * The static helpers only queue events, so a test must pump before it looks at Input. Mouse
 * positions are window pixels and finger positions are fractions of the window, so 960, 540 and
 * 0.5, 0.5 both mean the centre of the 1920x1080 window, where the Play button lies.
 */
#include <SDL.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventPump.h"

using namespace engine;
using namespace engine::testing;

namespace {

class EventPumpTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Box(*canvas, "Play", {0, 0}, {200, 110}).Add<Button>().onClick.AddListener([this] { ++clicks; });
        Frame();
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        UiTest::TearDown();
    }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    static void KeyDown(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }
    static void PumpFrame() {
        EventPump::Pump();
        Frame();
    }

    int clicks = 0;
};

TEST_F(EventPumpTest, MouseAndFirstFingerBecomeThePointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 960, 540);
    Mouse(SDL_MOUSEBUTTONUP, 960, 540);
    PumpFrame();
    EXPECT_EQ(clicks, 1);

    // A touch, with the mouse events the desktop makes from it, and a second finger meanwhile.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    // SDL_TOUCH_MOUSEID marks a mouse event made from a touch. The whole gesture is one tap and
    // must add one click, taking the total from 1 to 2.
    Mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 960, 540, SDL_TOUCH_MOUSEID);
    PumpFrame();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(EventPumpTest, KeysAndClosingTheWindow) {
    KeyDown(SDLK_ESCAPE);
    PumpFrame();
    EXPECT_TRUE(Input::BackPressed());
    KeyDown(SDLK_a);  // not a key the game reads
    PumpFrame();
    // The frame just run also ends the Escape press, so this fails if the unread key is taken for
    // back.
    EXPECT_FALSE(Input::BackPressed());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // No frame follows: the pump itself must set the quit request.
    EventPump::Pump();
    EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
