#include "ProposalText.h"

#include "BareSearchText.h"
#include "KiteLuaMenu.h"
#include "LayoutProposal.h"
#include "LongerTextsFirst.h"
#include "MenuText.h"
#include "ProposalMark.h"
#include "ScriptLine.h"
#include "StringIds.h"
#include "Utf16Text.h"

#include <sstream>
#include <vector>

namespace {

std::string Comment(UINT id) {
    return std::string("// ") + FinPIVarString(id).GetText() + "\n";
}

// The lines of the template before its first blank one, but its first, which says what wrote
// it, and that blank line; and its last line, the Lua plug-in's own command.
void TemplateParts(const std::string& templateText, std::string& header, std::string& ownCommand) {
    std::istringstream lines(templateText);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        header += line + "\n";
        if (line.empty())
            break;
    }
    while (std::getline(lines, line))
        ownCommand = line;
}

// As the template lists them: the items in menu order, but for submenus and the plug-in's own
// command, and for those that show no text (a separator among them), which no line can name.
std::vector<std::u16string> Scripts(HMENU menu, const std::u16string& ownItem) {
    std::vector<std::u16string> scripts;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (GetSubMenu(menu, position))
            continue;
        const std::u16string text = MenuText::ItemText(menu, position);
        if (text != ownItem && !ShownText(text).empty())
            scripts.push_back(text);
    }
    return scripts;
}

std::vector<std::u16string> SearchOrder(HMENU menu) {
    std::vector<std::u16string> texts;
    for (const MenuText::Command& command : MenuText::Commands(menu))
        texts.push_back(command.text);
    return texts;
}

} // namespace

std::string ProposedSubmenuLines(const ProposedSubmenu& menu, size_t depth) {
    const std::string indent(depth, '\t');
    std::string lines = indent + ">" + Utf8(menu.title) + "\n";
    for (const ProposedSubmenu& submenu : menu.submenus)
        lines += ProposedSubmenuLines(submenu, depth + 1);
    for (const std::u16string& script : menu.scripts)
        lines += indent + "\t" + ScriptLine(FinPIUnits(script.c_str())) + "\n";
    return lines + indent + "<\n";
}

ProposedLayoutText ProposeLayoutFile(HMENU menu, const FinPIVarStringUtf16& workingName) {
    std::string header;
    std::string ownCommand;
    TemplateParts(KiteLuaMenu::TemplateText(menu, workingName), header, ownCommand);
    FinPIVarStringUtf16 ownItem(workingName);
    ownItem.Append("...");

    ProposedTree proposal =
        ProposeLayout(Scripts(menu, MenuText::Units(ownItem.GetText())),
                      MenuText::Units(FinPIVarStringUtf16(IDS_PROPOSAL_OTHER).GetText()));
    PlaceLongerTextsFirst(proposal, SearchOrder(menu));

    ProposedLayoutText layout;
    layout.text = Comment(IDS_PROPOSAL_WHAT) + Comment(IDS_PROPOSAL_KEPT) +
                  Comment(IDS_PROPOSAL_AMPERSAND) + header;
    for (const ProposedSubmenu& submenu : proposal.submenus) {
        layout.text += ProposedSubmenuLines(submenu, 0);
        layout.scripts += CountScripts(submenu);
    }
    layout.topLevelSubmenus = proposal.submenus.size();
    if (layout.scripts > 0)
        layout.text += "-\n";
    layout.text += ownCommand + "\n";
    layout.text = ProposalMarkLine(layout.text) + "\n" + layout.text;
    return layout;
}
