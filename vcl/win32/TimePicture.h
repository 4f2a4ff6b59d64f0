// The user's time format as Windows gives it (a picture such as "H:mm:ss" or
// "tt h:mm:ss") in the strftime notation that TimeSeparatorOf reads; no system
// header, so that it is tested on any platform.
#pragma once

#include <string>
#include <string_view>

// h and hh become %I, H and HH %H, m and mm %M, s and ss %S, t and tt %p; a text
// in single quotes, and any other character, stays as it is ("%" becomes "%%").
std::string StrftimeOfTimePicture(std::string_view picture);
