// TMaskEdit and its widget: FLTK events become MaskEditModel calls, and the
// widget draws the model's display text with its selection and caret.
#include "vcl/MaskEdit.h"

#include "vcl/DispatchGuard.h"
#include "vcl/ClipboardText.h"
#include "vcl/DisplayText.h"
#include "vcl/PropertyValues.h"
#include "vcl/Screen.h"
#include "vcl/SysUtils.h"
#include "vcl/TimeSeparator.h"
#include "winapi/Cp932Text.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <langinfo.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr int TextMargin = 2;   // between the sunken edge and the first character

// Splits code page 932 text into its characters (one or two bytes each).
std::vector<std::string_view> Cp932Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = winapi::Cp932CharLength(text, i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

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
MaskEditModel::PasteStep PasteCharacter(MaskEditModel& model, std::string_view utf8Character)
{
    if (!MayBeSingleByteCp932(utf8Character)) {
        return MaskEditModel::PasteStep::Refused;
    }
    try {
        // ASCII is the same in both.
        return model.PasteChar(utf8Character.size() == 1 ? utf8Character : FromDisplayText(utf8Character));
    } catch (const Exception&) {
        return MaskEditModel::PasteStep::Refused;   // no code page 932 form
    }
}

} // namespace

class TMaskEditWidget : public Fl_Widget, public TControlPeer {
public:
    TMaskEditWidget() : Fl_Widget(0, 0, 0, 0)
    {
        box(FL_DOWN_BOX);
    }

    Fl_Font TextFont = FL_HELVETICA;
    Fl_Fontsize TextSize = FL_NORMAL_SIZE;
    Fl_Color TextColor = FL_FOREGROUND_COLOR;

    void draw() override;
    int handle(int event) override;

private:
    MaskEditModel* Model() const
    {
        auto* owner = static_cast<TMaskEdit*>(Control);
        return owner != nullptr && owner->model_ ? &*owner->model_ : nullptr;
    }

    // Where position 0 is drawn: scrolled left when the text is wider than the field.
    int TextLeft() const { return x() + Fl::box_dx(box()) + TextMargin - scroll_; }
    int TextAreaWidth() const { return w() - Fl::box_dw(box()) - 2 * TextMargin; }
    // Scrolls so that the position the next keystroke writes is in view, or the
    // start of the text while all of it is selected.
    void ScrollIntoView(const MaskEditModel& model, const std::vector<int>& offsets);
    // The x offset from TextLeft() of each boundary between positions, 0 to Length().
    std::vector<int> Offsets(const MaskEditModel& model) const;
    int PositionAt(const MaskEditModel& model, int eventX) const;

    // The display text in UTF-8 and the top of the line it is drawn on.
    struct TTextLine {
        std::string Utf8;
        int Top;
    };
    static std::string ShownText(const MaskEditModel& model);
    void DrawText(const TTextLine& line) const;
    void DrawSelectionOrCaret(const MaskEditModel& model, const std::vector<int>& offsets,
                              const TTextLine& line) const;

    // Tab navigation arrives inside the key's event, a click inside the push;
    // anything else is the window getting the focus back from outside.
    static MaskEditModel::FocusCause FocusCause()
    {
        if (Fl::event() == FL_KEYBOARD && Fl::event_key() == FL_Tab) {
            return MaskEditModel::FocusCause::Keyboard;
        }
        return Fl::event() == FL_PUSH ? MaskEditModel::FocusCause::Mouse : MaskEditModel::FocusCause::WindowActivated;
    }
    int HandleKey(MaskEditModel& model);
    bool HandleControlKey(MaskEditModel& model, int key);
    void Type(MaskEditModel& model, std::string_view utf8);
    void Paste(MaskEditModel& model, std::string_view utf8);
    static void Copy(const std::string& cp932);

    int scroll_ = 0;
};

void TMaskEditWidget::ScrollIntoView(const MaskEditModel& model, const std::vector<int>& offsets)
{
    const bool allSelected = model.SelLength() == model.Length();
    const int target = allSelected ? 0 : model.CaretPosition();
    const int targetLeft = offsets[target];
    const int targetRight = offsets[std::min(target + 1, model.Length())];
    if (targetRight - scroll_ > TextAreaWidth()) {
        scroll_ = targetRight - TextAreaWidth();
    }
    if (targetLeft < scroll_) {
        scroll_ = targetLeft;
    }
    scroll_ = std::clamp(scroll_, 0, std::max(0, offsets.back() - TextAreaWidth()));
}

std::vector<int> TMaskEditWidget::Offsets(const MaskEditModel& model) const
{
    const std::string display = model.DisplayText();
    std::vector<int> offsets{0};
    fl_font(TextFont, TextSize);
    for (std::size_t p = 1; p <= display.size(); ++p) {
        try {
            const std::string shown = ToDisplayText(std::string_view(display).substr(0, p));
            offsets.push_back(static_cast<int>(fl_width(shown.c_str(), static_cast<int>(shown.size()))));
        } catch (const Exception&) {
            offsets.push_back(offsets.back());   // inside a double-byte character
        }
    }
    return offsets;
}

int TMaskEditWidget::PositionAt(const MaskEditModel& model, int eventX) const
{
    const std::vector<int> offsets = Offsets(model);
    const int relative = eventX - TextLeft();
    int nearest = 0;
    for (int p = 0; p < static_cast<int>(offsets.size()); ++p) {
        if (std::abs(offsets[p] - relative) < std::abs(offsets[nearest] - relative)) {
            nearest = p;
        }
    }
    return nearest;
}

void TMaskEditWidget::draw()
{
    draw_box();
    const MaskEditModel* model = Model();
    if (model == nullptr) {
        return;
    }
    const int areaY = y() + Fl::box_dy(box());
    const int areaH = h() - Fl::box_dh(box());
    fl_push_clip(x() + Fl::box_dx(box()), areaY, w() - Fl::box_dw(box()), areaH);
    const std::vector<int> offsets = Offsets(*model);   // also sets the font
    ScrollIntoView(*model, offsets);
    const TTextLine line{ShownText(*model), areaY + (areaH - fl_height()) / 2};
    fl_color(active_r() ? TextColor : fl_inactive(TextColor));
    DrawText(line);
    if (Fl::focus() == this) {
        DrawSelectionOrCaret(*model, offsets, line);
    }
    fl_pop_clip();
}

std::string TMaskEditWidget::ShownText(const MaskEditModel& model)
{
    try {
        return ToDisplayText(model.DisplayText());
    } catch (const Exception&) {
        return {};   // drawing must not fail; the mask's texts always convert
    }
}

void TMaskEditWidget::DrawText(const TTextLine& line) const
{
    const int baseline = line.Top + fl_height() - fl_descent();
    fl_draw(line.Utf8.c_str(), static_cast<int>(line.Utf8.size()), TextLeft(), baseline);
}

void TMaskEditWidget::DrawSelectionOrCaret(const MaskEditModel& model, const std::vector<int>& offsets,
                                           const TTextLine& line) const
{
    const int start = model.SelStart();
    const int length = model.SelLength();
    if (length == 0) {
        const int caretX = TextLeft() + offsets[model.CaretPosition()];
        fl_color(TextColor);
        fl_line(caretX, line.Top, caretX, line.Top + fl_height() - 1);
        return;
    }
    const int selectionX = TextLeft() + offsets[start];
    const int selectionW = offsets[start + length] - offsets[start];
    fl_color(FL_SELECTION_COLOR);
    fl_rectf(selectionX, line.Top, selectionW, fl_height());
    fl_push_clip(selectionX, line.Top, selectionW, fl_height());
    fl_color(fl_contrast(TextColor, FL_SELECTION_COLOR));
    DrawText(line);
    fl_pop_clip();
}

int TMaskEditWidget::handle(int event)
{
    MaskEditModel* model = Model();
    switch (event) {
    case FL_FOCUS:
        if (model != nullptr) {
            model->FocusGained(FocusCause());
        }
        redraw();
        return 1;
    case FL_UNFOCUS:
        redraw();
        return 1;
    case FL_ENTER:
        window()->cursor(FL_CURSOR_INSERT);
        return 1;
    case FL_LEAVE:
        window()->cursor(FL_CURSOR_DEFAULT);
        return 1;
    case FL_PUSH:
        if (Fl::focus() != this) {
            Fl::focus(this);
            handle(FL_FOCUS);
        }
        [[fallthrough]];
    case FL_DRAG:
        if (model != nullptr) {
            const bool extend = event == FL_DRAG || Fl::event_state(FL_SHIFT);
            model->MoveTo(PositionAt(*model, Fl::event_x()), extend);
            redraw();
        }
        return 1;
    case FL_RELEASE:
        return 1;
    case FL_KEYBOARD:
        return model != nullptr ? HandleKey(*model) : 0;
    case FL_PASTE:
        // A drop: FLTK delivers it straight to the widget, past the event guard.
        if (model != nullptr) {
            Guarded([&] {
                Paste(*model, std::string_view(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
            });
        }
        return 1;
    default:
        return Fl_Widget::handle(event);
    }
}

int TMaskEditWidget::HandleKey(MaskEditModel& model)
{
    const int key = Fl::event_key();
    const bool shift = Fl::event_state(FL_SHIFT) != 0;
    switch (key) {
    case FL_Tab:
        return 0;   // the focus moves on
    case FL_Enter:
    case FL_KP_Enter:
    case FL_Escape:
    case FL_Up:
    case FL_Down:
        return 1;   // nothing happens, and nothing else (a button, the window) sees the key
    case FL_Left: model.MoveLeft(shift); break;
    case FL_Right: model.MoveRight(shift); break;
    case FL_Home: model.MoveHome(shift); break;
    case FL_End: model.MoveEnd(shift); break;
    case FL_Delete: model.DeleteForward(); break;
    case FL_BackSpace: model.DeleteBackward(); break;
    default:
        if (Fl::event_state(FL_ALT | FL_META)) {
            return 0;   // the window's and the window manager's shortcuts
        }
        if (Fl::event_state(FL_CTRL)) {
            return HandleControlKey(model, key) ? 1 : 0;
        }
        if (Fl::event_length() == 0) {
            return 0;   // a key that types nothing, such as Shift on its own
        }
        Type(model, std::string_view(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
        break;
    }
    redraw();
    return 1;
}

bool TMaskEditWidget::HandleControlKey(MaskEditModel& model, int key)
{
    switch (key) {
    case 'c': Copy(model.SelText()); return true;
    case 'x': Copy(model.Cut()); break;
    case 'v':
        RequestClipboardText(*this, [this](std::string_view utf8) {
            if (MaskEditModel* current = Model()) {
                Paste(*current, utf8);
            }
        });
        return true;
    case 'a': model.SelectAll(); break;
    default: return false;
    }
    redraw();
    return true;
}

void TMaskEditWidget::Type(MaskEditModel& model, std::string_view utf8)
{
    bool refused = false;
    try {
        const std::string cp932 = FromDisplayText(utf8);
        for (std::string_view character : Cp932Characters(cp932)) {
            refused = !model.TypeChar(character) || refused;
        }
    } catch (const Exception&) {
        refused = true;   // a character that code page 932 does not have
    }
    if (refused) {
        Beep();
    }
}

void TMaskEditWidget::Paste(MaskEditModel& model, std::string_view utf8)
{
    if (utf8.empty()) {
        return;   // nothing to paste: the selection stays
    }
    model.BeginPaste();
    const auto utf8Length = [](std::string_view text, std::size_t i) {
        return static_cast<std::size_t>(std::max(1, fl_utf8len1(text[i])));
    };
    const auto pasteOne = [&](std::string_view character) { return PasteCharacter(model, character); };
    if (!MaskEditModel::PasteCharacters(utf8, utf8Length, pasteOne)) {
        Beep();   // once, however many characters were refused
    }
    redraw();
}

void TMaskEditWidget::Copy(const std::string& cp932)
{
    if (cp932.empty()) {
        return;
    }
    const std::string utf8 = ToDisplayText(cp932);
    Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), 1);
}

namespace {

const TPropertyInfo maskEditProperties[] = {
    {"EditMask", SetWith<&TMaskEdit::SetEditMask, StringValue>},
    {"MaxLength", SetWith<&TMaskEdit::SetMaxLength, IntegerValue>},
    {"Text", SetWith<&TMaskEdit::SetText, StringValue>},
};

} // namespace

const TPropertyTable TMaskEdit::Properties{&TWinControl::Properties, maskEditProperties};

TMaskEdit::TMaskEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
}

void TMaskEdit::SetEditMask(std::string editMask)
{
    std::optional<MaskEditModel> model;
    if (!editMask.empty()) {
        model.emplace(editMask, LocaleTimeSeparator());
        model->SetText(Text());
    }
    editMask_ = std::move(editMask);
    model_ = std::move(model);
    if (HandleAllocated()) {
        static_cast<TMaskEditWidget*>(Peer())->redraw();
    }
}

void TMaskEdit::SetMaxLength(int maxLength)
{
    if (maxLength < 0) {
        throw Exception("MaxLength cannot be negative");
    }
    maxLength_ = maxLength;
}

std::string TMaskEdit::Text() const
{
    if (!model_) {
        return text_;
    }
    if (model_->SavesLiterals()) {
        return model_->Text();
    }
    std::string saved;
    for (int p = 0; p < model_->Length(); ++p) {
        if (!model_->IsLiteral(p)) {
            saved += model_->Text()[static_cast<std::size_t>(p)];
        }
    }
    return saved;
}

void TMaskEdit::SetText(std::string text)
{
    if (model_) {
        model_->SetText(text);
    }
    text_ = std::move(text);
    if (HandleAllocated()) {
        static_cast<TMaskEditWidget*>(Peer())->redraw();
    }
}

std::unique_ptr<TControlPeer> TMaskEdit::CreatePeer()
{
    return std::make_unique<TMaskEditWidget>();
}

void TMaskEdit::UpdatePeerFont()
{
    auto* widget = static_cast<TMaskEditWidget*>(Peer());
    widget->TextFont = PeerFontFace();
    widget->TextSize = PeerFontSize();
    widget->TextColor = PeerColor(Font().Color());
    widget->redraw();
}

char LocaleTimeSeparator()
{
    return TimeSeparatorOf(nl_langinfo(T_FMT));
}
