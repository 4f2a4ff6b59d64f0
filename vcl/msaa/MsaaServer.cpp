// WM_GETOBJECT answered from the accessibility model; from then on the model's
// events told to readers through NotifyWinEvent, and the model's objects that go
// cut from their IAccessible, which a reader may still hold.
#include "vcl/msaa/MsaaServer.h"

#include "vcl/accessibility/AccessibilityModel.h"
#include "vcl/msaa/MsaaObject.h"
#include "vcl/msaa/OleFunctions.h"
#include "vcl/msaa/WinEvents.h"
#include "vcl/win32/PeerWindow.h"

#include <objbase.h>

namespace {

struct TWindowSearch {
    const TAccessible* form;
    HWND found;
};

BOOL CALLBACK MatchFormWindow(HWND hwnd, LPARAM search)
{
    auto& wanted = *reinterpret_cast<TWindowSearch*>(search);
    const TPeerWindow* peer = TPeerWindow::Of(hwnd);
    if (peer != nullptr && peer->Control() != nullptr && peer->Control()->AccessibleObject() == wanted.form) {
        wanted.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The window of form's object: one of this thread's top-level windows.
HWND WindowOf(const TAccessible& form)
{
    TWindowSearch search{&form, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &MatchFormWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The model tells only of the objects made, which it makes as they are read: a
// reader that asked for a form hears of all its controls from then on, read or not.
void MakeObjectsBelow(TAccessible& object)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        MakeObjectsBelow(*object.Child(i));
    }
}

class TMsaaListener final : public TAccessibilityListener {
public:
    void AccessibleEvent(const TAccessibleEvent& event) override
    {
        for (const TWinEvent& told : events_.Of(event)) {
            if (HWND window = WindowOf(*told.Form)) {
                NotifyWinEvent(told.Event, window, OBJID_CLIENT, told.ChildId);
            }
        }
        if (event.Kind == TAccessibleEventKind::Destroyed) {
            TMsaaObject::Disconnect(event.Source);
        }
    }

private:
    TWinEvents events_;
};

}   // namespace

std::optional<LRESULT> AnswerGetObject(HWND window, TControl& form, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) {
        return std::nullopt;
    }
    const TOleFunctions* ole = OleFunctions();
    if (ole == nullptr) {
        return std::nullopt;
    }
    static TMsaaListener listener;
    if (!AccessibilityListening()) {
        // The first reader: COM marshals the objects to it from this thread's
        // apartment, and from now on the objects that go are told.
        if (FAILED(ole->CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            return std::nullopt;
        }
        SetAccessibilityListener(&listener);
    }
    TAccessible& own = AccessibleOf(form);
    MakeObjectsBelow(own);
    TMsaaObject* object = TMsaaObject::Of(own);
    object->ServeAsClientOf(window);
    LRESULT result = ole->LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}
