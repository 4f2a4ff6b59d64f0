// msaa-client.exe: a Windows helper of the end-to-end tests, run under Wine in the
// tests' prefix, that reads a window's accessible objects as a screen reader on
// Windows does, through MSAA. Given a window's title, it walks the tree
// from the window's client object (AccessibleObjectFromWindow, OBJID_CLIENT) with
// AccessibleChildren, depth first, and writes a line for each object, in UTF-8:
//   DEPTH ROLE "NAME" value="VALUE" states=0xSTATES loc=X,Y,W,H action="ACTION" hit="HIT"
//     next="NEXT" first="FIRST"
// ROLE as a number, the location on the screen, HIT what the client's hit test
// names at the location's middle, NEXT and FIRST what the object's navigation to
// the next sibling and to the first child names ("ROLE NAME", "self" or "none"). Then a line "focus ROLE "NAME""
// for the object that get_accFocus of the client names, or "focus none", and a
// line "parent ROLE" for the client's parent (ROLE -1 where it tells none), or
// "parent none".
// Exit code 0; 2 with a line on standard error if no window has the title or it
// answers no object.
#include <windows.h>
#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* wide, int size)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// A text that a call gave, freed; empty where it gave none.
std::string Taken(HRESULT result, BSTR text)
{
    std::string utf8 = SUCCEEDED(result) && text != nullptr ? Utf8(text, static_cast<int>(SysStringLen(text))) : "";
    SysFreeString(text);
    return utf8;
}

VARIANT Self()
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

long Number(HRESULT result, const VARIANT& value)
{
    return SUCCEEDED(result) && value.vt == VT_I4 ? value.lVal : -1;
}

std::string Describe(IAccessible& object, const VARIANT& child)
{
    BSTR name = nullptr;
    BSTR value = nullptr;
    BSTR action = nullptr;
    VARIANT role;
    VARIANT state;
    VariantInit(&role);
    VariantInit(&state);
    long x = 0, y = 0, w = 0, h = 0;
    HRESULT roleResult = object.get_accRole(child, &role);
    HRESULT stateResult = object.get_accState(child, &state);
    // Each call before its text is taken: the order of a call's arguments is open.
    HRESULT nameResult = object.get_accName(child, &name);
    HRESULT valueResult = object.get_accValue(child, &value);
    HRESULT actionResult = object.get_accDefaultAction(child, &action);
    std::string nameText = Taken(nameResult, name);
    std::string valueText = Taken(valueResult, value);
    std::string actionText = Taken(actionResult, action);
    object.accLocation(&x, &y, &w, &h, child);
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%ld \"", Number(roleResult, role));
    std::string line = numbers + nameText + "\" value=\"" + valueText + "\"";
    std::snprintf(numbers, sizeof numbers, " states=0x%lx loc=%ld,%ld,%ld,%ld", Number(stateResult, state), x, y, w, h);
    return line + numbers + " action=\"" + actionText + "\"";
}

// The object that a call answered with, as "ROLE NAME", "self" for the one
// asked, or "none"; the answer is cleared.
std::string Named(HRESULT result, VARIANT& answer)
{
    std::string named = "none";
    IAccessible* own = nullptr;
    if (result != S_OK) {
    } else if (answer.vt == VT_I4 && answer.lVal == CHILDID_SELF) {
        named = "self";
    } else if (answer.vt == VT_DISPATCH && answer.pdispVal != nullptr &&
               SUCCEEDED(answer.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&own)))) {
        VARIANT role;
        VariantInit(&role);
        BSTR name = nullptr;
        HRESULT roleResult = own->get_accRole(Self(), &role);
        HRESULT nameResult = own->get_accName(Self(), &name);
        named = std::to_string(Number(roleResult, role)) + " " + Taken(nameResult, name);
        own->Release();
    }
    VariantClear(&answer);
    return named;
}

// What the client's hit test names at the middle of object.
std::string HitAtMiddle(IAccessible& client, IAccessible& object)
{
    long x = 0, y = 0, w = 0, h = 0;
    object.accLocation(&x, &y, &w, &h, Self());
    VARIANT hit;
    VariantInit(&hit);
    HRESULT result = client.accHitTest(x + w / 2, y + h / 2, &hit);
    return Named(result, hit);
}

// What object's navigation in direction names.
std::string Navigated(IAccessible& object, long direction)
{
    VARIANT to;
    VariantInit(&to);
    HRESULT result = object.accNavigate(direction, Self(), &to);
    return Named(result, to);
}

void Walk(IAccessible& client, IAccessible& object, int depth)
{
    std::printf("%d %s hit=\"%s\" next=\"%s\" first=\"%s\"\n", depth, Describe(object, Self()).c_str(),
                HitAtMiddle(client, object).c_str(), Navigated(object, NAVDIR_NEXT).c_str(),
                Navigated(object, NAVDIR_FIRSTCHILD).c_str());
    long count = 0;
    object.get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count > 0 ? count : 0));
    long got = 0;
    if (count > 0 && SUCCEEDED(AccessibleChildren(&object, 0, count, children.data(), &got))) {
        for (long i = 0; i < got; ++i) {
            VARIANT& child = children[static_cast<std::size_t>(i)];
            IAccessible* own = nullptr;
            if (child.vt == VT_DISPATCH && child.pdispVal != nullptr &&
                SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&own)))) {
                Walk(client, *own, depth + 1);
                own->Release();
            } else if (child.vt == VT_I4) {
                std::printf("%d %s hit=\"\" next=\"\" first=\"\"\n", depth + 1, Describe(object, child).c_str());
            }
            VariantClear(&child);
        }
    }
}

void PrintFocus(IAccessible& object)
{
    VARIANT focus;
    VariantInit(&focus);
    if (FAILED(object.get_accFocus(&focus)) || focus.vt == VT_EMPTY) {
        std::printf("focus none\n");
    } else if (focus.vt == VT_DISPATCH && focus.pdispVal != nullptr) {
        IAccessible* own = nullptr;
        if (SUCCEEDED(focus.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&own)))) {
            std::printf("focus %s\n", Describe(*own, Self()).c_str());
            own->Release();
        }
    } else if (focus.vt == VT_I4) {
        std::printf("focus %s\n", Describe(object, focus).c_str());
    }
    VariantClear(&focus);
}

// The client's parent: "parent ROLE" (-1 where it tells none), or "parent none".
void PrintParent(IAccessible& client)
{
    IDispatch* parent = nullptr;
    IAccessible* own = nullptr;
    long role = -1;
    bool given = false;
    if (client.get_accParent(&parent) == S_OK && parent != nullptr &&
        SUCCEEDED(parent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&own)))) {
        VARIANT answer;
        VariantInit(&answer);
        HRESULT result = own->get_accRole(Self(), &answer);
        role = Number(result, answer);
        given = true;
        own->Release();
    }
    if (parent != nullptr) {
        parent->Release();
    }
    if (given) {
        std::printf("parent %ld\n", role);
    } else {
        std::printf("parent none\n");
    }
}

}   // namespace

// The title as the command line has it in UTF-16: the narrow arguments pass
// through the ANSI code page, which need not hold it.
int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 2) {
        std::fprintf(stderr, "usage: msaa-client TITLE\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    const std::string title = Utf8(argv[1], static_cast<int>(std::wcslen(argv[1])));
    LocalFree(argv);
    if (window == nullptr) {
        std::fprintf(stderr, "no window is titled %s\n", title.c_str());
        return 2;
    }
    CoInitialize(nullptr);
    IAccessible* client = nullptr;
    HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&client));
    if (FAILED(result) || client == nullptr) {
        std::fprintf(stderr, "the window answers no client object: 0x%lx\n", static_cast<unsigned long>(result));
        CoUninitialize();
        return 2;
    }
    Walk(*client, *client, 0);
    PrintParent(*client);
    PrintFocus(*client);
    client->Release();
    CoUninitialize();
    return 0;
}
