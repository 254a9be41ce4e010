#include "KiteLuaMenu.h"

#include "FinPIUtil.h"
#include "HostState.h"
#include "StringIds.h"

#include <cstdint>

namespace {

// Finale versions before this one only hear that the layout file is missing.
const uint32_t kFirstVersionOfferingTemplate = 0x12040000u;

// By the form of the path that reaches past MAX_PATH, as the template writer writes it.
bool LayoutFileOpens(const FinPIVarStringUtf16& path) {
    FinPIPlatform::TextInputFile file(
        FinPIWide(FinPIUtil::ExtendedLengthPath(path.GetText()).GetText()));
    return file.is_open();
}

// The module's folder when a file can be made there. Most users cannot write in Finale's
// plug-in folder under Program Files; then the user's folder, made now if need be, as the
// scripts list's is, since a layout saved there is read first. Without a user's folder, the
// module's all the same.
void StartingFolder(unsigned short (&folder)[FinPIUtil::kPathUnits]) {
    FinPIUtil::ModuleFolder(folder);
    if (FinPIUtil::FolderTakesNewFiles(folder))
        return;
    const FinPIVarStringUtf16 user = KiteLuaMenu::UserFolder();
    const unsigned short* const units = user.GetText();
    uint64_t length = 0;
    while (units[length])
        ++length;
    if (length == 0 || length >= FinPIUtil::kPathUnits)
        return;
    CreateDirectoryW(FinPIWide(FinPIUtil::ExtendedLengthPath(units).GetText()), nullptr);
    for (uint64_t index = 0; index <= length; ++index)
        folder[index] = units[index];
}

// Lets the user choose where to save the template, with the layout file's own name proposed.
// False when the dialog was cancelled or failed.
bool ChooseTemplatePath(FinPIVarStringUtf16& chosen) {
    unsigned short folder[FinPIUtil::kPathUnits] = {};
    StartingFolder(folder);
    const FinPIVarStringUtf16 defaultName("KiteLuaMenuLayout");
    const FinPIVarStringUtf16 extension("txt");
    return FinPIUtil::WrenFX_SaveAsDialog(defaultName.GetText(), extension.GetText(), folder,
                                          chosen.GetBlock(), chosen.GetCount()) != 0;
}

} // namespace

short KiteLuaMenu::CheckLayoutFile() {
    MenuAccess direct;
    return CheckLayoutFile(direct);
}

// Makes sure the layout file exists before anything is organised. When it is missing, the user
// is told, or on recent Finale versions offered a template of the current menu; the answer is
// true only if a layout file can be opened at one of its two places afterwards, so that a
// template saved as either is applied at once and one saved anywhere else stays a template.
short KiteLuaMenu::CheckLayoutFile(MenuAccess& menus) {
    if (LayoutFileOpens(LayoutFilePath()))
        return true;

    menus.MessageLoopAhead();
    if (HostState::hostVersion < kFirstVersionOfferingTemplate) {
        FinPIUtil::MessageFromString(HostState::hostWindow, MB_OK, IDS_LAYOUT_MISSING);
        return false;
    }
    if (FinPIUtil::MessageFromString(HostState::hostWindow, MB_YESNO, IDS_ASK_CREATE_TEMPLATE) !=
        IDYES)
        return false;

    FinPIVarStringUtf16 chosen(
        static_cast<uint64_t>(FinPIUtil::kPathUnits * sizeof(unsigned short)));
    if (!ChooseTemplatePath(chosen))
        return false;
    if (!CreateLayoutTemplate(chosen.GetText(), FinPIVarStringUtf16(IDS_MENU_NAME)))
        return false;
    return LayoutFileOpens(LayoutFilePath());
}
