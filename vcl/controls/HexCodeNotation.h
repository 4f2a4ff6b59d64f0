// Recognises a pasted text written as two-digit hexadecimal codes in one of the
// notations that programs and dumps print, so that a paste takes only the digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The digits of text's codes, in order, where text is nothing but a sequence of
// two-digit codes in one notation: "0x48, 0x49", "\x48\x49", "%48%49",
// "&#x48;&#x49;", or bare codes set apart by separators ("48-49", "48 49",
// "48,49"). Separators (white space, ',', ';', ':', '-') may also lead and
// trail. Nothing for any other text, which a paste takes character by character.
// Only ASCII counts, so text may be UTF-8 or code page 932.
std::optional<std::string> HexCodeDigits(std::string_view text);
