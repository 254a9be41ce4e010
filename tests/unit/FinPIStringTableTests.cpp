// Texts of the module's string table in both languages, loaded into either string class and
// used as printf-style formats.
#include "FinPITestText.h"
#include "FinPIVarString.h"
#include "FinPIVarStringUtf16.h"
#include "StringTableTexts.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FinPITestText::Text;
using FinPITestText::Units;

// Selects a language, loads table texts by identifier into both string classes and compares them
// with the expected UTF-16 text, alone, appended to other text or as a format. The test module is
// set before each test. The selected language outlives a test, so the teardown puts English back;
// tests that select no language rely on that.
class FinPIStringTable : public ::testing::Test {
protected:
    void SetUp() override { TestPlatform::UseTestModule(); }
    void TearDown() override { TestPlatform::SetLanguage(LANG_ENGLISH); }
};

TEST_F(FinPIStringTable, LoadsEachTextInTheSelectedLanguage) {
    for (const StringTableTexts::Entry& entry : StringTableTexts::kEntries) {
        TestPlatform::SetLanguage(entry.language);
        const FinPIVarStringUtf16 wide(static_cast<int>(entry.id));
        EXPECT_EQ(Text(wide), entry.text) << entry.id << " language " << entry.language;
        // GetLength counts bytes and includes the terminator: "Scripts" has 7 units, which gives 2
        // * (7 + 1) = 16.
        EXPECT_EQ(wide.GetLength(), 2 * (entry.text.size() + 1)) << entry.id;

        const FinPIVarString narrow(static_cast<int>(entry.id));
        // The narrow text is widened again for the comparison, which also shows that it survives
        // the way back.
        EXPECT_EQ(Text(FinPIVarStringUtf16(narrow.GetText())), entry.text) << entry.id;
        EXPECT_STREQ(narrow.GetText(), wide.ToUtf8().GetText()) << entry.id;
    }
}

TEST_F(FinPIStringTable, SpanishTextsReachTheNarrowClassAsUtf8) {
    TestPlatform::SetLanguage(LANG_SPANISH);
    // Compared byte by byte, since the encoding is the point: the accented u must arrive as the
    // two bytes C3 BA, not as one ANSI byte.
    EXPECT_EQ(FinPITestText::Bytes(FinPIVarString(IDS_MODULE_TITLE).GetText()),
              FinPITestText::Bytes("Organizador de men\xC3\xBAs para Kite Lua"));
}

TEST_F(FinPIStringTable, AnIdentifierWithoutTextLoadsAsOneTerminator) {
    for (const int id : {IDS_PROPOSAL_OTHER + 1, 1}) {
        // A failed load still leaves a block that holds just the terminator, 2 bytes wide or 1
        // byte narrow, unlike a string built from a null pointer, which has no block.
        const FinPIVarStringUtf16 wide(id);
        EXPECT_EQ(Text(wide), u"") << id;
        EXPECT_EQ(wide.GetLength(), 2u) << id;
        const FinPIVarString narrow(id);
        EXPECT_STREQ(narrow.GetText(), "") << id;
        EXPECT_EQ(narrow.GetLength(), 1u) << id;
    }
}

TEST_F(FinPIStringTable, AppendFromStringAddsAfterTheText) {
    FinPIVarStringUtf16 wide(FinPIUnits(u"> "));
    EXPECT_EQ(Text(wide.AppendFromString(IDS_SCRIPTS_SUBMENU)), u"> Scripts");
    // "> Scripts" is 9 units, and with the terminator 10 * 2 = 20 bytes. The narrow case below is
    // 3 + 8 + 1 = 12.
    EXPECT_EQ(wide.GetLength(), 20u);

    FinPIVarString narrow("// ");
    EXPECT_STREQ(narrow.AppendFromString(IDS_MENU_NAME), "// Kite Lua");
    EXPECT_EQ(narrow.GetLength(), 12u);
}

TEST_F(FinPIStringTable, FormatsWithATableTextAsTheFormat) {
    EXPECT_EQ(
        Text(FinPIVarStringUtf16::FormatFromString(IDS_MENU_NOT_FOUND, "Kite Lua", "Kite Lua")),
        u"KiteLuaMenu was unable to find Kite Lua. If it is installed, try placing "
        u"KiteLuaMenu in the same folder as Kite Lua.");
    EXPECT_EQ(
        Text(FinPIVarStringUtf16::FormatFromString(IDS_CANNOT_CREATE_FILE, "Permission denied", 13,
                                                   "C:\\Finale\\KiteLuaMenuLayout.txt")),
        u"Error: Permission denied (13)\nKiteLuaMenu was unable to create file "
        u"C:\\Finale\\KiteLuaMenuLayout.txt.");
}

TEST_F(FinPIStringTable, SpanishFormatsKeepUtf8Arguments) {
    TestPlatform::SetLanguage(LANG_SPANISH);
    // The formatted text is converted to UTF-16 as a whole, so the table text has to be UTF-8 like
    // the arguments. One ANSI accent in it would make the bytes C3 BA come out as two characters.
    EXPECT_EQ(Text(FinPIVarStringUtf16::FormatFromString(IDS_MENU_NOT_FOUND, "Men\xC3\xBA",
                                                         "Men\xC3\xBA")),
              u"KiteLuaMenu no pudo encontrar Men\u00FA. Si est\u00E1 instalado, trate de "
              u"colocar KiteLuaMenu en la misma carpeta donde se encuentra Men\u00FA.");
}

TEST_F(FinPIStringTable, AFormatWithoutTextGivesTheEmptyText) {
    // With an empty format the argument is ignored and the result is empty, not an error.
    EXPECT_EQ(Text(FinPIVarStringUtf16::FormatFromString(IDS_PROPOSAL_OTHER + 1, "unused")), u"");
}

} // namespace
