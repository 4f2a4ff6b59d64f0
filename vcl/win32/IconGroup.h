// An icon file put together again from the icon group resource that windres
// makes of it, so that the class library's icon decoder reads the same bytes on
// every system; no system header, so that it is tested on any platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// group: a GRPICONDIR with its entries; image(id): the bytes of the icon
// resource of that id (empty where there is none). The result is the .ico file
// with the group's images in its order. A group too short for its own count
// gives the images that fit.
std::string IconFileOfGroup(std::string_view group, const std::function<std::string_view(int id)>& image);
