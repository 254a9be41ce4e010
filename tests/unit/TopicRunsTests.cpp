// Neighbouring topics sharing a submenu when there are more topics than a menu takes.
#include "ProposalFixtures.h"
#include "TopicRuns.h"
#include "WordFolding.h"

#include <gtest/gtest.h>

namespace {

// The runs' titles, as the menu would show them; by default every topic of one script, so
// that any two runs fit a submenu.
std::vector<std::u16string> RunTitles(const std::vector<std::u16string>& titles, size_t most,
                                      const std::vector<size_t>& sizes = {}) {
    const std::vector<size_t> scripts =
        sizes.empty() ? std::vector<size_t>(titles.size(), 1) : sizes;
    std::vector<std::u16string> runs;
    for (const TitleRun& run : TopicRuns(titles, scripts, 25, most))
        runs.push_back(RunTitle(titles, run));
    return runs;
}

const std::vector<std::u16string> kTitles = {
    u"Articulations", u"Barlines", u"Beams",  u"Chords",   u"Clefs",   u"Dynamics",
    u"Fonts",         u"Hairpins", u"Layers", u"Lyrics",   u"Meter",   u"Noteheads",
    u"Page",          u"Parts",    u"Pitch",  u"Playback", u"Rests",   u"Slurs",
    u"Stems",         u"Tempo",    u"Text",   u"Ties",     u"Tuplets",
};

TEST(TopicRuns, TopicsKeepTheirOwnSubmenusWhileThereIsRoom) {
    EXPECT_EQ(kTitles, RunTitles(kTitles, kTitles.size()));
}

TEST(TopicRuns, TopicsOfOneInitialShareASubmenuThenTheShortestNeighbours) {
    // Thirteen initials; of the neighbours with two initials together, A and B stand closest
    // and come first, then C and D.
    EXPECT_EQ((std::vector<std::u16string>{
                  u"Articulations, Barlines & Beams",
                  u"Chords, Clefs & Dynamics",
                  u"Fonts",
                  u"Hairpins",
                  u"Layers & Lyrics",
                  u"Meter",
                  u"Noteheads",
                  u"Page, Parts, Pitch & Playback",
                  u"Rests",
                  u"Slurs & Stems",
                  u"Tempo, Text, Ties & Tuplets",
              }),
              RunTitles(kTitles, 11));
    // Fewer runs: then L and M, R and S, F and H, N and P, and R and S with T, the one pair of
    // three initials left.
    EXPECT_EQ((std::vector<std::u16string>{
                  u"Articulations, Barlines & Beams",
                  u"Chords, Clefs & Dynamics",
                  u"Fonts & Hairpins",
                  u"Layers, Lyrics & Meter",
                  u"Noteheads, Page, Parts, Pitch & Playback",
                  u"Rests, Slurs, Stems, Tempo, Text, Ties & Tuplets",
              }),
              RunTitles(kTitles, 6));
    // Every topic named, never a range of the alphabet.
    const std::vector<std::u16string> one = RunTitles(kTitles, 1);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(0u, one.front().find(u"Articulations, Barlines, Beams, "));
    EXPECT_EQ(one.front().size() - 16, one.front().find(u", Ties & Tuplets"));
    EXPECT_EQ(std::vector<std::u16string>(), RunTitles({}, 14));
}

TEST(TopicRuns, RunsThatFitOneSubmenuTogetherMergeFirst) {
    const std::vector<std::u16string> titles = {u"Articulations", u"Beams", u"Chords",
                                                u"Dynamics",      u"Fonts", u"Hairpins"};
    // A and B stand closest, but together hold more than a submenu does.
    EXPECT_EQ((std::vector<std::u16string>{u"Articulations", u"Beams & Chords", u"Dynamics",
                                           u"Fonts", u"Hairpins"}),
              RunTitles(titles, 5, {20, 10, 10, 4, 4, 4}));
    // When none fit, the closest merge all the same.
    EXPECT_EQ((std::vector<std::u16string>{u"Articulations & Beams", u"Chords", u"Dynamics",
                                           u"Fonts", u"Hairpins"}),
              RunTitles(titles, 5, {20, 20, 20, 20, 20, 20}));
}

char16_t Initial(const std::u16string& title) {
    return WordFolding::Folded(title)[0];
}

// The runs that hold none of `titles`' topics beginning with `initial`.
std::vector<std::u16string> RunsWithout(const std::vector<std::u16string>& titles, size_t most,
                                        char16_t initial) {
    std::vector<std::u16string> runs;
    for (const TitleRun& run : TopicRuns(titles, std::vector<size_t>(titles.size(), 1), 25, most)) {
        bool holds = false;
        for (size_t index = run.first; index < run.end; ++index)
            holds = holds || Initial(titles[index]) == initial;
        if (!holds)
            runs.push_back(RunTitle(titles, run));
    }
    return runs;
}

TEST(TopicRuns, ATopicThatComesOrGoesBesideOthersOfItsInitialChangesNoOtherRun) {
    for (size_t gone = 0; gone < kTitles.size(); ++gone) {
        const char16_t initial = Initial(kTitles[gone]);
        const bool alone = (gone == 0 || Initial(kTitles[gone - 1]) != initial) &&
                           (gone + 1 == kTitles.size() || Initial(kTitles[gone + 1]) != initial);
        if (alone)
            continue;
        std::vector<std::u16string> fewer = kTitles;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(gone));
        EXPECT_EQ(RunsWithout(kTitles, 11, initial), RunsWithout(fewer, 11, initial))
            << Utf8FromUtf16(kTitles[gone]);
    }
}

} // namespace
