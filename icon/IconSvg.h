// The game's icon as a scalable SVG document.
#pragma once

#include <string>

namespace icon {

// A complete SVG document of the icon, in the drawing's own units.
std::string gameIconSvg();

}  // namespace icon
