// e2e-probe-hook.dll: hooked into the program under test by input-probe.exe, it
// watches the messages the program takes from its queue (WH_GETMESSAGE). The
// harness's probe key, F24, which the program has no use for, is taken out of
// the program's sight, and its release, taken after every input sent before it,
// signals the helper: the program has handled all of that input by then.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK GetMessageProbe(int code, WPARAM removal, LPARAM parameter)
{
    auto* message = reinterpret_cast<MSG*>(parameter);
    if (code == HC_ACTION && removal == PM_REMOVE && message->wParam == VK_F24 &&
        (message->message == WM_KEYDOWN || message->message == WM_KEYUP)) {
        if (message->message == WM_KEYUP) {
            HANDLE taken = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"hex2ascii-e2e-probe");
            if (taken != nullptr) {
                SetEvent(taken);
                CloseHandle(taken);
            }
        }
        message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removal, parameter);
}
