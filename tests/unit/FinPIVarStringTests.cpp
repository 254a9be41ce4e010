// The narrow and UTF-16 string classes: construction, assignment, appending, equality,
// conversion between them and formatting. The ANSI cases assume a Western code page (1252).
#include "FinPITestText.h"
#include "FinPIVarString.h"
#include "FinPIVarStringUtf16.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

using FinPITestText::Bytes;
using FinPITestText::FormatNarrow;
using FinPITestText::FormatUtf16;
using FinPITestText::Text;
using FinPITestText::Units;

// Puts the narrow and the UTF-16 string through the same operations and checks both the text and
// the size of the block under it. GetText reads up to the first terminator, while GetLength gives
// the bytes of the whole block with terminator and spare bytes, which is also what this helper
// returns. A string may have no block at all and still reads as the empty text, so GetBlock is
// checked where that difference matters. Conversions and formatting are tested on the same terms,
// by their text or exact bytes.
std::string Block(const FinPIVarString& string) {
    return std::string(string.GetBlock(), static_cast<size_t>(string.GetLength()));
}

TEST(FinPIStrings, NullTextsLeaveNoBlockButReadAsEmpty) {
    const FinPIVarString narrow(static_cast<const char*>(nullptr));
    EXPECT_EQ(narrow.GetBlock(), nullptr);
    ASSERT_NE(narrow.GetText(), nullptr);
    EXPECT_STREQ(narrow.GetText(), "");

    // The casts choose the constructor, since a bare nullptr fits both the narrow and the UTF-16
    // pointer.
    const FinPIVarStringUtf16 fromNarrow(static_cast<const char*>(nullptr));
    const FinPIVarStringUtf16 fromUtf16(static_cast<const unsigned short*>(nullptr));
    for (const FinPIVarStringUtf16* string : {&fromNarrow, &fromUtf16}) {
        EXPECT_EQ(string->GetBlock(), nullptr);
        ASSERT_NE(string->GetText(), nullptr);
        EXPECT_EQ(Text(*string), u"");
    }
}

TEST(FinPIStrings, AssigningNullReleasesTheBlock) {
    FinPIVarString narrow("abc");
    // Assign returns null here, unlike GetText, which gives a readable empty text for a string
    // without a block.
    EXPECT_EQ(narrow.Assign(nullptr), nullptr);
    EXPECT_EQ(narrow.GetBlock(), nullptr);

    FinPIVarStringUtf16 wide(FinPIUnits(u"abc"));
    EXPECT_EQ(wide.Assign(nullptr), nullptr);
    EXPECT_EQ(wide.GetBlock(), nullptr);
    EXPECT_EQ(wide.GetLength(), 0u);
}

TEST(FinPIStrings, AssignSizesTheBlockToTheText) {
    FinPIVarString narrow("a much longer text");
    EXPECT_STREQ(narrow.Assign("abc"), "abc");
    // The block shrinks with the text, from 19 bytes to 3 letters and a terminator. No spare room
    // stays behind.
    EXPECT_EQ(narrow.GetLength(), 4u);

    FinPIVarStringUtf16 wide;
    EXPECT_EQ(Text(wide.Assign(FinPIUnits(u"ab\u00E9"))), u"ab\u00E9");
    // Three units and the terminator make 4 units or 8 bytes.
    EXPECT_EQ(wide.GetLength(), 8u);
    EXPECT_EQ(wide.GetCount(), 4u);
}

TEST(FinPIStrings, SetSizeZeroReadsAsTheEmptyText) {
    FinPIVarStringUtf16 wide(FinPIUnits(u"abc"));
    EXPECT_EQ(wide.SetSize(0), 1);
    EXPECT_EQ(wide.GetBlock(), nullptr);
    EXPECT_EQ(Text(wide), u"");
}

// A missing block counts as an empty text with its terminator, so the sizes are 1 + 3 = 4 bytes
// narrow and 2 + 6 = 8 bytes wide, just as if the text had been assigned.
TEST(FinPIStrings, AppendingToNothingStartsFromOneTerminator) {
    FinPIVarString narrow;
    EXPECT_STREQ(narrow.Append("abc"), "abc");
    EXPECT_EQ(narrow.GetLength(), 4u);

    FinPIVarStringUtf16 fromNarrow;
    EXPECT_EQ(Text(fromNarrow.Append("abc")), u"abc");
    EXPECT_EQ(fromNarrow.GetLength(), 8u);

    FinPIVarStringUtf16 fromUtf16;
    EXPECT_EQ(Text(fromUtf16.Append(FinPIUnits(u"abc"))), u"abc");
    EXPECT_EQ(fromUtf16.GetLength(), 8u);
}

// The text goes in at the first terminator, but the block grows by the text's full size and
// doesn't use up the spare bytes: 10 + 3 = 13 narrow and 10 + 4 = 14 wide.
TEST(FinPIStrings, AppendingToAnOversizedBlockKeepsTheSpareBytes) {
    FinPIVarString narrow;
    narrow.SetSize(10);
    std::memcpy(narrow.GetBlock(), "ab", 2);
    narrow.Append("abc");
    EXPECT_EQ(narrow.GetLength(), 13u);
    EXPECT_EQ(Block(narrow), std::string("ababc\0\0\0\0\0\0\0\0", 13));

    // The cast matters: a uint64_t is a size in bytes, whereas an int is the identifier of a text
    // in the string table.
    FinPIVarStringUtf16 wide(static_cast<uint64_t>(10));
    wide.Append(FinPIUnits(u"ab"));
    EXPECT_EQ(wide.GetLength(), 14u);
    EXPECT_EQ(Text(wide), u"ab");
}

TEST(FinPIStrings, AppendingToAnEmptyTextGrowsByTheTextOnly) {
    FinPIVarString narrow("");
    narrow.Append("abc");
    EXPECT_EQ(narrow.GetLength(), 4u);

    FinPIVarStringUtf16 wide(FinPIUnits(u""));
    wide.Append(FinPIUnits(u"abc"));
    wide.Append("de");
    // The empty text has its 2-byte terminator, then 6 and 4 bytes are added: 12. The terminator
    // is counted once, however often text is appended.
    EXPECT_EQ(wide.GetLength(), 12u);
    EXPECT_EQ(Text(wide), u"abcde");
}

TEST(FinPIStrings, AppendingANullNarrowTextAddsATerminatorOnly) {
    FinPIVarStringUtf16 wide;
    // A null text adds no characters, yet the string without a block gets one, 2 bytes for the
    // terminator.
    EXPECT_EQ(Text(wide.Append(static_cast<const char*>(nullptr))), u"");
    EXPECT_EQ(wide.GetLength(), 2u);
}

TEST(FinPIStrings, AppendingTheStringsOwnTextDoublesIt) {
    FinPIVarString narrow("ab");
    // The argument points into the very block that is about to grow and may move. The source has
    // to stay readable until it is copied, and its length must be taken before its terminator is
    // overwritten.
    narrow.Append(narrow.GetText());
    EXPECT_STREQ(narrow.GetText(), "abab");

    FinPIVarStringUtf16 wide(FinPIUnits(u"ab"));
    wide.Append(wide.GetText());
    EXPECT_EQ(Text(wide), u"abab");
    // Here the source lies inside the block that is replaced: from the second unit of "abab" the
    // text is "bab".
    wide.Assign(wide.GetText() + 1);
    EXPECT_EQ(Text(wide), u"bab");
}

TEST(FinPIStrings, EqualityComparesUnitsUpToTheTerminators) {
    const FinPIVarStringUtf16 none;
    const FinPIVarStringUtf16 empty(FinPIUnits(u""));
    const FinPIVarStringUtf16 abc(FinPIUnits(u"abc"));
    FinPIVarStringUtf16 oversizedAbc(static_cast<uint64_t>(20));
    // Gives a block of 20 + 6 = 26 bytes against the 8 of abc, with equal text, so block sizes
    // can't be part of the comparison.
    oversizedAbc.Append(FinPIUnits(u"abc"));

    // One has no block and the other holds a terminator, but both read as the empty text and are
    // therefore equal.
    EXPECT_TRUE(none == empty);
    EXPECT_TRUE(abc == oversizedAbc);
    EXPECT_TRUE(abc == FinPIVarStringUtf16("abc"));
    EXPECT_FALSE(abc == FinPIVarStringUtf16("abd"));
    EXPECT_FALSE(abc == FinPIVarStringUtf16("ab"));
    EXPECT_FALSE(abc == FinPIVarStringUtf16("ABC"));
    EXPECT_FALSE(none == abc);
    EXPECT_TRUE(abc != none);
}

TEST(FinPIStrings, CopiesAreIndependentValues) {
    FinPIVarStringUtf16 original(FinPIUnits(u"abc"));
    const FinPIVarStringUtf16 copy(original);
    FinPIVarStringUtf16 assigned;
    assigned = original;
    // Changed after both copies were made, so a shared block would show in them.
    original.Assign(FinPIUnits(u"xyz"));
    EXPECT_EQ(Text(copy), u"abc");
    EXPECT_EQ(Text(assigned), u"abc");

    const FinPIVarStringUtf16 none;
    const FinPIVarStringUtf16 copyOfNone(none);
    EXPECT_EQ(copyOfNone.GetBlock(), nullptr);

    FinPIVarStringUtf16& alias = original;
    // Self-assignment through a reference must leave the text and its size of 8 bytes alone.
    original = alias;
    EXPECT_EQ(Text(original), u"xyz");
    EXPECT_EQ(original.GetLength(), 8u);
}

// A moved string hands its block over, so a string that was moved from must not release it.
TEST(FinPIStrings, AMoveHandsTheBlockOverAndLeavesTheSourceEmpty) {
    FinPIVarStringUtf16 source(FinPIUnits(u"abc"));
    const unsigned short* block = source.GetBlock();
    FinPIVarStringUtf16 moved(std::move(source));
    // The same address shows that the block changed hands without a new allocation. The source is
    // left usable and reads as empty.
    EXPECT_EQ(moved.GetBlock(), block);
    EXPECT_EQ(source.GetBlock(), nullptr);
    EXPECT_EQ(Text(source), u"");

    FinPIVarStringUtf16 target(FinPIUnits(u"old"));
    // The target already owns a block, which must give way to the one taken over; the moved string
    // ends with length 0.
    target = std::move(moved);
    EXPECT_EQ(Text(target), u"abc");
    EXPECT_EQ(target.GetLength(), 8u);
    EXPECT_EQ(moved.GetLength(), 0u);
    target = FinPIVarStringUtf16("temporary");
    EXPECT_EQ(Text(target), u"temporary");
}

TEST(FinPIStrings, TheSizedUtf16StringIsAZeroedBuffer) {
    // The size is in bytes, so 2048 gives 1024 units. All of them are zero, so a call that fills
    // in fewer units leaves a terminated text.
    const FinPIVarStringUtf16 buffer(static_cast<uint64_t>(2048));
    EXPECT_EQ(buffer.GetCount(), 1024u);
    EXPECT_EQ(FinPITestText::Units(buffer.GetText(), 1024), std::u16string(1024, u'\0'));
}

TEST(FinPIStringConversions, NarrowTextsBecomeUtf16AsUtf8ElseAsAnsi) {
    EXPECT_EQ(Text(FinPIVarStringUtf16("\xC3\xA9t\xC3\xA9")), u"\u00E9t\u00E9");
    // E9 announces a three-byte character in UTF-8, but a plain t follows, so the text is invalid
    // as UTF-8 and is read as ANSI.
    EXPECT_EQ(Text(FinPIVarStringUtf16("\xE9t\xE9")), u"\u00E9t\u00E9");
    FinPIVarStringUtf16 appended(FinPIUnits(u"x"));
    appended.Append("\xE9");
    EXPECT_EQ(Text(appended), u"x\u00E9");
}

TEST(FinPIStringConversions, ToUtf8AndToAnsi) {
    const struct {
        std::u16string text;
        std::string utf8;
        std::string ansi;
    } cases[] = {
        {u"Beam", "Beam", "Beam"},
        {u"", "", ""},
        {u"\u00E9", "\xC3\xA9", "\xE9"},
        {u"\u20AC", "\xE2\x82\xAC", "\x80"},
        // Outside the code page: the default character, not the look-alike "L".
        {u"\u0141", "\xC5\x81", "?"},
        {u"\u4E2D", "\xE4\xB8\xAD", "?"},
    };
    for (const auto& testCase : cases) {
        const FinPIVarStringUtf16 string(FinPIUnits(testCase.text.c_str()));
        // ToUtf8 keeps every text of the table, while ToAnsi loses what the code page lacks: both
        // U+0141 and U+4E2D end as "?", so the way back is closed for them.
        EXPECT_EQ(Bytes(string.ToUtf8().GetText()), Bytes(testCase.utf8.c_str()));
        EXPECT_EQ(Bytes(string.ToAnsi().GetText()), Bytes(testCase.ansi.c_str()));
    }
}

TEST(FinPIStringConversions, AStringWithoutABlockConvertsAsTheEmptyText) {
    const FinPIVarStringUtf16 none;
    EXPECT_STREQ(none.ToUtf8().GetText(), "");
    EXPECT_STREQ(none.ToAnsi().GetText(), "");
}

TEST(FinPIFormatting, FormatsNarrowTextIntoAnExactBlock) {
    const FinPIVarString formatted = FormatNarrow("%s (%d)", "Permission denied", 13);
    EXPECT_STREQ(formatted.GetText(), "Permission denied (13)");
    // The result has 17 + 5 = 22 characters and its terminator. An empty format still gives a
    // block of 1 byte.
    EXPECT_EQ(formatted.GetLength(), 23u);
    EXPECT_STREQ(FormatNarrow("").GetText(), "");
    EXPECT_EQ(FormatNarrow("").GetLength(), 1u);
}

TEST(FinPIFormatting, Utf16FormattingConvertsTheWholeResult) {
    // The text is formatted narrow first and the finished result is converted once. That is why
    // one argument decides for all: the E9 in the next case makes the result invalid UTF-8, and
    // the format's own C3 A9 turns into two characters.
    EXPECT_EQ(Text(FormatUtf16("%s: %d", "Men\xC3\xBA", -5)), u"Men\u00FA: -5");
    // A UTF-8 format with an ANSI-only argument is read entirely as ANSI.
    EXPECT_EQ(Text(FormatUtf16("\xC3\xA9 %s", "\xE9")), u"\u00C3\u00A9 \u00E9");
}

TEST(FinPIFormatting, LongResultsAreNotCut) {
    // Long enough to show a fixed buffer or a length limit; the narrow result has 10002 characters
    // with its brackets.
    const std::string line(10000, 'x');
    EXPECT_EQ(std::string(FormatNarrow("[%s]", line.c_str()).GetText()), "[" + line + "]");
    EXPECT_EQ(Text(FormatUtf16("%s", line.c_str())), std::u16string(10000, u'x'));
}

} // namespace
