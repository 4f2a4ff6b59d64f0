// How the accessible objects reach one another: each is given the tree it
// belongs to, which makes the object of a control on first use and holds the
// application's object at the root (vcl/accessibility/AccessibilityModel.cpp).
#pragma once

class TAccessible;
class TApplicationAccessible;
class TControl;

class TAccessibleTree {
public:
    // control's object, made on first use; the control keeps it.
    virtual TAccessible& ObjectOf(TControl& control) = 0;
    // The application's object, whose children are the shown forms.
    virtual TApplicationAccessible& Root() = 0;

protected:
    ~TAccessibleTree() = default;
};
