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

// Whether merging at `a` (making a run of `lengthA` initials and `scriptsA` scripts) goes before
// merging at `b`.
bool MergesFirst(const Distance& a, size_t lengthA, size_t scriptsA, const Distance& b,
                 size_t lengthB, size_t scriptsB, size_t fits) {
    if ((scriptsA <= fits) != (scriptsB <= fits))
        return scriptsA <= fits;
    if (lengthA != lengthB)
        return lengthA < lengthB;
    return a.gap < b.gap;
}

} // namespace

std::vector<TitleRun> TopicRuns(const std::vector<std::u16string>& titles,
                                const std::vector<size_t>& scripts, size_t fits, size_t most) {
    most = std::max<size_t>(most, 1);
    std::vector<TitleRun> runs;
    if (titles.size() <= most) {
        for (size_t index = 0; index < titles.size(); ++index)
            runs.push_back(TitleRun{index, index + 1});
        return runs;
    }
    // Titles with one initial share a run whenever runs are needed at all; each run then counts
    // its initials, and the gap to the next run is that between the titles where they meet.
    std::vector<Distance> gaps;
    std::vector<size_t> initials;
    std::vector<size_t> sizes;
    runs.push_back(TitleRun{0, 1});
    initials.push_back(1);
    sizes.push_back(scripts[0]);
    for (size_t index = 1; index < titles.size(); ++index) {
        const Distance gap = Between(titles[index - 1], titles[index]);
        if (gap.shared > 0) {
            runs.back().end = index + 1;
            sizes.back() += scripts[index];
            continue;
        }
        gaps.push_back(gap);
        runs.push_back(TitleRun{index, index + 1});
        initials.push_back(1);
        sizes.push_back(scripts[index]);
    }
    while (runs.size() > most) {
        size_t best = 0;
        for (size_t index = 1; index < gaps.size(); ++index) {
            if (MergesFirst(gaps[index], initials[index] + initials[index + 1],
                            sizes[index] + sizes[index + 1], gaps[best],
                            initials[best] + initials[best + 1], sizes[best] + sizes[best + 1],
                            fits))
                best = index;
        }
        runs[best].end = runs[best + 1].end;
        initials[best] += initials[best + 1];
        sizes[best] += sizes[best + 1];
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        initials.erase(initials.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return runs;
}

std::u16string RunTitle(const std::vector<std::u16string>& titles, const TitleRun& run) {
    const size_t count = run.end - run.first;
    if (count == 1)
        return titles[run.first];
    if (count > 3)
        return titles[run.first] + u" \u2013 " + titles[run.end - 1];
    std::u16string title;
    for (size_t index = run.first; index < run.end; ++index) {
        if (index > run.first)
            title += index + 1 == run.end ? u" & " : u", ";
        title += titles[index];
    }
    return title;
}
