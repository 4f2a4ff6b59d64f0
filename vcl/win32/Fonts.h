// The fonts the controls are drawn in: the installed face that stands for the
// form's font name, made once and kept for the program's life.
#pragma once

#include "vcl/toolkit/ControlPeers.h"
#include "vcl/win32/SystemHeaders.h"

#include <string>
#include <string_view>

// A face and the character set to ask for it in.
struct TFace {
    std::wstring Name;
    BYTE Charset = SHIFTJIS_CHARSET;
};

// The face the system draws name with: the name itself where it is installed,
// else the first of the Japanese interface fonts that Windows ships, else the
// system's message font.
TFace InstalledFace(std::string_view name);

// The font of that face, height and style; never freed before the program ends.
HFONT FontOf(const TPeerFont& font);
