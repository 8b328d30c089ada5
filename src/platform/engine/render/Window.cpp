/*
 * Opens something for SDL to draw on, either a desktop window or a picture in memory, and
 * registers its renderer as the device that textures are uploaded to. The constructor opens one of
 * the two, sets blending and the device, then reports the size; a headless Resize repeats these
 * steps because it replaces the renderer. SyncSize compares the renderer's output size with the
 * last one reported and tells Screen only of a change.
 */
#include "Window.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Renderer.h"
#include "SdlDevice.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr glm::ivec2 kMinimumWindow{640, 360};
constexpr const char* kNoDisplay = "no display to open the game's window on (the driver runs without one)";

// With no display, SDL may settle on a video driver that shows nothing; a window there would run
// the game unseen. Such drivers count only when asked for by name.
bool FellBackToNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // With the driver "dummy", a variable that says "dummy" gives false, as it was asked for; an
    // unset variable or another name gives true.
    return !requested || driver != requested;
}

std::runtime_error SdlFailure(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

struct Window::Impl {
    bool headless = false;
    bool ownsVideo = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    glm::ivec2 reported{0};

    // Textures go before their renderer, and the renderer before the surface or window it draws
    // on. This also runs when Window's constructor throws halfway, hence the check before each
    // step.
    ~Impl() {
        // Another Window may have registered its own renderer since, and its textures must stay.
        if (sdl::Device() == renderer) sdl::SetDevice(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Makes the new picture and renderer before letting go of the old ones, so a failure leaves
    // the current ones in use. The caller must set the blend mode and the device again afterwards.
    void OpenHeadless(glm::ivec2 size) {
        SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (!fresh) throw SdlFailure(fmt::format("cannot make an offscreen picture of {}x{}", size.x, size.y));
        SDL_Renderer* fresher = SDL_CreateSoftwareRenderer(fresh);
        if (!fresher) {
            SDL_FreeSurface(fresh);
            throw SdlFailure("cannot start the software renderer");
        }
        if (sdl::Device() == renderer) sdl::SetDevice(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        surface = fresh;
        renderer = fresher;
    }

    void OpenWindow(const Options& options) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure(kNoDisplay);
        // Set at once, so that the destructor balances SDL_InitSubSystem even if a later step
        // throws.
        ownsVideo = true;
        if (FellBackToNoScreen()) throw std::runtime_error(kNoDisplay);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                  options.size.y, flags);
        if (!window) throw SdlFailure("cannot open the game's window");
        SDL_SetWindowMinimumSize(window, kMinimumWindow.x, kMinimumWindow.y);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer with vsync, draw in software rather than give up.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) throw SdlFailure("cannot start drawing in the game's window");
    }
};

Window::Window(const Options& options) : impl_(std::make_unique<Impl>()) {
    impl_->headless = options.headless;
    const glm::ivec2 size = glm::max(options.size, glm::ivec2(1));
    if (options.headless)
        impl_->OpenHeadless(size);
    else
        impl_->OpenWindow(options);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    sdl::SetDevice(impl_->renderer);
    SyncSize();
}

// The body runs before `impl_` is destroyed, so Renderer lets go of this window while its SDL
// renderer still exists.
Window::~Window() {
    if (Renderer::Target() == this) Renderer::Uninstall();
}

bool Window::Headless() const {
    return impl_->headless;
}

// Asks the renderer, not the window: on a high-density display a 1280x720 window may have
// 2560x1440 pixels.
glm::ivec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
    return {width, height};
}

void Window::Resize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    if (impl_->headless) {
        impl_->OpenHeadless(size);
        SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
        sdl::SetDevice(impl_->renderer);
    } else {
        // The desktop may choose another size or apply it later; the SyncSize of a later frame
        // then picks it up.
        SDL_SetWindowSize(impl_->window, size.x, size.y);
    }
    SyncSize();
}

void Window::SyncSize() {
    const glm::ivec2 size = PixelSize();
    if (size == impl_->reported) return;
    impl_->reported = size;
    Screen::SetPixelSize(glm::vec2(size));
}

void Window::Present() {
    if (impl_->headless)
        SDL_RenderFlush(impl_->renderer);  // the picture in memory is the frame: draw it now
    else
        SDL_RenderPresent(impl_->renderer);
}

}  // namespace engine
