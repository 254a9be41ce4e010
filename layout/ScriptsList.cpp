// The scripts list: the template that the first-run check would write now, kept in the user's
// folder at every start for the checker to read. It is a by-product of the start: nothing of it
// is ever shown, and nothing it meets (no folder known, a folder or file that cannot be written,
// too little memory) changes anything else that the start does.
//
// Every start would cost the list a reading of the Lua menu and the spelling of each script's
// line, only to find the file as it was. So the list says in a comment line what it was made
// from: a fingerprint of the Lua menu's items as the start's own snapshot reads them (the layout
// run then searches the same reading) with the layout line and what else the template's lines
// take, and how many bytes the list has. A start that finds both as they are now reads only the
// list's first lines, and writes and spells nothing.
#include "KiteLuaMenu.h"

#include "AllOrNothingFile.h"
#include "FinPIMenuUtil.h"
#include "FinPIUtil.h"
#include "MenuItem.h"
#include "StringIds.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

const char KiteLuaMenu::kListLayoutRead[] = "// Layout read at this start: ";
const char KiteLuaMenu::kListLayoutLookedFor[] =
    "// No layout at this start; looked for it beside the plug-in: ";

namespace {

const char kListName[] = "\\KiteLuaMenuScripts.txt";
const char kMadeFrom[] = "// Made from the menu ";
// The template's comment lines come first; the list's own follow them.
const char kFirstTemplateLine[] = "\nMENUNAME";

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

// A 64-bit fingerprint taken eight bytes at a time (a multiply and a shift mix each word in):
// cheap for a few dozen kilobytes, and a change of any byte changes it.
class Fingerprint {
public:
    void AddBytes(const void* data, size_t count) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (; count >= sizeof(uint64_t); count -= sizeof(uint64_t), bytes += sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, bytes, sizeof word);
            Mix(word);
        }
        uint64_t last = 0;
        std::memcpy(&last, bytes, count);
        Mix(last ^ (uint64_t(count) << 56));
    }
    void AddSubmenu() { Mix(~uint64_t(0)); }
    uint64_t Value() const { return value_; }

private:
    void Mix(uint64_t word) {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ull;
        value_ ^= value_ >> 29;
    }

    uint64_t value_ = 0x243F6A8885A308D3ull;
};

// Each item in menu order: a submenu as such, any other by its whole text, as the template
// writes the menu. The snapshot keeps a text only as far as a search compares it, so one that
// long is read whole.
struct ItemsFingerprint {
    bool operator()(int position, HMENU submenu, const unsigned short* text) {
        if (submenu) {
            fingerprint.AddSubmenu();
            return false;
        }
        size_t length = 0;
        while (text[length])
            ++length;
        if (length < size_t(MenuItem::kComparedUnits)) {
            fingerprint.AddBytes(text, length * sizeof *text);
            return false;
        }
        const FinPIVarStringUtf16 whole = MenuItem::WholeText(menu, position);
        length = 0;
        while (whole.GetText()[length])
            ++length;
        fingerprint.AddBytes(whole.GetText(), length * sizeof *text);
        return false;
    }

    HMENU menu;
    Fingerprint fingerprint;
};

// What the list's text comes from: the template's sources besides the menu, the layout line
// and the Lua menu's items.
uint64_t MenuFingerprint(MenuSnapshot& menus, HMENU menu, const std::u16string& sources,
                         const std::string& layoutLine) {
    ItemsFingerprint items{menu, Fingerprint()};
    items.fingerprint.AddBytes(sources.data(), sources.size() * sizeof(char16_t));
    items.fingerprint.AddBytes(layoutLine.data(), layoutLine.size());
    if (MenuRecord* const record = menus.Enter(menu))
        record->ForEachItem(items);
    return items.fingerprint.Value();
}

// The layout that this start read, or where it looked last when there was none.
std::string LayoutLine(const FinPIVarStringUtf16& path, bool read) {
    return std::string(read ? KiteLuaMenu::kListLayoutRead : KiteLuaMenu::kListLayoutLookedFor) +
           path.ToUtf8().GetText() + "\n";
}

std::string MadeFromLine(uint64_t menu, uint64_t bytes) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%016" PRIx64 ", %" PRIu64 " bytes\r\n", menu, bytes);
    return kMadeFrom + std::string(digits);
}

// Each line of the text ended by CR LF, as the template's file has them.
std::string WithCrLf(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char unit : text) {
        if (unit == '\n')
            bytes += '\r';
        bytes += unit;
    }
    return bytes;
}

// The template's text with the list's own comment lines after the template's; the count of
// bytes that the last of them gives includes its own digits.
std::string ListBytes(const std::string& text, const std::string& layoutLine, uint64_t menu) {
    const size_t split = text.find(kFirstTemplateLine) + 1;
    const std::string head = WithCrLf(text.substr(0, split) + layoutLine);
    const std::string tail = WithCrLf(text.substr(split));
    uint64_t bytes = head.size() + tail.size();
    while (head.size() + MadeFromLine(menu, bytes).size() + tail.size() != bytes)
        bytes = head.size() + MadeFromLine(menu, bytes).size() + tail.size();
    return head + MadeFromLine(menu, bytes) + tail;
}

uint64_t FileSize(const FinPIVarStringUtf16& extendedPath) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(FinPIWide(extendedPath.GetText()), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Whether the file is the list that this start would write: its line of what it was made from,
// among the comment lines at its top, gives this fingerprint of the menu and the file's size.
// Only those lines are read. A change of the file that keeps its size, which no start of the
// plug-in makes, goes unseen until the menu or the layout changes.
bool ListIsCurrent(const FinPIVarStringUtf16& path, uint64_t menu) {
    const FinPIVarStringUtf16 extended = ExtendedLength(path);
    FinPIPlatform::TextInputFile file(FinPIWide(extended.GetText()),
                                      std::ios_base::in | std::ios_base::binary);
    if (!file.is_open())
        return false;
    for (std::string line; std::getline(file, line) && line.compare(0, 2, "//") == 0;) {
        if (line.compare(0, sizeof kMadeFrom - 1, kMadeFrom) == 0)
            return line + "\n" == MadeFromLine(menu, FileSize(extended));
    }
    return false;
}

void WriteIfChanged(MenuSnapshot& menus, HMENU kiteLuaMenu, const FinPIVarStringUtf16& layoutPath,
                    bool layoutRead) {
    const FinPIVarStringUtf16 folder = KiteLuaMenu::UserFolder();
    if (!*folder.GetText())
        return;
    const RememberedTopMenuKept kept;
    FinPIVarStringUtf16 workingName(IDS_MENU_NAME);
    const HMENU menu = kiteLuaMenu ? kiteLuaMenu : KiteLuaMenu::FindScriptMenu(workingName, menus);
    // Without either Lua plug-in's menu the list keeps the scripts it last saw rather than claim
    // that there are none.
    if (!menu)
        return;
    const std::string layoutLine = LayoutLine(layoutPath, layoutRead);
    const uint64_t fingerprint =
        MenuFingerprint(menus, menu, KiteLuaMenu::TemplateSources(workingName), layoutLine);
    const FinPIVarStringUtf16 path = ListPathIn(folder);
    if (ListIsCurrent(path, fingerprint))
        return;
    const std::string bytes =
        ListBytes(KiteLuaMenu::TemplateText(menu, workingName), layoutLine, fingerprint);
    // A folder that is there already is what is wanted; any other failure shows as the list's
    // file that cannot be made in it.
    CreateDirectoryW(FinPIWide(ExtendedLength(folder).GetText()), nullptr);
    // Written as made, byte for byte.
    AllOrNothingFile file(path.GetText(), AllOrNothingFile::Mode::Binary);
    if (!file.Open())
        return;
    file.Write(bytes);
    file.Commit();
}

} // namespace

FinPIVarStringUtf16 KiteLuaMenu::ScriptsListPath() {
    return ListPathIn(UserFolder());
}

// Whatever goes wrong here, running out of memory included, must not keep the menu from being
// organised, so nothing of it leaves this function, and the snapshot drops what it was reading
// then: the layout run reads the menus anew.
void KiteLuaMenu::UpdateScriptsList(MenuSnapshot& menus, HMENU kiteLuaMenu,
                                    const FinPIVarStringUtf16& layoutPath, bool layoutRead) {
    try {
        WriteIfChanged(menus, kiteLuaMenu, layoutPath, layoutRead);
    } catch (...) {
        menus.MessageLoopAhead();
    }
}

void KiteLuaMenu::UpdateScriptsList() {
    MenuSnapshot menus;
    const FinPIVarStringUtf16 layout = LayoutFilePath();
    UpdateScriptsList(menus, nullptr, layout, FinPIUtil::FileExists(layout.GetText()));
}
