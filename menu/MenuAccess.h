// The menus as the layout interpreter searches and changes them, through one object. This class
// works on the platform's menus directly and keeps nothing, so that every search reads each item
// it passes: the reference that MenuSnapshot, which reads each menu once, answers exactly as.
#pragma once

#include "MenuLocation.h"

#include <cstdint>
#include <functional>
#include <vector>

class MenuAccess {
public:
    // The visitor of MenuWalk::WalkLeaves: (menu, position, text); true stops the walk.
    typedef std::function<bool(HMENU, int, const unsigned short*)> LeafVisit;

    MenuAccess() {}
    virtual ~MenuAccess() {}
    MenuAccess(const MenuAccess&) = delete;
    MenuAccess& operator=(const MenuAccess&) = delete;

    // The first item below `menu`, depth-first, that opens no submenu and whose text `search`
    // names (MenuItem::TextMatches); not found when there is none.
    virtual MenuLocation FindItem(HMENU menu, const unsigned short* search);
    // MenuWalk::WalkLeaves.
    virtual MenuLocation WalkLeaves(HMENU menu, const LeafVisit& visit);
    // How many items below `menu` that open no submenu `search` names, as FindItem names them.
    virtual uint64_t CountLeafMatches(HMENU menu, const unsigned short* search);
    // Every such item, in the order the walk meets them.
    virtual std::vector<MenuLocation> LeafMatches(HMENU menu, const unsigned short* search);

    // AppendMenuW (`text` null for a separator), DeleteMenu by position and DestroyMenu; true
    // when the platform did it.
    virtual bool Append(HMENU menu, UINT flags, UINT_PTR id, const unsigned short* text);
    // InsertMenuW by position: before the item at `position`, at the end past the last item.
    virtual bool Insert(HMENU menu, int position, UINT flags, UINT_PTR id,
                        const unsigned short* text);
    virtual bool Delete(HMENU menu, int position);
    virtual bool Destroy(HMENU menu);

    // A message box or dialog is about to run a message loop, in which other code may change
    // the menus.
    virtual void MessageLoopAhead() {}
};
