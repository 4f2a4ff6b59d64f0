// Asking the system: GetModuleFileNameW, the screen's device context,
// SystemParametersInfoW and GetLocaleInfoEx.
#include "vcl/win32/SystemInfo.h"

#include "vcl/win32/SystemHeaders.h"
#include "vcl/win32/TimePicture.h"
#include "vcl/win32/WideText.h"

std::string ExecutablePathOfProcess()
{
    // GetModuleFileNameW returns the count copied, and returns the buffer's full size when the
    // path is cut short; a 300-unit path in 260 units gives 260, the buffer doubles to 520, and
    // the next call returns 300, the size kept.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // Zero means the call failed, and the empty result is what the header promises for an
        // unknown path.
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);   // cut short: try a larger buffer
    }
    return Utf8Text(path);
}

int SystemPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A zero or negative answer falls back to 96, the standard resolution.
    return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

TRect PrimaryWorkArea()
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // RECT holds four edges, and the result is the origin with a width and height.
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

std::string UserTimeFormat()
{
    wchar_t picture[80] = {};
    // A failed lookup gives an empty format rather than a converted empty picture.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIMEFORMAT, picture, 80) == 0) {
        return {};
    }
    return StrftimeOfTimePicture(Utf8Text(picture));
}
