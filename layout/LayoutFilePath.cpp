// The layout file lies beside the module itself, whatever Finale's folder or the current
// directory is. The path is ANSI because the C runtime's narrow file streams open it.
#include "KiteLuaMenu.h"

#include "FinPIUtil.h"

namespace {

const char kLayoutFileName[] = "KiteLuaMenuLayout.txt";

} // namespace

FinPIVarString KiteLuaMenu::LayoutFilePath() {
    unsigned short folder[FinPIUtil::kPathUnits];
    FinPIUtil::ModuleFolder(folder);

    FinPIVarString path = FinPIVarStringUtf16(folder).ToAnsi();
    path.Append("\\");
    path.Append(kLayoutFileName);
    return path;
}
