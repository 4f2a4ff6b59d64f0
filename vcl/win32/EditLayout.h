// Where the system's edit control draws its one line of text, for the peers
// of both text fields over it.
#pragma once

#include "vcl/toolkit/ControlPeers.h"
#include "vcl/win32/SystemHeaders.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A point of the edit control's client area in the window's own pixels, as the
// layout gives them: its edge included.
TPoint EditWindowPoint(HWND edit, POINT client);
// The peers' layout of the byte offsets into utf8, the text shown, in the
// window's own pixels: its edge included, as the control's bounds count.
TTextLayout EditLayout(HWND edit, const TPeerFont& font, const std::string& utf8,
                       const std::vector<std::size_t>& byteOffsets);
