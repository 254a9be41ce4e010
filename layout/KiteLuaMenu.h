// The plug-in's own operations: the layout file and its interpreter, the layout template and
// the first-run check.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarString.h"
#include "FinPIVarStringUtf16.h"
#include "MenuAccess.h"

#include <istream>
#include <string>

class LayoutObserver;

class KiteLuaMenu {
public:
    static FinPIVarStringUtf16 LayoutFilePath();
    static void TrimLayoutLine(std::string& line);
    // `observer`, null for none, hears what the run does with every line.
    static short ProcessLayout(std::istream& stream, HMENU sourceMenu, HMENU destinationMenu,
                               const FinPIVarStringUtf16& name, LayoutObserver* observer = nullptr);
    // The same run with its searches and changes made through `menus` instead of a snapshot of
    // its own; a plain MenuAccess searches the platform's menus directly, the reference that
    // the snapshot is compared with.
    static short ProcessLayout(std::istream& stream, HMENU sourceMenu, HMENU destinationMenu,
                               const FinPIVarStringUtf16& name, MenuAccess& menus,
                               LayoutObserver* observer = nullptr);

    // The not-found message: the menu to organise is not in Finale's menu bar.
    static void ShowMenuNotFound(const FinPIVarStringUtf16& name);

    static HMENU FindScriptMenu(FinPIVarStringUtf16& workingName);
    // `path`: UTF-16, as the Save-As dialog gives it.
    static short CreateLayoutTemplate(const unsigned short* path,
                                      const FinPIVarStringUtf16& menuName);
    static short CheckLayoutFile();
};
