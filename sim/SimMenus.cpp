// Menus over an in-memory model, with the results, error codes and oddities that Wine's user32
// shows. An item is a leaf (a command or a separator) or a popup item, which opens a submenu
// and bears the submenu's handle, cut to 32 bits, as its identifier. Of the texts AppendMenuW
// is given, it changes only those that begin with a backspace (U+0008): that one unit goes and
// the item is right-justified. Every other unit, control characters and tabs included, stays.
#include "SimInternal.h"

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;
const UINT kNoItem = 0xFFFFFFFF;
const UINT kItemInfoSize = sizeof(MENUITEMINFOW);
// The record as it was before hbmpItem was added; still accepted.
const UINT kItemInfoSizeWithoutBitmap = 72;

// A text that begins with a backspace marks its item right-justified, without the backspace.
const char16_t kRightJustifyMark = u'\b';

struct MenuItem {
    UINT type;     // MFT_STRING or MFT_SEPARATOR, with MFT_RIGHTJUSTIFY
    UINT state;    // MF_GRAYED, MF_DISABLED and MF_CHECKED bits
    UINT id;       // for a popup item, its submenu's handle cut to 32 bits
    HMENU submenu; // null for a leaf
    std::list<std::u16string>::iterator text;
};
static_assert(std::is_trivially_copyable<MenuItem>::value, "items move as plain bytes");

// As in Windows, the items are plain records in one array and their texts lie elsewhere, so
// that a deletion moves the records after it up as one block of bytes and no text moves. An
// allocation that fails leaves no half-made item.
struct Menu {
    std::vector<MenuItem> items;
    std::list<std::u16string> texts;

    // The text's node joins the menu's texts only once the item stands in the array; a
    // position past the last item appends.
    void Insert(size_t position, MenuItem item, std::u16string text) {
        std::list<std::u16string> node;
        node.push_back(std::move(text));
        item.text = node.begin();
        items.insert(items.begin() + long(std::min(position, items.size())), item);
        texts.splice(texts.end(), node);
    }

    void Erase(size_t position) {
        texts.erase(items[position].text);
        items.erase(items.begin() + position);
    }
};

std::map<uintptr_t, Menu> menus;

Menu* FindMenu(HMENU handle) {
    const auto found = menus.find(reinterpret_cast<uintptr_t>(handle));
    return found == menus.end() ? nullptr : &found->second;
}

struct ItemRef {
    Menu* menu;
    size_t position;

    MenuItem& Item() const { return menu->items[position]; }
    const std::u16string& Text() const { return *Item().text; }
};

std::optional<ItemRef> FindByPosition(HMENU handle, UINT position) {
    Menu* const menu = FindMenu(handle);
    if (!menu || position >= menu->items.size())
        return std::nullopt;
    return ItemRef{menu, position};
}

// Depth-first in position order: the first leaf bearing the identifier wins, however deep it
// lies. A popup item bearing it is only the fallback of its own level, taken when nothing in
// that level or below matches; of several such items the last one counts.
std::optional<ItemRef> FindByCommand(HMENU handle, UINT id) {
    Menu* const menu = FindMenu(handle);
    if (!menu)
        return std::nullopt;
    std::optional<ItemRef> fallback;
    for (size_t position = 0; position < menu->items.size(); ++position) {
        const MenuItem& item = menu->items[position];
        if (!item.submenu) {
            if (item.id == id)
                return ItemRef{menu, position};
            continue;
        }
        if (const auto below = FindByCommand(item.submenu, id))
            return below;
        if (item.id == id)
            fallback = ItemRef{menu, position};
    }
    return fallback;
}

std::optional<ItemRef> FindItem(HMENU handle, UINT item, UINT flags) {
    return (flags & MF_BYPOSITION) ? FindByPosition(handle, item) : FindByCommand(handle, item);
}

std::u16string TextOf(LPCWSTR text) {
    LPCWSTR end = text;
    while (*end)
        ++end;
    return std::u16string(text, end);
}

// Copies as much of the text as `room` units hold with a terminator; returns the units copied.
UINT CopyTruncated(const std::u16string& text, LPWSTR buffer, size_t room) {
    const size_t count = std::min(text.size(), room - 1);
    std::copy(text.begin(), text.begin() + count, buffer);
    buffer[count] = 0;
    return UINT(count);
}

std::string AnsiOf(const std::u16string& text) {
    if (text.empty())
        return std::string();
    const std::vector<WCHAR> units(text.begin(), text.end());
    const int length = WideCharToMultiByte(CP_ACP, 0, units.data(), int(units.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(size_t(std::max(length, 0)), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, units.data(), int(units.size()), &bytes[0], length, nullptr,
                            nullptr);
    return bytes;
}

// The text of MIIM_STRING: without a buffer, or with cch 0, only its length; otherwise at most
// cch - 1 units and a terminator, with cch set to the units copied.
void ReportText(const std::u16string& text, MENUITEMINFOW& info) {
    if (!info.dwTypeData || info.cch == 0) {
        info.cch = UINT(text.size());
        return;
    }
    info.cch = CopyTruncated(text, info.dwTypeData, info.cch);
}

// The ANSI form: the text in the ANSI code page. A text that does not fit fills all cch bytes,
// without a terminator, and cch comes back one less.
void ReportText(const std::u16string& text, MENUITEMINFOA& info) {
    const std::string bytes = AnsiOf(text);
    if (!info.dwTypeData || info.cch == 0) {
        info.cch = UINT(bytes.size());
        return;
    }
    if (bytes.size() < info.cch) {
        std::copy(bytes.begin(), bytes.end(), info.dwTypeData);
        info.dwTypeData[bytes.size()] = '\0';
        info.cch = UINT(bytes.size());
        return;
    }
    std::copy(bytes.begin(), bytes.begin() + info.cch, info.dwTypeData);
    info.cch -= 1;
}

// MIIM_TYPE stands for the type and text together, so it may not come with the masks that
// split them up.
bool MaskValid(UINT mask) {
    return !(mask & MIIM_TYPE) || !(mask & (MIIM_FTYPE | MIIM_STRING | MIIM_BITMAP));
}

template <typename Info> void ReportItem(const ItemRef& found, Info& info) {
    const MenuItem& item = found.Item();
    const UINT mask = info.fMask;
    const bool hasBitmapField = info.cbSize == kItemInfoSize;
    if (mask & MIIM_TYPE) {
        info.fType = item.type;
        if (hasBitmapField)
            info.hbmpItem = nullptr;
        if (item.type & MFT_SEPARATOR) {
            info.dwTypeData = nullptr;
            info.cch = 0;
        } else {
            ReportText(found.Text(), info);
        }
    }
    if (mask & MIIM_FTYPE)
        info.fType = item.type;
    if (mask & MIIM_STRING)
        ReportText(found.Text(), info);
    if (mask & MIIM_STATE)
        info.fState = item.state;
    if (mask & MIIM_ID)
        info.wID = item.id;
    // The submenu field is cleared when it is not asked for.
    info.hSubMenu = (mask & MIIM_SUBMENU) ? item.submenu : nullptr;
    if (mask & MIIM_CHECKMARKS) {
        info.hbmpChecked = nullptr;
        info.hbmpUnchecked = nullptr;
    }
    if (mask & MIIM_DATA)
        info.dwItemData = 0;
    if ((mask & MIIM_BITMAP) && hasBitmapField)
        info.hbmpItem = nullptr;
}

// Windows takes the record with or without its last field, the bitmap.
template <typename Info> bool ItemInfoSizeValid(const Info* info) {
    return info && (info->cbSize == kItemInfoSize || info->cbSize == kItemInfoSizeWithoutBitmap);
}

template <typename Info> BOOL GetItemInfo(HMENU menu, UINT item, BOOL byPosition, Info* info) {
    if (!ItemInfoSizeValid(info) || !MaskValid(info->fMask)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto found = FindItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!found) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    ReportItem(*found, *info);
    return TRUE;
}

bool InjectedFailure(SimWin::Api api) {
    if (!SimWin::ShouldFail(api))
        return false;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return true;
}

HMENU NewMenu() {
    const uintptr_t handle = SimWin::AllocateHandle();
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    menus[handle] = Menu();
    return reinterpret_cast<HMENU>(handle);
}

BOOL TakeItem(HMENU menu, UINT item, UINT flags, bool destroySubmenu) {
    const auto found = FindItem(menu, item, flags);
    if (!found)
        return FALSE;
    const HMENU submenu = found->Item().submenu;
    found->menu->Erase(found->position);
    if (destroySubmenu && submenu)
        DestroyMenu(submenu);
    return TRUE;
}

// An item made as AppendMenuW makes it, at `position`; one past the last item appends.
BOOL AddItem(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
    Menu* const target = FindMenu(menu);
    if (!target)
        return FALSE;
    MenuItem item{MFT_STRING, flags & kStateFlags, UINT(idNewItem), nullptr, {}};
    if (flags & MF_POPUP) {
        item.submenu = reinterpret_cast<HMENU>(idNewItem);
        // A popup handle that names no menu is taken all the same, leaving an error code behind.
        if (!FindMenu(item.submenu))
            SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    // An item without text is a separator, marked grayed and disabled; a separator's text is
    // dropped.
    const bool separator = (flags & MF_SEPARATOR) || !newItem;
    if (separator) {
        item.type = MFT_SEPARATOR;
        item.state |= MFS_GRAYED;
    }
    std::u16string text = separator ? std::u16string() : TextOf(newItem);
    if (!text.empty() && text[0] == kRightJustifyMark) {
        item.type |= MFT_RIGHTJUSTIFY;
        text.erase(0, 1);
    }
    target->Insert(position, item, std::move(text));
    return TRUE;
}

} // namespace

HMENU WINAPI CreateMenu() {
    return NewMenu();
}

HMENU WINAPI CreatePopupMenu() {
    if (InjectedFailure(SimWin::Api::CreatePopupMenu))
        return nullptr;
    return NewMenu();
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    const auto found = menus.find(reinterpret_cast<uintptr_t>(menu));
    if (found == menus.end())
        return FALSE;
    const std::vector<MenuItem> items = std::move(found->second.items);
    menus.erase(found);
    // The menu's own handle goes back to the table before its submenus' handles do.
    SimWin::FreeHandle(reinterpret_cast<uintptr_t>(menu));
    for (const MenuItem& item : items) {
        if (item.submenu)
            DestroyMenu(item.submenu);
    }
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU menu) {
    if (FindMenu(menu))
        return TRUE;
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
}

BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
    if (InjectedFailure(SimWin::Api::AppendMenuW))
        return FALSE;
    return AddItem(menu, kNoItem, flags, idNewItem, newItem);
}

// By position only; as Wine does, a position past the last item, (UINT)-1 among them, appends.
BOOL WINAPI InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem,
                        LPCWSTR newItem) {
    if (InjectedFailure(SimWin::Api::InsertMenuW))
        return FALSE;
    if (!(flags & MF_BYPOSITION)) {
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return FALSE;
    }
    return AddItem(menu, position, flags & ~UINT(MF_BYPOSITION), idNewItem, newItem);
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) {
    if (InjectedFailure(SimWin::Api::DeleteMenu))
        return FALSE;
    return TakeItem(menu, position, flags, true);
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return TakeItem(menu, position, flags, false);
}

int WINAPI GetMenuItemCount(HMENU menu) {
    const Menu* const found = FindMenu(menu);
    return found ? int(found->items.size()) : -1;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    const auto found = FindByPosition(menu, UINT(position));
    return found ? found->Item().submenu : nullptr;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    const auto found = FindByPosition(menu, UINT(position));
    if (!found || found->Item().submenu)
        return kNoItem;
    return found->Item().id;
}

int WINAPI GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags) {
    const auto found = FindItem(menu, item, flags);
    if (!found) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return 0;
    }
    const std::u16string& text = found->Text();
    if (!buffer || maxCount == 0)
        return int(text.size());
    // A negative maximum is read as an unsigned one: no limit at all.
    const size_t room = maxCount < 0 ? text.size() + 1 : size_t(maxCount);
    return int(CopyTruncated(text, buffer, room));
}

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
    return GetItemInfo(menu, item, byPosition, info);
}

BOOL WINAPI GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
    if (InjectedFailure(SimWin::Api::GetMenuItemInfoW))
        return FALSE;
    return GetItemInfo(menu, item, byPosition, info);
}

// Only the identifier can be set; a popup item keeps its submenu under a new identifier, as on
// Windows. Other fields are refused rather than ignored, so that no caller relies on them.
BOOL WINAPI SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    if (!ItemInfoSizeValid(info)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (info->fMask & ~UINT(MIIM_ID)) {
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return FALSE;
    }
    const auto found = FindItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!found) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    if (info->fMask & MIIM_ID)
        found->Item().id = info->wID;
    return TRUE;
}

UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags) {
    const auto found = FindItem(menu, id, flags);
    if (!found)
        return kNoItem;
    const MenuItem& item = found->Item();
    if (!item.submenu)
        return item.type | item.state;
    const Menu* const submenu = FindMenu(item.submenu);
    if (!submenu)
        return kNoItem;
    // A popup item reports its submenu's item count in the second byte.
    return UINT(submenu->items.size() << 8) | ((item.type | item.state | MF_POPUP) & 0xFF);
}

namespace SimWin {

void ResetMenus() {
    menus.clear();
}

} // namespace SimWin
