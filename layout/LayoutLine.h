// The kinds of line of a layout file, told apart by how a normalised line begins.
#pragma once

#include <string>

enum class LayoutLineKind {
    Blank,
    MenuName,
    UseMainMenu,
    Leave,
    MoveAll,
    MoveRest,
    SubmenuStart,
    SubmenuEnd,
    Separator,
    Item,
};

struct LayoutLine {
    LayoutLineKind kind;
    // MENUNAME, USEMAINMENU, LEAVE, MOVEALL, MOVEREST: the rest of the line, normalised again
    // (empty: a keyword that takes a text does nothing). ">": the title after it as written.
    // Otherwise empty: an item line is the whole line, which the caller holds already.
    std::string argument;
};

struct LayoutKeyword {
    const char* word;
    LayoutLineKind kind;
};

// The keywords, in capitals: a line that begins with one, byte for byte, is a keyword line.
const LayoutKeyword kLayoutKeywords[] = {
    {"MENUNAME", LayoutLineKind::MenuName}, {"USEMAINMENU", LayoutLineKind::UseMainMenu},
    {"LEAVE", LayoutLineKind::Leave},       {"MOVEALL", LayoutLineKind::MoveAll},
    {"MOVEREST", LayoutLineKind::MoveRest},
};

// Classifies a line that KiteLuaMenu::TrimLayoutLine has already normalised.
LayoutLine ClassifyLayoutLine(const std::string& line);
// An item line read as a rename, as it is read when the whole line names no item: split at its
// last "=>", the text before it names the item and the text after it is the item's new text,
// each normalised again. False when the line holds no "=>".
bool SplitItemRename(const std::string& line, std::string& search, std::string& newText);
