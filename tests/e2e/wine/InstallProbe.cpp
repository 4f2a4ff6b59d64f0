// install-probe.exe: a Windows helper of the installer's end-to-end test, run under
// Wine in the tests' prefix, that reports what an installation left as Windows'
// own interfaces show it to the shell and to Programs and Features. One command a
// run; every line it writes is a record of fields separated by tabs, in UTF-8:
//   shortcuts         the shortcuts of the user's Start menu (FOLDERID_Programs) and
//                     of the all-users one (FOLDERID_CommonPrograms), as the shell
//                     reads them (IShellLinkW):
//                       folder  user|common  PATH
//                       shortcut  user|common  NAME  TARGET  WORKING-DIRECTORY  ICON  ICON-INDEX
//   products PACKAGE  the package's product and upgrade codes and version, then each
//                     installed product of its upgrade code, with the context it is
//                     installed in and the properties Programs and Features shows:
//                       package  PRODUCT-CODE  UPGRADE-CODE  VERSION
//                       product  PRODUCT-CODE  user|machine|managed|unknown  NAME  PUBLISHER  VERSION  ICON
//   uninstall-entries the uninstall entries of the user and of the machine (the
//                     registry keys that Programs and Features lists):
//                       entry  HKCU|HKLM  KEY  DISPLAY-NAME  PUBLISHER  DISPLAY-VERSION  UNINSTALL-STRING
//                              INSTALL-LOCATION
// Exit code 0, or 2 with a line on standard error if the command could not be carried out.
// The wide interfaces throughout: the names of msi.h's properties follow UNICODE.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <msi.h>
#include <msiquery.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Utf8(const std::wstring& wide)
{
    const int size = static_cast<int>(wide.size());
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

void Record(const std::vector<std::wstring>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : "\t") + Utf8(fields[i]);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

int Fail(const std::string& what, unsigned long code)
{
    std::fprintf(stderr, "install-probe: %s (error %lu)\n", what.c_str(), code);
    return 2;
}

std::optional<std::wstring> KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::optional<std::wstring> folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        folder = path;
    }
    CoTaskMemFree(path);
    return folder;
}

// Each shortcut of the folder, read by the shell's own link object.
void ListShortcuts(const std::wstring& scope, const std::wstring& folder)
{
    Record({L"folder", scope, folder});
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*.lnk").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        std::wstring file = found.cFileName;
        IShellLinkW* link = nullptr;
        IPersistFile* persisted = nullptr;
        std::wstring target, directory, icon;
        int iconIndex = 0;
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link))) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) &&
            SUCCEEDED(persisted->Load((folder + L"\\" + file).c_str(), STGM_READ))) {
            wchar_t buffer[MAX_PATH * 2] = {};
            if (SUCCEEDED(link->GetPath(buffer, MAX_PATH * 2, nullptr, SLGP_RAWPATH))) {
                target = buffer;
            }
            buffer[0] = L'\0';
            if (SUCCEEDED(link->GetWorkingDirectory(buffer, MAX_PATH * 2))) {
                directory = buffer;
            }
            buffer[0] = L'\0';
            if (SUCCEEDED(link->GetIconLocation(buffer, MAX_PATH * 2, &iconIndex))) {
                icon = buffer;
            }
        }
        if (persisted != nullptr) {
            persisted->Release();
        }
        if (link != nullptr) {
            link->Release();
        }
        std::wstring name = file.substr(0, file.size() - 4);  // without ".lnk"
        Record({L"shortcut", scope, name, target, directory, icon, std::to_wstring(iconIndex)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

int Shortcuts()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return Fail("CoInitializeEx failed", GetLastError());
    }
    std::optional<std::wstring> user = KnownFolder(FOLDERID_Programs);
    std::optional<std::wstring> common = KnownFolder(FOLDERID_CommonPrograms);
    if (!user || !common) {
        return Fail("the Start menu's folders are unknown", GetLastError());
    }
    ListShortcuts(L"user", *user);
    ListShortcuts(L"common", *common);
    CoUninitialize();
    return 0;
}

std::optional<std::wstring> PackageProperty(MSIHANDLE database, const std::wstring& property)
{
    std::wstring query = L"SELECT `Value` FROM `Property` WHERE `Property`='" + property + L"'";
    MSIHANDLE view = 0;
    MSIHANDLE record = 0;
    std::optional<std::wstring> value;
    if (MsiDatabaseOpenViewW(database, query.c_str(), &view) == ERROR_SUCCESS &&
        MsiViewExecute(view, 0) == ERROR_SUCCESS && MsiViewFetch(view, &record) == ERROR_SUCCESS) {
        wchar_t buffer[256] = {};
        DWORD length = 256;
        if (MsiRecordGetStringW(record, 1, buffer, &length) == ERROR_SUCCESS) {
            value = buffer;
        }
    }
    if (record != 0) {
        MsiCloseHandle(record);
    }
    if (view != 0) {
        MsiCloseHandle(view);
    }
    return value;
}

std::wstring ProductInfo(const std::wstring& product, MSIINSTALLCONTEXT context, const wchar_t* property)
{
    wchar_t buffer[MAX_PATH * 2] = {};
    DWORD length = MAX_PATH * 2;
    if (MsiGetProductInfoExW(product.c_str(), nullptr, context, property, buffer, &length) != ERROR_SUCCESS) {
        return {};
    }
    return buffer;
}

int Products(const std::wstring& package)
{
    MSIHANDLE database = 0;
    UINT opened = MsiOpenDatabaseW(package.c_str(), MSIDBOPEN_READONLY, &database);
    if (opened != ERROR_SUCCESS) {
        return Fail("cannot open the package " + Utf8(package), opened);
    }
    std::optional<std::wstring> productCode = PackageProperty(database, L"ProductCode");
    std::optional<std::wstring> upgradeCode = PackageProperty(database, L"UpgradeCode");
    std::optional<std::wstring> version = PackageProperty(database, L"ProductVersion");
    MsiCloseHandle(database);
    if (!productCode || !upgradeCode || !version) {
        return Fail("the package has no product code, upgrade code or version", 0);
    }
    Record({L"package", *productCode, *upgradeCode, *version});
    wchar_t related[39] = {};
    for (DWORD i = 0; MsiEnumRelatedProductsW(upgradeCode->c_str(), 0, i, related) == ERROR_SUCCESS; ++i) {
        std::wstring product = related;
        // The context it is installed in: a per-user installation is the user's, unmanaged.
        std::wstring scope = L"unknown";
        MSIINSTALLCONTEXT context = MSIINSTALLCONTEXT_USERUNMANAGED;
        const std::pair<MSIINSTALLCONTEXT, const wchar_t*> contexts[] = {
            {MSIINSTALLCONTEXT_USERUNMANAGED, L"user"},
            {MSIINSTALLCONTEXT_MACHINE, L"machine"},
            {MSIINSTALLCONTEXT_USERMANAGED, L"managed"}};
        for (const auto& [candidate, name] : contexts) {
            if (!ProductInfo(product, candidate, INSTALLPROPERTY_PRODUCTSTATE).empty()) {
                context = candidate;
                scope = name;
                break;
            }
        }
        Record({L"product", product, scope, ProductInfo(product, context, INSTALLPROPERTY_INSTALLEDPRODUCTNAME),
                ProductInfo(product, context, INSTALLPROPERTY_PUBLISHER),
                ProductInfo(product, context, INSTALLPROPERTY_VERSIONSTRING),
                ProductInfo(product, context, INSTALLPROPERTY_PRODUCTICON)});
    }
    return 0;
}

std::wstring StringValue(HKEY key, const wchar_t* name)
{
    wchar_t buffer[1024] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return {};
    }
    return buffer;
}

void ListUninstallEntries(HKEY root, const wchar_t* rootName)
{
    HKEY uninstall = nullptr;
    if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0,
                      KEY_READ | KEY_WOW64_64KEY, &uninstall) != ERROR_SUCCESS) {
        return;
    }
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        if (RegEnumKeyExW(uninstall, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        HKEY entry = nullptr;
        if (RegOpenKeyExW(uninstall, name, 0, KEY_READ | KEY_WOW64_64KEY, &entry) != ERROR_SUCCESS) {
            continue;
        }
        std::wstring displayName = StringValue(entry, L"DisplayName");
        if (!displayName.empty()) {
            Record({L"entry", rootName, name, displayName, StringValue(entry, L"Publisher"),
                    StringValue(entry, L"DisplayVersion"), StringValue(entry, L"UninstallString"),
                    StringValue(entry, L"InstallLocation")});
        }
        RegCloseKey(entry);
    }
    RegCloseKey(uninstall);
}

int UninstallEntries()
{
    ListUninstallEntries(HKEY_CURRENT_USER, L"HKCU");
    ListUninstallEntries(HKEY_LOCAL_MACHINE, L"HKLM");
    return 0;
}

}  // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> args(arguments, arguments + count);
    LocalFree(arguments);
    int result = 2;
    if (args.size() == 2 && args[1] == L"shortcuts") {
        result = Shortcuts();
    } else if (args.size() == 3 && args[1] == L"products") {
        result = Products(args[2]);
    } else if (args.size() == 2 && args[1] == L"uninstall-entries") {
        result = UninstallEntries();
    } else {
        std::fprintf(stderr, "usage: install-probe.exe shortcuts | products PACKAGE | uninstall-entries\n");
    }
    std::fflush(stdout);
    return result;
}
