// The string table's texts as the resource script gives them, in both languages: what both
// the loading through LoadStringW and the loading through the string classes must give.
#pragma once

#include "StringIds.h"
#include "TestPlatform.h"

#include <string>

namespace StringTableTexts {

// One expected text, keyed by language and id together: the same id may come twice, once for each
// language, so neither field alone picks out a row.
struct Entry {
    // A primary language such as LANG_SPANISH, with no sublanguage bits added.
    LANGID language;
    UINT id;
    // The text before formatting: %s and %d stand in it as they are, and \n is a real line feed.
    std::u16string text;
};

const Entry kEntries[] = {
    {LANG_ENGLISH, IDS_MODULE_TITLE, u"Kite Lua Menu Organizer"},
    {LANG_SPANISH, IDS_MODULE_TITLE, u"Organizador de men\u00FAs para Kite Lua"},
    {LANG_ENGLISH, IDS_MENU_NAME, u"Kite Lua"},
    {LANG_SPANISH, IDS_MENU_NAME, u"Kite Lua"},
    {LANG_ENGLISH, IDS_ALTERNATIVE_MENU_NAME, u"Tern Lua"},
    {LANG_ENGLISH, IDS_ASK_CREATE_TEMPLATE,
     u"The menu layout file for KiteLuaMenu does not exist. Would you like to create a "
     u"template from your existing menu?"},
    {LANG_SPANISH, IDS_ASK_CREATE_TEMPLATE,
     u"No existe el archivo de la composici\u00F3n de men\u00FAs para KiteLuaMenu. \u00BFDesea "
     u"crear una plantilla del men\u00FA existente?"},
    {LANG_ENGLISH, IDS_MENU_NOT_FOUND,
     u"KiteLuaMenu was unable to find %s. If it is installed, try placing KiteLuaMenu in "
     u"the same folder as %s."},
    {LANG_SPANISH, IDS_MENU_NOT_FOUND,
     u"KiteLuaMenu no pudo encontrar %s. Si est\u00E1 instalado, trate de colocar "
     u"KiteLuaMenu en la misma carpeta donde se encuentra %s."},
    {LANG_SPANISH, IDS_HINT_RENAME,
     u"Se utiliza (texto original) => (texto nuevo) para cambiar el t\u00EDtulo de un "
     u"elemento de men\u00FA."},
    {LANG_ENGLISH, IDS_CANNOT_CREATE_FILE,
     u"Error: %s (%d)\nKiteLuaMenu was unable to create file %s."},
    {LANG_SPANISH, IDS_CANNOT_CREATE_FILE,
     u"Error: %s (%d)\nKiteLuaMenu no pudo crear el archivo %s."},
    {LANG_ENGLISH, IDS_FILE_IN_USE, u"The file is in use by another program"},
    {LANG_SPANISH, IDS_FILE_IN_USE, u"Otro programa est\u00E1 usando el archivo"},
    {LANG_ENGLISH, IDS_PROPOSAL_OTHER, u"Other"},
    {LANG_SPANISH, IDS_PROPOSAL_OTHER, u"Otros"},
    {LANG_SPANISH, IDS_PROPOSAL_WHAT,
     u"Una composici\u00F3n de men\u00FAs que KiteLuaMenuCheck propone para sus scripts. Para "
     u"usarla, cambie el nombre de este archivo a KiteLuaMenuLayout.txt."},
};

} // namespace StringTableTexts
