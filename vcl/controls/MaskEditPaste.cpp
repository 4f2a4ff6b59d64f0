// The paste into a masked field's model: the walk over the pasted UTF-8 text,
// and which of its characters could go into a cell at all.
#include "vcl/controls/MaskEditPaste.h"

#include "vcl/controls/HexCodeNotation.h"
#include "vcl/controls/MaskEditModel.h"
#include "vcl/support/SysUtils.h"
#include "vcl/support/Utf8.h"
#include "vcl/toolkit/DisplayText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Whether a UTF-8 character may have a single-byte form in code page 932: ASCII
// and the half-width katakana U+FF61 to U+FF9F (EF BD A1 to EF BE 9F). Only those
// can go into a cell, so a paste converts nothing else.
bool MayBeSingleByteCp932(std::string_view utf8Character)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8Character[i]); };
    if (utf8Character.size() == 1) {
        return byte(0) < 0x80;   // a stray byte of a broken sequence is no character
    }
    return utf8Character.size() == 3 && byte(0) == 0xEF
           && ((byte(1) == 0xBD && byte(2) >= 0xA1) || (byte(1) == 0xBE && byte(2) <= 0x9F));
}

// What the paste makes of one character: refused outright where no cell could
// take it, so that a huge paste costs a scan, not a conversion of every character.
TMaskEditModel::PasteStep PasteCharacter(TMaskEditModel& model, std::string_view utf8Character)
{
    if (!MayBeSingleByteCp932(utf8Character)) {
        return TMaskEditModel::PasteStep::Refused;
    }
    try {
        // ASCII is the same in both.
        return model.PasteChar(utf8Character.size() == 1 ? utf8Character : FromDisplayText(utf8Character));
    } catch (const Exception&) {
        return TMaskEditModel::PasteStep::Refused;   // no code page 932 form
    }
}

} // namespace

bool PasteIntoModel(TMaskEditModel& model, std::string_view utf8)
{
    if (utf8.empty()) {
        return true;
    }
    const std::optional<std::string> digits = HexCodeDigits(utf8);
    const std::string_view text = digits ? std::string_view(*digits) : utf8;
    model.BeginPaste();
    bool everyCharPlaced = true;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = std::min(Utf8LeadLength(text[i]), text.size() - i);
        const TMaskEditModel::PasteStep step = PasteCharacter(model, text.substr(i, length));
        if (step == TMaskEditModel::PasteStep::LeftOver) {
            return false;   // the rest of the text is never looked at
        }
        everyCharPlaced = everyCharPlaced && step != TMaskEditModel::PasteStep::Refused;
        i += length;
    }
    return everyCharPlaced;
}
