// The layout file, KiteLuaMenuLayout.txt, in the user's folder of KiteLuaMenu when it is there,
// since the user can always write that one, and otherwise beside the module itself, whatever
// Finale's folder or the current directory is, and however long the module's path is, where
// every installation before the user's folder counted keeps it. The paths stay UTF-16 all the
// way to the file system, so that a folder whose name the ANSI code page cannot hold is still
// the folder the file is looked for in.
#include "KiteLuaMenu.h"

#include "FinPIUtil.h"

namespace {

const char kLayoutFileName[] = "\\KiteLuaMenuLayout.txt";

} // namespace

FinPIVarStringUtf16 KiteLuaMenu::ModuleLayoutPath() {
    FinPIVarStringUtf16 path = FinPIUtil::ModuleFileName();
    unsigned short* const units = path.GetBlock();
    if (units) {
        unsigned short* lastBackslash = nullptr;
        for (unsigned short* unit = units; *unit; ++unit) {
            if (*unit == '\\')
                lastBackslash = unit;
        }
        if (lastBackslash)
            *lastBackslash = 0;
    }
    FinPIVarStringUtf16 layoutPath(path.GetText());
    layoutPath.Append(kLayoutFileName);
    return layoutPath;
}

FinPIVarStringUtf16 KiteLuaMenu::UserLayoutPath() {
    const FinPIVarStringUtf16 folder = UserFolder();
    if (!*folder.GetText())
        return FinPIVarStringUtf16();
    FinPIVarStringUtf16 path(folder);
    path.Append(kLayoutFileName);
    return path;
}

FinPIVarStringUtf16 KiteLuaMenu::LayoutFilePath() {
    const FinPIVarStringUtf16 user = UserLayoutPath();
    if (*user.GetText() && FinPIUtil::FileExists(user.GetText()))
        return user;
    return ModuleLayoutPath();
}
