#pragma once
// The SDL side of drawing, shared by the sources of the render folder only; nothing outside includes it.

#include <SDL.h>

#include "DrawList.h"

namespace engine::sdl {

// The renderer textures are made on; null until a window opens.
SDL_Renderer* Device();
void SetDevice(SDL_Renderer* renderer);
// The SDL texture behind an id, uploaded on first use; null for plain colour or an unknown id.
SDL_Texture* Native(TextureId id);

}  // namespace engine::sdl
