// Bounded conversions between narrow text (UTF-8, else ANSI) and UTF-16. The ANSI cases
// assume a Western code page (1252).
#include "FinPIUniStringUtil.h"
#include "FinPITestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FinPITestText::Text;
using FinPITestText::Units;

// Runs the conversions, the copy and the length function on small buffers and compares the raw
// contents afterwards. Capacities count elements of the destination, units for UTF-16 and bytes
// for UTF-8, with the terminator included. Where a bound is tested, the buffer is larger than the
// capacity passed and is filled with a marker first, this value or '#', so a write past the
// capacity shows as a lost marker.
const unsigned short kUntouched = 0xAAAA;

struct NarrowToUtf16 {
    // Becomes the suffix of the test's name, so it has to be unique in the suite and made of
    // characters GoogleTest accepts there.
    const char* name;
    const char* narrow;
    std::u16string expected;
};

class Utf16encode : public ::testing::TestWithParam<NarrowToUtf16> {};

// The encoding is chosen once for the whole text. In "\xC3\xA9\xE9" the first two bytes alone
// would be valid UTF-8, but the lone E9 at the end is not, so all three bytes are read as ANSI and
// give three characters.
TEST_P(Utf16encode, ReadsTheWholeTextAsUtf8ElseAsAnsi) {
    unsigned short destination[16];
    FinPIUniStringUtil::UniChar_Utf16encode(destination, GetParam().narrow, 16);
    EXPECT_EQ(Text(destination), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16encode,
    ::testing::Values(NarrowToUtf16{"Ascii", "Beam", u"Beam"}, NarrowToUtf16{"Empty", "", u""},
                      NarrowToUtf16{"Utf8Accent", "\xC3\xA9", u"\u00E9"},
                      NarrowToUtf16{"Utf8Emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
                      NarrowToUtf16{"AnsiAccent", "\xE9", u"\u00E9"},
                      NarrowToUtf16{"AnsiEuro", "a\x80", u"a\u20AC"},
                      NarrowToUtf16{"MixedIsAllAnsi", "\xC3\xA9\xE9", u"\u00C3\u00A9\u00E9"},
                      NarrowToUtf16{"Utf8ByteOrderMarkKept", "\xEF\xBB\xBFx", u"\uFEFFx"}),
    [](const ::testing::TestParamInfo<NarrowToUtf16>& info) { return info.param.name; });

TEST(Utf16encodeBounds, FillsTheDestinationWithZerosUpToItsCapacity) {
    unsigned short destination[8];
    std::fill(destination, destination + 8, kUntouched);
    FinPIUniStringUtil::UniChar_Utf16encode(destination, "ab", 6);
    // The length is passed because the expected text contains zeros, which would otherwise end it.
    // Two letters and four zeros make up the capacity of 6, and the last two units keep the
    // marker.
    EXPECT_EQ(FinPITestText::Units(destination, 8), std::u16string(u"ab\0\0\0\0\xAAAA\xAAAA", 8));
}

TEST(Utf16encodeBounds, CutsLongTextsAtCapacityMinusOne) {
    unsigned short destination[8];
    std::fill(destination, destination + 8, kUntouched);
    FinPIUniStringUtil::UniChar_Utf16encode(destination, "abcdefgh", 4);
    // Capacity 4 leaves room for three letters and the terminator; the fifth unit proves that
    // writing stopped there.
    EXPECT_EQ(FinPITestText::Units(destination, 5), std::u16string(u"abc\0\xAAAA", 5));
}

TEST(Utf16encodeBounds, CapacityOneGivesOnlyTheTerminator) {
    unsigned short destination[2] = {kUntouched, kUntouched};
    FinPIUniStringUtil::UniChar_Utf16encode(destination, "abc", 1);
    // The terminator takes the only place, so a text of any length is cut to nothing.
    EXPECT_EQ(destination[0], 0);
    EXPECT_EQ(destination[1], kUntouched);
}

TEST(Utf8encode, EncodesUtf16AsUtf8) {
    const struct {
        std::u16string source;
        // The last literal of the table is split before its b, because b is a hexadecimal digit
        // and would be read as part of the escape \xBD.
        std::string expected;
    } cases[] = {
        {u"Beam", "Beam"},
        {u"", ""},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD800)), "\xEF\xBF\xBD"},
        {u"a" + std::u16string(1, char16_t(0xDC00)) + u"b", "a\xEF\xBF\xBD"
                                                            "b"},
    };
    // A surrogate without its partner can't be encoded, so each one becomes U+FFFD, the bytes EF
    // BF BD, while the text around it is kept. The proper pair of U+1F600 becomes a single
    // four-byte character.
    for (const auto& testCase : cases) {
        char destination[16];
        FinPIUniStringUtil::UniChar_Utf8encode(destination, FinPIUnits(testCase.source.c_str()),
                                               16);
        EXPECT_EQ(std::string(destination), testCase.expected);
    }
}

TEST(Utf8encode, FillsTheDestinationWithZerosUpToItsCapacity) {
    char destination[8];
    std::fill(destination, destination + 8, '#');
    FinPIUniStringUtil::UniChar_Utf8encode(destination, FinPIUnits(u"ab"), 6);
    // The zeros run to the capacity of 6 and not to the end of the array, so both '#' behind them
    // remain.
    EXPECT_EQ(std::string(destination, 8), std::string("ab\0\0\0\0##", 8));
}

TEST(Utf8encode, CutsAtCapacityMinusOneBytesEvenInsideACharacter) {
    char destination[8];
    std::fill(destination, destination + 8, '#');
    FinPIUniStringUtil::UniChar_Utf8encode(destination, FinPIUnits(u"\u00E9\u00E9"), 4);
    // Each of the two characters takes two bytes, but only three bytes fit before the terminator.
    // The second character is cut after its lead byte C3, so a result that was cut may not be
    // valid UTF-8.
    EXPECT_EQ(std::string(destination, 5), std::string("\xC3\xA9\xC3\0#", 5));
}

TEST(Utf8encode, CapacityOneGivesOnlyTheTerminator) {
    char destination[2] = {'#', '#'};
    FinPIUniStringUtil::UniChar_Utf8encode(destination, FinPIUnits(u"abc"), 1);
    EXPECT_EQ(destination[0], 0);
    EXPECT_EQ(destination[1], '#');
}

TEST(UniCharConversions, A65535UnitTextConvertsInFullBothWays) {
    // 65535 is the largest 16-bit count. With the terminator it becomes 65536, which would wrap to
    // 0 if a length were kept in 16 bits.
    const std::u16string wide(65535, u'\u00E9');
    // Each unit becomes two bytes here, so the text needs 131070 bytes and one more for the
    // terminator.
    std::vector<char> utf8(2 * wide.size() + 1);
    FinPIUniStringUtil::UniChar_Utf8encode(utf8.data(), FinPIUnits(wide.c_str()), utf8.size());
    ASSERT_EQ(std::string(utf8.data()).size(), 2 * wide.size());

    std::vector<unsigned short> back(wide.size() + 1, kUntouched);
    FinPIUniStringUtil::UniChar_Utf16encode(back.data(), utf8.data(), back.size());
    EXPECT_EQ(Text(back.data()), wide);
}

// The count is the capacity of the destination, not the length of the source. A count of 4 just
// fits "abc" with its terminator and cuts "abcdef" to the same result, while 6 pads "abc" with
// zeros.
TEST(UniCharCopy, CopiesZeroFillsAndTerminatesWithinTheCount) {
    const struct {
        std::u16string source;
        uint64_t count;
        std::u16string expected;
    } cases[] = {
        {u"abc", 6, std::u16string(u"abc\0\0\0\xAAAA", 7)},
        {u"abcdef", 4, std::u16string(u"abc\0\xAAAA\xAAAA\xAAAA", 7)},
        {u"abc", 4, std::u16string(u"abc\0\xAAAA\xAAAA\xAAAA", 7)},
        {u"abc", 1, std::u16string(u"\0\xAAAA\xAAAA\xAAAA\xAAAA\xAAAA\xAAAA", 7)},
        {u"", 3, std::u16string(u"\0\0\0\xAAAA\xAAAA\xAAAA\xAAAA", 7)},
    };
    for (const auto& testCase : cases) {
        // One unit more than the largest count in the table, so even the case with count 6 has a
        // marker left to check.
        unsigned short destination[7];
        std::fill(destination, destination + 7, kUntouched);
        FinPIUniStringUtil::UniChar_copy(destination, FinPIUnits(testCase.source.c_str()),
                                         testCase.count);
        EXPECT_EQ(FinPITestText::Units(destination, 7), testCase.expected)
            << "count " << testCase.count;
    }
}

// A capacity of 0 leaves no room even for a terminator, so nothing may be written.
TEST(UniCharConversions, CapacityZeroWritesNothing) {
    // Both UTF-16 functions get the same buffer in turn, and neither may change its first unit.
    unsigned short wide[2] = {kUntouched, kUntouched};
    char narrow[2] = {'#', '#'};
    FinPIUniStringUtil::UniChar_Utf16encode(wide, "abc", 0);
    FinPIUniStringUtil::UniChar_copy(wide, FinPIUnits(u"abc"), 0);
    FinPIUniStringUtil::UniChar_Utf8encode(narrow, FinPIUnits(u"abc"), 0);
    EXPECT_EQ(FinPITestText::Units(wide, 2), std::u16string(u"\xAAAA\xAAAA", 2));
    EXPECT_EQ(std::string(narrow, 2), "##");
}

TEST(UniCharLength, CountsUnitsBeforeTheTerminator) {
    EXPECT_EQ(FinPIUniStringUtil::UniChar_length(FinPIUnits(u"")), 0u);
    // Units are counted, not characters: U+1F600 is a surrogate pair, so the sum is 1 + 1 + 2 = 4.
    EXPECT_EQ(FinPIUniStringUtil::UniChar_length(FinPIUnits(u"a\u00E9\U0001F600")), 4u);
}

} // namespace
