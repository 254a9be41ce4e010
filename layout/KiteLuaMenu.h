// The plug-in's own operations: the layout file and its interpreter, the layout template, the
// scripts list and the first-run check.
//
// layout/ depends one way: at the bottom the normalising of a line (TrimLayoutLine.h), the
// decoding of a file's bytes (LayoutText) and the tools' conversion of a line's texts
// (Utf16Text.h), then the kinds of line (LayoutLine), the reader of a
// stream's lines (LayoutReader), what an observer hears (LayoutObserver), the searches an
// observer's report needs (ItemMatches), the spelling of a script's line (ScriptLine) and the
// file written whole or not at all (AllOrNothingFile); on top these operations, whose files use
// all of them. They are a namespace, not a class, so that TrimLayoutLine is declared below
// the files that use it and still is KiteLuaMenu::TrimLayoutLine.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarString.h"
#include "FinPIVarStringUtf16.h"
#include "MenuAccess.h"
#include "TrimLayoutLine.h"

#include <istream>
#include <string>

class LayoutObserver;

namespace KiteLuaMenu {

// Submenu blocks open at most this many levels below the outermost one, so that no layout file
// can exhaust the stack of Finale's thread. A submenu start beyond it is read up to its
// matching "<" and has no effect.
const int kMaxNestedLevels = 32;

FinPIVarStringUtf16 LayoutFilePath();
// `observer`, null for none, hears what the run does with every line.
short ProcessLayout(std::istream& stream, HMENU sourceMenu, HMENU destinationMenu,
                    const FinPIVarStringUtf16& name, LayoutObserver* observer = nullptr);
// The same run with its searches and changes made through `menus` instead of a snapshot of its
// own; a plain MenuAccess searches the platform's menus directly, the reference that the
// snapshot is compared with.
short ProcessLayout(std::istream& stream, HMENU sourceMenu, HMENU destinationMenu,
                    const FinPIVarStringUtf16& name, MenuAccess& menus,
                    LayoutObserver* observer = nullptr);

// The not-found message: the menu to organise is not in Finale's menu bar.
void ShowMenuNotFound(const FinPIVarStringUtf16& name);

HMENU FindScriptMenu(FinPIVarStringUtf16& workingName);
// The template's lines for `menu`, found under `workingName`, each ending in LF.
std::string TemplateText(HMENU menu, const FinPIVarStringUtf16& workingName);
// `path`: UTF-16, as the Save-As dialog gives it.
short CreateLayoutTemplate(const unsigned short* path, const FinPIVarStringUtf16& menuName);

// The scripts list, KiteLuaMenuScripts.txt in the folder KiteLuaMenu of the user's local
// application data folder (LOCALAPPDATA): the template as it would be written now, kept for
// the checker. Both paths are empty when LOCALAPPDATA names no full path.
FinPIVarStringUtf16 ScriptsListFolder();
FinPIVarStringUtf16 ScriptsListPath();
// Writes the list when its text differs from the file's; silent, and never throws.
void UpdateScriptsList();

short CheckLayoutFile();

} // namespace KiteLuaMenu
