// WM_GETOBJECT answered from the accessibility model; the model's objects that go
// are cut from their IAccessible, which a reader may still hold.
#include "vcl/msaa/MsaaServer.h"

#include "vcl/accessibility/AccessibilityModel.h"
#include "vcl/msaa/MsaaObject.h"
#include "vcl/msaa/OleFunctions.h"

#include <objbase.h>

namespace {

class TMsaaListener final : public TAccessibilityListener {
public:
    void AccessibleEvent(const TAccessibleEvent& event) override
    {
        if (event.Kind == TAccessibleEventKind::Destroyed) {
            TMsaaObject::Disconnect(event.Source);
        }
    }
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
    TMsaaObject* object = TMsaaObject::Of(AccessibleOf(form));
    object->ServeAsClientOf(window);
    LRESULT result = ole->LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}
