#pragma once
// The named sorting layers that order canvases (and the lines and trails drawn apart) on screen.

#include <array>
#include <string_view>

namespace engine {

// The layers in drawing order: whatever is on a later layer draws over everything on an earlier
// one, whatever their sorting orders; within a layer the sorting order decides, then scene order.
//   Default     the kitchens, the menus and the mini-game
//   Foreground  effects over the play, such as a thrown cube's trail
//   MenuLayer   what must stay above the play and its effects: an open list, the slingshot's aim
//   Overlay     the fade between scenes and the services' own windows, over the whole game
class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";
    static constexpr std::string_view kForeground = "Foreground";
    static constexpr std::string_view kMenuLayer = "MenuLayer";
    static constexpr std::string_view kOverlay = "Overlay";
    static constexpr std::array<std::string_view, 4> kNames = {kDefault, kForeground, kMenuLayer, kOverlay};

    static bool Known(std::string_view name);
    // The layer's place in drawing order; an unknown name draws as the default layer.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
