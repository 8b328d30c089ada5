#pragma once
// What is showing, as the driver reads it: finding targets and printing the tree.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace driver {

// Whether an object is drawn now: active, under a canvas, not faded out by an alpha group, on screen.
bool Showing(const engine::Object& object);
// The showing objects whose path ends with the target ("PauseButton", "GameMenu/PauseButton").
std::vector<engine::Object*> FindShowing(std::string_view target);
// Whether a tap at the object's centre reaches it, and not something over it.
bool TapReaches(const engine::Object& object);
// Where the hand of a lesson over the menus touches, in canvas units, while it shows.
std::optional<glm::vec2> LessonHand();
// Also hidden ones: for messages that say why a target is not showing.
std::vector<engine::Object*> FindAny(std::string_view target);
// The text an object shows (its own Text, else the first Text below it), or none.
const std::string* ShownText(const engine::Object& object);
// One line per showing object: name, component kinds, text and rectangle; children indented.
std::string PrintTree(const engine::Object* from = nullptr);
// The object's rectangle on screen in canvas units: centre and size, rounded.
std::string RectText(const engine::Object& object);

}  // namespace driver
