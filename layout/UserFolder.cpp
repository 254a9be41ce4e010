// KiteLuaMenu's folder of the user's own, %LOCALAPPDATA%\KiteLuaMenu, where the user may write
// whoever installed Finale: it holds the scripts list, and the layout when the user keeps it
// there.
#include "KiteLuaMenu.h"

#include <string>

namespace {

const char16_t kVariable[] = u"LOCALAPPDATA";
const char kFolderName[] = "\\KiteLuaMenu";

bool IsSeparator(char16_t unit) {
    return unit == u'\\' || unit == u'/';
}

bool IsDriveLetter(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

// A drive's folder ("C:\...") or a share's ("\\server\share\..."). Any other form would be
// taken from Finale's current folder or drive, which is no folder of the user's.
bool IsFullPath(const std::u16string& path) {
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == u':' && IsSeparator(path[2]))
        return true;
    return path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// The variable's value, however long; empty when it is not set, or when it changed between
// asking its size and reading it.
std::u16string LocalAppData() {
    const DWORD size = GetEnvironmentVariableW(FinPIWide(kVariable), nullptr, 0);
    if (size <= 1)
        return std::u16string();
    std::u16string value(size, u'\0');
    const DWORD length = GetEnvironmentVariableW(FinPIWide(kVariable), FinPIWide(&value[0]), size);
    if (length >= size)
        return std::u16string();
    value.resize(length);
    return value;
}

} // namespace

FinPIVarStringUtf16 KiteLuaMenu::UserFolder() {
    std::u16string folder = LocalAppData();
    if (!IsFullPath(folder))
        return FinPIVarStringUtf16();
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    // Nothing but separators names no folder: without them it would name the current drive's.
    if (folder.empty())
        return FinPIVarStringUtf16();
    FinPIVarStringUtf16 path(FinPIUnits(folder.c_str()));
    path.Append(kFolderName);
    return path;
}
