#include "KiteLuaMenu.h"

#include "AllOrNothingFile.h"
#include "FinPIUtil.h"
#include "HostState.h"
#include "ScriptLine.h"
#include "StringIds.h"

#include <cstring>

namespace {

// The C runtime's error text, unless another program holding the file was the cause; the number
// is the C runtime's either way. The path is shown as the dialog gave it.
short ReportCannotCreate(const unsigned short* path, const AllOrNothingFile& file) {
    const int errorNumber = file.ErrorNumber();
    const FinPIVarString reason = file.FileInUse() ? FinPIVarString(IDS_FILE_IN_USE)
                                                   : FinPIVarString(std::strerror(errorNumber));
    const FinPIVarString utf8Path = FinPIVarStringUtf16(path).ToUtf8();
    const FinPIVarStringUtf16 text = FinPIVarStringUtf16::FormatFromString(
        IDS_CANNOT_CREATE_FILE, reason.GetText(), errorNumber, utf8Path.GetText());
    FinPIUtil::MessageFromText(HostState::hostWindow, MB_OK, text.GetText());
    return false;
}

// The comment lines that explain the format, and the lines that choose the menu and build the
// new top-level menu named after it.
void WriteHeader(AllOrNothingFile& file, const FinPIVarStringUtf16& workingName) {
    const FinPIVarString name = workingName.ToUtf8();
    file.WriteLine(
        {"// ", FinPIVarString(IDS_MODULE_TITLE).GetText(), " ", KITELUAMENU_VERSION_TEXT});
    file.WriteLine({"// ", FinPIVarString(IDS_HINT_SUBMENUS).GetText()});
    file.WriteLine({"// ", FinPIVarString(IDS_HINT_RENAME).GetText()});
    file.WriteLine({"// ", FinPIVarString(IDS_HINT_WHITESPACE).GetText()});
    file.WriteLine({"// "});
    file.WriteLine(
        {"MENUNAME    ", name.GetText(), " // ", FinPIVarString(IDS_HINT_MENUNAME).GetText()});
    file.WriteLine({"USEMAINMENU &", name.GetText(), " // ",
                    FinPIVarString(IDS_HINT_BUILD_IN_PLACE).GetText()});
    file.WriteLine({""});
}

// The item's whole text, however long, so that its line can give it back whole; empty for a
// separator or an item without text.
FinPIVarStringUtf16 WholeItemText(HMENU menu, int position) {
    const int length = GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION);
    if (length <= 0)
        return FinPIVarStringUtf16();
    FinPIVarStringUtf16 text(static_cast<uint64_t>(length + 1) * sizeof(unsigned short));
    GetMenuStringW(menu, position, FinPIWide(text.GetBlock()), length + 1, MF_BYPOSITION);
    return text;
}

// One tab-indented line per item of the menu that is neither a submenu nor the plug-in's own
// command, in menu order, inside a "Scripts" submenu that opens before the first of them; each
// line names its item whatever its text holds (ScriptLine). Answers whether that submenu was
// opened.
bool WriteScriptItems(AllOrNothingFile& file, HMENU menu, const FinPIVarStringUtf16& ownItem) {
    bool scriptsOpened = false;
    const short count = static_cast<short>(GetMenuItemCount(menu));
    for (int position = 0; position < count; ++position) {
        if (GetSubMenu(menu, position))
            continue;
        const FinPIVarStringUtf16 text = WholeItemText(menu, position);
        if (text == ownItem)
            continue;
        if (!scriptsOpened) {
            file.WriteLine({">", FinPIVarString(IDS_SCRIPTS_SUBMENU).GetText()});
            scriptsOpened = true;
        }
        file.WriteLine({"\t", ScriptLine(text.GetText()).c_str()});
    }
    return scriptsOpened;
}

} // namespace

// Writes a starting layout file from the Lua plug-in's menu as it stands. The file is written
// complete or not at all: a chosen file that already exists is left as it was unless the new
// one could be written and closed in full.
short KiteLuaMenu::CreateLayoutTemplate(const unsigned short* path,
                                        const FinPIVarStringUtf16& menuName) {
    FinPIVarStringUtf16 workingName(menuName);
    const HMENU menu = FindScriptMenu(workingName);
    if (!menu) {
        ShowMenuNotFound(workingName);
        return false;
    }

    AllOrNothingFile file(path);
    if (!file.Open())
        return ReportCannotCreate(path, file);

    WriteHeader(file, workingName);
    FinPIVarStringUtf16 ownItem(workingName);
    ownItem.Append("...");
    if (WriteScriptItems(file, menu, ownItem)) {
        file.WriteLine({"<"});
        file.WriteLine({"-"});
    }
    file.WriteLine({ownItem.ToUtf8().GetText()});

    if (!file.Commit())
        return ReportCannotCreate(path, file);
    return true;
}
