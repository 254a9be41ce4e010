#include "MenuText.h"

#include "MenuItem.h"
#include "MenuWalk.h"
#include "QuotedText.h"

namespace MenuText {

namespace {

// Depth-first; the titles of the submenus that are being searched stay pushed.
bool FindMenu(HMENU menu, HMENU target, std::vector<std::u16string>& titles) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (!submenu)
            continue;
        // Pushed before the descent, so that on success the vector already holds the whole way,
        // outermost title first. A branch without the target pops its title again, and a failed
        // search leaves the vector as it was.
        titles.push_back(ItemText(menu, position));
        if (submenu == target || FindMenu(submenu, target, titles))
            return true;
        titles.pop_back();
    }
    return false;
}

void CollectPaths(HMENU menu, std::vector<std::u16string>& titles,
                  std::map<UINT, std::vector<std::u16string>>& paths) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (!submenu) {
            if (!IsSeparator(menu, position))
                paths.insert(std::make_pair(GetMenuItemID(menu, position), titles));
            continue;
        }
        titles.push_back(ItemText(menu, position));
        CollectPaths(submenu, titles, paths);
        titles.pop_back();
    }
}

} // namespace

std::u16string Units(const unsigned short* text) {
    return text ? std::u16string(FinPIChars(text)) : std::u16string();
}

std::u16string ItemText(HMENU menu, int position) {
    return Units(MenuItem::WholeText(menu, position).GetText());
}

bool IsSeparator(HMENU menu, int position) {
    return (GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) != 0;
}

std::string Quoted(const std::u16string& text) {
    return QuotedText::Quote(text);
}

std::vector<Command> Commands(HMENU menu) {
    std::vector<Command> commands;
    auto collect = [&commands](HMENU itemMenu, int position, const unsigned short*) {
        if (!IsSeparator(itemMenu, position))
            commands.push_back(
                Command{GetMenuItemID(itemMenu, position), ItemText(itemMenu, position)});
        return false;
    };
    MenuWalk::PlatformItems items;
    MenuWalk::WalkLeaves(items, menu, collect);
    return commands;
}

bool PathToMenu(HMENU bar, HMENU menu, std::vector<std::u16string>& titles) {
    // The searches only push onto what is there, so titles left from an earlier call would end up
    // at the front of the path.
    titles.clear();
    return FindMenu(bar, menu, titles);
}

std::map<UINT, std::vector<std::u16string>> PathsToCommands(HMENU bar) {
    std::map<UINT, std::vector<std::u16string>> paths;
    std::vector<std::u16string> titles;
    CollectPaths(bar, titles, paths);
    return paths;
}

std::string QuotedPath(const std::vector<std::u16string>& titles) {
    std::string path;
    for (const std::u16string& title : titles) {
        // An empty path means that no title has been added yet. Even an empty title adds its two
        // quotes, so the separator goes between titles and not before the first.
        if (!path.empty())
            path += " > ";
        path += Quoted(title);
    }
    return path;
}

} // namespace MenuText
