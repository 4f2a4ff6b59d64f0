// Positions and sizes in screen pixels, as the class library and its toolkits exchange them.
#pragma once

struct TRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TSize {
    int W = 0;
    int H = 0;
};
