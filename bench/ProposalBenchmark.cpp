// How good and how fast the proposed layouts are. For each collection, the two of
// tests/fixtures or those named on the command line (one script text a line, UTF-8): the
// proposal's submenus with their sizes and titles, the share of the submenu of scripts that
// share nothing, and the proposal's stability (each script left out in turn and added back: how
// many other scripts then stand in another submenu), also over subsets of the collection. Then
// the time a proposal takes at 270,
// 1,000 and 5,000 scripts, for collections made from the first one's words. Not a test: it
// asserts nothing, and its figures go into docs/proposal.md.
//
//   proposal_benchmark [COLLECTION...]

#include "BareSearchText.h"
#include "LayoutProposal.h"
#include "ProposalFixtures.h"
#include "ScriptWords.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::vector<std::u16string> ReadCollection(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return CollectionFromText(text.str());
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

size_t SharedNothing(const LayoutProposal& proposal) {
    return proposal.endsWithSharedNothing ? CountScripts(proposal.submenus.back()) : 0;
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
    const size_t shared = SharedNothing(proposal);
    std::printf("\nshare nothing  %zu of %zu, %.1f%%\n", shared, scripts.size(),
                100.0 * static_cast<double>(shared) / static_cast<double>(scripts.size()));
}

struct Stability {
    size_t cases = 0;
    size_t most = 0;
    size_t total = 0;
    // How many cases moved so many others.
    std::map<size_t, size_t> moved;
    // How many cases moved scripts from so many top-level submenus besides the script's own.
    std::map<size_t, size_t> otherSubmenus;
};

// Each script left out; the others' places compared with those of the whole collection.
void AddStability(const std::vector<std::u16string>& scripts, Stability& stability) {
    const Places whole = PlacesOf(scripts);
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
        ++stability.cases;
        stability.most = std::max(stability.most, count);
        stability.total += count;
        ++stability.moved[count];
        ++stability.otherSubmenus[from.size()];
    }
}

void PrintStability(const Stability& stability, bool counts) {
    std::printf("stability, each script left out and added back: others moved max %zu, mean %.2f,"
                " none in %zu of %zu\n",
                stability.most,
                static_cast<double>(stability.total) / static_cast<double>(stability.cases),
                stability.moved.count(0) ? stability.moved.at(0) : 0, stability.cases);
    if (counts) {
        std::printf("  moved:count");
        for (const auto& entry : stability.moved)
            std::printf(" %zu:%zu", entry.first, entry.second);
        std::printf("\n");
    }
    std::printf("  top-level submenus besides its own that the moved scripts came from:count");
    for (const auto& entry : stability.otherSubmenus)
        std::printf(" %zu:%zu", entry.first, entry.second);
    std::printf("\n");
}

// The same for collections that a user with fewer of these scripts would have: eight subsets,
// each script kept with a chance of three in four, the same subsets every run.
void PrintSubsets(const std::vector<std::u16string>& scripts) {
    uint64_t state = 7;
    Stability stability;
    size_t shared = 0;
    size_t all = 0;
    for (int subset = 0; subset < 8; ++subset) {
        std::vector<std::u16string> kept;
        for (const std::u16string& script : scripts) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            if ((state >> 33) % 4 != 0)
                kept.push_back(script);
        }
        shared += SharedNothing(ProposeLayout(kept));
        all += kept.size();
        AddStability(kept, stability);
    }
    std::printf(
        "eight subsets of three in four, %zu scripts each on average: share nothing %.1f%%\n",
        all / 8, 100.0 * static_cast<double>(shared) / static_cast<double>(all));
    PrintStability(stability, false);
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
    const size_t shared = SharedNothing(proposal);
    std::printf(
        "%5zu scripts  %8.1f ms (best of 5)  top-level submenus %zu, share nothing %.1f%%\n", count,
        best * 1000, proposal.submenus.size(),
        100.0 * static_cast<double>(shared) / static_cast<double>(count));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::vector<std::u16string>>> collections;
    for (int arg = 1; arg < argc; ++arg) {
        try {
            collections.emplace_back(argv[arg], ReadCollection(argv[arg]));
        } catch (const std::invalid_argument& error) {
            std::fprintf(stderr, "proposal_benchmark: %s: %s\n", argv[arg], error.what());
            return 2;
        }
    }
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
        Stability stability;
        AddStability(collection.second, stability);
        PrintStability(stability, true);
        PrintSubsets(collection.second);
        std::printf("\n");
    }
    const std::vector<std::u16string>& first = collections.front().second;
    std::printf("== time of one proposal, collections made from the words of %s\n",
                collections.front().first.c_str());
    for (const size_t count : {size_t(270), size_t(1000), size_t(5000)})
        PrintTiming(first, count);
    return 0;
}
