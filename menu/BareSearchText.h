// A text bare of its "&" markers: as the platform would show it, each single "&" removed and each
// "&&" made one "&" (MnemonicMarkers). It is what a move looks for when a line names an item, and
// the form in which the checker compares texts. A text without "&", as most are, is used as it
// stands, without a copy.
#pragma once

#include "FinPIVarStringUtf16.h"

#include <string>

class BareSearchText {
public:
    explicit BareSearchText(const unsigned short* text);
    BareSearchText(const BareSearchText&) = delete;
    BareSearchText& operator=(const BareSearchText&) = delete;

    const unsigned short* Get() const { return search_; }

private:
    FinPIVarStringUtf16 copy_;
    const unsigned short* search_;
};

// The same for the tools' texts: `text` as the platform shows it.
std::u16string ShownText(const std::u16string& text);

// What a search compares of an item's text `itemText`, as it is shown: its first
// MenuItem::kComparedUnits units, bare of their markers. The texts that a search text names are
// those that this begins with, so that tools that sort the items by it find them as a range.
std::u16string ComparedText(const std::u16string& itemText);

// True when a layout line's search text `search`, "&" markers and all, names an item whose text
// is `itemText`, as a move finds its item: bare of its markers the search text holds something,
// and it begins the item's ComparedText.
bool SearchNamesText(const std::u16string& search, const std::u16string& itemText);
