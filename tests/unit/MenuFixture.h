// Menus for tests, built from a compact description and dumped back to a string, on a test
// window that serves as the host window. Header-only, so every test program can use it.
#pragma once

#include "FinPIMenuUtil.h"
#include "MenuItem.h"
#include "HostState.h"
#include "TestPlatform.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace MenuFixture {

// One menu item: a leaf (command identifier, text, MF_ flags), a separator, or a popup.
struct Item {
    enum Kind { kLeaf, kSeparator, kPopup };
    Kind kind;
    UINT id;
    std::u16string text;
    UINT flags;
    std::vector<Item> items;
};

inline Item Leaf(UINT id, const std::u16string& text, UINT flags = MF_STRING) {
    return Item{Item::kLeaf, id, text, flags, {}};
}
inline Item Separator() {
    return Item{Item::kSeparator, 0, u"", MF_SEPARATOR, {}};
}
inline Item Popup(const std::u16string& text, std::vector<Item> items) {
    return Item{Item::kPopup, 0, text, MF_POPUP, items};
}

inline void AppendItems(HMENU menu, const std::vector<Item>& items);

inline HMENU BuildPopup(const std::vector<Item>& items) {
    const HMENU popup = CreatePopupMenu();
    AppendItems(popup, items);
    return popup;
}

inline void AppendItems(HMENU menu, const std::vector<Item>& items) {
    for (const Item& item : items) {
        switch (item.kind) {
        case Item::kLeaf:
            AppendMenuW(menu, item.flags, item.id, FinPIWide(item.text.c_str()));
            break;
        case Item::kSeparator:
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            break;
        case Item::kPopup:
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(BuildPopup(item.items)),
                        FinPIWide(item.text.c_str()));
            break;
        }
    }
}

// The five top-level menus in front of the ones that main-menu searches look at; their items'
// texts begin with "Filler".
inline std::vector<Item> FillerMenus() {
    std::vector<Item> fillers;
    for (int index = 0; index < 5; ++index) {
        const std::u16string name = u"Filler " + std::u16string(1, char16_t(u'0' + index));
        fillers.push_back(Popup(name, {Leaf(9000 + index, name + u" item")}));
    }
    return fillers;
}

// Item texts as plain text: ASCII kept, anything else as \uXXXX.
inline std::string Narrow(const unsigned short* text) {
    std::string narrow;
    for (; *text; ++text) {
        if (*text < 0x80) {
            narrow += char(*text);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(*text));
        narrow += escaped;
    }
    return narrow;
}

inline std::string ItemText(HMENU menu, int position) {
    unsigned short text[MenuItem::kTextBufferUnits] = {};
    GetMenuStringW(menu, position, FinPIWide(text), MenuItem::kTextBufferUnits, MF_BYPOSITION);
    return Narrow(text);
}

inline std::string Dump(HMENU menu, int first = 0);

// "-" for a separator, "Text{...}" for a popup, "Text(id)" for a leaf, with ",checked",
// ",grayed" and ",disabled" after the identifier.
inline std::string DumpItem(HMENU menu, int position) {
    const HMENU submenu = GetSubMenu(menu, position);
    if (submenu)
        return ItemText(menu, position) + "{" + Dump(submenu) + "}";
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    if (state & MF_SEPARATOR)
        return "-";
    std::string dump =
        ItemText(menu, position) + "(" + std::to_string(GetMenuItemID(menu, position));
    if (state & MF_CHECKED)
        dump += ",checked";
    if (state & MF_GRAYED)
        dump += ",grayed";
    if (state & MF_DISABLED)
        dump += ",disabled";
    return dump + ")";
}

// The items from position `first` on, joined by ", ".
inline std::string Dump(HMENU menu, int first) {
    std::string dump;
    for (int position = first; position < GetMenuItemCount(menu); ++position) {
        if (position > first)
            dump += ", ";
        dump += DumpItem(menu, position);
    }
    return dump;
}

// A test window whose menu bar is built from `bar`; it is the host window while it lives, and
// nothing is remembered from earlier main-menu searches.
class MenuBarWindow {
public:
    explicit MenuBarWindow(const std::vector<Item>& bar)
        : window_(TestPlatform::CreateTestWindow()), bar_(CreateMenu()) {
        AppendItems(bar_, bar);
        SetMenu(window_, bar_);
        HostState::hostWindow = window_;
        FinPIMenuUtil::ForgetRememberedTopMenu();
    }
    ~MenuBarWindow() {
        HostState::hostWindow = nullptr;
        SetMenu(window_, nullptr);
        DestroyMenu(bar_);
        TestPlatform::DestroyTestWindow(window_);
    }
    MenuBarWindow(const MenuBarWindow&) = delete;
    MenuBarWindow& operator=(const MenuBarWindow&) = delete;

    HWND Window() const { return window_; }
    HMENU Bar() const { return bar_; }
    // The submenu reached from the bar through the given positions, or null.
    HMENU Submenu(std::initializer_list<int> path) const {
        HMENU menu = bar_;
        for (int position : path)
            menu = GetSubMenu(menu, position);
        return menu;
    }
    // The bar from position 5 on: what main-menu searches look at.
    std::string DumpSearched() const { return Dump(bar_, 5); }

private:
    HWND window_;
    HMENU bar_;
};

} // namespace MenuFixture
