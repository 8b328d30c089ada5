/*
 * Keeps the last copied text in a function-local static and passes it to SDL when the video
 * subsystem is running.
 */
#include "Clipboard.h"

#include <SDL.h>

#include "Log.h"

namespace engine {

namespace {

std::string& Copied() {
    static std::string copied;
    return copied;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    // Stored before the check, so Text() has it even when SDL is down or refuses it.
    Copied() = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (SDL_SetClipboardText(Copied().c_str()) != 0) Log::Warning("Clipboard: {}", SDL_GetError());
}

const std::string& Clipboard::Text() {
    return Copied();
}

}  // namespace engine
