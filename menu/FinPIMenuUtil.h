// Searching Finale's menu tree by item text, moving items keeping their command identifiers,
// and removing menus that the moves emptied.
#pragma once

#include "FinPIPlatform.h"
#include "MenuLocation.h"
#include "TouchedMenus.h"

class MenuAccess;

// What a move did. NotMoved leaves the menus as they were. Moved: the item stands at the end of
// the destination alone. OldItemKept: the platform refused to delete the old item and then to
// take the new one back, so the item stands both where it was and at the end of the
// destination.
enum class MoveResult { NotMoved, Moved, OldItemKept };

class FinPIMenuUtil {
public:
    // Item texts take part in comparisons with at most this many characters.
    enum { kItemTextUnits = 1024, kItemTextMaxCount = 1023 };
    // cbSize of the item records, MENUITEMINFOA and MENUITEMINFOW alike: the 64-bit layout.
    enum { kMenuItemInfoSize = 80 };

    // True when `text` begins with `search`, each "&" of `text` passed over once.
    static bool TextMatches(const unsigned short* text, const unsigned short* search);

    static MenuLocation FindItemInMenu(HMENU menu, const unsigned short* search);
    static MenuLocation FindItemInMainMenu(HWND window, const unsigned short* search);
    static MenuLocation FindItemInMainMenu(HWND window, const unsigned short* search,
                                           MenuAccess& menus);
    static HMENU RememberedTopMenu(HMENU bar);
    // Back to the state of a freshly loaded module, where nothing is remembered; for tests.
    static void ForgetRememberedTopMenu();
    static MenuLocation FindSubmenuParent(HMENU menu, HMENU target);
    static MenuLocation FindSubmenuParentInMainMenu(HWND window, HMENU target);

    static MoveResult MoveItemByText(HMENU destination, const unsigned short* text, HMENU source,
                                     const unsigned short* replacement);
    static MoveResult MoveItem(MenuLocation location, HMENU destination,
                               const unsigned short* newText);
    // The same, with the search and the changes made through `menus`.
    static MoveResult MoveItemByText(HMENU destination, const unsigned short* text, HMENU source,
                                     const unsigned short* replacement, MenuAccess& menus);
    static MoveResult MoveItem(MenuLocation location, HMENU destination,
                               const unsigned short* newText, MenuAccess& menus);
    static void PruneEmptiedMenus(TouchedMenus& touched);
};

static_assert(sizeof(MENUITEMINFOA) == FinPIMenuUtil::kMenuItemInfoSize,
              "MENUITEMINFOA has the x64 layout");
static_assert(sizeof(MENUITEMINFOW) == FinPIMenuUtil::kMenuItemInfoSize,
              "MENUITEMINFOW has the x64 layout");
