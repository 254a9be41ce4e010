#include "TopicRuns.h"

#include "WordFolding.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far apart two neighbouring titles stand: the fewer leading units they share, the
// farther; then the farther apart their first different units.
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

// Whether merging at `a` (making a run of `lengthA` titles) goes before merging at `b`.
bool MergesFirst(const Distance& a, size_t lengthA, const Distance& b, size_t lengthB) {
    if (a.shared != b.shared)
        return a.shared > b.shared;
    if (lengthA != lengthB)
        return lengthA < lengthB;
    return a.gap < b.gap;
}

} // namespace

std::vector<TitleRun> TopicRuns(const std::vector<std::u16string>& titles, size_t most) {
    std::vector<TitleRun> runs;
    for (size_t index = 0; index < titles.size(); ++index)
        runs.push_back(TitleRun{index, index + 1});
    // The distance between each run and the next: that of the two titles where they meet.
    std::vector<Distance> gaps;
    for (size_t index = 0; index + 1 < titles.size(); ++index)
        gaps.push_back(Between(titles[index], titles[index + 1]));
    most = std::max<size_t>(most, 1);
    if (runs.size() <= most)
        return runs;
    // Titles with one initial share a run whenever runs are needed at all: that takes only the
    // titles themselves, so a topic that comes or goes beside others of its letter changes no
    // other run.
    for (size_t index = gaps.size(); index-- > 0;) {
        if (gaps[index].shared > 0) {
            runs[index].end = runs[index + 1].end;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(index) + 1);
            gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    while (runs.size() > most) {
        size_t best = 0;
        for (size_t index = 1; index < gaps.size(); ++index) {
            const size_t length = runs[index + 1].end - runs[index].first;
            const size_t bestLength = runs[best + 1].end - runs[best].first;
            if (MergesFirst(gaps[index], length, gaps[best], bestLength))
                best = index;
        }
        runs[best].end = runs[best + 1].end;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(best) + 1);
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
