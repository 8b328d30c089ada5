#pragma once
// The game's window, or an offscreen picture of a given size when there is no display.

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include <vector>

namespace engine {

// Opens the drawing surface. A window is resizable and may be fullscreen; a headless one draws
// with the software renderer into memory (the driver and tests use it). Either way the window
// size reaches Screen, so any shape from 4:3 to 21:9 shows the whole design.
class Window {
public:
    struct Options {
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        bool headless = false;
        std::string title = "Grillmont";
    };

    // Throws a message saying what is missing (such as a display) when it cannot open.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Headless() const;
    glm::ivec2 PixelSize() const;
    // Headless: a new picture of this size. Windowed: asks the desktop for this size.
    void Resize(glm::ivec2 size);
    // Reads the current size and passes it on to Screen when it changed; called every frame.
    void SyncSize();
    void Present();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
