// The Windows system headers as the Windows back end includes them: every file of
// vcl/win32 reaches <windows.h> through here, never directly.
#pragma once

// Windows 7 is the oldest system the manifest names; nothing newer is called.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX   // the C++ library's own headers define it too
#endif
#include <windows.h>

// windows.h renames these to their ...A or ...W forms, which would rename the
// class library's own TApplication::MessageBox (and the like) in a file that
// includes both. The back end calls the ...W functions by their full names.
#undef MessageBox
#undef FindResource
#undef DrawText
#undef CreateWindow
