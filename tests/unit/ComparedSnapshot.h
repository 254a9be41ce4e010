// The interpreter's snapshot of the menus, each of whose searches is also made directly on the
// platform's menus as they stand at that moment, and by the one walk through what the snapshot
// keeps: the three must find the same item; a count of the items a text names, and the list of
// them, must be the same in the snapshot as on the platform's menus, and a walk through what the
// snapshot keeps must meet the items that a walk of the platform's menus meets. The unit tests and
// the fuzz target compare the snapshot with the platform's search through here.
#pragma once

#include "FinPIMenuUtil.h"
#include "MenuItem.h"
#include "MenuSnapshot.h"

#include <cstdio>
#include <string>
#include <vector>

class ComparedSnapshot : public MenuSnapshot {
public:
    explicit ComparedSnapshot(Searches way) : MenuSnapshot(way) {}

    MenuLocation FindItem(HMENU menu, const unsigned short* search) override {
        const MenuLocation direct = FinPIMenuUtil::FindItemInMenu(menu, search);
        const MenuLocation found = MenuSnapshot::FindItem(menu, search);
        const MenuLocation walked =
            MenuSnapshot::WalkLeaves(menu, [search](HMENU, int, const unsigned short* text) {
                return MenuItem::TextMatches(text, search);
            });
        if (found != direct)
            differences.push_back("the snapshot's search for " + Quoted(search) +
                                  " found another item than the direct search");
        if (walked != direct)
            differences.push_back("the walk of the snapshot for " + Quoted(search) +
                                  " found another item than the direct search");
        results.push_back(found);
        return found;
    }

    uint64_t CountLeafMatches(HMENU menu, const unsigned short* search) override {
        MenuAccess direct;
        const uint64_t count = MenuSnapshot::CountLeafMatches(menu, search);
        if (count != direct.CountLeafMatches(menu, search))
            differences.push_back("the snapshot counted other items for " + Quoted(search) +
                                  " than the direct search");
        return count;
    }

    std::vector<MenuLocation> LeafMatches(HMENU menu, const unsigned short* search) override {
        MenuAccess direct;
        const std::vector<MenuLocation> found = MenuSnapshot::LeafMatches(menu, search);
        if (found != direct.LeafMatches(menu, search))
            differences.push_back("the snapshot found other items for " + Quoted(search) +
                                  " than the direct search");
        results.insert(results.end(), found.begin(), found.end());
        return found;
    }

    // Up to where the visitor stops it, the walk meets the items, with their texts, that the
    // walk of the platform's menus meets, in the same order; the visitor changes no menu.
    MenuLocation WalkLeaves(HMENU menu, const LeafVisit& visit) override {
        std::vector<Visited> direct;
        MenuAccess().WalkLeaves(
            menu, [&direct](HMENU itemMenu, int position, const unsigned short* text) {
                direct.push_back(Visited{MenuLocation{itemMenu, position}, FinPIChars(text)});
                return false;
            });
        size_t met = 0;
        bool same = true;
        const MenuLocation found = MenuSnapshot::WalkLeaves(
            menu, [&](HMENU itemMenu, int position, const unsigned short* text) {
                same = same && met < direct.size() &&
                       direct[met].location == MenuLocation{itemMenu, position} &&
                       direct[met].text == FinPIChars(text);
                ++met;
                return visit(itemMenu, position, text);
            });
        if (!same || (!found.menu && met != direct.size()))
            differences.push_back("the walk of the snapshot met other items than the walk of the "
                                  "platform's menus");
        return found;
    }

    // What each search found, in order, every item that a list of matches gave among them.
    std::vector<MenuLocation> results;
    std::vector<std::string> differences;

private:
    struct Visited {
        MenuLocation location;
        std::u16string text;
    };

    // ASCII as it stands, every other unit as \uXXXX.
    static std::string Quoted(const unsigned short* text) {
        std::string quoted = "\"";
        for (; *text; ++text) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", *text);
            quoted += *text >= 0x20 && *text < 0x7F ? std::string(1, char(*text)) : escaped;
        }
        return quoted + "\"";
    }
};
