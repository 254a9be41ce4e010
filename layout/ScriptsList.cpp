// The scripts list: the template that the first-run check would write now, kept in the user's
// local application data folder at every start for the checker to read. It is a by-product of
// the start: nothing of it is ever shown, and nothing it meets (no folder known, a folder or
// file that cannot be written, too little memory) changes anything else that the start does.
#include "KiteLuaMenu.h"

#include "AllOrNothingFile.h"
#include "FinPIMenuUtil.h"
#include "FinPIUtil.h"
#include "StringIds.h"

#include <string>

namespace {

const char16_t kVariable[] = u"LOCALAPPDATA";
const char kFolderName[] = "\\KiteLuaMenu";
const char kListName[] = "\\KiteLuaMenuScripts.txt";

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

FinPIVarStringUtf16 ListPathIn(const FinPIVarStringUtf16& folder) {
    if (!*folder.GetText())
        return FinPIVarStringUtf16();
    FinPIVarStringUtf16 path(folder.GetText());
    path.Append(kListName);
    return path;
}

FinPIVarStringUtf16 ExtendedLength(const FinPIVarStringUtf16& path) {
    return FinPIUtil::ExtendedLengthPath(path.GetText());
}

// Main-menu searches pin every later one to the top-level menu where the first of them
// succeeded. The list's search for the Lua plug-in's menu, which may find "Tern Lua" where the
// start routine looks only for "Kite Lua", leaves that as it found it, so that the start's own
// searches and the layout's go as they would without the list.
class RememberedTopMenuKept {
public:
    RememberedTopMenuKept() : id_(FinPIMenuUtil::RememberedTopId()) {}
    ~RememberedTopMenuKept() { FinPIMenuUtil::RestoreRememberedTopId(id_); }
    RememberedTopMenuKept(const RememberedTopMenuKept&) = delete;
    RememberedTopMenuKept& operator=(const RememberedTopMenuKept&) = delete;

private:
    UINT id_;
};

// The template of the Lua plug-in's menu as the first-run check would write it now, in the
// user's language; empty when neither Lua plug-in's menu is there, so that the list keeps the
// scripts it last saw rather than claim that there are none.
std::string CurrentTemplateText() {
    const RememberedTopMenuKept kept;
    FinPIVarStringUtf16 workingName(IDS_MENU_NAME);
    const HMENU menu = KiteLuaMenu::FindScriptMenu(workingName);
    return menu ? KiteLuaMenu::TemplateText(menu, workingName) : std::string();
}

// The list's bytes: each line of the text ended by CR LF, as the template's file has them.
std::string ListBytes(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char unit : text) {
        if (unit == '\n')
            bytes += '\r';
        bytes += unit;
    }
    return bytes;
}

// Whether the file holds exactly these bytes; one that cannot be read does not. No more than
// one byte beyond them is read, however large the file is.
bool FileHolds(const FinPIVarStringUtf16& path, const std::string& bytes) {
    FinPIPlatform::TextInputFile file(FinPIWide(ExtendedLength(path).GetText()),
                                      std::ios_base::in | std::ios_base::binary);
    if (!file.is_open())
        return false;
    std::string held(bytes.size() + 1, '\0');
    file.read(&held[0], static_cast<std::streamsize>(held.size()));
    held.resize(static_cast<size_t>(file.gcount()));
    return held == bytes;
}

void WriteIfChanged() {
    const FinPIVarStringUtf16 folder = KiteLuaMenu::ScriptsListFolder();
    if (!*folder.GetText())
        return;
    const std::string text = CurrentTemplateText();
    if (text.empty())
        return;
    const FinPIVarStringUtf16 path = ListPathIn(folder);
    const std::string bytes = ListBytes(text);
    if (FileHolds(path, bytes))
        return;
    // A folder that is there already is what is wanted; any other failure shows as the list's
    // file that cannot be made in it.
    CreateDirectoryW(FinPIWide(ExtendedLength(folder).GetText()), nullptr);
    // Written as compared, byte for byte.
    AllOrNothingFile file(path.GetText(), AllOrNothingFile::Mode::Binary);
    if (!file.Open())
        return;
    file.Write(bytes);
    file.Commit();
}

} // namespace

FinPIVarStringUtf16 KiteLuaMenu::ScriptsListFolder() {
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

FinPIVarStringUtf16 KiteLuaMenu::ScriptsListPath() {
    return ListPathIn(ScriptsListFolder());
}

// Whatever goes wrong here, running out of memory included, must not keep the menu from being
// organised, so nothing of it leaves this function.
void KiteLuaMenu::UpdateScriptsList() {
    try {
        WriteIfChanged();
    } catch (...) {
    }
}
