#pragma once
// Draws the canvases every frame and takes pictures of what it drew.

#include <string>

#include "DrawList.h"

namespace engine {

class Window;
class Object;

// Walks the enabled canvases in drawing order, depth-first in sibling order, skipping inactive
// subtrees, multiplying alpha groups and applying masks; lines and trails on sorting layers of their
// own draw in their layer's turn instead. Graphics fill one draw list, which goes to the window in
// as few draw calls as texture and clip changes allow.
class Renderer {
public:
    // Hooks drawing into the frame's draw phase, onto this window.
    static void Install(Window& window);
    static void Uninstall();
    // The window drawn on, or null.
    static Window* Target();

    // Fills a draw list from the loaded scenes' canvases. Needs no window.
    static void Collect(DrawList& list);
    // Passes the window's size on to Screen and fits the canvases to it.
    static void FollowWindowSize();
    // Collects, draws and presents one frame.
    static void DrawFrame();
    // Off, frames are still collected, so that texts and sprites are made as on screen, but not
    // rasterised: a run without a display costs no drawing until it takes a picture.
    static void SetRasterising(bool rasterise);
    // Writes a PNG of the last frame drawn; false, with a logged message, when it cannot.
    static bool Screenshot(const std::string& path);
    static const DrawList& LastFrame();
    // Draw calls the last frame took.
    static int DrawCalls();
    // The wall time the last drawn frame spent in the device: handing it the draw list, uploading
    // textures and presenting, which is where a software renderer rasterises.
    static double DeviceSeconds();

    // A part of the tree, for tests and tools that draw one subtree.
    static void CollectObject(const Object& object, DrawList& list, float alpha = 1);
};

}  // namespace engine
