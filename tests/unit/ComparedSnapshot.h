// The interpreter's snapshot of the menus, each of whose searches is also made directly on the
// platform's menus as they stand at that moment, and by the one walk through what the snapshot
// keeps: the three must find the same item, and a count of the items a text names must be the
// same in the snapshot as on the platform's menus. The unit tests and the fuzz target compare the
// snapshot with the platform's search through here.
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
        return found;
    }

    // What each search found, in order.
    std::vector<MenuLocation> results;
    std::vector<std::string> differences;

private:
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
