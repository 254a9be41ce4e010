// How good and how fast the proposed layouts are. For each collection, the three of
// tests/fixtures or those named on the command line: the proposal's submenus with their sizes
// and titles, the share of the last submenu (the scripts that share nothing), the deepest level,
// the titles that name a range of the alphabet, and the proposal's stability (each script left
// out in turn and added back: how many other scripts then stand in another submenu, and of how
// many top-level submenus), also over subsets of the collection. Where the
// collection holds its authors' tags, pairwise precision and recall against them: of the pairs of
// tagged scripts in one submenu (not the last), how many share a tag, and of the pairs that share a
// tag, how many stand in one submenu. The proposal sees only the texts; the tags are the judge.
// Then the time of a proposal, of the phrases of its MOVEALL lines (SharedPhrases.h), and of the
// titles that --update asks for (ProposedTitles made and asked for every script), at 1,000, 5,000
// and 20,000 scripts made from the first collection's words. Not a test: it asserts nothing, and
// its figures go into docs/proposal.md.
//
//   proposal_benchmark [--scripts] [COLLECTION...]
//
// --scripts lists each submenu's scripts under it.
// A collection is one script text a line in UTF-8, or a .tsv file as collection-half.tsv writes
// it: a header row, then the text, a tab, and its tags joined by ", ".

#include "BareSearchText.h"
#include "LayoutProposal.h"
#include "ProposalFixtures.h"
#include "ProposedTitles.h"
#include "SharedPhrases.h"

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

struct Collection {
    std::string name;
    std::vector<std::u16string> texts;
    // Empty, or one list for each text (itself empty where the authors gave none).
    std::vector<std::vector<std::u16string>> tags;
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Collection ReadCollection(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::invalid_argument("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    Collection collection{path, {}, {}};
    if (!EndsWith(path, ".tsv")) {
        collection.texts = CollectionFromText(text.str());
        return collection;
    }
    TaggedCollection tagged = TaggedCollectionFromText(text.str());
    collection.texts = std::move(tagged.texts);
    collection.tags = std::move(tagged.tags);
    return collection;
}

// Each script text's submenus, outermost first, as shown (access keys do not count), and its
// top-level submenu; a text that stands twice stands in one place.
struct Place {
    std::u16string path;
    std::u16string top;
    size_t depth = 0;
};
using Places = std::map<std::u16string, Place>;

void CollectPlaces(const std::vector<ProposedSubmenu>& menus, const std::u16string& path,
                   const std::u16string& top, size_t depth, Places& places) {
    for (const ProposedSubmenu& menu : menus) {
        const std::u16string inner = path + u" > " + ShownText(menu.title);
        const std::u16string outer = top.empty() ? ShownText(menu.title) : top;
        CollectPlaces(menu.submenus, inner, outer, depth + 1, places);
        for (const std::u16string& script : menu.scripts)
            places[script] = Place{inner, outer, depth + 1};
    }
}

Places PlacesOf(const ProposedTree& proposal) {
    Places places;
    CollectPlaces(proposal.submenus, u"", u"", 0, places);
    return places;
}

Places PlacesOf(const std::vector<std::u16string>& scripts) {
    return PlacesOf(ProposeLayout(scripts));
}

size_t SharedNothing(const ProposedTree& proposal) {
    return proposal.endsWithSharedNothing ? CountScripts(proposal.submenus.back()) : 0;
}

// A title that names where a list of the alphabet begins and ends: "Add – Nonstandard".
bool IsRangeTitle(const std::u16string& title) {
    return ShownText(title).find(u" \u2013 ") != std::u16string::npos;
}

// With `scripts`, each submenu's scripts too.
bool gListScripts = false;

void PrintMenus(const std::vector<ProposedSubmenu>& menus, int depth, size_t& ranges) {
    for (const ProposedSubmenu& menu : menus) {
        std::printf("%*s%4zu  %s\n", 2 * depth, "", CountScripts(menu),
                    Utf8FromUtf16(menu.title).c_str());
        ranges += IsRangeTitle(menu.title) ? 1 : 0;
        PrintMenus(menu.submenus, depth + 1, ranges);
        for (const std::u16string& script :
             gListScripts ? menu.scripts : std::vector<std::u16string>())
            std::printf("%*s        %s\n", 2 * depth, "", Utf8FromUtf16(script).c_str());
    }
}

double Ratio(size_t part, size_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

void PrintProposal(const std::vector<std::u16string>& scripts) {
    const ProposedTree proposal = ProposeLayout(scripts);
    std::printf("scripts  %zu\ntop-level submenus  %zu\n\n", scripts.size(),
                proposal.submenus.size());
    size_t ranges = 0;
    PrintMenus(proposal.submenus, 0, ranges);
    const size_t shared = SharedNothing(proposal);
    size_t deepest = 0;
    for (const auto& place : PlacesOf(proposal))
        deepest = std::max(deepest, place.second.depth);
    std::printf("\nlast submenu (share nothing)  %zu of %zu, %.1f%%\n", shared, scripts.size(),
                100.0 * Ratio(shared, scripts.size()));
    std::printf("deepest level  %zu\ntitles that name a range  %zu\n", deepest, ranges);
}

bool ShareATag(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
    return std::any_of(a.begin(), a.end(), [&b](const std::u16string& tag) {
        return std::find(b.begin(), b.end(), tag) != b.end();
    });
}

// Over the pairs of scripts that both have tags; "in one submenu" is the same innermost one, but
// for the last submenu, whose scripts share nothing and so are grouped by no rule.
void PrintAgreement(const Collection& collection) {
    const ProposedTree proposal = ProposeLayout(collection.texts);
    const Places places = PlacesOf(proposal);
    const std::u16string last =
        proposal.endsWithSharedNothing ? ShownText(proposal.submenus.back().title) : u"";
    size_t together = 0;
    size_t sharing = 0;
    size_t both = 0;
    for (size_t a = 0; a < collection.texts.size(); ++a) {
        for (size_t b = a + 1; b < collection.texts.size(); ++b) {
            if (collection.tags[a].empty() || collection.tags[b].empty())
                continue;
            const Place& placeA = places.at(collection.texts[a]);
            const bool same = placeA.path == places.at(collection.texts[b]).path &&
                              !(proposal.endsWithSharedNothing && placeA.top == last);
            const bool shared = ShareATag(collection.tags[a], collection.tags[b]);
            together += same ? 1 : 0;
            sharing += shared ? 1 : 0;
            both += same && shared ? 1 : 0;
        }
    }
    std::printf("against the authors' tags: precision %.2f (%zu of %zu pairs in one submenu share "
                "a tag), recall %.2f (%zu of %zu pairs that share a tag in one submenu)\n",
                Ratio(both, together), both, together, Ratio(both, sharing), both, sharing);
}

struct Stability {
    size_t cases = 0;
    size_t most = 0;
    size_t total = 0;
    // How many cases moved so many others.
    std::map<size_t, size_t> moved;
    // How many cases moved scripts of so many top-level submenus (of the whole collection's
    // proposal; a submenu renamed moves all of its scripts).
    std::map<size_t, size_t> touched;
};

// Each script left out; the others' places compared with those of the whole collection.
void AddStability(const std::vector<std::u16string>& scripts, Stability& stability) {
    const Places whole = PlacesOf(scripts);
    for (size_t left = 0; left < scripts.size(); ++left) {
        std::vector<std::u16string> others = scripts;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(left));
        const Places without = PlacesOf(others);
        size_t count = 0;
        std::set<std::u16string> touched;
        for (const std::u16string& script : others) {
            if (without.at(script).path == whole.at(script).path)
                continue;
            ++count;
            touched.insert(whole.at(script).top);
        }
        ++stability.cases;
        stability.most = std::max(stability.most, count);
        stability.total += count;
        ++stability.moved[count];
        ++stability.touched[touched.size()];
    }
}

void PrintStability(const Stability& stability, bool counts) {
    std::printf("stability, each script left out and added back: others moved max %zu, mean %.2f,"
                " none in %zu of %zu\n",
                stability.most, Ratio(stability.total, stability.cases),
                stability.moved.count(0) ? stability.moved.at(0) : 0, stability.cases);
    if (counts) {
        std::printf("  moved:count");
        for (const auto& entry : stability.moved)
            std::printf(" %zu:%zu", entry.first, entry.second);
        std::printf("\n");
    }
    std::printf("  top-level submenus whose scripts moved, at most %zu; submenus:count",
                stability.touched.empty() ? 0 : stability.touched.rbegin()->first);
    for (const auto& entry : stability.touched)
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
        "eight subsets of three in four, %zu scripts each on average: last submenu %.1f%%\n",
        all / 8, 100.0 * Ratio(shared, all));
    PrintStability(stability, false);
}

template <typename Work> double BestSeconds(int runs, Work work) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The proposal, and what --update asks for: the rule made for all the scripts and the titles of
// each script in turn.
void PrintTiming(const std::vector<std::u16string>& words, size_t count) {
    const std::vector<std::u16string> scripts = GeneratedScripts(words, count);
    ProposedTree proposal;
    const double propose = BestSeconds(5, [&] { proposal = ProposeLayout(scripts); });
    std::vector<std::u16string> items = scripts;
    items.push_back(u"Kite Lua...");
    const double phrases = BestSeconds(5, [&] {
        ProposedTree phrased = proposal;
        ChooseSharedPhrases(phrased, items);
    });
    size_t titles = 0;
    const double update = BestSeconds(3, [&] {
        const ProposedTitles rule(scripts);
        titles = 0;
        for (const std::u16string& script : scripts)
            titles += rule.For(script).size();
    });
    const size_t shared = SharedNothing(proposal);
    std::printf("%6zu scripts  proposal %8.1f ms  its MOVEALL phrases %8.1f ms  titles of every "
                "script %8.1f ms  (best of 5, 5 and 3)  top-level submenus %zu, last submenu "
                "%.1f%%\n",
                count, propose * 1000, phrases * 1000, update * 1000, proposal.submenus.size(),
                100.0 * Ratio(shared, count));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Collection> collections;
    for (int arg = 1; arg < argc; ++arg) {
        if (std::string(argv[arg]) == "--scripts") {
            gListScripts = true;
            continue;
        }
        try {
            collections.push_back(ReadCollection(argv[arg]));
        } catch (const std::invalid_argument& error) {
            std::fprintf(stderr, "proposal_benchmark: %s: %s\n", argv[arg], error.what());
            return 2;
        }
    }
    if (collections.empty()) {
        collections.push_back({"tests/fixtures/lua-scripts.txt", LuaScriptsFixture(), {}});
        collections.push_back(
            {"tests/fixtures/lua-scripts-other-styles.txt", OtherStylesFixture(), {}});
        collections.push_back(
            {"tests/fixtures/collection-half.tsv", CollectionHalfFixture(), CollectionHalfTags()});
    }
    for (const Collection& collection : collections) {
        if (collection.texts.empty()) {
            std::fprintf(stderr, "proposal_benchmark: no scripts in %s\n", collection.name.c_str());
            return 2;
        }
        std::printf("== %s\n", collection.name.c_str());
        PrintProposal(collection.texts);
        if (!collection.tags.empty())
            PrintAgreement(collection);
        Stability stability;
        AddStability(collection.texts, stability);
        PrintStability(stability, true);
        PrintSubsets(collection.texts);
        std::printf("\n");
    }
    const std::vector<std::u16string>& first = collections.front().texts;
    std::printf("== time, collections made from the words of %s\n",
                collections.front().name.c_str());
    for (const size_t count : {size_t(1000), size_t(5000), size_t(20000)})
        PrintTiming(first, count);
    return 0;
}
