// The menu file: a menu bar described one item a line, indented two spaces per level.
//
//   menu "TEXT"                  an item that opens a popup; the deeper lines are its items
//   item ID [checked] [grayed] [disabled] "TEXT"
//   sep
//
// Blank lines and lines whose first non-space character is '#' are ignored; lines end in LF or
// CR LF. The same format, in its canonical form, is what the host prints (MenuBar.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MenuFileLine {
    enum Kind { Popup, Command, Separator };

    int number;
    int depth;
    Kind kind;
    uint32_t id;
    // MF_CHECKED, MF_GRAYED and MF_DISABLED as the line gives them.
    unsigned flags;
    std::u16string text;
};

struct MenuFileError {
    int line;
    std::string message;
};

// The items of `content` in file order; false with the offending line if the file is malformed.
bool ParseMenuFile(const std::string& content, std::vector<MenuFileLine>& items,
                   MenuFileError& error);
