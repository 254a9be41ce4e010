#include "FinPIUtil.h"

#include "FinPIUniStringUtil.h"
#include "FinPIVarStringUtf16.h"
#include "StringIds.h"

#include <vector>

namespace {

// Filter lists: description and pattern, each terminated, and a second terminator at the end.
const char16_t textFilesFilter[] = u"Text Files\0*.txt\0";
const char16_t noFilter[] = u"\0";

FinPIVarStringUtf16 DialogTitle() {
    FinPIVarStringUtf16 title;
    title.AppendFromString(IDS_MODULE_TITLE);
    title.Append(" ");
    title.Append(KITELUAMENU_VERSION_TEXT);
    return title;
}

FinPIVarStringUtf16 ProposedName(const unsigned short* defaultName,
                                 const unsigned short* extension) {
    FinPIVarStringUtf16 name;
    name.Assign(defaultName);
    name.Append(".");
    name.Append(extension);
    return name;
}

} // namespace

// The platform's Save-As dialog, starting in initialFolder with "defaultName.extension"
// proposed. Only a confirmed choice is copied into result.
short FinPIUtil::WrenFX_SaveAsDialog(const unsigned short* defaultName,
                                     const unsigned short* extension,
                                     const unsigned short* initialFolder, unsigned short* result,
                                     const uint64_t capacity) {
    const FinPIVarStringUtf16 title = DialogTitle();
    const FinPIVarStringUtf16 proposedName = ProposedName(defaultName, extension);
    const FinPIVarStringUtf16 defaultExtension(extension);

    std::vector<unsigned short> fileName(static_cast<size_t>(capacity));
    FinPIUniStringUtil::UniChar_copy(fileName.data(), proposedName.GetText(), capacity);

    // The filter is offered only for exactly "txt"; letter case counts.
    const bool textFile = defaultExtension == FinPIVarStringUtf16("txt");

    OPENFILENAMEW record = {};
    record.lStructSize = sizeof record;
    record.hwndOwner = nullptr;
    record.lpstrFilter = FinPIWide(textFile ? textFilesFilter : noFilter);
    record.lpstrFile = FinPIWide(fileName.data());
    record.nMaxFile = static_cast<DWORD>(capacity);
    record.lpstrInitialDir = FinPIWide(initialFolder);
    record.lpstrTitle = FinPIWide(title.GetText());
    record.Flags = OFN_OVERWRITEPROMPT;
    record.lpstrDefExt = FinPIWide(defaultExtension.GetText());

    if (GetSaveFileNameW(&record) == 0)
        return 0;
    FinPIUniStringUtil::UniChar_copy(result, fileName.data(), capacity);
    return 1;
}
