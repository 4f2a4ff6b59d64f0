// Registering the back end's window classes, with the icon from the
// executable's resources. The common controls need no loading of ours: the
// manifest's common controls 6 redirect the system's EDIT, BUTTON and STATIC,
// and the system loads comctl32 when the first of them is made (since Vista).
// Imported, comctl32 would load and start its theming before the program's
// first line, under Wine a sixth of the time to the first paint.
#include "vcl/win32/WindowClasses.h"

#include "vcl/support/SysUtils.h"

namespace {

HICON ProgramIcon(int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

// What the classes share, loaded once: under Wine every load asks the server
// about the displays again.
struct TClassLook {
    HICON icon;
    HICON smallIcon;
    HCURSOR cursor;
};

// Every window of the program carries the application icon, message boxes included.
void Register(const wchar_t* name, WNDPROC procedure, const TClassLook& look)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = look.icon;
    windowClass.hIconSm = look.smallIcon;
    windowClass.hCursor = look.cursor;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0) {
        throw Exception("The program's windows cannot be made: the system refused their window class");
    }
}

} // namespace

void EnsureWindowClasses(WNDPROC peerProcedure, WNDPROC applicationProcedure)
{
    static bool registered = false;
    if (registered) {
        return;
    }
    const TClassLook look{ProgramIcon(SM_CXICON), ProgramIcon(SM_CXSMICON), LoadCursorW(nullptr, IDC_ARROW)};
    Register(FormClassName, peerProcedure, look);
    Register(PanelClassName, peerProcedure, look);
    Register(ApplicationClassName, applicationProcedure, look);
    registered = true;
}
