// TMsaaObject: one object of the accessibility model as MSAA's IAccessible: read,
// and acted on as its user would. It lives as long as a reader holds it; once its
// model object is gone, every call answers that the object is no longer connected.
#pragma once

#include "vcl/win32/SystemHeaders.h"

#include <oleacc.h>

class TAccessible;

class TMsaaObject final : public IAccessible {
public:
    // object's IAccessible, with a reference for the caller.
    static TMsaaObject* Of(TAccessible& object);
    // The client object of window: its parent is the system's object of the
    // window itself, frame and all, as for any window.
    void ServeAsClientOf(HWND window) { window_ = window; }
    // object is going: its IAccessible, if it has one, answers nothing more.
    static void Disconnect(TAccessible* object);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    explicit TMsaaObject(TAccessible& object) : object_(&object) {}
    ~TMsaaObject() = default;

    // The model object that child names: this one for CHILDID_SELF, a child by
    // its number from 1, or one below by the id its events named it with
    // (vcl/msaa/ChildIds.h); null where there is none or the object is gone.
    TAccessible* Resolve(const VARIANT& child) const;
    // Why Resolve found nothing: the object has gone, or child names none.
    HRESULT Unresolved() const { return object_ == nullptr ? CO_E_OBJNOTCONNECTED : E_INVALIDARG; }
    template <class Read>
    HRESULT Text(const VARIANT& child, BSTR* result, Read read) const;

    LONG references_ = 1;
    TAccessible* object_;
    HWND window_ = nullptr;
};
