// What every search and change of menus knows of one menu item, at the bottom of menu/: how much
// of its text takes part in a comparison, how the text is read and matched, and the size of the
// record that its other properties are read through.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"

namespace MenuItem {

// An item's text is read into a buffer of kTextBufferUnits units, asking the platform for at most
// kTextUnitsAsked units, the terminator included, and the buffer's last unit is then set to 0: so
// at most kComparedUnits units of a text take part in a comparison, however long it is.
const int kComparedUnits = 1022;
const int kTextUnitsAsked = kComparedUnits + 1;
const int kTextBufferUnits = kTextUnitsAsked + 1;

// cbSize of the item records, MENUITEMINFOA and MENUITEMINFOW alike: the 64-bit layout.
const UINT kInfoSize = 80;

// The text of the item at `position`, as a search compares it; empty when it cannot be read.
void ReadText(HMENU menu, int position, unsigned short (&text)[kTextBufferUnits]);
// Its whole text, however long, so that a move can give it back whole; empty for a separator or
// an item without text.
FinPIVarStringUtf16 WholeText(HMENU menu, int position);

// True when `text` begins with `search`, each "&" of `text` passed over once (MnemonicMarkers).
bool TextMatches(const unsigned short* text, const unsigned short* search);

} // namespace MenuItem

static_assert(sizeof(MENUITEMINFOA) == MenuItem::kInfoSize, "MENUITEMINFOA has the x64 layout");
static_assert(sizeof(MENUITEMINFOW) == MenuItem::kInfoSize, "MENUITEMINFOW has the x64 layout");
