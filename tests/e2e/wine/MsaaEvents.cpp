// msaa-events.exe: a Windows helper of the end-to-end tests, run under Wine in the
// tests' prefix, that listens to a program's WinEvents as a screen reader on
// Windows does. Given the title of one of the program's windows and a number of
// seconds, it reads that window's client object once (a reader's first request),
// hooks the events of all processes out of context (Wine tells a hook bound to
// one process nothing) and keeps those of the window's process, writes "ready",
// and then a line for each event, in UTF-8, flushed as it is written:
//   EVENT OBJECT CLASS CHILD ROLE "NAME" value="VALUE" caret=X,Y,W,H
// EVENT and OBJECT by their names in oleacc.h without their prefixes ("focus",
// "valuechange", "dialogstart"; "client", "window", "caret"; others in hex),
// CLASS the class of the event's window and CHILD the child id it names; ROLE
// (a number), NAME and VALUE what AccessibleObjectFromEvent gives for the event,
// or "- " and the failure's code where it gives nothing; and the system caret's
// place on the screen as the event is heard, or "caret=none". It ends when its
// standard input ends or the seconds have passed.
// Exit code 0; 2 with a line on standard error if no window has the title or it
// answers no object.
#include "MsaaText.h"

#include <windows.h>
#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <deque>
#include <string>

namespace {

DWORD program = 0;

struct TEvent {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};

std::string EventName(DWORD event)
{
    switch (event) {
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_VALUECHANGE: return "valuechange";
    case EVENT_OBJECT_NAMECHANGE: return "namechange";
    case EVENT_OBJECT_STATECHANGE: return "statechange";
    case EVENT_OBJECT_SHOW: return "show";
    case EVENT_OBJECT_HIDE: return "hide";
    case EVENT_OBJECT_CREATE: return "create";
    case EVENT_OBJECT_DESTROY: return "destroy";
    case EVENT_OBJECT_LOCATIONCHANGE: return "locationchange";
    case EVENT_OBJECT_REORDER: return "reorder";
    case EVENT_OBJECT_SELECTION: return "selection";
    case EVENT_SYSTEM_FOREGROUND: return "foreground";
    case EVENT_SYSTEM_DIALOGSTART: return "dialogstart";
    case EVENT_SYSTEM_DIALOGEND: return "dialogend";
    case EVENT_SYSTEM_ALERT: return "alert";
    case EVENT_SYSTEM_CAPTURESTART: return "capturestart";
    case EVENT_SYSTEM_CAPTUREEND: return "captureend";
    case EVENT_SYSTEM_MENUSTART: return "menustart";
    case EVENT_SYSTEM_MENUEND: return "menuend";
    default: break;
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(event));
    return hex;
}

std::string ObjectName(LONG object)
{
    switch (object) {
    case OBJID_CLIENT: return "client";
    case OBJID_WINDOW: return "window";
    case OBJID_CARET: return "caret";
    case OBJID_TITLEBAR: return "titlebar";
    default: break;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(object));
    return number;
}

std::string Resolved(const TEvent& e)
{
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    HRESULT result = AccessibleObjectFromEvent(e.window, static_cast<DWORD>(e.object), static_cast<DWORD>(e.child),
                                               &object, &child);
    if (FAILED(result) || object == nullptr) {
        char failure[32];
        std::snprintf(failure, sizeof failure, "- 0x%lx", static_cast<unsigned long>(result));
        return failure;
    }
    VARIANT role;
    VariantInit(&role);
    BSTR name = nullptr;
    BSTR value = nullptr;
    HRESULT roleResult = object->get_accRole(child, &role);
    // Each call before its text is taken: the order of a call's arguments is open.
    HRESULT nameResult = object->get_accName(child, &name);
    HRESULT valueResult = object->get_accValue(child, &value);
    std::string nameText = Taken(nameResult, name);
    std::string valueText = Taken(valueResult, value);
    object->Release();
    const long roleNumber = SUCCEEDED(roleResult) && role.vt == VT_I4 ? role.lVal : -1;
    return std::to_string(roleNumber) + " \"" + nameText + "\" value=\"" + valueText + "\"";
}

std::string CaretPlace(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || info.hwndCaret == nullptr) {
        return " caret=none";
    }
    POINT corner{info.rcCaret.left, info.rcCaret.top};
    ClientToScreen(info.hwndCaret, &corner);
    char place[96];
    std::snprintf(place, sizeof place, " caret=%ld,%ld,%ld,%ld", corner.x, corner.y,
                  info.rcCaret.right - info.rcCaret.left, info.rcCaret.bottom - info.rcCaret.top);
    return place;
}

void Print(const TEvent& e)
{
    wchar_t className[64] = L"";
    GetClassNameW(e.window, className, 64);
    std::string line = EventName(e.event) + " " + ObjectName(e.object) + " " +
                       Utf8(className, static_cast<int>(std::wcslen(className))) + " " +
                       std::to_string(e.child) + " " + Resolved(e) + CaretPlace(e.window);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Resolving an event waits for the program, and the hook's callback may come
// again meanwhile: the events are written in the order they came, one at a time.
std::deque<TEvent> pending;
bool printing = false;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    DWORD process = 0;
    if (window == nullptr || (GetWindowThreadProcessId(window, &process), process) != program) {
        return;
    }
    pending.push_back({event, window, object, child});
    if (printing) {
        return;
    }
    printing = true;
    while (!pending.empty()) {
        const TEvent next = pending.front();
        pending.pop_front();
        Print(next);
    }
    printing = false;
}

DWORD WINAPI WaitForEndOfInput(LPVOID mainThread)
{
    char buffer[64];
    DWORD read = 0;
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    PostThreadMessageW(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(mainThread)), WM_QUIT, 0, 0);
    return 0;
}

}   // namespace

// The title as the command line has it in UTF-16: the narrow arguments pass
// through the ANSI code page, which need not hold it.
int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3) {
        std::fprintf(stderr, "usage: msaa-events TITLE SECONDS\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    const std::string title = Utf8(argv[1], static_cast<int>(std::wcslen(argv[1])));
    const UINT seconds = static_cast<UINT>(std::wcstoul(argv[2], nullptr, 10));
    LocalFree(argv);
    if (window == nullptr) {
        std::fprintf(stderr, "no window is titled %s\n", title.c_str());
        return 2;
    }
    GetWindowThreadProcessId(window, &program);
    CoInitialize(nullptr);
    IAccessible* client = nullptr;
    HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&client));
    if (FAILED(result) || client == nullptr) {
        std::fprintf(stderr, "the window answers no client object: 0x%lx\n", static_cast<unsigned long>(result));
        CoUninitialize();
        return 2;
    }
    client->Release();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Heard, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto mainThread = reinterpret_cast<LPVOID>(static_cast<UINT_PTR>(GetCurrentThreadId()));
    CloseHandle(CreateThread(nullptr, 0, &WaitForEndOfInput, mainThread, 0, nullptr));
    SetTimer(nullptr, 0, seconds * 1000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER) {
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}
