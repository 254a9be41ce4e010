#include "TopicRuns.h"

#include "WordFolding.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How two neighbouring titles stand apart: how many leading units they share, and how far
// apart their first different units are.
struct Distance {
    size_t shared;
    size_t gap;
};

Distance Between(const std::u16string& a, const std::u16string& b) {
    const std::u16string foldedA = WordFolding::Folded(a);
    const std::u16string foldedB = WordFolding::Folded(b);
    size_t shared = 0;
    while (shared < foldedA.size() && shared < foldedB.size() && foldedA[shared] == foldedB[shared])
        ++shared;
    const int unitA = shared < foldedA.size() ? foldedA[shared] : 0;
    const int unitB = shared < foldedB.size() ? foldedB[shared] : 0;
    return Distance{shared, static_cast<size_t>(std::abs(unitB - unitA))};
}

// A run as it forms: its titles, how many initials they begin with, and how many scripts their
// topics hold.
struct Run {
    TitleRun titles;
    size_t initials;
    size_t scripts;
};

Run Merged(const Run& a, const Run& b) {
    return Run{TitleRun{a.titles.first, b.titles.end}, a.initials + b.initials,
               a.scripts + b.scripts};
}

// Whether merging at `a`, into `mergedA`, goes before merging at `b`, into `mergedB`.
bool MergesFirst(const Distance& a, const Run& mergedA, const Distance& b, const Run& mergedB,
                 size_t fits) {
    if ((mergedA.scripts <= fits) != (mergedB.scripts <= fits))
        return mergedA.scripts <= fits;
    if (mergedA.initials != mergedB.initials)
        return mergedA.initials < mergedB.initials;
    return a.gap < b.gap;
}

} // namespace

std::vector<TitleRun> TopicRuns(const std::vector<std::u16string>& titles,
                                const std::vector<size_t>& scripts, size_t fits, size_t most) {
    most = std::max<size_t>(most, 1);
    std::vector<TitleRun> result;
    if (titles.size() <= most) {
        for (size_t index = 0; index < titles.size(); ++index)
            result.push_back(TitleRun{index, index + 1});
        return result;
    }
    // Titles with one initial share a run whenever runs are needed at all; each run then counts
    // its initials, and the gap to the next run (gaps[i], after runs[i]) is that between the
    // titles where they meet.
    std::vector<Run> runs{Run{TitleRun{0, 1}, 1, scripts[0]}};
    std::vector<Distance> gaps;
    for (size_t index = 1; index < titles.size(); ++index) {
        const Distance gap = Between(titles[index - 1], titles[index]);
        if (gap.shared > 0) {
            runs.back().titles.end = index + 1;
            runs.back().scripts += scripts[index];
            continue;
        }
        gaps.push_back(gap);
        runs.push_back(Run{TitleRun{index, index + 1}, 1, scripts[index]});
    }
    while (runs.size() > most) {
        size_t best = 0;
        for (size_t index = 1; index < gaps.size(); ++index) {
            if (MergesFirst(gaps[index], Merged(runs[index], runs[index + 1]), gaps[best],
                            Merged(runs[best], runs[best + 1]), fits))
                best = index;
        }
        runs[best] = Merged(runs[best], runs[best + 1]);
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(best));
    }
    for (const Run& run : runs)
        result.push_back(run.titles);
    return result;
}

std::u16string RunTitle(const std::vector<std::u16string>& titles, const TitleRun& run) {
    return ListedTitle(
        std::vector<std::u16string>(titles.begin() + static_cast<std::ptrdiff_t>(run.first),
                                    titles.begin() + static_cast<std::ptrdiff_t>(run.end)));
}

std::u16string ListedTitle(const std::vector<std::u16string>& names) {
    std::u16string title;
    for (size_t index = 0; index < names.size(); ++index) {
        if (index > 0)
            title += index + 1 == names.size() ? u" & " : u", ";
        title += names[index];
    }
    return title;
}
