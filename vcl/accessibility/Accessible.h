// The accessibility model: what the class library tells assistive technology
// (a screen reader) about each control, as plain data with no toolkit: roles,
// names, states, relations, texts, actions and the events that announce changes.
#pragma once

// A back end hands this to its platform's accessibility service (vcl/atk/ on
// X11), which reads nothing else of the class library but the meeting point of
// a loaded module (AccessibilityBridge.h). Every text here is UTF-8 and every
// offset counts characters. The objects exist only once something asks for them
// (vcl/accessibility/AccessibilityModel.h), and a control's changes reach its
// object only then (vcl/accessibility/AccessibilityHub.h), so that the program
// pays nothing while no screen reader listens.

#include "vcl/toolkit/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TAccessibleRole { Application, Frame, Dialog, Alert, Panel, Label, Entry, PushButton, Icon, Memo };

// A set of states, as bits.
using TAccessibleStates = std::uint32_t;
enum TAccessibleState : TAccessibleStates {
    asEnabled = 1u << 0,      // the control takes input (ATK's enabled and sensitive)
    asVisible = 1u << 1,      // the control itself is not hidden
    asShowing = 1u << 2,      // and neither is any parent: it is on the screen
    asFocusable = 1u << 3,
    asFocused = 1u << 4,
    asActive = 1u << 5,       // a window the user works in now
    asModal = 1u << 6,
    asEditable = 1u << 7,     // the text may be changed
    asReadOnly = 1u << 8,
    asSingleLine = 1u << 9,
    asMultiLine = 1u << 10,
    asSelectableText = 1u << 11,
    asDefault = 1u << 12,     // the button that Enter clicks
};

enum class TAccessibleRelation { LabelFor, LabelledBy };

enum class TAccessibleEventKind {
    StateChanged,      // State is the state that changed, Value whether it is set now
    NameChanged,
    ChildAdded,        // Child at Offset
    ChildRemoved,      // Child, which was at Offset
    TextInserted,      // Text at Offset
    TextRemoved,       // Text, which was at Offset
    CaretMoved,        // to Offset
    SelectionChanged,
    WindowActivated,
    WindowDeactivated,
    Destroyed,         // the object goes away after this event
};

class TAccessible;

struct TAccessibleEvent {
    TAccessibleEvent(TAccessibleEventKind kind, TAccessible* source) : Kind(kind), Source(source) {}

    TAccessibleEventKind Kind;
    TAccessible* Source;
    TAccessibleState State{};
    bool Value = false;
    int Offset = 0;
    std::string Text;
    TAccessible* Child = nullptr;
};

// The selection of a text, from Start to End (exclusive); empty when Start == End.
struct TTextRange {
    int Start = 0;
    int End = 0;
};

class TAccessible {
public:
    TAccessible() = default;
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;
    virtual ~TAccessible() = default;

    virtual TAccessibleRole Role() const = 0;
    virtual std::string Name() const = 0;
    virtual TAccessibleStates States() const = 0;
    virtual TAccessible* Parent() const = 0;
    virtual int ChildCount() const = 0;
    virtual TAccessible* Child(int index) const = 0;
    // The place among the parent's children, or -1 without a parent. Inline, as
    // are all but the hub's functions below, so that a separately loaded module
    // that sees only this header needs nothing of the program's symbols.
    int IndexInParent() const
    {
        const TAccessible* parent = Parent();
        for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
            if (parent->Child(i) == this) {
                return i;
            }
        }
        return -1;
    }
    virtual std::vector<TAccessible*> Related(TAccessibleRelation) const { return {}; }
    // On the screen: the client area's origin for a window.
    virtual TRect ScreenBounds() const = 0;
    // Asks for the keyboard focus; false where the object takes none.
    virtual bool GrabFocus() { return false; }

    // Actions: what a user may have done to the object, by index.
    virtual int ActionCount() const { return 0; }
    virtual std::string ActionName(int) const { return {}; }
    // Starts the action; it runs from the message loop, not within this call.
    virtual bool DoAction(int) { return false; }

    // A text that the object shows and may let be edited. Editing goes through
    // the control's own rules: what the control would refuse from the keyboard
    // it refuses here, with the beep, and the calls return false.
    virtual bool HasText() const { return false; }
    virtual std::string Text() const { return {}; }
    virtual int CaretOffset() const { return 0; }
    virtual bool SetCaretOffset(int) { return false; }
    virtual TTextRange Selection() const { return {}; }
    virtual bool SetSelection(TTextRange) { return false; }
    virtual bool SetTextContents(const std::string&) { return false; }
    virtual bool InsertText(int, const std::string&) { return false; }
    virtual bool DeleteText(TTextRange) { return false; }
    virtual bool CopyText(TTextRange) { return false; }
    virtual bool CutText(TTextRange) { return false; }
    virtual bool PasteText(int) { return false; }
    // Where the characters of range are drawn, on the screen: from the first
    // one's left to the last one's right, the line's height. All 0 for an empty
    // range or one that leaves the text.
    virtual TRect TextBounds(TTextRange) const { return {}; }
    // The character drawn at point on the screen, or -1 where there is none.
    virtual int OffsetAtPoint(TPoint) const { return -1; }
};

// Whoever passes the events on to the platform; one at a time, or none.
class TAccessibilityListener {
public:
    virtual void AccessibleEvent(const TAccessibleEvent& event) = 0;

protected:
    ~TAccessibilityListener() = default;
};

void SetAccessibilityListener(TAccessibilityListener* listener);
bool AccessibilityListening();
// Hands event to the listener, if there is one.
void NotifyAccessible(const TAccessibleEvent& event);
// The common events, made and sent.
void NotifyStateChange(TAccessible& source, TAccessibleState state, bool value);
void NotifyAccessible(TAccessibleEventKind kind, TAccessible& source);
