// Small helpers for the tests that read what the recording back end was told:
// rectangles and colours as comparable, printable arrays, and the one control of
// a kind on a form (the message box's label, button or stop sign).
#pragma once

#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Form.h"

#include <array>
#include <string>

using Rect = std::array<int, 4>;     // X, Y, W, H
using Colour = std::array<int, 3>;   // red, green, blue

inline Rect Box(const TRect& rect)
{
    return {rect.X, rect.Y, rect.W, rect.H};
}

inline Colour Rgb(const TRgb& colour)
{
    return {colour.Red, colour.Green, colour.Blue};
}

// The form's one component of class Control, or null where it has none or several.
template <class Control>
Control* OnlyChild(const TForm& form)
{
    Control* found = nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<Control*>(form.Components(i))) {
            if (found != nullptr) {
                return nullptr;
            }
            found = control;
        }
    }
    return found;
}

// The text that the peer of the form's one control of class Control shows, or a
// note saying why there is none.
template <class Control>
std::string TextOfOnly(const TForm& form)
{
    const Control* control = OnlyChild<Control>(form);
    if (control == nullptr) {
        return "(no single control of the class)";
    }
    const FakePeerState* peer = Fake().PeerOf(*control);
    return peer != nullptr ? peer->Text : "(no peer)";
}
