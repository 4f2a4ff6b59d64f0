// TFormAccessible: a form's place in the tree and on the screen.
#include "vcl/accessibility/FormAccessible.h"

#include "vcl/accessibility/ApplicationAccessible.h"
#include "vcl/accessibility/AccessibleTree.h"
#include "vcl/controls/Form.h"

TFormAccessible::TFormAccessible(TAccessibleTree& tree, TForm& form) : TControlAccessible(tree, form) {}

TForm& TFormAccessible::Form() const
{
    return static_cast<TForm&>(Control());
}

TAccessible* TFormAccessible::Parent() const
{
    // A form's parent is the application's object, whatever the form's own Parent is.
    return &Tree().Root();
}

TRect TFormAccessible::ScreenBounds() const
{
    // The client area, not the outer window, so that the children's Left and Top add onto it.
    const TPoint origin = Form().ClientOrigin();
    return {origin.X, origin.Y, Form().ClientWidth(), Form().ClientHeight()};
}
