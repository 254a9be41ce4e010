#include "KiteLuaMenu.h"

#include "AllOrNothingFile.h"
#include "FinPIUtil.h"
#include "HostState.h"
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
    const std::string text = TemplateText(menu, workingName);

    AllOrNothingFile file(path);
    if (!file.Open())
        return ReportCannotCreate(path, file);
    file.Write(text);
    if (!file.Commit())
        return ReportCannotCreate(path, file);
    return true;
}
