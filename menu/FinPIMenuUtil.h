// Searching Finale's menu tree by item text, moving items keeping their command identifiers,
// and removing menus that the moves emptied.
//
// menu/ depends one way, each file only on those below it: at the bottom the "&" rule
// (MnemonicMarkers), what is known of one item (MenuItem: its text's limits, reading and matching
// it) and a text bare of its markers (BareSearchText); then the one walk of a menu (MenuWalk),
// the menus as the interpreter searches and changes them (MenuAccess) and their snapshot
// (MenuRecord, MenuSnapshot); then these functions; on top TouchedMenus, whose end of life is
// PruneEmptiedMenus.
#pragma once

#include "FinPIPlatform.h"
#include "MenuLocation.h"

class MenuAccess;
class TouchedMenus;

// What a move did. NotMoved leaves the menus as they were. Moved: the item stands at the end of
// the destination alone. OldItemKept: the platform refused to delete the old item and then to
// take the new one back, so the item stands both where it was and at the end of the
// destination.
enum class MoveResult { NotMoved, Moved, OldItemKept };

class FinPIMenuUtil {
public:
    // MenuAccess::FindItem on the platform's menus.
    static MenuLocation FindItemInMenu(HMENU menu, const unsigned short* search);
    static MenuLocation FindItemInMainMenu(HWND window, const unsigned short* search);
    static MenuLocation FindItemInMainMenu(HWND window, const unsigned short* search,
                                           MenuAccess& menus);
    static HMENU RememberedTopMenu(HMENU bar);
    // Back to the state of a freshly loaded module, where nothing is remembered: for the tools
    // that run the searches on more than one menu bar in a process (the checker, the benchmark,
    // the fuzz target, tests).
    static void ForgetRememberedTopMenu();
    // What is remembered (the bar item's identifier, 0 for nothing), and putting back what was
    // read before: for a search that must leave every later search as it would have gone.
    static UINT RememberedTopId();
    static void RestoreRememberedTopId(UINT id);
    static MenuLocation FindSubmenuParent(HMENU menu, HMENU target);
    static MenuLocation FindSubmenuParentInMainMenu(HWND window, HMENU target);

    static MoveResult MoveItemByText(HMENU destination, const unsigned short* text, HMENU source,
                                     const unsigned short* replacement);
    static MoveResult MoveItem(MenuLocation location, HMENU destination,
                               const unsigned short* newText);
    // The same, with the search and the changes made through `menus`; `movedId`, unless null,
    // gets the command identifier of the item moved.
    static MoveResult MoveItemByText(HMENU destination, const unsigned short* text, HMENU source,
                                     const unsigned short* replacement, MenuAccess& menus,
                                     UINT* movedId = nullptr);
    static MoveResult MoveItem(MenuLocation location, HMENU destination,
                               const unsigned short* newText, MenuAccess& menus,
                               UINT* movedId = nullptr);
    // The same move with the new item inserted at `position` of the destination instead of
    // appended (InsertMenuW by position).
    static MoveResult MoveItemTo(MenuLocation location, HMENU destination, int position,
                                 const unsigned short* newText, MenuAccess& menus,
                                 UINT* movedId = nullptr);
    // Defined with TouchedMenus, the one caller, in TouchedMenus.cpp.
    static void PruneEmptiedMenus(TouchedMenus& touched);
};
