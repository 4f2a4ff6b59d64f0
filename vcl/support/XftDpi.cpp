// Reads Xft.dpi out of the X resource manager string, line by line.
#include "vcl/support/XftDpi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <locale>
#include <sstream>
#include <string>

int XftDpiOf(std::string_view resources)
{
    constexpr std::string_view key = "Xft.dpi:";
    for (std::size_t start = 0; start < resources.size();) {
        const std::size_t end = std::min(resources.find('\n', start), resources.size());
        std::string_view line = resources.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(key)) {
            continue;
        }
        line.remove_prefix(key.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
        // A number as the C locale writes it, whatever the user's; a sign of its
        // own is no number of X's.
        if (line.empty() || line.front() == '+') {
            return 0;
        }
        std::istringstream number{std::string(line)};
        number.imbue(std::locale::classic());
        double dpi = 0;
        const bool read = static_cast<bool>(number >> dpi);
        return read && dpi >= 1 && dpi <= 10000 ? static_cast<int>(std::lround(dpi)) : 0;
    }
    return 0;
}
