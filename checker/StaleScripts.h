// What the checker can tell of scripts that may no longer be those of the Lua menu, as notes.
// The plug-in writes its list only when the scripts changed, so the list's date says when they
// last changed, not when Finale last started: an old date is no sign of an old list, and no age
// is told of. (Nor is the date of KiteLuaMenuWin.fxt: a copied file keeps the date it was built,
// and a list that no start needs to write again would stay older than it for good.) What is
// told:
// - a list that another version of KiteLuaMenu wrote, as its first line says: this version's
//   plug-in has not started with Finale since it was installed, or it would have written the
//   list with its own first line;
// - a template beside the layout that lists other scripts than a list written after it: the
//   scripts changed since the template was saved, and the list has them as they are.
#pragma once

#include "CheckReport.h"
#include "MenuFile.h"
#include "ScriptsSource.h"

#include <string>
#include <vector>

// `lines`: the source's text as LayoutText reads it, each line ending in LF; `items`: the menu
// bar it gave.
void NoteStaleScripts(const ScriptsSource& source, const std::string& lines,
                      const std::vector<MenuFileLine>& items, CheckReport& report);
