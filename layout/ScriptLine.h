// How a layout line is spelled that names one script item and gives it the text it shows, as the
// template writes one line per script. Read back as an item line (a tab before it is free), the
// line's search text is the item's whole text as the platform shows it, and its new text shows
// the same; the first item, in search order, whose text begins with that is the one it moves.
// Where the format would read the text otherwise, an "&" is put in that the search passes over
// and that changes nothing but the access key:
// - before a text that would begin a keyword or marker line (">", "<", "-", or a keyword such as
//   "MENUNAME"), or begins with whitespace, which would be trimmed, or with a byte-order
//   mark, which a first line loses;
// - between two slashes, which would begin a comment;
// - after whitespace at the end, which would be trimmed.
// A text longer than a search compares (1022 units) is named by its first 1022 units, renamed to
// the whole text: "first units => whole text", where the whole text's "=>" become "=&>" so that
// the line splits at the one "=>" put between them. A text that holds a unit that no line can
// hold (CR, LF and Ctrl-Z end lines or the file; an unpaired surrogate has no UTF-8 form) is
// spelled as far as that unit: the line names the item by that beginning, which it then shows.
// Every other text is its own line, byte for byte. A text that shows nothing (empty, or only "&")
// can be named by no line; its line holds the text and names nothing.
#pragma once

#include <string>

// The line for an item whose whole text is `text` (UTF-16), as UTF-8, without indentation or
// line end.
std::string ScriptLine(const unsigned short* text);

// The units of `text` before the first one that no line can hold (CR, LF, Ctrl-Z or an unpaired
// surrogate): what a line can spell of it.
std::u16string LineableBeginning(const char16_t* text);
