#include "MenuBar.h"

#include "QuotedText.h"

namespace {

bool AppendItem(HMENU parent, const MenuFileLine& item, std::vector<HMENU>& levels) {
    switch (item.kind) {
    case MenuFileLine::Popup: {
        const HMENU popup = CreatePopupMenu();
        if (!popup)
            return false;
        if (!AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                         FinPIWide(item.text.c_str()))) {
            DestroyMenu(popup);
            return false;
        }
        levels.resize(item.depth + 1);
        levels.push_back(popup);
        return true;
    }
    case MenuFileLine::Command:
        return AppendMenuW(parent, MF_STRING | item.flags, item.id, FinPIWide(item.text.c_str())) !=
               FALSE;
    case MenuFileLine::Separator:
        return AppendMenuW(parent, MF_SEPARATOR, 0, nullptr) != FALSE;
    }
    return false;
}

struct ItemInfo {
    UINT type;
    UINT state;
    UINT id;
    HMENU submenu;
    std::u16string text;
};

bool ReadItem(HMENU menu, int position, ItemInfo& item) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    if (!GetMenuItemInfoW(menu, position, TRUE, &info))
        return false;
    std::u16string text(info.cch + 1, u'\0');
    info.dwTypeData = FinPIWide(&text[0]);
    info.cch = static_cast<UINT>(text.size());
    if (!GetMenuItemInfoW(menu, position, TRUE, &info))
        return false;
    text.resize(info.cch);
    item = {info.fType, info.fState, info.wID, info.hSubMenu, std::move(text)};
    return true;
}

std::string FlagWords(UINT state) {
    std::string words;
    if (state & MF_CHECKED)
        words += " checked";
    if (state & MF_GRAYED)
        words += " grayed";
    if (state & MF_DISABLED)
        words += " disabled";
    return words;
}

void PrintMenu(HMENU menu, int depth, std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        ItemInfo item;
        if (!ReadItem(menu, position, item))
            continue;
        out.append(2 * depth, ' ');
        if (item.type & MFT_SEPARATOR) {
            out += "sep\n";
        } else if (item.submenu) {
            out += "menu " + QuotedText::Quote(item.text) + "\n";
            PrintMenu(item.submenu, depth + 1, out);
        } else {
            out += "item " + std::to_string(item.id) + FlagWords(item.state) + " " +
                   QuotedText::Quote(item.text) + "\n";
        }
    }
}

} // namespace

HMENU BuildMenuBar(const std::vector<MenuFileLine>& items, int& failedLine) {
    const HMENU bar = CreateMenu();
    failedLine = 0;
    if (!bar)
        return nullptr;
    std::vector<HMENU> levels(1, bar);
    for (const MenuFileLine& item : items) {
        if (!AppendItem(levels[item.depth], item, levels)) {
            failedLine = item.number;
            DestroyMenu(bar);
            return nullptr;
        }
    }
    return bar;
}

std::string PrintMenuBar(HMENU bar) {
    std::string out;
    PrintMenu(bar, 0, out);
    return out;
}
