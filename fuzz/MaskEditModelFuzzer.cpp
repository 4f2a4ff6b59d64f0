// Fuzz target of the masked edit field: drives the model with any sequence of
// keys, pastes (the field's own, of any bytes as UTF-8), selections, moves, focus
// changes and texts decoded from the input and checks after each step that the
// field's text keeps the mask's shape.
#include "vcl/controls/MaskEditModel.h"
#include "vcl/controls/MaskEditPaste.h"

#include "vcl/support/SysUtils.h"
#include "winapi/Windows.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Thirteen two-character cells joined by twelve colons make the 38 positions that VerifyCellsField
// expects, with a literal at every position p where p % 3 == 2.
constexpr std::string_view CellsMask = "aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa;1;_";

// The message names the broken invariant on stderr, so a crash report says which check failed
// before the abort stops the run.
void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

class InputBytes {
public:
    // The view borrows the fuzzer's buffer, so an InputBytes is only good during the one call of
    // LLVMFuzzerTestOneInput.
    InputBytes(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return bytes_.empty(); }

    // The next byte, or 0 once the input is used up.
    std::uint8_t Byte()
    {
        const std::string_view taken = Take(1);
        // Returning 0 at the end means a decoder still gets a value: an op byte of 0 is case 0,
        // and a length byte of 0 takes nothing.
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
    }

    // A position from -128 to 127: the field's 38 positions and well beyond either end.
    int Position() { return static_cast<std::int8_t>(Byte()); }

    // Gives at most count bytes and fewer near the end; substr from position 0 never throws, so a
    // short input just yields a short piece.
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }

private:
    // Shrinks from the front as bytes are taken; Empty on it ends the driving loop.
    std::string_view bytes_;
};

// What holds for any mask: the shape of the text, the literals, the cell bytes.
class Invariants {
public:
    // Records the text as it is right after construction, before any step, as the reference for
    // length and literals.
    explicit Invariants(const TMaskEditModel& model) : initial_(model.Text()) {}

    void Verify(const TMaskEditModel& model) const
    {
        const std::string& text = model.Text();
        Check(text.size() == initial_.size() && model.Length() == static_cast<int>(text.size()), "text length");
        const std::string shown = model.DisplayText();
        Check(shown.size() == text.size(), "display length");
        for (int p = 0; p < model.Length(); ++p) {
            if (model.IsLiteral(p)) {
                // A literal keeps the byte it had at the start and is shown as itself.
                Check(text[p] == initial_[p] && shown[p] == text[p], "literal in place");
            } else {
                // IsCharAlphaNumericA is the Windows API's letter-or-digit test from
                // winapi/Windows.h.
                Check(text[p] == ' ' || IsCharAlphaNumericA(text[p]), "cell holds a space or a letter or digit");
                // An empty cell is stored as a space and shown as the model's BlankMark.
                Check(shown[p] == (text[p] == ' ' ? model.BlankMark() : text[p]), "display of a cell");
            }
        }
        Check(model.SelStart() >= 0 && model.SelLength() >= 0 && model.SelStart() + model.SelLength() <= model.Length(),
              "selection within the text");
        Check(model.CaretPosition() >= 0 && model.CaretPosition() <= model.Length(), "caret within the text");
    }

private:
    std::string initial_;
};

void VerifyCellsField(const TMaskEditModel& model)
{
    Check(model.Length() == 38, "38 positions");
    for (int p = 0; p < model.Length(); ++p) {
        Check(model.IsLiteral(p) == (p % 3 == 2), "separators at every third position");
        // The text never holds '_', on any position, literals included.
        Check(model.Text()[p] != '_', "no blank mark in the text");
    }
}

// TypeChar reports a refusal with false; text, selection and caret are taken first so a refusal
// can be shown to change none of them.
void TypeAndVerifyRefusal(TMaskEditModel& model, std::string_view character)
{
    const std::string textBefore = model.Text();
    const int startBefore = model.SelStart();
    const int lengthBefore = model.SelLength();
    const int caretBefore = model.CaretPosition();
    if (!model.TypeChar(character)) {
        Check(model.Text() == textBefore && model.SelStart() == startBefore && model.SelLength() == lengthBefore
                  && model.CaretPosition() == caretBefore,
              "a refused character changes nothing");
    }
}

void CutAndVerify(TMaskEditModel& model)
{
    // Read before Cut, which changes the selection it removes.
    const std::string selected = model.SelText();
    Check(model.Cut() == selected, "cut returns the selection");
}

void RunStep(TMaskEditModel& model, InputBytes& input)
{
    const std::uint8_t op = input.Byte();
    // The low four bits choose the action and bit 0x10 sets extend; for example op 0x15 gives case
    // 5 with extend true, a MoveTo that extends the selection.
    const bool extend = (op & 0x10) != 0;
    switch (op % 16) {
    case 0: TypeAndVerifyRefusal(model, input.Take(1)); break;
    // Take(2) gives fewer bytes when the input ends inside it.
    case 1: TypeAndVerifyRefusal(model, input.Take(2)); break;
    case 2: TypeAndVerifyRefusal(model, ""); break;
    // The length byte allows 0 to 63 bytes of the input to be pasted.
    case 3: PasteIntoModel(model, input.Take(input.Byte() % 64)); break;
    case 4: {
        // Reading start into its own variable fixes which byte is the start; the two arguments of
        // one call have no fixed order of evaluation in C++.
        const int start = input.Position();
        model.Select(start, input.Position());
        break;
    }
    case 5: model.MoveTo(input.Position(), extend); break;
    case 6: model.MoveLeft(extend); break;
    case 7: model.MoveRight(extend); break;
    case 8: model.MoveHome(extend); break;
    case 9: model.MoveEnd(extend); break;
    case 10: model.DeleteForward(); break;
    case 11: model.DeleteBackward(); break;
    case 12: CutAndVerify(model); break;
    // The byte is reduced to 0, 1 or 2 before the cast.
    case 13: model.FocusGained(static_cast<TMaskEditModel::FocusCause>(input.Byte() % 3)); break;
    case 14: model.SetText(input.Take(input.Byte() % 64)); break;
    default: model.SelectAll(); break;
    }
}

// The field's own mask, or (odd first byte) a mask taken from the input, which
// may be refused.
std::optional<TMaskEditModel> MakeModel(InputBytes& input, bool cellsMask)
{
    if (cellsMask) {
        return TMaskEditModel(CellsMask, ':');
    }
    // A mask of up to 47 bytes, then one byte as the separator; a constructor that throws
    // Exception ends the run with no steps.
    const std::string_view mask = input.Take(input.Byte() % 48);
    const char separator = static_cast<char>(input.Byte());
    try {
        return TMaskEditModel(mask, separator);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InputBytes input(data, size);
    // An even first byte chooses the field's own mask, which takes no further bytes.
    const bool cellsMask = (input.Byte() & 1) == 0;
    std::optional<TMaskEditModel> model = MakeModel(input, cellsMask);
    if (!model) {
        return 0;
    }
    // Built before any step, so the reference text is the one the constructor gave.
    const Invariants invariants(*model);
    // Each step takes at least its op byte while bytes remain, so the loop always ends.
    while (!input.Empty()) {
        RunStep(*model, input);
        invariants.Verify(*model);
        if (cellsMask) {
            // The 38-position shape holds only for CellsMask, so it is checked only when that mask
            // was chosen.
            VerifyCellsField(*model);
        }
    }
    return 0;
}
