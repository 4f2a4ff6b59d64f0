// TEdit over an FLTK input field (read-only: FLTK's output field behaviour).
#include "vcl/controls/Edit.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include <utility>
#include <vector>

namespace {

class TInputField : public TWidgetPeer<Fl_Input, TEditPeer> {
public:
    explicit TInputField(TEdit& edit) : TWidgetPeer(edit, 0, 0, 0, 0)
    {
        box(FL_DOWN_BOX);
        when(FL_WHEN_CHANGED);
        callback(&TInputField::Edited);
    }

    void SetReadOnly(bool readOnly) override { readonly(readOnly ? 1 : 0); }
    void SetText(const std::string& utf8) override { value(utf8.c_str()); }
    void SetFont(const TPeerFont& font) override
    {
        textfont(FaceOf(font));
        textsize(font.PixelHeight);
        textcolor(ColorOf(font.Color));
        redraw();
    }
    // FLTK calls the mark the anchor; the position is the caret.
    void Select(std::size_t anchor, std::size_t caret) override
    {
        position(static_cast<int>(caret), static_cast<int>(anchor));
        reported_ = {position(), mark()};
    }
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override;

    void draw() override;

protected:
    // The caret and the selection move in FLTK's own handling of keys and clicks,
    // which tells nobody.
    int HandleEvent(int event) override
    {
        if (!DragFollows(event)) {
            return 1;
        }
        const int used = Fl_Input::handle(event);
        ReportSelection();
        return used;
    }

private:
    // Only a field that is not read-only changes under the user's hands.
    static void Edited(Fl_Widget* widget, void*)
    {
        auto* field = static_cast<TInputField*>(widget);
        if (auto* edit = static_cast<TEdit*>(field->Control())) {
            edit->TextEdited(field->value());
            field->ReportSelection();
        }
    }

    // FLTK's field puts back, as a drag leaves, the caret and the focus that it
    // kept when a drag entered, in statics: a leave that follows no entry (a
    // drag that passed beside the field while the pointer rested on it) would
    // move the caret and the focus to what some earlier drag left there.
    bool DragFollows(int event)
    {
        if (event == FL_DND_ENTER) {
            dragInside_ = true;
        } else if (event == FL_DND_LEAVE || event == FL_DND_RELEASE) {
            const bool entered = dragInside_;
            dragInside_ = false;
            return entered;
        }
        return true;
    }

    // FLTK marks a read-only field's caret with a small wedge under the text;
    // this one draws the thin bar of the masked field, across the line.
    void DrawCaret() const;

    void ReportSelection()
    {
        auto* edit = static_cast<TEdit*>(Control());
        const std::pair<int, int> now{position(), mark()};
        if (edit != nullptr && now != reported_) {
            reported_ = now;
            edit->SelectionMoved(static_cast<std::size_t>(mark()), static_cast<std::size_t>(position()));
        }
    }

    std::pair<int, int> reported_{0, 0};   // the caret and the mark
    bool dragInside_ = false;
};

// Fl_Input draws its single line one pixel inside its box, scrolled by
// xscroll(), and centres it vertically; our texts have no control characters,
// which it would draw as two.
TTextLayout TInputField::LayOut(const std::vector<std::size_t>& byteOffsets) const
{
    fl_font(textfont(), textsize());
    const int left = Fl::box_dx(box()) + 1 - xscroll();
    TTextLayout layout;
    for (const std::size_t offset : byteOffsets) {
        layout.X.push_back(left + static_cast<int>(fl_width(value(), static_cast<int>(offset)) + 0.5));
    }
    layout.Height = fl_height();
    layout.Top = Fl::box_dy(box()) + (h() - Fl::box_dh(box()) - layout.Height) / 2;
    return layout;
}

// FLTK draws a caret only in the field that has the focus, as it draws a
// selection: while nothing is selected, a read-only field draws its text with
// the focus hidden from FLTK for the moment, and then its own caret.
void TInputField::draw()
{
    if (!readonly() || Fl::focus() != this || position() != mark()) {
        Fl_Input::draw();
        return;
    }
    Fl::focus_ = nullptr;
    Fl_Input::draw();
    Fl::focus_ = this;
    DrawCaret();
}

void TInputField::DrawCaret() const
{
    const TTextLayout layout = LayOut({static_cast<std::size_t>(position())});
    const int caretX = x() + layout.X.front();
    fl_push_clip(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()), h() - Fl::box_dh(box()));
    fl_color(active_r() ? cursor_color() : fl_inactive(cursor_color()));
    fl_line(caretX, y() + layout.Top, caretX, y() + layout.Top + layout.Height - 1);
    fl_pop_clip();
}

} // namespace

TPeerPtr<TEditPeer> TFltkToolkit::CreateEditPeer(TEdit& edit, TControlPeer& parent)
{
    return MakePeer<TInputField>(&parent, edit);
}
