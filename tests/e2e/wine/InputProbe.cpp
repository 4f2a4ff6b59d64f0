// input-probe.exe: a Windows helper of the end-to-end tests, run under Wine in
// the tests' prefix, that tells when a program has handled the input sent to it,
// and reads the system's message box, which X shows only as pixels.
// It answers each line of its standard input on a line of its own:
//   hook NAME   hooks e2e-probe-hook.dll (beside it) into the thread of the windows
//               of every process named NAME not hooked yet: "ready", or "none"
//   wait XID    posts the probe to the thread of the X window XID (decimal), which
//               must be hooked, and waits until the hook sees that thread take the
//               timer the probe starts, after all input queued before it: "done",
//               "busy" at the limit, or "none" if no window of Wine's is XID
//   box-text XID  the message text of the system's message box shown in the X
//               window XID (decimal): "text " and its UTF-8 in hex, or "none"
// Waiting for input idleness (WaitForInputIdle) does not do: Wine counts a look
// at an empty queue in the middle of a burst of input as idle, and a wait for
// another program's answer too. The probe's timer waits for an empty queue as
// well, but starts only once the harness knows that all its input is queued,
// and counts only when the program takes the timer's message, never while the
// program waits for another.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWaitMilliseconds = 10000;
// The message text's control in a message box, on Windows as under Wine.
constexpr int kMessageBoxTextId = 0xFFFF;

std::wstring Wide(const std::string& utf8)
{
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::set<DWORD> ProcessesNamed(const std::wstring& name)
{
    std::set<DWORD> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return found;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) {
            found.insert(entry.th32ProcessID);
        }
    }
    CloseHandle(snapshot);
    return found;
}

struct WindowThreads {
    const std::set<DWORD>* processes;
    std::set<DWORD> threads;
};

BOOL CALLBACK CollectThread(HWND window, LPARAM parameter)
{
    auto* collected = reinterpret_cast<WindowThreads*>(parameter);
    DWORD process = 0;
    DWORD thread = GetWindowThreadProcessId(window, &process);
    if (collected->processes->count(process) != 0) {
        collected->threads.insert(thread);
    }
    return TRUE;
}

std::string Hex(const std::wstring& wide)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                     nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
    std::string hex;
    for (unsigned char byte : utf8) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 0xF];
    }
    return hex;
}

struct XWindowSearch {
    ULONG_PTR xWindow;
    HWND found;
};

// Wine's X11 driver keeps a window's X window in this property.
BOOL CALLBACK FindXWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<XWindowSearch*>(parameter);
    if (reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window")) == search->xWindow) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WindowOfXWindow(const std::string& xWindow)
{
    XWindowSearch search{std::strtoul(xWindow.c_str(), nullptr, 10), nullptr};
    EnumWindows(FindXWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string MessageBoxText(const std::string& xWindow)
{
    HWND box = WindowOfXWindow(xWindow);
    HWND text = box != nullptr ? GetDlgItem(box, kMessageBoxTextId) : nullptr;
    if (text == nullptr) {
        return "none";
    }
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(text, wide.data(), static_cast<int>(wide.size()))));
    return "text " + Hex(wide);
}

class Prober {
public:
    Prober()
    {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring dll(path, length);
        dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"e2e-probe-hook.dll";
        module_ = LoadLibraryW(dll.c_str());
        // GetProcAddress's generic type, cast through void (*)() as the cross compiler requires.
        FARPROC found = module_ != nullptr ? GetProcAddress(module_, "GetMessageProbe") : nullptr;
        hook_ = reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(found));
        taken_ = CreateEventW(nullptr, FALSE, FALSE, L"hex2ascii-e2e-probe");
        probeMessage_ = RegisterWindowMessageW(L"hex2ascii-e2e-probe");
    }

    const char* Hook(const std::wstring& name)
    {
        if (hook_ == nullptr || taken_ == nullptr) {
            return "no-hook";
        }
        std::set<DWORD> processes = ProcessesNamed(name);
        WindowThreads collected{&processes, {}};
        EnumWindows(CollectThread, reinterpret_cast<LPARAM>(&collected));
        if (collected.threads.empty()) {
            return "none";
        }
        for (DWORD thread : collected.threads) {
            if (hooked_.count(thread) == 0 && SetWindowsHookExW(WH_GETMESSAGE, hook_, module_, thread) != nullptr) {
                hooked_.insert(thread);
            }
        }
        return "ready";
    }

    const char* Wait(const std::string& xWindow)
    {
        HWND window = WindowOfXWindow(xWindow);
        DWORD thread = window != nullptr ? GetWindowThreadProcessId(window, nullptr) : 0;
        if (thread == 0 || PostThreadMessageW(thread, probeMessage_, 0, 0) == 0) {
            return "none";
        }
        return WaitForSingleObject(taken_, kWaitMilliseconds) == WAIT_OBJECT_0 ? "done" : "busy";
    }

private:
    HMODULE module_ = nullptr;
    HOOKPROC hook_ = nullptr;
    HANDLE taken_ = nullptr;
    UINT probeMessage_ = 0;
    std::set<DWORD> hooked_;
};

}  // namespace

int main()
{
    Prober prober;
    char line[1024];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        std::string request = line;
        while (!request.empty() && (request.back() == '\n' || request.back() == '\r')) {
            request.pop_back();
        }
        std::string answer = "unknown";
        if (request.rfind("hook ", 0) == 0) {
            answer = prober.Hook(Wide(request.substr(5)));
        } else if (request.rfind("wait ", 0) == 0) {
            answer = prober.Wait(request.substr(5));
        } else if (request.rfind("box-text ", 0) == 0) {
            answer = MessageBoxText(request.substr(9));
        }
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }
    return 0;
}
