#include "ProposalText.h"

#include "BareSearchText.h"
#include "KiteLuaMenu.h"
#include "LayoutProposal.h"
#include "LongerTextsFirst.h"
#include "MenuText.h"
#include "MenuWalk.h"
#include "ProposalMark.h"
#include "ScriptLine.h"
#include "SharedPhrases.h"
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

// The Lua menu read once: its scripts as the template lists them (its own items in menu order,
// but for its submenus, the plug-in's own command and those that show no text, a separator
// among them, which no line can name), and the texts of every command item below it in the
// order a search meets them (MenuWalk), those of its submenus too.
struct MenuRead {
    std::vector<std::u16string> scripts;
    std::vector<std::u16string> searchOrder;
};

MenuRead ReadMenu(HMENU menu, const std::u16string& ownItem) {
    MenuRead read;
    auto visit = [&](HMENU itemMenu, int position, const unsigned short*) {
        if (MenuText::IsSeparator(itemMenu, position))
            return false;
        const std::u16string text = MenuText::ItemText(itemMenu, position);
        read.searchOrder.push_back(text);
        if (itemMenu == menu && text != ownItem && !ShownText(text).empty())
            read.scripts.push_back(text);
        return false;
    };
    MenuWalk::PlatformItems items;
    MenuWalk::WalkLeaves(items, menu, visit);
    return read;
}

// A proposed submenu's block as the file writes it, `depth` tabs in: its ">" line, its submenus
// a tab deeper, its scripts as the template writes their lines, its MOVEALL lines (each text as
// a script's line writes it) or, when it `takesTheRest`, a MOVEREST line, and its "<". A MOVEALL
// in the submenu that takes the rest would place nothing that the rest leaves out.
std::string ProposedSubmenuLines(const ProposedSubmenu& menu, size_t depth, bool takesTheRest) {
    const std::string indent(depth, '\t');
    std::string lines = indent + ">" + Utf8(menu.title) + "\n";
    for (const ProposedSubmenu& submenu : menu.submenus)
        lines += ProposedSubmenuLines(submenu, depth + 1, false);
    for (const std::u16string& script : menu.scripts)
        lines += indent + "\t" + ScriptLine(FinPIUnits(script.c_str())) + "\n";
    if (takesTheRest)
        return lines + indent + "\tMOVEREST\n" + indent + "<\n";
    for (const std::u16string& phrase : menu.sharedPhrases)
        lines += indent + "\tMOVEALL " + ScriptLine(FinPIUnits(phrase.c_str())) + "\n";
    return lines + indent + "<\n";
}

} // namespace

ProposedLayoutText ProposeLayoutFile(HMENU menu, const FinPIVarStringUtf16& workingName) {
    std::string header;
    std::string ownCommand;
    TemplateParts(KiteLuaMenu::TemplateText(menu, workingName), header, ownCommand);
    FinPIVarStringUtf16 ownItem(workingName);
    ownItem.Append("...");

    const MenuRead read = ReadMenu(menu, MenuText::Units(ownItem.GetText()));
    ProposedTree proposal = ProposeLayout(
        read.scripts, MenuText::Units(FinPIVarStringUtf16(IDS_PROPOSAL_OTHER).GetText()));
    PlaceLongerTextsFirst(proposal, read.searchOrder);
    ChooseSharedPhrases(proposal, read.searchOrder);

    ProposedLayoutText layout;
    layout.text =
        Comment(IDS_PROPOSAL_WHAT) + Comment(IDS_PROPOSAL_KEPT) + Comment(IDS_PROPOSAL_AMPERSAND);
    if (!proposal.submenus.empty())
        layout.text += Comment(IDS_PROPOSAL_RULES);
    layout.text += header;
    for (const ProposedSubmenu& submenu : proposal.submenus) {
        layout.text += ProposedSubmenuLines(submenu, 0, &submenu == &proposal.submenus.back());
        layout.scripts += CountScripts(submenu);
    }
    layout.topLevelSubmenus = proposal.submenus.size();
    if (layout.scripts > 0)
        layout.text += "-\n";
    layout.text += ownCommand + "\n";
    layout.text = ProposalMarkLine(layout.text) + "\n" + layout.text;
    return layout;
}
