// The frame that the window manager puts round the program's top-level windows,
// as it tells in _NET_FRAME_EXTENTS.
#pragma once

class Fl_Window;

struct TFrameExtents {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

// The window's own frame once the window manager has framed it; before that,
// the frame of another shown window of the program, which a window manager
// draws alike (title bar and border); none where no window has one yet.
TFrameExtents FrameExtentsOf(const Fl_Window& window);
