#include "KiteLuaMenu.h"

#include "MenuItem.h"
#include "ScriptLine.h"
#include "StringIds.h"

#include <initializer_list>

namespace {

// The pieces one after the other, then the line end.
void AppendLine(std::string& text, std::initializer_list<const char*> pieces) {
    for (const char* piece : pieces)
        text += piece;
    text += '\n';
}

// Every text of the string table that the template's lines hold, in the order of its lines.
const int kTemplateStrings[] = {IDS_MODULE_TITLE,    IDS_HINT_SUBMENUS, IDS_HINT_RENAME,
                                IDS_HINT_WHITESPACE, IDS_HINT_MENUNAME, IDS_HINT_BUILD_IN_PLACE,
                                IDS_SCRIPTS_SUBMENU};

// The comment lines that explain the format, and the lines that choose the menu and build the
// new top-level menu named after it.
std::string TemplateHeader(const FinPIVarStringUtf16& workingName) {
    std::string text;
    const FinPIVarString name = workingName.ToUtf8();
    AppendLine(text,
               {"// ", FinPIVarString(IDS_MODULE_TITLE).GetText(), " ", KITELUAMENU_VERSION_TEXT});
    AppendLine(text, {"// ", FinPIVarString(IDS_HINT_SUBMENUS).GetText()});
    AppendLine(text, {"// ", FinPIVarString(IDS_HINT_RENAME).GetText()});
    AppendLine(text, {"// ", FinPIVarString(IDS_HINT_WHITESPACE).GetText()});
    AppendLine(text, {"// "});
    AppendLine(text, {"MENUNAME    ", name.GetText(), " // ",
                      FinPIVarString(IDS_HINT_MENUNAME).GetText()});
    AppendLine(text, {"USEMAINMENU &", name.GetText(), " // ",
                      FinPIVarString(IDS_HINT_BUILD_IN_PLACE).GetText()});
    AppendLine(text, {""});
    return text;
}

} // namespace

std::u16string KiteLuaMenu::TemplateSources(const FinPIVarStringUtf16& workingName) {
    std::u16string sources(FinPIChars(FinPIVarStringUtf16(KITELUAMENU_VERSION_TEXT).GetText()));
    for (const int id : kTemplateStrings) {
        sources += u'\n';
        sources += FinPIChars(FinPIVarStringUtf16(id).GetText());
    }
    sources += u'\n';
    return sources + FinPIChars(workingName.GetText());
}

namespace {

// One tab-indented line per item of the menu that is neither a submenu nor the plug-in's own
// command, in menu order, inside a "Scripts" submenu that opens before the first of them; each
// line names its item whatever its text holds (ScriptLine). Answers whether that submenu was
// opened.
bool AppendScriptItems(std::string& text, HMENU menu, const FinPIVarStringUtf16& ownItem) {
    bool scriptsOpened = false;
    const short count = static_cast<short>(GetMenuItemCount(menu));
    for (int position = 0; position < count; ++position) {
        if (GetSubMenu(menu, position))
            continue;
        const FinPIVarStringUtf16 itemText = MenuItem::WholeText(menu, position);
        if (itemText == ownItem)
            continue;
        if (!scriptsOpened) {
            AppendLine(text, {">", FinPIVarString(IDS_SCRIPTS_SUBMENU).GetText()});
            scriptsOpened = true;
        }
        AppendLine(text, {"\t", ScriptLine(itemText.GetText()).c_str()});
    }
    return scriptsOpened;
}

} // namespace

// The Lua plug-in's menu as it stands, read once into the template's lines.
std::string KiteLuaMenu::TemplateText(HMENU menu, const FinPIVarStringUtf16& workingName) {
    std::string text = TemplateHeader(workingName);
    FinPIVarStringUtf16 ownItem(workingName);
    ownItem.Append("...");
    if (AppendScriptItems(text, menu, ownItem)) {
        AppendLine(text, {"<"});
        AppendLine(text, {"-"});
    }
    AppendLine(text, {ownItem.ToUtf8().GetText()});
    return text;
}
