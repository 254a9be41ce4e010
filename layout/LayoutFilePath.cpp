// The layout file lies beside the module itself, whatever Finale's folder or the current
// directory is. The path stays UTF-16 all the way to the file system, so that a folder whose
// name the ANSI code page cannot hold is still the folder the file is looked for in.
#include "KiteLuaMenu.h"

#include "FinPIUtil.h"

namespace {

const char kLayoutFileName[] = "KiteLuaMenuLayout.txt";

} // namespace

FinPIVarStringUtf16 KiteLuaMenu::LayoutFilePath() {
    unsigned short folder[FinPIUtil::kPathUnits];
    FinPIUtil::ModuleFolder(folder);

    FinPIVarStringUtf16 path(folder);
    path.Append("\\");
    path.Append(kLayoutFileName);
    return path;
}
