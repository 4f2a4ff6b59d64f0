// The start-up benchmark's toolkit reference: a minimal FLTK window with the
// program's four visible controls on its raised panel, in the same font and sizes.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>

namespace {

void UseFont(Fl_Widget& widget, int size)
{
    widget.labelfont(FL_FREE_FONT);
    widget.labelsize(size);
}

void UseTextFont(Fl_Input& input, int size)
{
    input.textfont(FL_FREE_FONT);
    input.textsize(size);
}

} // namespace

int main()
{
    Fl::set_font(FL_FREE_FONT, " IPAPGothic");
    Fl_Window window(318, 273, 301, 133, "変換！");
    Fl_Box panel(FL_UP_BOX, 0, 0, 301, 133, nullptr);
    Fl_Box label(13, 8, 260, 16, "16進数をASCII文字コードに変換します");
    label.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    UseFont(label, 16);
    Fl_Input input(4, 28, 289, 25);
    UseTextFont(input, 17);
    input.value("__:__:__:__:__:__:__:__:__:__:__:__:__");
    Fl_Button button(60, 60, 177, 25, "↓　　変　換　　↓");
    UseFont(button, 12);
    Fl_Output output(12, 92, 277, 28);
    UseTextFont(output, 20);
    output.textcolor(FL_RED);
    window.end();
    window.show();
    return Fl::run();
}
