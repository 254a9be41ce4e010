// The platform's text services as the plug-in relies on them, checked against what Windows
// (Wine) does: code-page conversion, string-table loading, the module's file name, the C
// runtime's text-mode file streams and the file calls. Both builds run these same cases.
#include "FinPIPlatform.h"
#include "HostState.h"
#include "StringIds.h"
#include "StringTableTexts.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Put in place as the last error before a call, so the value found afterwards tells whether the
// call set one. It must differ from every error code the tables expect, or an untouched error
// would pass for a reported one.
const DWORD kUntouchedError = 0xBEEF;
// Fills wide buffers before a call. The first unit that still holds this mark shows where the call
// stopped writing, which a zero-filled buffer could not show because the terminator is zero too.
const WCHAR kUntouchedUnit = 0x2323;

// Takes the count from the caller and copies zero units like any other, so a terminator can be
// part of what is compared. The overload below gets no count and relies on a terminated text.
std::u16string Text(const WCHAR* units, size_t count) {
    return std::u16string(units, units + count);
}

std::u16string Text(const WCHAR* units) {
    return std::u16string(FinPIChars(units));
}

// An ASCII file name as the UTF-16 path the file calls and streams take.
class WindowsName {
public:
    // Each char becomes one UTF-16 unit without any decoding, which is right for ASCII and wrong
    // for anything above 0x7F. Names in other scripts are therefore written as u"" literals in the
    // tests.
    explicit WindowsName(const std::string& ascii) : units_(ascii.begin(), ascii.end()) {}
    // The pointer is made from units_, so it must not outlive this object. A temporary WindowsName
    // lasts to the end of the full expression, which covers the arguments of a file call and of a
    // stream's constructor.
    operator LPCWSTR() const { return FinPIWide(units_.c_str()); }

private:
    std::u16string units_;
};

// A conversion's result as both calls give it: the size query and the conversion proper.
struct Conversion {
    int queried;
    int converted;
    // Read once after both calls with no reset between them, so kUntouchedError here means that
    // neither the size query nor the conversion set an error.
    DWORD error;
    std::u16string units;
};

Conversion ToUtf16(UINT codePage, DWORD flags, const std::string& bytes, int length) {
    std::vector<WCHAR> buffer(64, kUntouchedUnit);
    SetLastError(kUntouchedError);
    const int queried = MultiByteToWideChar(codePage, flags, bytes.c_str(), length, nullptr, 0);
    const int converted = MultiByteToWideChar(codePage, flags, bytes.c_str(), length, buffer.data(),
                                              static_cast<int>(buffer.size()));
    // A braced list is evaluated from left to right, so the last error is read before Text
    // allocates memory, which could change it. A failed call returns 0 and gives empty units.
    return {queried, converted, GetLastError(), Text(buffer.data(), converted > 0 ? converted : 0)};
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    // Empty can stand for failure because no case has an empty result as its valid answer. A case
    // with empty bytes would not fit this table.
    std::u16string strict;  // with MB_ERR_INVALID_CHARS; empty: the call fails
    std::u16string lenient; // without flags
};

// The number of U+FFFD is not the number of bad bytes: E2 82 gives one, E0 80 80 gives two and F4
// 90 80 80 gives three. A decoder that writes one for each byte would give two, three and four.
// The literal "a\xE9" is split before "b" because b is a hex digit and would be read as part of
// the escape.
const Utf8Case kUtf8Cases[] = {
    {"two-byte letter", "\xC3\xA9", u"\u00E9", u"\u00E9"},
    {"lone ANSI byte", "\xE9", u"", u"\uFFFD"},
    {"overlong slash", "\xC0\xAF", u"", u"\uFFFD\uFFFD"},
    {"overlong three-byte form", "\xE0\x80\x80", u"", u"\uFFFD\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"", u"\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"", u"\uFFFD\uFFFD\uFFFD"},
    {"truncated euro sign", "\xE2\x82", u"", u"\uFFFD"},
    {"ANSI byte between letters",
     "a\xE9"
     "b\xC3\xA9",
     u"", u"a\uFFFDb\u00E9"},
    {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600", u"\U0001F600"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", u"\U0010FFFF"},
    {"byte-order mark is kept", "\xEF\xBB\xBF", u"\uFEFF", u"\uFEFF"},
};

TEST(MultiByteToWideChar, Utf8IsValidatedOrRepairedLikeWindows) {
    for (const Utf8Case& c : kUtf8Cases) {
        SCOPED_TRACE(c.name);
        const int length = static_cast<int>(c.bytes.size());

        const Conversion strict = ToUtf16(CP_UTF8, MB_ERR_INVALID_CHARS, c.bytes, length);
        // Holds for refused input as well, where both calls return 0: the size query validates the
        // bytes just as the conversion does.
        EXPECT_EQ(strict.queried, strict.converted);
        if (c.strict.empty()) {
            EXPECT_EQ(strict.converted, 0);
            EXPECT_EQ(strict.error, DWORD(ERROR_NO_UNICODE_TRANSLATION));
        } else {
            EXPECT_EQ(strict.units, c.strict);
            // Success leaves the last error as it was and does not reset it to ERROR_SUCCESS, so
            // callers can look at it only after a result of 0.
            EXPECT_EQ(strict.error, kUntouchedError);
        }

        const Conversion lenient = ToUtf16(CP_UTF8, 0, c.bytes, length);
        EXPECT_EQ(lenient.queried, lenient.converted);
        EXPECT_EQ(lenient.units, c.lenient);
    }
}

// One call with its arguments and outcome. A capacity of 0 makes it a size query, for which the
// test passes a null buffer.
struct SizeCase {
    const char* name;
    const char* text;
    int length;
    int capacity;
    int result;
    DWORD error;
};

// "abc" with length -1 needs four units, three letters and the terminator, so capacity 4 succeeds
// and capacity 3 returns 0. Length 1 on the empty text reads just the literal's own terminator and
// stays inside the array. Length 0 is an error and not an empty conversion.
const SizeCase kSizeCases[] = {
    {"-1 counts the terminator", "abc", -1, 64, 4, kUntouchedError},
    {"empty text with -1 is its terminator", "", -1, 64, 1, kUntouchedError},
    {"empty text of length 1 is its terminator", "", 1, 64, 1, kUntouchedError},
    {"size query", "abc", -1, 0, 4, kUntouchedError},
    {"length 0 is refused", "abc", 0, 64, 0, ERROR_INVALID_PARAMETER},
    {"output one unit short", "abc", -1, 3, 0, ERROR_INSUFFICIENT_BUFFER},
    {"output just large enough", "abc", -1, 4, 4, kUntouchedError},
};

TEST(MultiByteToWideChar, CountsAndRefusesLikeWindows) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.name);
        std::vector<WCHAR> buffer(64, kUntouchedUnit);
        SetLastError(kUntouchedError);
        EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.text, c.length,
                                      c.capacity ? buffer.data() : nullptr, c.capacity),
                  c.result);
        EXPECT_EQ(GetLastError(), c.error);
        // A size query writes nothing, so there is a last unit to look at only when a buffer was
        // given. In the successful cases the input includes its terminator, which makes that unit
        // zero.
        if (c.result > 0 && c.capacity > 0) {
            EXPECT_EQ(buffer[c.result - 1], 0) << "the terminator is converted";
        }
    }
}

TEST(MultiByteToWideChar, AnsiIsWindows1252WithItsUndefinedBytesAsC1Controls) {
    // The first five bytes have no character in Windows-1252 and come out as the control with the
    // same number, 81 as U+0081, even though MB_ERR_INVALID_CHARS is set. The last three are
    // ordinary characters that move to other code points or keep theirs: 80 to U+20AC, E9 to
    // U+00E9, 92 to U+2019.
    const std::string bytes = "\x81\x8D\x8F\x90\x9D\x80\xE9\x92";
    const std::u16string expected = u"\u0081\u008D\u008F\u0090\u009D\u20AC\u00E9\u2019";
    // The same expectation for both values requires the system's ANSI code page to be 1252.
    for (const UINT codePage : {UINT(CP_ACP), UINT(1252)}) {
        const Conversion ansi =
            ToUtf16(codePage, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(bytes.size()));
        EXPECT_EQ(ansi.queried, ansi.converted) << codePage;
        EXPECT_EQ(ansi.units, expected) << codePage;
    }
}

struct NarrowResult {
    int queried;
    int converted;
    DWORD error;
    std::string bytes;
    // Stays at its starting value of 77 when the caller did not ask for the report, so it has a
    // meaning only with reportDefault set.
    BOOL usedDefault;
};

// UTF-8 callers must pass a null default character and no report, because Windows refuses both for
// CP_UTF8 with ERROR_INVALID_PARAMETER.
NarrowResult ToNarrow(UINT codePage, DWORD flags, const std::u16string& text,
                      const char* defaultChar, bool reportDefault) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    // Neither TRUE nor FALSE, so a comparison with either one also proves that the call wrote the
    // flag.
    BOOL used = 77;
    SetLastError(kUntouchedError);
    // The size leaves out the terminator, so none is converted and the buffer is not a C string
    // afterwards. The result is built from the returned count instead.
    const int length = static_cast<int>(text.size());
    const int queried =
        WideCharToMultiByte(codePage, flags, FinPIWide(text.c_str()), length, nullptr, 0,
                            defaultChar, reportDefault ? &used : nullptr);
    const int converted =
        WideCharToMultiByte(codePage, flags, FinPIWide(text.c_str()), length, buffer, sizeof buffer,
                            defaultChar, reportDefault ? &used : nullptr);
    // As in ToUtf16, the order within the braces matters: the last error is taken before the
    // string is built.
    return {queried, converted, GetLastError(),
            std::string(buffer, converted > 0 ? size_t(converted) : 0), used};
}

struct Utf16ToUtf8Case {
    const char* name;
    std::u16string text;
    std::string bytes;
};

const Utf16ToUtf8Case kUtf16ToUtf8Cases[] = {
    {"letter", u"\u00E9", "\xC3\xA9"},
    {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"lone high surrogate", std::u16string(1, char16_t(0xD800)), "\xEF\xBF\xBD"},
    {"lone low surrogate", std::u16string(1, char16_t(0xDC00)), "\xEF\xBF\xBD"},
    {"lone surrogate between letters", u"a" + std::u16string(1, char16_t(0xD800)) + u"b",
     "a\xEF\xBF\xBD"
     "b"},
};

TEST(WideCharToMultiByte, Utf8RepairsUnpairedSurrogatesUnlessAskedToFail) {
    for (const Utf16ToUtf8Case& c : kUtf16ToUtf8Cases) {
        SCOPED_TRACE(c.name);
        const NarrowResult lenient = ToNarrow(CP_UTF8, 0, c.text, nullptr, false);
        EXPECT_EQ(lenient.queried, lenient.converted);
        EXPECT_EQ(lenient.bytes, c.bytes);
        EXPECT_EQ(lenient.error, kUntouchedError);

        // The replacement's bytes in the expected output mark a case as invalid input. A case with
        // a genuine U+FFFD in its text would be taken for a repaired one and wrongly expected to
        // fail under WC_ERR_INVALID_CHARS.
        const bool repaired = c.bytes.find("\xEF\xBF\xBD") != std::string::npos;
        const NarrowResult strict = ToNarrow(CP_UTF8, WC_ERR_INVALID_CHARS, c.text, nullptr, false);
        if (repaired) {
            EXPECT_EQ(strict.converted, 0);
            EXPECT_EQ(strict.error, DWORD(ERROR_NO_UNICODE_TRANSLATION));
        } else {
            EXPECT_EQ(strict.bytes, c.bytes);
        }
    }
}

// One UTF-16 unit with its expected byte and default-character flag, first with
// WC_NO_BEST_FIT_CHARS and then without flags.
struct AnsiCase {
    char16_t character;
    char noBestFit;
    char bestFit;
    BOOL usedNoBestFit;
    BOOL usedBestFit;
};

// U+0141 shows the difference: with best fit off it becomes '?' and the flag is TRUE, with best
// fit on it becomes 'L' and the flag is FALSE, since a near letter does not count as the default
// character. A lossy conversion can thus go unreported. U+4E2D has no near letter and gives '?'
// with TRUE both ways.
const AnsiCase kAnsiCases[] = {
    {u'\u0141', '?', 'L', TRUE, FALSE},        // Ł
    {u'\u00E9', '\xE9', '\xE9', FALSE, FALSE}, // é
    {u'\u2019', '\x92', '\x92', FALSE, FALSE}, // ’
    {u'\u4E2D', '?', '?', TRUE, TRUE},         // 中
    {u'\u20AC', '\x80', '\x80', FALSE, FALSE}, // €
    {u'\u0100', '?', 'A', TRUE, FALSE},        // Ā
    {u'\u0081', '\x81', '\x81', FALSE, FALSE}, // undefined in 1252, kept as its byte
    {u'\u017A', '?', 'z', TRUE, FALSE},        // ź
    {u'\u97F3', '?', '?', TRUE, TRUE},         // 音
};

TEST(WideCharToMultiByte, AnsiUsesBestFitUnlessSwitchedOff) {
    for (const AnsiCase& c : kAnsiCases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << unsigned(c.character));
        const std::u16string text(1, c.character);
        for (const UINT codePage : {UINT(CP_ACP), UINT(1252)}) {
            const NarrowResult exact =
                ToNarrow(codePage, WC_NO_BEST_FIT_CHARS, text, nullptr, true);
            // The code page has one byte for each character, so one unit needs one byte even when
            // it is replaced.
            EXPECT_EQ(exact.queried, 1);
            EXPECT_EQ(exact.bytes, std::string(1, c.noBestFit));
            EXPECT_EQ(exact.usedDefault, c.usedNoBestFit);

            const NarrowResult fitted = ToNarrow(codePage, 0, text, nullptr, true);
            EXPECT_EQ(fitted.bytes, std::string(1, c.bestFit));
            EXPECT_EQ(fitted.usedDefault, c.usedBestFit);
        }
    }
}

TEST(WideCharToMultiByte, AnsiTakesTheCallersDefaultCharacter) {
    // Two of the three characters are outside the code page and become the caller's "x", while
    // U+00E9 keeps its byte E9. The flag is one for the whole text, so a single replacement is
    // enough to set it.
    const NarrowResult result =
        ToNarrow(CP_ACP, WC_NO_BEST_FIT_CHARS, u"\u0141\u4E2D\u00E9", "x", true);
    EXPECT_EQ(result.bytes, "xx\xE9");
    EXPECT_TRUE(result.usedDefault);
}

TEST(WideCharToMultiByte, CountsAndRefusesLikeWindows) {
    // Exactly "abc" and its terminator. With a stated capacity of 3 the call must fail, and with 4
    // it fits and leaves a terminated string that EXPECT_STREQ can read.
    char buffer[4];
    SetLastError(kUntouchedError);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, FinPIWide(u"abc"), -1, nullptr, 0, nullptr, nullptr),
              4);
    EXPECT_EQ(GetLastError(), kUntouchedError);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, FinPIWide(u"abc"), -1, buffer, 3, nullptr, nullptr),
              0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    // A length of 0 is refused although the buffer has room, the same rule as in the other
    // direction.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, FinPIWide(u"abc"), 0, buffer, 4, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, FinPIWide(u"abc"), -1, buffer, 4, nullptr, nullptr),
              4);
    EXPECT_STREQ(buffer, "abc");
}

class StringTable : public ::testing::Test {
protected:
    void SetUp() override { TestPlatform::UseTestModule(); }
    // Tests here may choose another language, so English is set again for whatever runs next, also
    // after a failed assertion.
    void TearDown() override { TestPlatform::SetLanguage(LANG_ENGLISH); }

    // Loads into a buffer of 256 marked units; returns LoadStringW's result.
    int Load(UINT id, int capacity) {
        // Larger than any capacity the tests pass, the largest being 200, so there are marked
        // units behind everything the call is allowed to write.
        buffer_.assign(256, kUntouchedUnit);
        SetLastError(kUntouchedError);
        const int result = LoadStringW(HostState::moduleHandle, id, buffer_.data(), capacity);
        // Read straight after the load, before other code can change it, and kept so that the
        // tests can check it later.
        error_ = GetLastError();
        return result;
    }

    std::vector<WCHAR> buffer_;
    DWORD error_ = 0;
};

TEST_F(StringTable, GivesTheTextOfTheChosenLanguage) {
    for (const StringTableTexts::Entry& c : StringTableTexts::kEntries) {
        SCOPED_TRACE(testing::Message() << c.id << " in language " << c.language);
        TestPlatform::SetLanguage(c.language);
        const int length = Load(c.id, 200);
        // Must stop the test on a mismatch, because the next lines use length as an index. It also
        // requires each text to be shorter than 200 units, or the load would cut it.
        ASSERT_EQ(length, static_cast<int>(c.text.size()));
        // The returned length leaves out the terminator, so one more unit is compared, and the
        // unit after that must still carry the mark.
        EXPECT_EQ(Text(buffer_.data(), length + 1), c.text + u'\0');
        EXPECT_EQ(buffer_[length + 1], kUntouchedUnit);
    }
}

struct CapacityCase {
    const char* name;
    int capacity;
    int result;
    // The zero is appended separately in the table because building a string from a literal stops
    // at the literal's terminator.
    std::u16string written; // the units the call wrote, terminator included
};

// The title has 23 units. Capacity 24 holds it with its terminator, capacity 23 keeps 22 units and
// loses the final "r", and capacity 5 keeps "Kite". The result is the number of units kept, so a
// cut text is not reported as an error.
const CapacityCase kCapacityCases[] = {
    {"room to spare", 30, 23, std::u16string(u"Kite Lua Menu Organizer") + u'\0'},
    {"exactly the text and terminator", 24, 23, std::u16string(u"Kite Lua Menu Organizer") + u'\0'},
    {"one unit short", 23, 22, std::u16string(u"Kite Lua Menu Organize") + u'\0'},
    {"five units", 5, 4, std::u16string(u"Kite") + u'\0'},
};

TEST_F(StringTable, CutsTheTextToTheCapacityLessOne) {
    for (const CapacityCase& c : kCapacityCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Load(IDS_MODULE_TITLE, c.capacity), c.result);
        EXPECT_EQ(Text(buffer_.data(), c.written.size()), c.written);
        EXPECT_EQ(buffer_[c.written.size()], kUntouchedUnit);
    }
}

TEST_F(StringTable, AMissingIdInAnExistingBundleIsTheEmptyText) {
    // String resources are stored in bundles of 16 consecutive ids. This id must stay unused and
    // yet share a bundle with an existing string. The call then writes a terminator and leaves the
    // last error alone, unlike the case of a bundle that does not exist.
    EXPECT_EQ(Load(IDS_PROPOSAL_OTHER + 1, 64), 0);
    EXPECT_EQ(buffer_[0], 0);
    EXPECT_EQ(buffer_[1], kUntouchedUnit);
    EXPECT_EQ(error_, kUntouchedError);
}

TEST_F(StringTable, AnIdWithoutBundleLeavesTheBufferAlone) {
    // 12345 / 16 is 771, so this id belongs to the bundle for 12336 to 12351. The test holds as
    // long as the table has no string in that range.
    EXPECT_EQ(Load(12345, 64), 0);
    EXPECT_EQ(buffer_[0], kUntouchedUnit);
    EXPECT_EQ(error_, DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(StringTable, CapacityZeroGivesTheLengthAndAPointerToTheText) {
    const WCHAR* text = nullptr;
    // With capacity 0 the buffer argument is taken as the address of a pointer, which explains the
    // cast. The call stores there where the text lies in the resource. That text has no
    // terminator, so the eight units are read by count.
    EXPECT_EQ(
        LoadStringW(HostState::moduleHandle, IDS_MENU_NAME, reinterpret_cast<LPWSTR>(&text), 0), 8);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Text(text, 8), u"Kite Lua");
}

TEST(ModuleFileName, IsTheFullNameOrAsMuchAsFits) {
    TestPlatform::UseTestModule();
    WCHAR full[1024];
    SetLastError(kUntouchedError);
    const DWORD length = GetModuleFileNameW(HostState::moduleHandle, full, 1024);
    // The later call with capacity 5 is a real cut only if the name is longer than that.
    ASSERT_GT(length, 5u);
    EXPECT_EQ(full[length], 0);
    // Unlike the conversions, this call sets the last error to ERROR_SUCCESS when it succeeds, so
    // the mark is gone.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(Text(full, 3).substr(1), u":\\") << "a full path with a drive";

    WCHAR cut[8];
    SetLastError(kUntouchedError);
    // A cut name gives the capacity itself as the result, here 5: four units of the name and the
    // terminator. A caller notices the cut by a result equal to the capacity.
    EXPECT_EQ(GetModuleFileNameW(HostState::moduleHandle, cut, 5), 5u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(Text(cut, 4), Text(full, 4));
}

// Files in the current folder: the same relative name is a Windows path and a path of this
// machine, so the bytes on disk can be checked with the C library's binary streams.
class TextFiles : public ::testing::Test {
protected:
    // Runs after failed assertions too, so one test's files do not reach the next. Removing a file
    // that is not there fails, and that result is ignored.
    void TearDown() override {
        std::remove(kFile);
        std::remove(kOther);
    }

    static void WriteBytes(const char* path, const std::string& bytes) {
        std::FILE* file = std::fopen(path, "wb");
        // ASSERT_NE needs a function that returns void, and on failure it leaves this helper but
        // not the test that called it.
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // Binary mode keeps CR, LF and Ctrl-Z as they are on disk. The text "(missing)" tells an
    // absent file from an empty one, so no test file may have exactly that content.
    static std::string ReadBytes(const char* path) {
        std::string bytes;
        std::FILE* file = std::fopen(path, "rb");
        if (!file)
            return "(missing)";
        char chunk[512];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            bytes.append(chunk, got);
        std::fclose(file);
        return bytes;
    }

    static bool Exists(const char* path) { return ReadBytes(path) != "(missing)"; }

    static constexpr const char* kFile = "Win32TextTests-file.txt";
    static constexpr const char* kOther = "Win32TextTests-other.txt";
};

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Just the CR directly before an LF is dropped, so "a\r\r\nb" gives "a\r" and "b". In the last
// case the CR is byte 4096 and the LF byte 4097, so a reader that fills 4096 bytes at a time must
// look into the next block before it can decide about the CR. The literals are split after \x1A
// where a hex digit follows.
const ReadCase kReadCases[] = {
    {"CR LF ends a line, a lone CR stays, Ctrl-Z ends the input",
     "a\r\nb\rc\nd\x1A"
     "e\n",
     {"a", "b\rc", "d"}},
    {"CR at the end of the file", "a\r", {"a\r"}},
    {"CR before CR LF", "a\r\r\nb", {"a\r", "b"}},
    {"Ctrl-Z first",
     "\x1A"
     "abc\n",
     {}},
    {"CR LF across the first 4096 bytes",
     std::string(4095, 'x') + "\r\nyy",
     {std::string(4095, 'x'), "yy"}},
};

TEST_F(TextFiles, ReadingTranslatesLineEndsAndStopsAtCtrlZ) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        WriteBytes(kFile, c.bytes);
        // The braces are needed: with parentheses this line would declare a function named input
        // that takes a WindowsName.
        FinPIPlatform::TextInputFile input{WindowsName(kFile)};
        ASSERT_TRUE(input.is_open());
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(input, line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        // Ctrl-Z counts as the end of the input, so this holds even for the cases that still have
        // bytes after it.
        EXPECT_TRUE(input.eof());
        input.close();
    }
}

struct WriteCase {
    const char* name;
    std::string text;
    std::string bytes;
};

std::string Repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// An LF gets a CR whatever stands before it, so text that already has CR LF ends up with CR CR LF.
// The long case grows from 9000 to 12000 bytes, so its translation has to continue across buffer
// limits.
const WriteCase kWriteCases[] = {
    {"LF becomes CR LF", "x\ny\n", "x\r\ny\r\n"},
    {"CR LF gets a second CR", "x\r\ny\n", "x\r\r\ny\r\n"},
    {"lone CR and Ctrl-Z are written as they are",
     "a\x1A"
     "b\rc\n",
     "a\x1A"
     "b\rc\r\n"},
    {"more than one buffer", Repeated("ab\n", 3000), Repeated("ab\r\n", 3000)},
};

TEST_F(TextFiles, WritingTurnsLineFeedsIntoCrLf) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        FinPIPlatform::TextOutputFile output{WindowsName(kFile)};
        ASSERT_TRUE(output.is_open());
        output << c.text;
        // Closing writes out what is still buffered, so it must come before the bytes are read
        // back, and a failure while writing shows in fail() just after it.
        output.close();
        EXPECT_FALSE(output.fail());
        EXPECT_EQ(ReadBytes(kFile), c.bytes);
    }
}

TEST_F(TextFiles, WritingReplacesWhatTheFileHeld) {
    // The 29 bytes here are longer than the new content, so any remainder would show if opening
    // did not empty the file.
    WriteBytes(kFile, "an older and longer content\r\n");
    FinPIPlatform::TextOutputFile output{WindowsName(kFile)};
    output << "new\n";
    output.close();
    EXPECT_EQ(ReadBytes(kFile), "new\r\n");
}

struct OpenFailure {
    const char* name;
    const char* path;
    bool forWriting;
    int error;
    const char* message;
};

// A folder gives EACCES for reading as well as for writing, so a caller cannot tell it from a file
// it has no rights to by errno alone. The tests rely on nothing named Win32TextTests-missing being
// in the current folder.
const OpenFailure kOpenFailures[] = {
    {"writing into a missing folder", "Win32TextTests-missing\\file.txt", true, ENOENT,
     "No such file or directory"},
    {"reading from a missing folder", "Win32TextTests-missing\\file.txt", false, ENOENT,
     "No such file or directory"},
    {"reading a missing file", "Win32TextTests-missing.txt", false, ENOENT,
     "No such file or directory"},
    {"writing over a folder", ".", true, EACCES, "Permission denied"},
    {"reading a folder", ".", false, EACCES, "Permission denied"},
};

TEST_F(TextFiles, AFailedOpenSetsErrnoAndFailbit) {
    for (const OpenFailure& c : kOpenFailures) {
        SCOPED_TRACE(c.name);
        // Successful calls need not reset errno, so a value left by the previous case could
        // otherwise pass for this one.
        errno = 0;
        bool open = true;
        bool failed = false;
        int error = 0;
        if (c.forWriting) {
            FinPIPlatform::TextOutputFile output{WindowsName(c.path)};
            // Taken first, since later calls on the stream or its destructor could change errno.
            error = errno;
            open = output.is_open();
            failed = output.fail();
        } else {
            FinPIPlatform::TextInputFile input{WindowsName(c.path)};
            error = errno;
            open = input.is_open();
            failed = input.fail();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_STREQ(std::strerror(c.error), c.message);
        EXPECT_FALSE(open);
        EXPECT_TRUE(failed);
    }
}

TEST_F(TextFiles, ClosingAStreamThatIsNotOpenFails) {
    FinPIPlatform::TextOutputFile output;
    output.close();
    EXPECT_TRUE(output.fail());
    FinPIPlatform::TextInputFile input;
    input.close();
    EXPECT_TRUE(input.fail());
}

class FileCalls : public TextFiles {};

// Opened through the text streams, which take the Windows path the file calls give.
bool IsEmptyFile(LPCWSTR windowsPath) {
    FinPIPlatform::TextInputFile file(windowsPath);
    return file.is_open() && file.get() == std::char_traits<char>::eof();
}

// Suited to ASCII names only: the cast keeps the low byte of each unit, and std::tolower needs a
// value that fits an unsigned char.
std::string Lowercase(const std::u16string& text) {
    std::string lowered;
    for (const char16_t unit : text)
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(unit)));
    return lowered;
}

TEST_F(FileCalls, TempFileNamesAreNewEmptyFilesWithAHexNumber) {
    WCHAR first[MAX_PATH];
    WCHAR second[MAX_PATH];
    // The number 0 asks the call to find a free number and to create the file. Of the prefix just
    // the first three characters are used, so "klmtest" and "klm" lead to names of the same form.
    const UINT one = GetTempFileNameW(FinPIWide(u"."), FinPIWide(u"klmtest"), 0, first);
    const UINT two = GetTempFileNameW(FinPIWide(u"."), FinPIWide(u"klm"), 0, second);
    ASSERT_NE(one, 0u);
    ASSERT_NE(two, 0u);
    char expected[32];
    // The returned number is the one in the name: 0x1A2B would give ".\klm1a2b.tmp". The name is
    // lowercased before the comparison so that the case of the hex digits does not matter.
    std::snprintf(expected, sizeof expected, ".\\klm%x.tmp", one);
    EXPECT_EQ(Lowercase(Text(first)), expected);
    EXPECT_NE(Text(first), Text(second));
    EXPECT_TRUE(IsEmptyFile(first));
    EXPECT_TRUE(IsEmptyFile(second));
    EXPECT_TRUE(DeleteFileW(first));
    EXPECT_TRUE(DeleteFileW(second));
    EXPECT_FALSE(FinPIPlatform::TextInputFile(first).is_open());
}

TEST_F(FileCalls, MoveReplacesTheTargetOnlyWhenAskedTo) {
    WriteBytes(kFile, "source");
    WriteBytes(kOther, "target");
    SetLastError(kUntouchedError);
    EXPECT_FALSE(MoveFileExW(WindowsName(kFile), WindowsName(kOther), 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    // The refused move must leave the target's content alone, and the source must remain for the
    // second move.
    EXPECT_EQ(ReadBytes(kOther), "target");

    EXPECT_TRUE(MoveFileExW(WindowsName(kFile), WindowsName(kOther), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadBytes(kOther), "source");
    EXPECT_FALSE(Exists(kFile));
}

struct FileCallFailure {
    const char* name;
    // A plain function pointer, so the lambdas may not capture anything and have to return exactly
    // BOOL. This is why the UINT from GetTempFileNameW is converted.
    BOOL (*call)();
    DWORD error;
};

// The names spell out kFile and kOther, which are protected members of the fixture. If those
// constants change, these must follow. Moving into a missing folder needs kFile to exist, or the
// error would be about the source, and two of the folder cases need it as the file in the way.
const FileCallFailure kFileCallFailures[] = {
    {"deleting a missing file",
     [] { return DeleteFileW(WindowsName("Win32TextTests-missing.txt")); }, ERROR_FILE_NOT_FOUND},
    {"deleting in a missing folder",
     [] { return DeleteFileW(WindowsName("Win32TextTests-missing\\file.txt")); },
     ERROR_PATH_NOT_FOUND},
    {"moving a missing file",
     [] {
         return MoveFileExW(WindowsName("Win32TextTests-missing.txt"),
                            WindowsName("Win32TextTests-other.txt"), 0);
     },
     ERROR_FILE_NOT_FOUND},
    {"moving into a missing folder",
     [] {
         return MoveFileExW(WindowsName("Win32TextTests-file.txt"),
                            WindowsName("Win32TextTests-missing\\file.txt"),
                            MOVEFILE_REPLACE_EXISTING);
     },
     ERROR_PATH_NOT_FOUND},
    {"a temporary file in a missing folder",
     [] {
         WCHAR name[MAX_PATH];
         return BOOL(
             GetTempFileNameW(WindowsName("Win32TextTests-missing"), FinPIWide(u"klm"), 0, name));
     },
     ERROR_DIRECTORY},
    {"making a folder in a missing folder",
     [] { return CreateDirectoryW(WindowsName("Win32TextTests-missing\\new"), nullptr); },
     ERROR_PATH_NOT_FOUND},
    {"making a folder below a file",
     [] { return CreateDirectoryW(WindowsName("Win32TextTests-file.txt\\new"), nullptr); },
     ERROR_PATH_NOT_FOUND},
    {"making a folder where a file has its name",
     [] { return CreateDirectoryW(WindowsName("Win32TextTests-file.txt"), nullptr); },
     ERROR_ALREADY_EXISTS},
    {"making a folder that is there", [] { return CreateDirectoryW(WindowsName("."), nullptr); },
     ERROR_ALREADY_EXISTS},
};

TEST_F(FileCalls, ReportWhatIsMissingOrAlreadyThere) {
    // Written once for all cases, which works because every call in the table is expected to fail
    // and so leaves the file where it is.
    WriteBytes(kFile, "source");
    for (const FileCallFailure& c : kFileCallFailures) {
        SCOPED_TRACE(c.name);
        SetLastError(kUntouchedError);
        EXPECT_FALSE(c.call());
        EXPECT_EQ(GetLastError(), c.error);
    }
}

// A file's read-only mark, as SetFileAttributesW sets it and GetFileAttributesW reads it back;
// a folder is marked as one.
TEST_F(FileCalls, TheReadOnlyMarkIsSetAndClearedThroughTheAttributes) {
    WriteBytes(kFile, "text");
    const DWORD plain = GetFileAttributesW(WindowsName(kFile));
    // INVALID_FILE_ATTRIBUTES has all bits set, so it must be ruled out before single bits are
    // tested.
    ASSERT_NE(plain, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(plain & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY), 0u);
    EXPECT_TRUE(SetFileAttributesW(WindowsName(kFile), FILE_ATTRIBUTE_READONLY));
    EXPECT_NE(GetFileAttributesW(WindowsName(kFile)) & FILE_ATTRIBUTE_READONLY, 0u);
    // Windows does not delete a read-only file, so clearing the mark also lets TearDown remove
    // this one.
    EXPECT_TRUE(SetFileAttributesW(WindowsName(kFile), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesW(WindowsName(kFile)) & FILE_ATTRIBUTE_READONLY, 0u);

    EXPECT_NE(GetFileAttributesW(WindowsName(".")) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    SetLastError(kUntouchedError);
    EXPECT_EQ(GetFileAttributesW(WindowsName("Win32TextTests-missing.txt")),
              INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

// Folders nested deeper than MAX_PATH, as a Save-As dialog can choose them (its paths go up to
// 1,023 units): the extended-length form of a full path ("\\?\" before it) reaches them with
// every file call and with the streams. In that form "/" is no separator but a character that
// no name may hold.
TEST_F(FileCalls, TheExtendedLengthFormReachesFilesPastMaxPath) {
    // The prefix switches off the usual path processing, so a relative name would not be resolved
    // and the full path has to be built first.
    const std::u16string root = u"\\\\?\\" + TestPlatform::FullPath("Win32TextTests-deep");
    // Parents come before their children, the order in which folders must be created. Each level
    // adds a backslash and 220 letters, within the limit of 255 for one name, so four levels add
    // 884 units and the file's path passes 900.
    std::vector<std::u16string> folders{root};
    for (const char16_t letter : {u'a', u'b', u'c', u'd'})
        folders.push_back(folders.back() + u"\\" + std::u16string(220, letter));
    const std::u16string file = folders.back() + u"\\new.txt";
    const std::u16string other = folders.back() + u"\\other.txt";
    ASSERT_GT(file.size(), 900u);
    for (const std::u16string& folder : folders)
        ASSERT_TRUE(CreateDirectoryW(FinPIWide(folder.c_str()), nullptr));

    const HANDLE created = CreateFileW(FinPIWide(file.c_str()), GENERIC_WRITE, 0, nullptr,
                                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(created, INVALID_HANDLE_VALUE);
    // The handle was opened without any sharing, so it must be closed before the same file is
    // opened again. Otherwise the next call would report a sharing violation and not
    // ERROR_FILE_EXISTS.
    EXPECT_TRUE(CloseHandle(created));
    SetLastError(kUntouchedError);
    EXPECT_EQ(CreateFileW(FinPIWide(file.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
    {
        // The inner block ends the stream's life, which writes the text out and closes the file.
        // While it was open, the move below would be refused.
        FinPIPlatform::TextOutputFile output(FinPIWide(file.c_str()));
        ASSERT_TRUE(output.is_open());
        output << "deep\n";
    }
    EXPECT_TRUE(
        MoveFileExW(FinPIWide(file.c_str()), FinPIWide(other.c_str()), MOVEFILE_REPLACE_EXISTING));
    std::string line;
    FinPIPlatform::TextInputFile input(FinPIWide(other.c_str()));
    EXPECT_TRUE(std::getline(input, line));
    EXPECT_EQ(line, "deep");
    // An open stream keeps its file from being deleted, so this must come before the cleanup at
    // the end.
    input.close();

    std::u16string slashed = other;
    // Replaces just the separator before "other.txt". The file exists at this point, so the
    // failure comes from the slash alone.
    slashed[slashed.rfind(u'\\')] = u'/';
    errno = 0;
    SetLastError(kUntouchedError);
    EXPECT_FALSE(FinPIPlatform::TextInputFile(FinPIWide(slashed.c_str())).is_open());
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));

    EXPECT_TRUE(DeleteFileW(FinPIWide(other.c_str())));
    // Goes from the deepest folder up to the root, because RemoveDirectoryW removes only empty
    // folders. TearDown does not know these names, so the test has to clean up itself.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        EXPECT_TRUE(RemoveDirectoryW(FinPIWide(folder->c_str())));
}

// A name in another script than the ANSI code page's: the UTF-16 path opens it with the usual
// text-mode reading, where its ANSI form names no file at all ("?" is no character of a name).
TEST_F(TextFiles, ANameOutsideTheAnsiCodePageOpensByItsUtf16Path) {
    // Of the characters beyond ASCII, U+00F3 is in Windows-1252 and the other four are not. The
    // ANSI form used further down therefore keeps that letter and has four question marks.
    const std::u16string name = u"Win32TextTests-\u0141\u00F3d\u017A \u97F3\u697D.txt";
    {
        FinPIPlatform::TextOutputFile output(FinPIWide(name.c_str()));
        ASSERT_TRUE(output.is_open());
        output << "a\nb\rc\n";
    }
    FinPIPlatform::TextInputFile input(FinPIWide(name.c_str()));
    ASSERT_TRUE(input.is_open());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(input, line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b\rc"}));
    input.close();

    errno = 0;
    SetLastError(kUntouchedError);
    FinPIPlatform::TextInputFile ansiForm(FinPIWide(u"Win32TextTests-?\u00F3d? ??.txt"));
    EXPECT_FALSE(ansiForm.is_open());
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    // The name is neither kFile nor kOther, so TearDown would leave it behind. The input stream
    // had to be closed first.
    EXPECT_TRUE(DeleteFileW(FinPIWide(name.c_str())));
}

// Characters that no name may hold make every file call fail with ERROR_INVALID_NAME, and the
// streams with EINVAL ("Invalid argument"), whether or not such a file could exist.
TEST_F(FileCalls, NamesWithCharactersWindowsRefusesAreInvalid) {
    WriteBytes(kFile, "source");
    // Six punctuation marks and the two ends of the control range 1 to 31. The colon, slash and
    // backslash are left out because they have a meaning in a path.
    for (const char* refused : {"?", "*", "<", ">", "|", "\"", "\x01", "\x1F"}) {
        const std::string name = std::string("Win32TextTests-a") + refused + "b.txt";
        SCOPED_TRACE(name);
        errno = 0;
        SetLastError(kUntouchedError);
        FinPIPlatform::TextOutputFile output{WindowsName(name)};
        EXPECT_FALSE(output.is_open());
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));

        SetLastError(kUntouchedError);
        EXPECT_FALSE(DeleteFileW(WindowsName(name)));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
        SetLastError(kUntouchedError);
        // The source is valid and present, so the error can come only from the target's name. The
        // check after the loop confirms that none of the refused moves touched the source.
        EXPECT_FALSE(MoveFileExW(WindowsName(kFile), WindowsName(name), MOVEFILE_REPLACE_EXISTING));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
        SetLastError(kUntouchedError);
        EXPECT_EQ(CreateFileW(WindowsName(name), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr),
                  INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    }
    EXPECT_EQ(ReadBytes(kFile), "source");
}

// The caller owns the handle and must close it, or TearDown cannot remove the file. The share
// argument states what others may do with the file while the handle is open.
HANDLE Hold(const char* name, DWORD share) {
    return CreateFileW(WindowsName(name), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
}

// Opening for deletion, as moving and deleting do, and with full sharing.
DWORD DeletionOpenError(const char* name) {
    SetLastError(kUntouchedError);
    // Asks for deletion rights and shares everything, so a refusal comes from what the existing
    // holder does not share.
    const HANDLE file = CreateFileW(WindowsName(name), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(file);
    // Returned as a constant because a successful open need not clear the mark set above.
    return ERROR_SUCCESS;
}

// Another program that holds a file, sharing only reading: the file can be read but not
// written, deleted or moved away (a sharing violation), and not replaced (access denied, even
// for a holder that shares everything). Closed, the file is free again.
TEST_F(FileCalls, AFileHeldOpenRefusesWhatItsSharingDenies) {
    WriteBytes(kFile, "held");
    WriteBytes(kOther, "other");
    const HANDLE held = Hold(kFile, FILE_SHARE_READ);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_TRUE(FinPIPlatform::TextInputFile{WindowsName(kFile)}.is_open());
    errno = 0;
    SetLastError(kUntouchedError);
    // Opening for writing would empty the file, so the refusal has to come before that. The
    // content is checked for it further down.
    EXPECT_FALSE(FinPIPlatform::TextOutputFile{WindowsName(kFile)}.is_open());
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    SetLastError(kUntouchedError);
    EXPECT_FALSE(DeleteFileW(WindowsName(kFile)));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    SetLastError(kUntouchedError);
    EXPECT_FALSE(MoveFileExW(WindowsName(kFile), WindowsName(kOther), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    SetLastError(kUntouchedError);
    // Here the held file is the target, not the source, and the error changes from a sharing
    // violation to access denied. Code that retries on a held file has to expect both.
    EXPECT_FALSE(MoveFileExW(WindowsName(kOther), WindowsName(kFile), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(DeletionOpenError(kFile), DWORD(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(ReadBytes(kFile), "held");
    EXPECT_TRUE(CloseHandle(held));

    const HANDLE sharing = Hold(kFile, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(sharing, INVALID_HANDLE_VALUE);
    // Full sharing lets the file be opened for deletion, yet the replacement below is still
    // refused. A successful check of this kind therefore does not promise that a replacing move
    // will work.
    EXPECT_EQ(DeletionOpenError(kFile), DWORD(ERROR_SUCCESS));
    SetLastError(kUntouchedError);
    EXPECT_FALSE(MoveFileExW(WindowsName(kOther), WindowsName(kFile), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(sharing));

    // The same move as the two refused ones, now without an open handle, which shows that the
    // handles were the cause.
    EXPECT_TRUE(MoveFileExW(WindowsName(kOther), WindowsName(kFile), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadBytes(kFile), "other");
}

// The C runtime's streams share their file for reading and writing only: while one is open the
// file cannot be deleted.
TEST_F(FileCalls, AnOpenStreamKeepsItsFileFromBeingDeleted) {
    WriteBytes(kFile, "text");
    FinPIPlatform::TextInputFile input{WindowsName(kFile)};
    ASSERT_TRUE(input.is_open());
    SetLastError(kUntouchedError);
    // Deleting needs the file's holder to share deletion, as in DeletionOpenError, and the stream
    // does not, even though it only reads.
    EXPECT_FALSE(DeleteFileW(WindowsName(kFile)));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    input.close();
}

} // namespace
