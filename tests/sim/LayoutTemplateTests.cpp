// The layout template as a user finds it on disk: its bytes for the menus it is made from, in
// English and Spanish, and what happens when it cannot be written.
#include "FirstRunFixture.h"

#include "KiteLuaMenu.h"
#include "StringIds.h"

using namespace FirstRunFixture;
using MenuFixture::Item;
using MenuFixture::Leaf;
using MenuFixture::Popup;
using MenuFixture::Separator;

namespace {

// Puts menu bars into the simulated Windows, has KiteLuaMenu::CreateLayoutTemplate write a layout
// file into the scratch folder and compares that file byte for byte with text assembled here.
// LayoutTemplateBytes runs a table of menu bars and expected files, while the LayoutTemplate tests
// look at the choice of menu, replacement and failures. In both, the menu bar window is set up
// before the template is requested, because the file is made from its menus. A failure has to
// return 0, show exactly one message box and leave the folder as it was.
const std::vector<std::string> kEnglishHeader = {
    "// Kite Lua Menu Organizer 1.07",
    "// Use > to start a submenu and < to return to previous menu.",
    "// Use (original text) => (replacement text) to change the text of a menu.",
    "// Tabs and other whitespace are ignored.",
    "// ",
    "MENUNAME    Kite Lua // Optional keyword to choose any menu to organize. (Defaults to Kite "
    "Lua if omitted.)",
    "USEMAINMENU &Kite Lua // Remove this line to build the Kite Lua menu in place.",
    ""};

// The same eight lines in the same order, with the keywords and the menu name untranslated.
// Accented letters are spelled as UTF-8 bytes, so \xC3\xBA is one letter. A hex escape takes in
// every hex digit that follows it, so a digit or a letter from a to f straight after one needs a
// new literal.
const std::vector<std::string> kSpanishHeader = {
    "// Organizador de men\xC3\xBAs para Kite Lua 1.07",
    "// Se utilizan > para abrir submen\xC3\xBA y < para volver al men\xC3\xBA anterior.",
    "// Se utiliza (texto original) => (texto nuevo) para cambiar el t\xC3\xADtulo de un "
    "elemento de men\xC3\xBA.",
    "// Se ignoran tabuladores y otro espacio en blanco.",
    "// ",
    "MENUNAME    Kite Lua // Palabra clave opcional para escoger cualquier men\xC3\xBA de "
    "organizar. (Si no existe, el plugin escoge Kite Lua.)",
    "USEMAINMENU &Kite Lua // Se quita esta l\xC3\xADnea para construir el men\xC3\xBA de Kite "
    "Lua en su lugar.",
    ""};

// The header for a menu found as "Tern Lua": only the name outside the comments changes.
std::vector<std::string> TernLuaHeader() {
    std::vector<std::string> header = kEnglishHeader;
    // Indexes 5 and 6 are the MENUNAME and USEMAINMENU lines of kEnglishHeader; a line added or
    // removed above them there shifts both.
    header[5] = "MENUNAME    Tern Lua // Optional keyword to choose any menu to organize. "
                "(Defaults to Kite Lua if omitted.)";
    header[6] = "USEMAINMENU &Tern Lua // Remove this line to build the Kite Lua menu in place.";
    return header;
}

// Ends each line of header and body with CR LF. The header's last entry is empty, so a blank line
// separates the two parts: the body {"Kite Lua..."} gives seven header lines, an empty one and
// then that item.
std::string Template(const std::vector<std::string>& header,
                     std::initializer_list<std::string> body) {
    std::string bytes;
    for (const std::string& line : header)
        bytes += line + "\r\n";
    return bytes + CrlfLines(body);
}

struct TemplateCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores, as GoogleTest demands.
    const char* name;
    LANGID language;
    std::vector<Item> bar;
    std::string expected;
};

// In the first case the scripts keep their menu order between ">Scripts" and "<", the "Utilities"
// submenu is dropped with its contents, and the separator turns into a line holding just a tab.
// The item named after the menu plus "..." moves behind a "-" at the end. Without any script, the
// submenu and the "-" both disappear and that item stands alone. It is recognised by its exact
// text, so "kite lua..." in lower case counts as a script.
std::vector<TemplateCase> TemplateCases() {
    // An ampersand keeps a text from being read as layout syntax: "<Untitled>" would start with
    // the sign that closes a submenu, "//" would begin a comment, and outer spaces would be
    // ignored, hence "& Lead &". "Swap => Flip" is expected unchanged, and "Two\rLines" ends at
    // the carriage return.
    return {
        {"ScriptsInMenuOrderWithoutSubmenusOrOwnItem", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua",
                        {Leaf(101, u"Transpose &Up"), Leaf(102, u"Tidy Slurs"),
                         Popup(u"Utilities", {Leaf(103, u"Inner Script")}), Separator(),
                         Leaf(104, u"Hairpins\tCtrl+H"), Leaf(105, u"Kite Lua...")}),
         Template(kEnglishHeader, {">Scripts", "\tTranspose &Up", "\tTidy Slurs", "\t",
                                   "\tHairpins\tCtrl+H", "<", "-", "Kite Lua..."})},
        {"SpanishComments", LANG_SPANISH,
         BarWithLuaMenu(u"Kite Lua", {Leaf(101, u"Transponer"), Leaf(105, u"Kite Lua...")}),
         Template(kSpanishHeader, {">Scripts", "\tTransponer", "<", "-", "Kite Lua..."})},
        {"OnlyTheOwnItemGivesNoScriptsSubmenu", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua", {Leaf(105, u"Kite Lua...")}),
         Template(kEnglishHeader, {"Kite Lua..."})},
        {"OnlySubmenusAndTheOwnItemGiveNoScriptsSubmenu", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua", {Popup(u"Utilities", {Leaf(103, u"Inner Script")}),
                                      Leaf(105, u"Kite Lua...")}),
         Template(kEnglishHeader, {"Kite Lua..."})},
        {"LeadingSeparatorComesAfterScriptsLine", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua",
                        {Separator(), Leaf(101, u"Tidy Slurs"), Leaf(105, u"Kite Lua...")}),
         Template(kEnglishHeader, {">Scripts", "\t", "\tTidy Slurs", "<", "-", "Kite Lua..."})},
        {"LookAlikesOfTheOwnItemAreScripts", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua", {Leaf(101, u"kite lua..."), Leaf(105, u"Kite Lua..."),
                                      Leaf(102, u"&Kite Lua..."), Leaf(103, u"Kite Lua ...")}),
         Template(kEnglishHeader, {">Scripts", "\tkite lua...", "\t&Kite Lua...", "\tKite Lua ...",
                                   "<", "-", "Kite Lua..."})},
        {"NonAsciiTextsAsUtf8", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua", {Leaf(101, u"Cl\u00e9 \u00bd \u4e2d \U0001D11E"),
                                      Leaf(105, u"Kite Lua...")}),
         Template(kEnglishHeader,
                  {">Scripts", "\tCl\xC3\xA9 \xC2\xBD \xE4\xB8\xAD \xF0\x9D\x84\x9E", "<", "-",
                   "Kite Lua..."})},
        {"TextsTheFormatWouldReadOtherwiseGetAnAmpersandOrLoseWhatNoLineHolds", LANG_ENGLISH,
         BarWithLuaMenu(u"Kite Lua", {Leaf(101, u"<Untitled>"), Leaf(102, u"Up // Down"),
                                      Leaf(103, u" Lead "), Leaf(104, u"Swap => Flip"),
                                      Leaf(105, u"Two\rLines"), Leaf(106, u"Kite Lua...")}),
         Template(kEnglishHeader, {">Scripts", "\t&<Untitled>", "\tUp /&/ Down", "\t& Lead &",
                                   "\tSwap => Flip", "\tTwo", "<", "-", "Kite Lua..."})},
        {"TernLuaNamesItsMenuOutsideTheComments", LANG_ENGLISH,
         BarWithLuaMenu(u"Tern Lua", {Leaf(101, u"Tidy Slurs"), Leaf(105, u"Tern Lua...")}),
         Template(TernLuaHeader(), {">Scripts", "\tTidy Slurs", "<", "-", "Tern Lua..."})},
    };
}

// Failures name the case rather than dump its bytes.
void PrintTo(const TemplateCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// WithParamInterface adds just the parameter, because FirstRunTest already derives from
// testing::Test. SetUp runs once per case, so each gets its own folder and an empty message list.
class LayoutTemplateBytes : public FirstRunTest,
                            public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(LayoutTemplateBytes, AreWrittenExactly) {
    const TemplateCase& testCase = GetParam();
    // Has to precede the call, as the language of the header's comments follows it.
    SimWin::SetUiLanguage(testCase.language);
    MenuFixture::MenuBarWindow window(testCase.bar);
    const std::string path = WindowsPathIn("KiteLuaMenuLayout.txt");

    EXPECT_EQ(
        KiteLuaMenu::CreateLayoutTemplate(Units(Utf16(path)), FinPIVarStringUtf16(IDS_MENU_NAME)),
        1);

    EXPECT_EQ(ReadBytes(LayoutFile()), testCase.expected);
    EXPECT_TRUE(messages_.empty());
    // Comparing the whole listing also catches a temporary file left behind after success.
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"KiteLuaMenuLayout.txt"});
}

INSTANTIATE_TEST_SUITE_P(Menus, LayoutTemplateBytes, ::testing::ValuesIn(TemplateCases()),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return std::string(info.param.name);
                         });

class LayoutTemplate : public FirstRunTest {
protected:
    // The widened path is a temporary that lives until the end of the full expression, so the
    // pointer from Units stays valid throughout the call.
    short Create(const std::string& path) {
        return KiteLuaMenu::CreateLayoutTemplate(Units(Utf16(path)),
                                                 FinPIVarStringUtf16(IDS_MENU_NAME));
    }
    std::vector<Item> LuaBar() const {
        return BarWithLuaMenu(u"Kite Lua", {Leaf(101, u"Tidy Slurs"), Leaf(105, u"Kite Lua...")});
    }
    // The file expected for LuaBar; the two must be changed together.
    std::string LuaTemplate() const {
        return Template(kEnglishHeader, {">Scripts", "\tTidy Slurs", "<", "-", "Kite Lua..."});
    }
    // What the user is told when the file cannot be written.
    static std::u16string CannotCreate(const std::string& error, const std::string& path) {
        // Utf16 widens char by char, so error and path must be ASCII.
        return Utf16("Error: " + error + "\nKiteLuaMenu was unable to create file " + path + ".");
    }
    void ExpectOneMessage(const std::u16string& text) {
        // Stops this helper before messages_[0] is read from an empty list; the calling test goes
        // on.
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, text);
        EXPECT_EQ(messages_[0].caption, u"Finale");
        EXPECT_EQ(messages_[0].type, static_cast<UINT>(MB_OK));
        EXPECT_EQ(messages_[0].owner, HostState::hostWindow);
    }
};

TEST_F(LayoutTemplate, KiteLuaIsPreferredToTernLua) {
    std::vector<Item> bar =
        BarWithLuaMenu(u"Tern Lua", {Leaf(201, u"Tern Script"), Leaf(205, u"Tern Lua...")});
    // BarWithLuaMenu appends "Plug-ins" last, so back() is that menu and "Kite Lua" lands behind
    // "Tern Lua". Taking the first match would therefore pick the wrong one.
    bar.back().items.push_back(
        Popup(u"Kite Lua", {Leaf(101, u"Tidy Slurs"), Leaf(105, u"Kite Lua...")}));
    MenuFixture::MenuBarWindow window(bar);

    EXPECT_EQ(Create(WindowsPathIn("KiteLuaMenuLayout.txt")), 1);

    EXPECT_EQ(ReadBytes(LayoutFile()), LuaTemplate());
}

TEST_F(LayoutTemplate, NeitherMenuIsReportedAndNoFileIsMade) {
    MenuFixture::MenuBarWindow window(BarWithLuaMenu(u"Other Lua", {Leaf(101, u"Tidy Slurs")}));

    EXPECT_EQ(Create(WindowsPathIn("KiteLuaMenuLayout.txt")), 0);

    // Both names were looked for, but the message mentions Kite Lua alone.
    ExpectOneMessage(u"KiteLuaMenu was unable to find Kite Lua. If it is installed, try placing "
                     u"KiteLuaMenu in the same folder as Kite Lua.");
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

TEST_F(LayoutTemplate, ExistingFileIsReplacedCompletely) {
    MenuFixture::MenuBarWindow window(LuaBar());
    // These 5,002 bytes are longer than the template, so writing over them without truncating
    // would leave a tail of x.
    WriteBytes(LayoutFile(), std::string(5000, 'x') + "\r\n");

    EXPECT_EQ(Create(WindowsPathIn("KiteLuaMenuLayout.txt")), 1);

    EXPECT_EQ(ReadBytes(LayoutFile()), LuaTemplate());
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"KiteLuaMenuLayout.txt"});
}

TEST_F(LayoutTemplate, MissingFolderIsReportedWithTheSystemError) {
    MenuFixture::MenuBarWindow window(LuaBar());
    const std::string path = WindowsPathIn("missing\\KiteLuaMenuLayout.txt");

    EXPECT_EQ(Create(path), 0);

    // The missing parent folder is not created on the user's behalf; the empty listing below
    // confirms it.
    ExpectOneMessage(CannotCreate("No such file or directory (2)", path));
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

TEST_F(LayoutTemplate, FolderAsTargetIsReportedAndKept) {
    MenuFixture::MenuBarWindow window(LuaBar());
    std::filesystem::create_directory(Folder() / "taken");
    const std::string path = WindowsPathIn("taken");

    EXPECT_EQ(Create(path), 0);

    ExpectOneMessage(CannotCreate("Permission denied (13)", path));
    // Replacing must not remove a folder that has the chosen name, even an empty one.
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "taken"));
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"taken"});
}

// Another program that holds the chosen file open without sharing its deletion keeps it from
// being replaced; the user is told so, with the C runtime's number for a refused access.
TEST_F(LayoutTemplate, AFileAnotherProgramHoldsIsReportedAsInUseAndKept) {
    MenuFixture::MenuBarWindow window(LuaBar());
    const std::string mine = CrlfLines({"MENUNAME Kite Lua", "Tidy Slurs"});
    WriteBytes(LayoutFile(), mine);
    const std::string path = WindowsPathIn("KiteLuaMenuLayout.txt");
    const std::u16string widePath = Utf16(path);
    const HANDLE held = CreateFileW(FinPIWide(widePath.c_str()), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    // Without an open handle nothing would block the replacement, and the checks below would mean
    // nothing.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_EQ(Create(path), 0);

    ExpectOneMessage(CannotCreate("The file is in use by another program (13)", path));
    EXPECT_EQ(ReadBytes(LayoutFile()), mine);
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"KiteLuaMenuLayout.txt"});
    EXPECT_TRUE(CloseHandle(held));
    // The same call succeeds once the handle is closed, which shows that the open handle alone
    // caused the refusal.
    EXPECT_EQ(Create(path), 1);
    EXPECT_EQ(ReadBytes(LayoutFile()), LuaTemplate());
}

// Every write of the template, those while it is written and the last one at the close, can
// fail; whichever does, the user is told, the file the user already had keeps its bytes and no
// temporary file stays.
TEST_F(LayoutTemplate, FailedWriteLeavesExistingFileAsItWas) {
    // Each of the 400 scripts adds a line of 21 bytes, a tab, 18 characters and CR LF, so the
    // scripts alone come to 8,400 bytes and the template takes more than one write.
    std::vector<Item> scripts;
    for (UINT id = 1000; id < 1400; ++id)
        scripts.push_back(Leaf(id, u"Script number " + Utf16(std::to_string(id))));
    scripts.push_back(Leaf(105, u"Kite Lua..."));
    MenuFixture::MenuBarWindow window(BarWithLuaMenu(u"Kite Lua", scripts));
    const std::string path = WindowsPathIn("KiteLuaMenuLayout.txt");
    const std::string mine = CrlfLines({"MENUNAME Kite Lua", "Tidy Slurs"});
    WriteBytes(LayoutFile(), mine);
    // A successful run first measures how many writes this template needs; the difference leaves
    // out earlier ones.
    const int writesBefore = SimWin::CallCount(SimWin::Api::FileWrite);
    ASSERT_EQ(Create(path), 1);
    const int writes = SimWin::CallCount(SimWin::Api::FileWrite) - writesBefore;
    // With a single write, the loop could not tell a failure midway from one at the close.
    ASSERT_GT(writes, 1);

    for (int failing = 0; failing < writes; ++failing) {
        SCOPED_TRACE("failing write " + std::to_string(failing));
        // The measuring run replaced the user's file, so it is put back; the messages are cleared
        // because ExpectOneMessage accepts exactly one.
        WriteBytes(LayoutFile(), mine);
        messages_.clear();
        // Writes are numbered from 0, so the last round fails number writes - 1, the one at the
        // close.
        SimWin::FailCall(SimWin::Api::FileWrite, failing);

        EXPECT_EQ(Create(path), 0);

        ExpectOneMessage(CannotCreate("No space left on device (28)", path));
        EXPECT_EQ(ReadBytes(LayoutFile()), mine);
        EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"KiteLuaMenuLayout.txt"});
        SimWin::FailCall(SimWin::Api::FileWrite, -1);
    }
}

// Here the failure comes before any byte is written, and no file existed beforehand, so the folder
// must stay empty.
TEST_F(LayoutTemplate, FailedOpenLeavesNoTemporaryFile) {
    MenuFixture::MenuBarWindow window(LuaBar());
    const std::string path = WindowsPathIn("KiteLuaMenuLayout.txt");
    SimWin::FailCall(SimWin::Api::FileOpen, 0);

    EXPECT_EQ(Create(path), 0);

    ExpectOneMessage(CannotCreate("Permission denied (13)", path));
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

} // namespace
