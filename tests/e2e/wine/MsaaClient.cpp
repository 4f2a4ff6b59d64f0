// msaa-client.exe: a Windows helper of the end-to-end tests, run under Wine in the
// tests' prefix, that reads a window's accessible objects as a screen reader on
// Windows does, through MSAA, and acts on them as a reader's user does.
//
// msaa-client.exe TITLE walks the tree from the window's client object
// (AccessibleObjectFromWindow, OBJID_CLIENT) with AccessibleChildren, depth first,
// and writes a line for each object, in UTF-8:
//   DEPTH ROLE "NAME" value="VALUE" states=0xSTATES loc=X,Y,W,H action="ACTION" hit="HIT"
//     next="NEXT" first="FIRST"
// ROLE as a number, the location on the screen, HIT what the client's hit test
// names at the location's middle, NEXT and FIRST what the object's navigation to
// the next sibling and to the first child names ("ROLE NAME", "self" or "none"). Then a line "focus ROLE "NAME""
// for the object that get_accFocus of the client names, or "focus none", and a
// line "parent ROLE" for the client's parent (ROLE -1 where it tells none), or
// "parent none".
//
// msaa-client.exe TITLE COMMAND PATH [TEXT] acts on the object that PATH names:
//   do-default PATH        accDoDefaultAction
//   put-value PATH TEXT    put_accValue
//   select PATH            accSelect with SELFLAG_TAKEFOCUS
//   navigate PATH DIRECTION   accNavigate up, down, left or right
// and writes "result 0xHRESULT" and then "value="VALUE"", the object's value
// right after the call, or for navigate "to ROLE NAME" (or "to none") for the
// object reached. PATH is either the children's numbers from the client
// down, from 1 in AccessibleChildren's order and joined by "/" ("1/3"; "" for the
// client), or "ROLE:NAME", the first object depth first with that role (a number)
// and name.
//
// Exit code 0; 2 with a line on standard error if no window has the title, it
// answers no object, or no object is at PATH.
#include "MsaaText.h"

#include <windows.h>
#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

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

// An object as a reader holds it: an IAccessible and the child id within it.
struct Target {
    IAccessible* object = nullptr;
    VARIANT child = Self();
};

// object's children as AccessibleChildren gives them; each VARIANT to be cleared.
std::vector<VARIANT> Children(IAccessible& object)
{
    long count = 0;
    object.get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count > 0 ? count : 0));
    long got = 0;
    if (count <= 0 || FAILED(AccessibleChildren(&object, 0, count, children.data(), &got))) {
        got = 0;
    }
    children.resize(static_cast<std::size_t>(got));
    return children;
}

// child of parent as a target of its own, with a reference of its own; false
// where the child is not there.
bool TargetOf(IAccessible& parent, const VARIANT& child, Target& target)
{
    if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
        return SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&target.object)));
    }
    if (child.vt == VT_I4) {
        parent.AddRef();
        target.object = &parent;
        target.child = child;
        return true;
    }
    return false;
}

void Walk(IAccessible& client, IAccessible& object, int depth)
{
    std::printf("%d %s hit=\"%s\" next=\"%s\" first=\"%s\"\n", depth, Describe(object, Self()).c_str(),
                HitAtMiddle(client, object).c_str(), Navigated(object, NAVDIR_NEXT).c_str(),
                Navigated(object, NAVDIR_FIRSTCHILD).c_str());
    std::vector<VARIANT> children = Children(object);
    for (VARIANT& child : children) {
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

bool Matches(Target& target, long role, const std::wstring& name)
{
    VARIANT roleAnswer;
    VariantInit(&roleAnswer);
    BSTR own = nullptr;
    HRESULT roleResult = target.object->get_accRole(target.child, &roleAnswer);
    HRESULT nameResult = target.object->get_accName(target.child, &own);
    bool same = Number(roleResult, roleAnswer) == role && SUCCEEDED(nameResult) &&
                name == (own != nullptr ? std::wstring(own, SysStringLen(own)) : std::wstring());
    SysFreeString(own);
    return same;
}

// The first object depth first from object with role and name.
bool FindNamed(IAccessible& object, long role, const std::wstring& name, Target& found)
{
    bool done = false;
    std::vector<VARIANT> children = Children(object);
    for (VARIANT& child : children) {
        Target target;
        if (!done && TargetOf(object, child, target)) {
            if (Matches(target, role, name)) {
                found = target;
                done = true;
            } else {
                done = target.child.lVal == CHILDID_SELF && FindNamed(*target.object, role, name, found);
                target.object->Release();
            }
        }
        VariantClear(&child);
    }
    return done;
}

// The object of the children's numbers in path, from client down.
bool FindNumbered(IAccessible& client, const std::wstring& path, Target& found)
{
    client.AddRef();
    found.object = &client;
    for (std::size_t at = 0; at < path.size();) {
        std::size_t end = path.find(L'/', at);
        end = end == std::wstring::npos ? path.size() : end;
        long number = std::wcstol(path.substr(at, end - at).c_str(), nullptr, 10);
        at = end + 1;
        std::vector<VARIANT> children = found.child.lVal == CHILDID_SELF ? Children(*found.object)
                                                                         : std::vector<VARIANT>();
        Target next;
        bool there = number >= 1 && number <= static_cast<long>(children.size()) &&
                     TargetOf(*found.object, children[static_cast<std::size_t>(number - 1)], next);
        for (VARIANT& child : children) {
            VariantClear(&child);
        }
        found.object->Release();
        found = next;
        if (!there) {
            return false;
        }
    }
    return true;
}

bool Find(IAccessible& client, const std::wstring& path, Target& found)
{
    std::size_t colon = path.find(L':');
    if (colon == std::wstring::npos) {
        return FindNumbered(client, path, found);
    }
    long role = std::wcstol(path.substr(0, colon).c_str(), nullptr, 10);
    return FindNamed(client, role, path.substr(colon + 1), found);
}

// What the command does to target; E_INVALIDARG for a command it does not know.
HRESULT Act(const std::wstring& command, Target& target, const wchar_t* text)
{
    if (command == L"do-default") {
        return target.object->accDoDefaultAction(target.child);
    }
    if (command == L"put-value" && text != nullptr) {
        BSTR value = SysAllocString(text);
        HRESULT result = target.object->put_accValue(target.child, value);
        SysFreeString(value);
        return result;
    }
    if (command == L"select") {
        return target.object->accSelect(SELFLAG_TAKEFOCUS, target.child);
    }
    return E_INVALIDARG;
}

// The navigation's direction on the screen by its name; 0, which none has, for another.
long Direction(const std::wstring& name)
{
    struct Word {
        const wchar_t* name;
        long direction;
    };
    static const Word directions[] = {
        {L"up", NAVDIR_UP}, {L"down", NAVDIR_DOWN}, {L"left", NAVDIR_LEFT}, {L"right", NAVDIR_RIGHT}};
    for (const Word& d : directions) {
        if (name == d.name) {
            return d.direction;
        }
    }
    return 0;
}

void PrintNavigation(Target& target, const std::wstring& direction)
{
    VARIANT to;
    VariantInit(&to);
    HRESULT result = target.object->accNavigate(Direction(direction), target.child, &to);
    std::printf("result 0x%08lx\nto %s\n", static_cast<unsigned long>(result), Named(result, to).c_str());
}

int RunCommand(IAccessible& client, wchar_t** argv, int argc)
{
    Target target;
    if (!Find(client, argv[3], target)) {
        std::fprintf(stderr, "no object at %s\n", Utf8(argv[3], static_cast<int>(std::wcslen(argv[3]))).c_str());
        return 2;
    }
    const wchar_t* text = argc > 4 ? argv[4] : nullptr;
    if (std::wstring(argv[2]) == L"navigate" && text != nullptr) {
        PrintNavigation(target, text);
    } else {
        HRESULT result = Act(argv[2], target, text);
        BSTR value = nullptr;
        HRESULT valueResult = target.object->get_accValue(target.child, &value);
        std::printf("result 0x%08lx\nvalue=\"%s\"\n", static_cast<unsigned long>(result),
                    Taken(valueResult, value).c_str());
    }
    target.object->Release();
    return 0;
}

}   // namespace

// The arguments as the command line has them in UTF-16: the narrow arguments pass
// through the ANSI code page, which need not hold them.
int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || (argc != 2 && argc != 4 && argc != 5)) {
        std::fprintf(stderr, "usage: msaa-client TITLE [do-default PATH | put-value PATH TEXT | select PATH | navigate PATH DIRECTION]\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window is titled %s\n", Utf8(argv[1], static_cast<int>(std::wcslen(argv[1]))).c_str());
        LocalFree(argv);
        return 2;
    }
    CoInitialize(nullptr);
    IAccessible* client = nullptr;
    HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&client));
    int code = 0;
    if (FAILED(result) || client == nullptr) {
        std::fprintf(stderr, "the window answers no client object: 0x%lx\n", static_cast<unsigned long>(result));
        code = 2;
    } else if (argc > 2) {
        code = RunCommand(*client, argv, argc);
        client->Release();
    } else {
        Walk(*client, *client, 0);
        PrintParent(*client);
        PrintFocus(*client);
        client->Release();
    }
    LocalFree(argv);
    CoUninitialize();
    return code;
}
