// TMaskEdit's FLTK widget: draws the field's view with its selection and caret,
// and hands clicks, focus and drops to the control.
#include "vcl/controls/DispatchGuard.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

namespace {

constexpr int TextMargin = 2;   // between the sunken edge and the first character

class TMaskEditWidget : public TWidgetPeer<Fl_Widget, TMaskEditPeer> {
public:
    explicit TMaskEditWidget(TMaskEdit& maskEdit) : TWidgetPeer(maskEdit, 0, 0, 0, 0)
    {
        box(FL_DOWN_BOX);
    }

    void ShowView(const TMaskEditView& view) override
    {
        view_ = view;
        redraw();
    }
    void SetFont(const TPeerFont& font) override
    {
        textFont_ = FaceOf(font);
        textSize_ = font.PixelHeight;
        textColor_ = ColorOf(font.Color);
        redraw();
    }
    void SetText(const std::string&) override {}   // the view is the text
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override;
    // The box and the margin are the same for every font.
    int TextAreaWidth(const TPeerFont&) override { return TextAreaWidth(); }

    void draw() override;

protected:
    int HandleEvent(int event) override;

private:
    TMaskEdit* Field() const { return static_cast<TMaskEdit*>(Control()); }
    int Length() const { return static_cast<int>(view_.Boundaries.size()) - 1; }

    // Where position 0 is drawn: scrolled left when the text is wider than the field.
    int TextLeft() const { return x() + Fl::box_dx(box()) + TextMargin - scroll_; }
    int TextAreaWidth() const { return w() - Fl::box_dw(box()) - 2 * TextMargin; }
    // Where the line begins, centred in the box; with the text's font set.
    int TextTop() const { return y() + Fl::box_dy(box()) + (h() - Fl::box_dh(box()) - fl_height()) / 2; }
    // The position the next keystroke writes: the first while all is selected.
    int WritePosition() const { return view_.AllSelected ? 0 : view_.Caret; }
    // Scrolls so that the position the next keystroke writes is in view, or the
    // start of the text while all of it is selected.
    void ScrollIntoView(const std::vector<int>& offsets);
    // The x offset from TextLeft() of each boundary between positions, 0 to Length().
    std::vector<int> Offsets() const { return Widths(view_.Boundaries); }
    // The width of the text up to each byte offset; sets the text's font.
    std::vector<int> Widths(const std::vector<std::size_t>& byteOffsets) const;
    // Where the event is, in the field's own pixels, as LayOut gives them.
    TPoint EventPoint() const { return {Fl::event_x() - x(), Fl::event_y() - y()}; }
    // A push, drag or release: the left button places the caret and selects,
    // the middle one pastes X11's selection where it goes down.
    void FollowMouse(TMaskEdit& field, int event) const;

    void DrawText(int top) const;
    void DrawSelectionOrCaret(const std::vector<int>& offsets, int top) const;
    // Where an input method shows what is being composed: the position the next
    // keystroke writes, on the text's baseline.
    void ShowInputSpot(const std::vector<int>& offsets, int top) const;

    // Tab navigation arrives inside the key's event, a click inside the push;
    // anything else is the window getting the focus back from outside.
    static TMaskEditModel::FocusCause FocusCause()
    {
        if (Fl::event() == FL_KEYBOARD && Fl::event_key() == FL_Tab) {
            return TMaskEditModel::FocusCause::Keyboard;
        }
        return Fl::event() == FL_PUSH ? TMaskEditModel::FocusCause::Mouse : TMaskEditModel::FocusCause::WindowActivated;
    }

    TMaskEditView view_{{}, {0}, 0, 0, 0, false, false};
    Fl_Font textFont_ = FL_HELVETICA;
    Fl_Fontsize textSize_ = FL_NORMAL_SIZE;
    Fl_Color textColor_ = FL_FOREGROUND_COLOR;
    int scroll_ = 0;
    TPoint dropPoint_;
};

void TMaskEditWidget::ScrollIntoView(const std::vector<int>& offsets)
{
    const int target = WritePosition();
    const int targetLeft = offsets[target];
    const int targetRight = offsets[std::min(target + 1, Length())];
    if (targetRight - scroll_ > TextAreaWidth()) {
        scroll_ = targetRight - TextAreaWidth();
    }
    if (targetLeft < scroll_) {
        scroll_ = targetLeft;
    }
    scroll_ = std::clamp(scroll_, 0, std::max(0, offsets.back() - TextAreaWidth()));
}

std::vector<int> TMaskEditWidget::Widths(const std::vector<std::size_t>& byteOffsets) const
{
    std::vector<int> widths;
    fl_font(textFont_, textSize_);
    for (const std::size_t offset : byteOffsets) {
        widths.push_back(static_cast<int>(fl_width(view_.Utf8.c_str(), static_cast<int>(offset))));
    }
    return widths;
}

TTextLayout TMaskEditWidget::LayOut(const std::vector<std::size_t>& byteOffsets) const
{
    TTextLayout layout{Widths(byteOffsets), TextTop() - y(), fl_height()};
    for (int& x : layout.X) {
        x += TextLeft() - this->x();
    }
    return layout;
}

// FLTK drops the last moves of a drag that reach it together with the release,
// so a drag's selection ends where the button comes up.
void TMaskEditWidget::FollowMouse(TMaskEdit& field, int event) const
{
    if (Fl::event_button() == FL_MIDDLE_MOUSE) {
        if (event == FL_PUSH) {
            field.PasteSelectionAt(EventPoint());
        }
    } else if (event != FL_RELEASE || !Fl::event_is_click()) {
        field.MouseDown(EventPoint(), event != FL_PUSH || Fl::event_state(FL_SHIFT));
    }
}

void TMaskEditWidget::draw()
{
    draw_box();
    if (Field() == nullptr || Field()->EditMask().empty()) {   // no mask, nothing to show
        return;
    }
    const int areaY = y() + Fl::box_dy(box());
    const int areaH = h() - Fl::box_dh(box());
    fl_push_clip(x() + Fl::box_dx(box()), areaY, w() - Fl::box_dw(box()), areaH);
    const std::vector<int> offsets = Offsets();   // also sets the font
    ScrollIntoView(offsets);
    const int top = TextTop();
    fl_color(active_r() ? textColor_ : fl_inactive(textColor_));
    DrawText(top);
    if (Fl::focus() == this) {
        DrawSelectionOrCaret(offsets, top);
        ShowInputSpot(offsets, top);
    }
    fl_pop_clip();
}

void TMaskEditWidget::DrawText(int top) const
{
    const int baseline = top + fl_height() - fl_descent();
    fl_draw(view_.Utf8.c_str(), static_cast<int>(view_.Utf8.size()), TextLeft(), baseline);
}

void TMaskEditWidget::DrawSelectionOrCaret(const std::vector<int>& offsets, int top) const
{
    const int start = view_.SelStart;
    const int length = view_.SelLength;
    if (length == 0) {
        const int caretX = TextLeft() + offsets[view_.Caret];
        fl_color(textColor_);
        fl_line(caretX, top, caretX, top + fl_height() - 1);
        return;
    }
    const int selectionX = TextLeft() + offsets[start];
    const int selectionW = offsets[start + length] - offsets[start];
    fl_color(FL_SELECTION_COLOR);
    fl_rectf(selectionX, top, selectionW, fl_height());
    fl_push_clip(selectionX, top, selectionW, fl_height());
    fl_color(fl_contrast(textColor_, FL_SELECTION_COLOR));
    DrawText(top);
    fl_pop_clip();
}

void TMaskEditWidget::ShowInputSpot(const std::vector<int>& offsets, int top) const
{
    fl_set_spot(textFont_, textSize_, TextLeft() + offsets[WritePosition()], top + fl_height() - fl_descent(),
                TextAreaWidth(), fl_height(), window());
}

int TMaskEditWidget::HandleEvent(int event)
{
    TMaskEdit* field = Field();
    switch (event) {
    case FL_FOCUS:
        if (field != nullptr) {
            field->FocusGained(FocusCause());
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
            HandleEvent(FL_FOCUS);
        }
        [[fallthrough]];
    case FL_DRAG:
    case FL_RELEASE:
        if (field != nullptr) {
            FollowMouse(*field, event);
        }
        return 1;
    // A text dragged over the field may be dropped anywhere on it.
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
        return 1;
    case FL_DND_RELEASE:
        dropPoint_ = EventPoint();   // its text follows as FL_PASTE
        return 1;
    case FL_PASTE:
        // A drop: FLTK delivers it straight to the widget, past the event guard.
        if (field != nullptr) {
            Guarded([&] {
                field->DropText(dropPoint_,
                                std::string_view(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
            });
        }
        return 1;
    default:
        return Fl_Widget::handle(event);
    }
}

} // namespace

TPeerPtr<TMaskEditPeer> TFltkToolkit::CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent)
{
    return MakePeer<TMaskEditWidget>(&parent, maskEdit);
}
