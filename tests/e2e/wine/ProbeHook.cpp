// e2e-probe-hook.dll: hooked into the program under test by input-probe.exe, it
// watches the messages the program takes from its queue (WH_GETMESSAGE). The
// helper's probe, a thread message of its own, starts a timer; the system hands
// out a timer's message only once the queue holds no other, so the program takes
// it only after every input queued before the probe and after every window has
// painted, and the hook then tells the helper once the program's pictures are on
// their way to the X server. Both messages are taken out of the program's sight.
#include <windows.h>

namespace {

UINT_PTR probeTimer = 0;

UINT ProbeMessage()
{
    static const UINT message = RegisterWindowMessageW(L"hex2ascii-e2e-probe");
    return message;
}

void TellHelper()
{
    HANDLE taken = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"hex2ascii-e2e-probe");
    if (taken != nullptr) {
        SetEvent(taken);
        CloseHandle(taken);
    }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK GetMessageProbe(int code, WPARAM removal, LPARAM parameter)
{
    auto* message = reinterpret_cast<MSG*>(parameter);
    if (code == HC_ACTION && removal == PM_REMOVE && message->hwnd == nullptr) {
        if (message->message == ProbeMessage()) {
            probeTimer = SetTimer(nullptr, probeTimer, 0, nullptr);
            message->message = WM_NULL;
        } else if (message->message == WM_TIMER && probeTimer != 0 && message->wParam == probeTimer) {
            KillTimer(nullptr, probeTimer);
            probeTimer = 0;
            // Wine hands what a window has painted to X only when its thread
            // waits: a wait of no time does, before the helper hears of it.
            MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
            TellHelper();
            message->message = WM_NULL;
        }
    }
    return CallNextHookEx(nullptr, code, removal, parameter);
}
