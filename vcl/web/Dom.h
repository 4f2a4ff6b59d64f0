// The page's side of the browser back end, as the program calls it: the
// functions of vcl/web/library.js, each element known by the number it was made with.
#pragma once

#include "vcl/toolkit/ControlPeers.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The kinds of element, and the events the page queues: numbered as library.js numbers them.
enum class TWebKind { None = 0, Window = 1, Panel = 2, Label = 3, Button = 4, Edit = 5, MaskEdit = 6, Image = 7 };
enum class TWebEventKind {
    Key = 1,         // A: the virtual key, B: the shift state, Text: the character it types
    Focus = 2,       // A: the cause (TMaskEditModel::FocusCause); element 0: the focus left the program
    Click = 3,
    Text = 4,        // Text: characters typed, composed or inserted
    Paste = 5,       // Text: the clipboard's text
    Mouse = 6,       // A, B: the point in the field's own pixels, C: 1 where it extends the selection
    Selection = 7,   // A: the anchor, B: the caret, byte offsets into the field's text
    Close = 8,
    Drop = 9,        // A, B: the point, Text: what was dropped
    Wake = 10        // the calls queued for the loop
};

// One event of the page: the element it happened to and its values.
struct TWebEvent {
    TWebEventKind Kind = TWebEventKind::Wake;
    int Element = 0;
    int A = 0;
    int B = 0;
    int C = 0;
    std::string Text;
};

extern "C" {
int vclweb_create(int kind, int parent, const char* name, int nameLength);
void vclweb_destroy(int id);
void vclweb_set_bounds(int id, int x, int y, int w, int h);
void vclweb_set_visible(int id, int visible);
void vclweb_set_enabled(int id, int enabled);
void vclweb_set_font(int id, const char* name, int nameLength, int px, int rgb, int style);
void vclweb_set_color(int id, int rgb);
void vclweb_set_text(int id, const char* text, int length);
void vclweb_set_label_for(int id, const char* name, int length);
void vclweb_focus(int id);
void vclweb_focus_next(int id, int backwards);
void vclweb_arrange(int id, const int* children, int count);
void vclweb_set_modal(int id, int modal);
void vclweb_activate(int id);
int vclweb_shown(int id);
void vclweb_client_origin(int id, int* xy);
void vclweb_frame_extents(int id, int* leftTopRightBottom);
void vclweb_work_area(int* xywh);
int vclweb_active_window();
void vclweb_set_bevel(int id, int bevel);
void vclweb_set_word_wrap(int id, int wordWrap);
void vclweb_set_read_only(int id, int readOnly);
void vclweb_select(int id, int anchor, int caret);
void vclweb_show_view(int id, const char* text, int length, const int* boundaries, int count, int selStart,
                      int selLength, int caret, int allSelected);
void vclweb_lay_out(int id, const int* offsets, int count, int* xs, int* topAndHeight);
int vclweb_text_area_width(int id);
int vclweb_text_width(const char* name, int nameLength, int px, int style, const char* text, int length);
void vclweb_text_extent(const char* name, int nameLength, int px, int style, const char* text, int length,
                        int wrapWidth, int* wh);
void vclweb_prepare(const char* title, int length);
// Suspends the program (Asyncify) until the page has queued an event.
void vclweb_wait();
int vclweb_next_event(int* fields);
void vclweb_event_text(char* buffer, int size);
void vclweb_wake();
int vclweb_focused_peer();
void vclweb_beep();
void vclweb_copy(const char* text, int length);
int vclweb_executable_path(char* buffer, int size);
int vclweb_time_format(char* buffer, int size);
}

inline int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}
// A text that a function of the page writes: asked for its length, then written.
std::string PageText(int (*write)(char* buffer, int size));
// Waits for the next event of the page and takes it off the queue.
TWebEvent NextPageEvent();
// The colour as the page's functions take it: 0xRRGGBB.
int RgbOf(TRgb color);
// Where a text field draws these boundaries of its text (byte offsets into it).
TTextLayout PageLayOut(int id, const std::vector<std::size_t>& byteOffsets);
