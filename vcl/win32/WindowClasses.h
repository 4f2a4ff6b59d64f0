// The window classes the peers are made of: the system's controls in their
// common controls 6 form (as the manifest asks), and the classes of this back end.
#pragma once

#include "vcl/win32/SystemHeaders.h"

constexpr const wchar_t* FormClassName = L"hex2ascii.Form";
constexpr const wchar_t* PanelClassName = L"hex2ascii.Panel";
constexpr const wchar_t* ApplicationClassName = L"hex2ascii.Application";

// Once, the forms and panels with the peers' window procedure, the application
// window with its own; throws Exception where the system refuses a class.
void EnsureWindowClasses(WNDPROC peerProcedure, WNDPROC applicationProcedure);
