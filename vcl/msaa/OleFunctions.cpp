// OleFunctions: the libraries loaded once, by name from the system's folder.
#include "vcl/msaa/OleFunctions.h"

namespace {

template <class Function>
bool Load(Function& function, const wchar_t* library, const char* name)
{
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FARPROC address = module != nullptr ? GetProcAddress(module, name) : nullptr;
    // Through the generic function type, which any function pointer may be cast from and to.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
    return address != nullptr;
}

bool LoadAll(TOleFunctions& functions)
{
    return Load(functions.CoInitializeEx, L"ole32.dll", "CoInitializeEx") &&
           Load(functions.LresultFromObject, L"oleacc.dll", "LresultFromObject") &&
           Load(functions.SysAllocStringLen, L"oleaut32.dll", "SysAllocStringLen") &&
           Load(functions.SysStringLen, L"oleaut32.dll", "SysStringLen") &&
           Load(functions.CreateStdAccessibleObject, L"oleacc.dll", "CreateStdAccessibleObject");
}

}   // namespace

const TOleFunctions* OleFunctions()
{
    static TOleFunctions functions{};
    static const bool loaded = LoadAll(functions);
    return loaded ? &functions : nullptr;
}
