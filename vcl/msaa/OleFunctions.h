// The few functions of COM and oleacc that the bridge calls, loaded with their
// libraries when the first reader asks: a program that no reader reads loads none.
#pragma once

#include "vcl/win32/SystemHeaders.h"

#include <oleauto.h>

struct TOleFunctions {
    HRESULT(WINAPI* CoInitializeEx)(LPVOID, DWORD);
    LRESULT(WINAPI* LresultFromObject)(REFIID, WPARAM, LPUNKNOWN);
    BSTR(WINAPI* SysAllocStringLen)(const OLECHAR*, UINT);
    UINT(WINAPI* SysStringLen)(BSTR);
    HRESULT(WINAPI* CreateStdAccessibleObject)(HWND, LONG, REFIID, void**);
};

// The functions, loaded on the first call; null where a library lacks one. The
// libraries stay loaded: the objects that readers hold live on their code.
const TOleFunctions* OleFunctions();
