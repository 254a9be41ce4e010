// The layout file lies beside the module itself, whatever Finale's folder or the current
// directory is, and however long the module's path is. The path stays UTF-16 all the way to the
// file system, so that a folder whose name the ANSI code page cannot hold is still the folder the
// file is looked for in.
#include "KiteLuaMenu.h"

#include "FinPIUtil.h"

namespace {

const char kLayoutFileName[] = "KiteLuaMenuLayout.txt";

} // namespace

FinPIVarStringUtf16 KiteLuaMenu::LayoutFilePath() {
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
    layoutPath.Append("\\");
    layoutPath.Append(kLayoutFileName);
    return layoutPath;
}
