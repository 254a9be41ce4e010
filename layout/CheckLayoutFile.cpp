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

// Lets the user choose where to save the template, starting in the module's folder with the
// layout file's own name proposed. False when the dialog was cancelled or failed.
bool ChooseTemplatePath(FinPIVarStringUtf16& chosen) {
    unsigned short folder[FinPIUtil::kPathUnits] = {};
    FinPIUtil::ModuleFolder(folder);
    const FinPIVarStringUtf16 defaultName("KiteLuaMenuLayout");
    const FinPIVarStringUtf16 extension("txt");
    return FinPIUtil::WrenFX_SaveAsDialog(defaultName.GetText(), extension.GetText(), folder,
                                          chosen.GetBlock(), chosen.GetCount()) != 0;
}

} // namespace

// Makes sure the layout file exists before anything is organised. When it is missing, the user
// is told, or on recent Finale versions offered a template of the current menu; the answer is
// true only if the layout file can be opened at its fixed place afterwards.
short KiteLuaMenu::CheckLayoutFile() {
    const FinPIVarStringUtf16 layoutPath = LayoutFilePath();
    if (LayoutFileOpens(layoutPath))
        return true;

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
    return LayoutFileOpens(layoutPath);
}
