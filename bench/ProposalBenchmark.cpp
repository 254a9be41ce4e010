// How good and how fast the proposed layouts are. For each collection, the two of
// tests/fixtures or those named on the command line (one script text a line, UTF-8): the
// proposal's submenus with their sizes and titles, the share of the submenu of scripts that
// share nothing, and the proposal's stability (each script left out in turn and added back: how
// many other scripts then stand in another submenu). Then the time a proposal takes at 270,
// 1,000 and 5,000 scripts, for collections made from the first one's words. Not a test: it
// asserts nothing, and its figures go into docs/proposal.md.
//
//   proposal_benchmark [COLLECTION...]

#include "LayoutProposal.h"
#include "ProposalFixtures.h"
#include "ScriptWords.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

std::vector<std::u16string> ReadCollection(const char* path) {
    std::ifstream file(path);
    std::vector<std::u16string> scripts;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            scripts.push_back(Utf16FromUtf8(line));
    }
    return scripts;
}

// Each script text's submenus, outermost first, as shown (access keys do not count), and its
// top-level submenu; a text that stands twice stands in one place.
struct Place {
    std::u16string path;
    std::u16string top;
};
using Places = std::map<std::u16string, Place>;

void CollectPlaces(const std::vector<ProposedSubmenu>& menus, const std::u16string& path,
                   const std::u16string& top, Places& places) {
    for (const ProposedSubmenu& menu : menus) {
        const std::u16string inner = path + u" > " + ShownText(menu.title);
        const std::u16string outer = top.empty() ? ShownText(menu.title) : top;
        CollectPlaces(menu.submenus, inner, outer, places);
        for (const std::u16string& script : menu.scripts)
            places[script] = Place{inner, outer};
    }
}

Places PlacesOf(const std::vector<std::u16string>& scripts) {
    Places places;
    CollectPlaces(ProposeLayout(scripts).submenus, u"", u"", places);
    return places;
}

size_t CountScripts(const ProposedSubmenu& menu) {
    size_t count = menu.scripts.size();
    for (const ProposedSubmenu& submenu : menu.submenus)
        count += CountScripts(submenu);
    return count;
}

void PrintMenus(const std::vector<ProposedSubmenu>& menus, int depth) {
    for (const ProposedSubmenu& menu : menus) {
        std::printf("%*s%4zu  %s\n", 2 * depth, "", CountScripts(menu),
                    Utf8FromUtf16(menu.title).c_str());
        PrintMenus(menu.submenus, depth + 1);
    }
}

void PrintProposal(const std::vector<std::u16string>& scripts) {
    const LayoutProposal proposal = ProposeLayout(scripts);
    std::printf("scripts  %zu\ntop-level submenus  %zu\n\n", scripts.size(),
                proposal.submenus.size());
    PrintMenus(proposal.submenus, 0);
    const size_t shared =
        proposal.endsWithSharedNothing ? CountScripts(proposal.submenus.back()) : 0;
    std::printf("\nshare nothing  %zu of %zu, %.1f%%\n", shared, scripts.size(),
                100.0 * static_cast<double>(shared) / static_cast<double>(scripts.size()));
}

// Each script left out; the others' places compared with those of the whole collection. Also
// how many top-level submenus of the whole collection's proposal, besides the script's own, the
// scripts that moved came from.
void PrintStability(const std::vector<std::u16string>& scripts) {
    const Places whole = PlacesOf(scripts);
    std::vector<size_t> moved;
    std::map<size_t, size_t> histogram;
    std::map<size_t, size_t> otherSubmenus;
    for (size_t left = 0; left < scripts.size(); ++left) {
        std::vector<std::u16string> others = scripts;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(left));
        const Places without = PlacesOf(others);
        size_t count = 0;
        std::set<std::u16string> from;
        for (const std::u16string& script : others) {
            if (without.at(script).path == whole.at(script).path)
                continue;
            ++count;
            if (whole.at(script).top != whole.at(scripts[left]).top)
                from.insert(whole.at(script).top);
        }
        moved.push_back(count);
        ++histogram[count];
        ++otherSubmenus[from.size()];
    }
    size_t total = 0;
    for (const size_t count : moved)
        total += count;
    std::printf("stability, each script left out and added back: others moved max %zu, mean %.2f,"
                " none in %zu of %zu\n",
                *std::max_element(moved.begin(), moved.end()),
                static_cast<double>(total) / static_cast<double>(moved.size()), histogram[0],
                moved.size());
    std::printf("  moved:count");
    for (const auto& entry : histogram)
        std::printf(" %zu:%zu", entry.first, entry.second);
    std::printf("\n  top-level submenus besides its own that the moved scripts came from:count");
    for (const auto& entry : otherSubmenus)
        std::printf(" %zu:%zu", entry.first, entry.second);
    std::printf("\n");
}

void PrintTiming(const std::vector<std::u16string>& words, size_t count) {
    const std::vector<std::u16string> scripts = GeneratedScripts(words, count);
    double best = 1e9;
    LayoutProposal proposal;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        proposal = ProposeLayout(scripts);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
    }
    const size_t shared =
        proposal.endsWithSharedNothing ? CountScripts(proposal.submenus.back()) : 0;
    std::printf(
        "%5zu scripts  %8.1f ms (best of 5)  top-level submenus %zu, share nothing %.1f%%\n", count,
        best * 1000, proposal.submenus.size(),
        100.0 * static_cast<double>(shared) / static_cast<double>(count));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::vector<std::u16string>>> collections;
    for (int arg = 1; arg < argc; ++arg)
        collections.emplace_back(argv[arg], ReadCollection(argv[arg]));
    if (collections.empty()) {
        collections.emplace_back("tests/fixtures/lua-scripts.txt", LuaScriptsFixture());
        collections.emplace_back("tests/fixtures/lua-scripts-other-styles.txt",
                                 OtherStylesFixture());
    }
    for (const auto& collection : collections) {
        if (collection.second.empty()) {
            std::fprintf(stderr, "proposal_benchmark: no scripts in %s\n",
                         collection.first.c_str());
            return 2;
        }
        std::printf("== %s\n", collection.first.c_str());
        PrintProposal(collection.second);
        PrintStability(collection.second);
        std::printf("\n");
    }
    const std::vector<std::u16string>& first = collections.front().second;
    std::printf("== time of one proposal, collections made from the words of %s\n",
                collections.front().first.c_str());
    for (const size_t count : {size_t(270), size_t(1000), size_t(5000)})
        PrintTiming(first, count);
    return 0;
}
