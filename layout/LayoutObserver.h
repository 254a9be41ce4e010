// What the layout interpreter did with each line of a layout, for a tool that explains a layout
// to its author; given to KiteLuaMenu::ProcessLayout for one run. The plug-in gives none: then
// every event costs one test of a null pointer, nothing extra is searched, and the interpreter
// behaves exactly as it always does.
// Lines are numbered from 1, counting every line the stream gives, blank ones included.
#pragma once

#include "FinPIPlatform.h"
#include "LayoutLine.h"

#include <cstdint>
#include <string>

// An item that an item line moved.
struct MovedItem {
    UINT id;
    HMENU from;
    HMENU to;
    // The text the item was looked for by, as the line gives it ("&" included), and its new one.
    const unsigned short* search;
    const unsigned short* newText;
    // How many more items of the source menu the search text names besides the one it took.
    uint64_t othersNamed;
    // The level's source menu that was searched: `from` or a menu that holds it.
    HMENU source;
    // The platform kept the old item, which then stands in `from` as well as in `to`.
    bool oldItemKept;
    // A MOVEALL or MOVEREST line moved it, with the others it takes; `search` is the MOVEALL's
    // text, or the item's own text for MOVEREST.
    bool byRule;
};

// The script that a LEAVE line names, which stays where it stands.
struct LeftItem {
    // 0 and null when the line names no item.
    UINT id;
    HMENU menu;
    // The text the item was looked for by, as the line gives it ("&" included).
    const unsigned short* search;
    // How many more items of the source menu the text names besides the one it found.
    uint64_t othersNamed;
    // The level's source menu that was searched.
    HMENU source;
};

class LayoutObserver {
public:
    virtual ~LayoutObserver() {}

    // The run begins: its outermost level takes items from `source` (null for none), found by
    // the menu name `name`.
    virtual void RunStarted(HMENU /*source*/, const unsigned short* /*name*/) {}
    // A line as the stream gave it, before anything is removed from it.
    virtual void LineRead(uint64_t /*line*/, const std::string& /*text*/) {}
    virtual void ByteOrderMarkSkipped(uint64_t /*line*/) {}
    // The line is not valid UTF-8, so its texts are read in the ANSI code page; `text` is the
    // normalised line as read.
    virtual void AnsiTextRead(uint64_t /*line*/, const unsigned short* /*text*/) {}
    // The line holds something, but nothing that converts to a text; it is passed over.
    virtual void LineWithoutText(uint64_t /*line*/) {}
    // A keyword line (MENUNAME, USEMAINMENU, LEAVE), `keyword` as classified, whose argument
    // gives no text; it does nothing.
    virtual void KeywordWithoutText(uint64_t /*line*/, const LayoutLine& /*keyword*/) {}
    // A MENUNAME line searched for `name`; `menu` holds the item found, null for none.
    virtual void MenuChosen(uint64_t /*line*/, const unsigned short* /*name*/, HMENU /*menu*/) {}
    // A USEMAINMENU line added `popup` to the menu bar; null when it could not be made.
    virtual void MainMenuAdded(uint64_t /*line*/, HMENU /*popup*/) {}
    // A line passed over because its level knows no menu to organise.
    virtual void LinePassedOver(uint64_t /*line*/) {}
    // The not-found message naming `name` is due. True when the observer reports it itself, in
    // place of the message box.
    virtual bool ReportsMenuNotFound(uint64_t /*line*/, const unsigned short* /*name*/) {
        return false;
    }
    // A submenu block begins at `start`, its ">" line as classified; `submenu` is null when no
    // popup could be made for it.
    virtual void SubmenuOpened(uint64_t /*line*/, const LayoutLine& /*start*/, HMENU /*submenu*/) {}
    // The block opened at `openLine` ended at its "<" on `closeLine`, or with the file
    // (`closeLine` 0). Its level's emptied source menus have been pruned.
    virtual void SubmenuClosed(uint64_t /*openLine*/, uint64_t /*closeLine*/, HMENU /*submenu*/) {}
    // A submenu start beyond the nesting bound: lines `firstLine` to `lastLine` were skipped.
    // `leftOpen`: how many of the submenu starts among them the file ended inside, 0 when the
    // skipped block ended at its "<".
    virtual void NestingCut(uint64_t /*firstLine*/, uint64_t /*lastLine*/, uint64_t /*leftOpen*/) {}
    // A "<" at the outermost level ended the reading.
    virtual void ReadingEnded(uint64_t /*line*/) {}
    virtual void SeparatorAppended(uint64_t /*line*/) {}
    virtual void ItemMoved(uint64_t /*line*/, const MovedItem& /*item*/) {}
    virtual void ItemLeft(uint64_t /*line*/, const LeftItem& /*item*/) {}
    // A MOVEALL line moved `moved` scripts whose texts begin with `search` (each heard of as an
    // ItemMoved first); 0 when it took none.
    virtual void AllMoved(uint64_t /*line*/, const unsigned short* /*search*/, HMENU /*source*/,
                          uint64_t /*moved*/) {}
    // A MOVEALL line whose text holds "=>": it renames nothing, and does nothing.
    virtual void MoveAllRenames(uint64_t /*line*/) {}
    // A MOVEREST line marks where the scripts that no line places go once the file has been
    // read; `counts` is false for every one after the first, which does nothing.
    virtual void RestMarked(uint64_t /*line*/, bool /*counts*/) {}
    // Once the file has been read, the first MOVEREST line moved `moved` scripts (each heard of
    // as an ItemMoved first).
    virtual void RestMoved(uint64_t /*line*/, uint64_t /*moved*/) {}
    // An item line's search text (the whole line, or the side before "=>"), or a LEAVE line's,
    // is nothing but "&" markers, which name no item: nothing is searched for it.
    virtual void SearchOnlyMarkers(uint64_t /*line*/, const unsigned short* /*search*/) {}
    // One search of an item line moved nothing out of `source`: it found nothing, or the
    // platform refused the move. A line with a rename side can report both of its searches.
    virtual void NothingFound(uint64_t /*line*/, const unsigned short* /*search*/,
                              HMENU /*source*/) {}
};
