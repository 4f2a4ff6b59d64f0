// Colours and font character sets with the class library's names, and the RGB
// values that the system colours stand for on this platform.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// 0x00BBGGRR for a plain colour; a system colour has the top byte set and the
// system colour's index in the low byte.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

constexpr TColor SystemColor(int index)
{
    return clSystemColor | index;
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnText = SystemColor(18);

struct TRgb {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;
};

// The system colours as the current system shows them: button face is the
// light grey RGB(240,240,240) of today's Windows, not the classic (212,208,200).
constexpr TRgb ColorToRGB(TColor color)
{
    if ((color & clSystemColor) == clSystemColor) {
        switch (color & 0xFF) {
        case 5: return {255, 255, 255};
        case 13: return {0, 120, 215};
        case 14: return {255, 255, 255};
        case 15: return {240, 240, 240};
        default: return {0, 0, 0};
        }
    }
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

using TFontCharset = std::uint8_t;

// The system's own names and values: where its headers define them already, theirs stand.
#ifndef SHIFTJIS_CHARSET
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
#endif

template <class Value>
struct TIdentMapEntry {
    std::string_view Name;
    Value Value_;
};

template <class Value, std::size_t N>
constexpr std::optional<Value> IdentToValue(const std::array<TIdentMapEntry<Value>, N>& map,
                                            std::string_view name)
{
    for (const auto& entry : map) {
        if (entry.Name == name) {
            return entry.Value_;
        }
    }
    return std::nullopt;
}

constexpr std::array<TIdentMapEntry<TColor>, 16> ColorIdents{{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clNavy", clNavy},
    {"clGray", clGray}, {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime},
    {"clBlue", clBlue}, {"clWhite", clWhite}, {"clWindow", clWindow},
    {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace}, {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText}, {"clBtnText", clBtnText},
}};

constexpr std::array<TIdentMapEntry<TFontCharset>, 3> CharsetIdents{{
    {"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
}};
