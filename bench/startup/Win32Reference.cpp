// The Wine start-up benchmark's reference: a bare Win32 window with the program's
// four visible controls where the form puts them, in the form's fonts, on a raised edge.
// Built with REFERENCE_APPLICATION_WINDOW, the window is owned by a hidden
// application window that stands for the program on the taskbar, as the class
// library's forms are, and that shows once the window has.
#define UNICODE   // the system's names for the ...W functions, IDC_ARROW among them
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

constexpr int ClientWidth = 301;
constexpr int ClientHeight = 133;
constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HWND input = nullptr;
HWND output = nullptr;

struct Bounds {
    int Left, Top, Width, Height;
};

// The form's face by name, as the program asks for it; the prefix maps it to IPAPGothic.
HFONT FormFont(int pixelHeight)
{
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ Ｐゴシック");
}

HWND AddControl(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle,
                Bounds bounds, int fontHeight)
{
    HWND control = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, bounds.Left,
                                   bounds.Top, bounds.Width, bounds.Height, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(fontHeight)), FALSE);
    return control;
}

// Label2, MaskEdit1, Button1 and Edit1 of Unit1.dfm, at their places on Panel1.
void AddControls(HWND window)
{
    AddControl(window, L"STATIC", L"16進数をASCII文字コードに変換します", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
               {13, 8, 260, 16}, 16);
    input = AddControl(window, L"EDIT", L"  :  :  :  :  :  :  :  :  :  :  :  :  ", ES_AUTOHSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE, {4, 28, 289, 25}, 17);
    AddControl(window, L"BUTTON", L"↓　　変　換　　↓", BS_PUSHBUTTON | WS_TABSTOP, 0, {60, 60, 177, 25}, 12);
    output = AddControl(window, L"EDIT", L"", ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP, WS_EX_CLIENTEDGE,
                        {12, 92, 277, 28}, 20);
}

void PaintPanel(HWND window)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT area{};
    GetClientRect(window, &area);
    DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    EndPaint(window, &paint);
}

// The label on the panel's colour; the read-only result field red on the window colour.
LRESULT StaticColors(HWND control, HDC dc)
{
    if (control == output) {
        SetTextColor(dc, RGB(255, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: PaintPanel(window); return 0;
    case WM_CTLCOLORSTATIC: return StaticColors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A popup of no size, so that the system gives it no frame of its own.
HWND CreateApplicationWindow()
{
#ifdef REFERENCE_APPLICATION_WINDOW
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"Win32ReferenceApplication";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, L"Win32ReferenceApplication", L"hex2ascii",
                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                           GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
#else
    return nullptr;
#endif
}

HWND CreateMainWindow(HWND owner)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = L"Win32Reference";
    RegisterClassExW(&windowClass);
    // The form's client size in the frame the system draws around it.
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, FrameStyle, FALSE, 0);
    return CreateWindowExW(0, L"Win32Reference", L"変換！", FrameStyle | WS_CLIPCHILDREN, 318, 273,
                           frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int main()
{
    HWND application = CreateApplicationWindow();
    HWND window = CreateMainWindow(application);
    if (window == nullptr) {
        return 1;
    }
    AddControls(window);
    ShowWindow(window, SW_SHOW);
    SetFocus(input);
    if (application != nullptr) {
        ShowWindow(application, SW_SHOWNOACTIVATE);
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
