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
#include "MenuSnapshot.h"
#include "TrimLayoutLine.h"

#include <istream>
#include <string>

class LayoutObserver;

namespace KiteLuaMenu {

// Submenu blocks open at most this many levels below the outermost one, so that no layout file
// can exhaust the stack of Finale's thread. A submenu start beyond it is read up to its
// matching "<" and has no effect.
const int kMaxNestedLevels = 32;

// KiteLuaMenu's folder of the user's own, KiteLuaMenu in the user's local application data
// folder (LOCALAPPDATA); empty when LOCALAPPDATA names no full path.
FinPIVarStringUtf16 UserFolder();
// KiteLuaMenuLayout.txt there (empty without that folder), and beside the module.
FinPIVarStringUtf16 UserLayoutPath();
FinPIVarStringUtf16 ModuleLayoutPath();
// The layout that a start reads: the user's when that file exists, else the module's, which is
// also where a start without either looks last.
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
// The same search made through `menus`.
HMENU FindScriptMenu(FinPIVarStringUtf16& workingName, MenuAccess& menus);
// The template's lines for `menu`, found under `workingName`, each ending in LF.
std::string TemplateText(HMENU menu, const FinPIVarStringUtf16& workingName);
// What the template's lines take besides the menu's items, as UTF-16: the version, the texts of
// the string table in the user's language, the name.
std::u16string TemplateSources(const FinPIVarStringUtf16& workingName);
// `path`: UTF-16, as the Save-As dialog gives it.
short CreateLayoutTemplate(const unsigned short* path, const FinPIVarStringUtf16& menuName);

// The scripts list, KiteLuaMenuScripts.txt in the user's folder: the template as it would be
// written now, kept for the checker, with comment lines that name the layout this start reads
// (or, when there is none, where it looked beside the module) and what the list was made from.
// Empty when there is no user's folder.
FinPIVarStringUtf16 ScriptsListPath();
// Writes the list when the menu it was made from or the layout it names changed, or the file is
// not what was written; silent, and never throws. The Lua menu is `kiteLuaMenu`, the one the
// start found by the name "Kite Lua", or when that is null the menu of either Lua plug-in, read
// through `menus`, whose reading the start's layout run then searches; `layoutPath` is the
// start's LayoutFilePath(), which it read or not.
void UpdateScriptsList(MenuSnapshot& menus, HMENU kiteLuaMenu,
                       const FinPIVarStringUtf16& layoutPath, bool layoutRead);
void UpdateScriptsList();
// The comment lines by which the list names the layout: read at this start, or looked for.
extern const char kListLayoutRead[];
extern const char kListLayoutLookedFor[];

short CheckLayoutFile();
// The same, first telling `menus` before a message box or dialog runs its message loop.
short CheckLayoutFile(MenuAccess& menus);

} // namespace KiteLuaMenu
