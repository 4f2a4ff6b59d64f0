// TMsaaObject's actions: what a reader does to an object on its user's behalf,
// through the model's own entry points, so that each keeps the control's rules.
#include "vcl/msaa/MsaaObject.h"

#include "vcl/accessibility/Accessible.h"
#include "vcl/msaa/OleFunctions.h"
#include "vcl/win32/WideText.h"

#include <string>

// The model queues the action to the message loop: a click runs after the
// reader's call has returned, as one from the mouse runs after its message.
HRESULT TMsaaObject::accDoDefaultAction(VARIANT child)
{
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    if (object->ActionCount() == 0) {
        return DISP_E_MEMBERNOTFOUND;
    }
    return object->DoAction(0) ? S_OK : E_FAIL;   // a disabled button clicks nothing
}

// The whole text replaced as the model's editing replaces it: each character
// that the control refuses from the keyboard beeps, and the call fails.
HRESULT TMsaaObject::put_accValue(VARIANT child, BSTR value)
{
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    if (!object->HasText()) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const UINT length = value != nullptr ? OleFunctions()->SysStringLen(value) : 0;
    if (object->SetTextContents(Utf8Text(std::wstring_view(value, length)))) {
        return S_OK;
    }
    // A field that takes no edits at all has no value to set.
    return (object->States() & asReadOnly) != 0 ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
}

// Only the focus: no object of the model has children to select.
HRESULT TMsaaObject::accSelect(long flags, VARIANT child)
{
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    constexpr long adding = SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;
    if (flags == SELFLAG_NONE || (flags & ~SELFLAG_VALID) != 0 || (flags & adding) == adding) {
        return E_INVALIDARG;
    }
    if (flags != SELFLAG_TAKEFOCUS) {
        return DISP_E_MEMBERNOTFOUND;
    }
    return object->GrabFocus() ? S_OK : DISP_E_MEMBERNOTFOUND;
}
