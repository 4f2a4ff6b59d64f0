// The title that the application object takes when the program sets none:
// the executable's file name, shortened and lower-cased by the class library's rule.
#pragma once

#include <string>
#include <string_view>

// The file name after the last "/" (on Windows also "\" or a drive's ":"), cut at
// its first ".", lower-cased after its first character, which keeps its case:
// "/opt/SAMPLE.EXE" gives "Sample".
// Takes and returns UTF-8 (the title is what the window manager shows); bytes that
// are not UTF-8 are kept as they are. Never throws for any input.
std::string DefaultApplicationTitle(std::string_view executablePath);
