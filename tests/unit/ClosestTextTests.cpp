// The checker's guess at what a layout line that matched nothing meant: typos in an item's
// text, or its leading part left out.
#include "ClosestText.h"

#include <gtest/gtest.h>

namespace {

struct DistanceCase {
    const char16_t* search;
    const char16_t* text;
    size_t distance;
};

TEST(ClosestText, DistanceToTheItemTextASearchMostLikelyMeant) {
    const DistanceCase cases[] = {
        {u"Stems: Flip", u"Stems: Flip", 0},
        {u"Stems", u"Stems: Flip", 0},                              // a leading part names the item
        {u"Stems: Flp", u"Stems: Flip", 1},                         // a letter left out
        {u"Stems: Fliip", u"Stems: Flip", 1},                       // a letter doubled
        {u"Stems: Flop", u"Stems: Flip", 1},                        // a letter wrong
        {u"Transpose Octave Up", u"Pitch: Transpose Octave Up", 1}, // the leading part left out
        {u"Flip", u"Stems: Flip", 1},                               // a later part costs one more
        {u"", u"Stems: Flip", 0},
    };
    for (const DistanceCase& c : cases)
        EXPECT_EQ(c.distance, NamingDistance(c.search, c.text))
            << std::string(c.search, c.search + std::char_traits<char16_t>::length(c.search));
}

struct ClosestCase {
    const char16_t* search;
    int closest;
};

TEST(ClosestText, OnlyATextCloseEnoughIsOffered) {
    const std::vector<std::u16string> texts = {u"Beam Selected Region", u"Beams: Flatten",
                                               u"Hairpin: Create Crescendo",
                                               u"Hairpin: Create Diminuendo"};
    const ClosestCase cases[] = {
        {u"Hairpin: Create Cresendo", 2},
        {u"Hairpin: Create Diminuendo!", 3},
        {u"Beams: Flaten", 1},
        {u"Beam Selected Regoin", 0}, // two edits in twenty units
        {u"Bems", 1},                 // one edit is allowed even in a short text
        {u"Hairpin: Create", 2},      // a tie goes to the earlier text
        {u"Lyrics: Fix Hyphenation", -1},
        {u"Xy", -1},
    };
    for (const ClosestCase& c : cases)
        EXPECT_EQ(c.closest, ClosestText(c.search, texts))
            << std::string(c.search, c.search + std::char_traits<char16_t>::length(c.search));
    EXPECT_EQ(-1, ClosestText(u"Beam", {}));
}

} // namespace
