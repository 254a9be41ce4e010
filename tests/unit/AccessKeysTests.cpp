// Access keys for a menu's submenu titles, unique within the menu where the letters allow, and
// the titles as a layout line writes them.
#include "AccessKeys.h"
#include "ProposalFixtures.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::u16string> Marked(const std::vector<std::u16string>& titles,
                                   const std::u16string& taken = u"") {
    const std::vector<size_t> keys = ChooseAccessKeys(titles, taken);
    std::vector<std::u16string> marked;
    for (size_t index = 0; index < titles.size(); ++index)
        marked.push_back(MarkedTitle(titles[index], keys[index]));
    return marked;
}

struct MenuCase {
    std::vector<std::u16string> titles;
    std::u16string taken;
    std::vector<std::u16string> marked;
};

TEST(AccessKeys, EachTitleTakesAKeyNoEarlierItemOfItsMenuHas) {
    const MenuCase cases[] = {
        {{u"Staves", u"Stems", u"Slurs"}, u"", {u"&Staves", u"S&tems", u"S&lurs"}},
        // The first letter of each word before the other letters.
        {{u"Slurs", u"Smart Shapes"}, u"", {u"&Slurs", u"S&mart Shapes"}},
        {{u"Slurs", u"Mute", u"Smart Shapes"}, u"", {u"&Slurs", u"&Mute", u"Sm&art Shapes"}},
        {{u"Staves", u"Slurs", u"Smart Shapes"}, u"s", {u"S&taves", u"S&lurs", u"S&mart Shapes"}},
        // A literal "&" is doubled and never a key.
        {{u"Notes & Rests", u"Noteheads"}, u"", {u"&Notes && Rests", u"N&oteheads"}},
        // Case does not tell keys apart, beyond ASCII neither.
        {{u"Über", u"über", u"ÜBE"}, u"", {u"&Über", u"ü&ber", u"ÜB&E"}},
        // The keys that the menu's scripts mark are taken.
        {{u"Staves"}, u"s", {u"S&taves"}},
        // No letter left: no key.
        {{u"ab", u"ba", u"ab"}, u"", {u"&ab", u"&ba", u"ab"}},
        // Digits are keys too.
        {{u"Meter – 4", u"4/4"}, u"m", {u"Meter – &4", u"4/4"}},
    };
    for (const MenuCase& c : cases)
        EXPECT_EQ(c.marked, Marked(c.titles, c.taken)) << Utf8FromUtf16(c.titles[0]);
}

struct MarkerCase {
    const char16_t* text;
    char16_t key;
};

TEST(AccessKeys, TheKeyAMenuTextMarks) {
    const MarkerCase cases[] = {
        {u"&Beam Selected Region", u'b'},
        {u"Notes && &Rests", u'r'},
        {u"Notes && Rests", 0},
        {u"Trailing &", 0},
        {u"&Über", u'ü'},
        {u"", 0},
    };
    for (const MarkerCase& c : cases)
        EXPECT_EQ(c.key, MarkedAccessKey(c.text)) << Utf8FromUtf16(c.text);
}

} // namespace
