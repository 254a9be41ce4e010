#include "LayoutProposal.h"

#include "AccessKeys.h"
#include "ProposalPlan.h"
#include "ScriptIndex.h"

namespace {

bool IsControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x2028 || unit == 0x2029;
}

// The caller's title made fit for a ">" line: no comment in it, no control character, nothing
// for the line's trimming to take off.
std::u16string LineSafe(const std::u16string& title) {
    std::u16string safe;
    for (const char16_t unit : title) {
        const char16_t kept = IsControl(unit) ? u' ' : unit;
        // Drops a slash that follows a kept slash, so a run of any length shrinks to one: "a///b"
        // gives "a/b". A control character has become a space by now and so keeps two slashes
        // apart.
        if (kept == u'/' && !safe.empty() && safe.back() == u'/')
            continue;
        safe += kept;
    }
    const char16_t* const whiteSpace = u" \t\n\v\f\r";
    const size_t first = safe.find_first_not_of(whiteSpace);
    if (first == std::u16string::npos)
        return u"Other";
    return safe.substr(first, safe.find_last_not_of(whiteSpace) + 1 - first);
}

class SubmenuBuilder {
public:
    explicit SubmenuBuilder(const ScriptIndex& index) : index_(index) {}

    std::vector<ProposedSubmenu> Menus(const std::vector<PlannedMenu>& planned,
                                       const std::vector<size_t>& siblingScripts) const {
        // The keys that scripts listed directly in this menu already mark; its submenus have to
        // choose around them.
        std::u16string taken;
        for (const size_t script : siblingScripts) {
            if (const char16_t key = MarkedAccessKey(index_.Text(script)))
                taken += key;
        }
        std::vector<std::u16string> titles;
        for (const PlannedMenu& menu : planned)
            titles.push_back(menu.title);
        const std::vector<size_t> keys = ChooseAccessKeys(titles, taken);
        std::vector<ProposedSubmenu> menus;
        for (size_t index = 0; index < planned.size(); ++index) {
            ProposedSubmenu menu;
            menu.title = MarkedTitle(planned[index].title, keys[index]);
            // The planned menu's own scripts stand beside its submenus, so they are the siblings
            // one level down.
            menu.submenus = Menus(planned[index].submenus, planned[index].scripts);
            for (const size_t script : planned[index].scripts)
                menu.scripts.push_back(index_.Text(script));
            menus.push_back(std::move(menu));
        }
        return menus;
    }

private:
    const ScriptIndex& index_;
};

} // namespace

size_t CountScripts(const ProposedSubmenu& submenu) {
    size_t count = submenu.scripts.size();
    for (const ProposedSubmenu& inner : submenu.submenus)
        count += CountScripts(inner);
    return count;
}

ProposedTree ProposeLayout(const std::vector<std::u16string>& scripts,
                           const std::u16string& sharedNothingTitle) {
    const ScriptIndex index(scripts);
    const ProposalPlan plan = PlanProposal(index, LineSafe(sharedNothingTitle));
    ProposedTree proposal;
    proposal.submenus = SubmenuBuilder(index).Menus(plan.menus, {});
    proposal.endsWithSharedNothing =
        !plan.menus.empty() && plan.menus.back().kind == PlannedMenu::Kind::SharedNothing;
    return proposal;
}
