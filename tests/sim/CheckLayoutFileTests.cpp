// The first-run check as the user meets it: every way a missing layout file is reported, asked
// about and replaced by a template, and when the answer lets the start go on to organise the
// menu in the same run.
#include "FirstRunFixture.h"

#include "KiteLuaMenu.h"

#include <memory>

using namespace FirstRunFixture;
using MenuFixture::Leaf;

namespace {

const char16_t kQuestion[] = u"The menu layout file for KiteLuaMenu does not exist. Would you "
                             u"like to create a template from your existing menu?";
const char16_t kNoActionTaken[] =
    u"The menu layout file for KiteLuaMenu does not exist. No action taken.";

class CheckLayoutFile : public FirstRunTest {
protected:
    void SetUp() override {
        FirstRunTest::SetUp();
        window_ = std::make_unique<MenuFixture::MenuBarWindow>(
            BarWithLuaMenu(u"Kite Lua", {Leaf(101, u"Tidy Slurs"), Leaf(105, u"Kite Lua...")}));
    }
    void TearDown() override {
        window_.reset();
        FirstRunTest::TearDown();
    }

    // The dialog answers `choose` with the path it is given; every dialog is recorded.
    void AnswerSaveAs(std::function<std::u16string(const OPENFILENAMEW&)> choose) {
        SimWin::SetSaveAsHandler([this, choose](OPENFILENAMEW& record) {
            saveAsFolders_.push_back(Text(record.lpstrInitialDir));
            saveAsNames_.push_back(Text(record.lpstrFile));
            const std::u16string path = choose(record);
            if (path.empty())
                return FALSE;
            std::copy(path.begin(), path.end(), record.lpstrFile);
            record.lpstrFile[path.size()] = 0;
            return TRUE;
        });
    }
    // The proposed name in the folder the dialog starts in, as the user who just confirms.
    static std::u16string ProposedPath(const OPENFILENAMEW& record) {
        return Text(record.lpstrInitialDir) + u"\\" + Text(record.lpstrFile);
    }
    void SaveAsProposed() { AnswerSaveAs(ProposedPath); }
    void SaveAs(const std::string& windowsPath) {
        AnswerSaveAs([windowsPath](const OPENFILENAMEW&) { return Utf16(windowsPath); });
    }

    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const SimWin::MessageBoxCall& call : messages_)
            texts.push_back(call.text);
        return texts;
    }
    void ExpectAskedOnly() {
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, kQuestion);
        EXPECT_EQ(messages_[0].type, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(messages_[0].caption, u"Finale");
        EXPECT_EQ(messages_[0].owner, HostState::hostWindow);
    }

    std::unique_ptr<MenuFixture::MenuBarWindow> window_;
    std::vector<std::u16string> saveAsFolders_;
    std::vector<std::u16string> saveAsNames_;
};

TEST_F(CheckLayoutFile, PresentFileIsAcceptedSilently) {
    WriteBytes(LayoutFile(), "Tidy Slurs\r\n");
    SaveAsProposed();

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);

    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(saveAsFolders_.empty());
}

TEST_F(CheckLayoutFile, FileThatCannotBeOpenedCountsAsMissing) {
    WriteBytes(LayoutFile(), "Tidy Slurs\r\n");
    SimWin::FailCall(SimWin::Api::FileOpen, 0);

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    ExpectAskedOnly();
    EXPECT_EQ(ReadBytes(LayoutFile()), "Tidy Slurs\r\n");
}

struct VersionCase {
    const char* name;
    uint32_t hostVersion;
    LANGID language;
    std::u16string shown;
    UINT type;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const VersionCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class MissingFileOnHostVersion : public CheckLayoutFile,
                                 public ::testing::WithParamInterface<VersionCase> {};

// Answered No, or only told: nothing more happens either way.
TEST_P(MissingFileOnHostVersion, ShowsOneMessage) {
    const VersionCase& testCase = GetParam();
    HostState::hostVersion = testCase.hostVersion;
    SimWin::SetUiLanguage(testCase.language);
    SaveAsProposed();

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, testCase.shown);
    EXPECT_EQ(messages_[0].type, testCase.type);
    EXPECT_EQ(messages_[0].caption, u"Finale");
    EXPECT_EQ(messages_[0].owner, HostState::hostWindow);
    EXPECT_TRUE(saveAsFolders_.empty());
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Versions, MissingFileOnHostVersion,
    ::testing::Values(
        VersionCase{"TooOldOnlyTold", 0x1203FFFF, LANG_ENGLISH, kNoActionTaken, MB_OK},
        VersionCase{"TooOldToldInSpanish", 0x0C010000, LANG_SPANISH,
                    u"No existe el archivo de la composici\u00f3n de men\u00fas para KiteLuaMenu. "
                    u"No se hizo nada.",
                    MB_OK},
        VersionCase{"FirstOfferingVersionAsks", 0x12040000, LANG_ENGLISH, kQuestion, MB_YESNO},
        VersionCase{"UnannouncedVersionAsks", 0x1A100000, LANG_ENGLISH, kQuestion, MB_YESNO},
        VersionCase{"AskedInSpanish", 0x1B000000, LANG_SPANISH,
                    u"No existe el archivo de la composici\u00f3n de men\u00fas para KiteLuaMenu. "
                    u"\u00bfDesea crear una plantilla del men\u00fa existente?",
                    MB_YESNO}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(CheckLayoutFile, CancelledDialogWritesNothing) {
    answer_ = IDYES;
    AnswerSaveAs([](const OPENFILENAMEW&) { return std::u16string(); });

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    ExpectAskedOnly();
    EXPECT_EQ(saveAsFolders_.size(), 1u);
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

TEST_F(CheckLayoutFile, TemplateSavedAsProposedIsTheLayoutFile) {
    answer_ = IDYES;
    SaveAsProposed();

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);

    ExpectAskedOnly();
    EXPECT_EQ(saveAsFolders_, std::vector<std::u16string>{Utf16(WindowsFolder())});
    EXPECT_EQ(saveAsNames_, std::vector<std::u16string>{u"KiteLuaMenuLayout.txt"});
    const std::string bytes = ReadBytes(LayoutFile());
    EXPECT_EQ(bytes.substr(0, 33), "// Kite Lua Menu Organizer 1.07\r\n");
    EXPECT_NE(bytes.find("\r\n>Scripts\r\n\tTidy Slurs\r\n<\r\n-\r\nKite Lua...\r\n"),
              std::string::npos);
}

// A plug-in in folders nested past MAX_PATH: the template saved as proposed, at a path of all
// but the dialog's 1,023 units, is written and used at once, and on the next start it is the
// layout file found beside the module.
TEST_F(CheckLayoutFile, InAFolderPastMaxPathTheTemplateSavedAsProposedIsTheLayoutFile) {
    const size_t layoutNameUnits = std::string("\\KiteLuaMenuLayout.txt").size();
    const std::filesystem::path folder =
        MakeNestedFolders(Folder() / "plug-ins", 1020 - layoutNameUnits);
    HostState::moduleHandle = SimWin::RegisterModule(
        Utf16(SimWin::WindowsPath((folder / "KiteLuaMenuWin.fxt").string())));
    answer_ = IDYES;
    SaveAsProposed();

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);

    ExpectAskedOnly();
    EXPECT_EQ(saveAsFolders_,
              std::vector<std::u16string>{Utf16(SimWin::WindowsPath(folder.string()))});
    EXPECT_EQ(ReadBytes(folder / "KiteLuaMenuLayout.txt").substr(0, 33),
              "// Kite Lua Menu Organizer 1.07\r\n");
    const std::set<std::string> entries = {"KiteLuaMenuLayout.txt"};
    EXPECT_EQ(FolderEntries(folder), entries);
    messages_.clear();
    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);
    EXPECT_TRUE(messages_.empty());
}

// A module whose folder is longer than any path buffer, 1,104 units: its layout file is found
// beside it, where a module path cut to the buffer would name a folder above it.
TEST_F(CheckLayoutFile, BesideAModuleInAFolderOf1104UnitsTheLayoutFileIsFound) {
    const std::filesystem::path folder = MakeNestedFolders(Folder() / "plug-ins", 1104);
    ASSERT_EQ(SimWin::WindowsPath(folder.string()).size(), 1104u);
    HostState::moduleHandle = SimWin::RegisterModule(
        Utf16(SimWin::WindowsPath((folder / "KiteLuaMenuWin.fxt").string())));
    WriteBytes(folder / "KiteLuaMenuLayout.txt", "Tidy Slurs\r\n");

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);

    EXPECT_TRUE(messages_.empty());
}

// With UTF-8 as the system's ANSI code page, a conversion with WC_NO_BEST_FIT_CHARS fails, so a
// path that went through the ANSI code page would name "\KiteLuaMenuLayout.txt".
TEST_F(CheckLayoutFile, WithUtf8AsTheAnsiCodePageTheLayoutFileIsFoundAndWritten) {
    SimWin::SetAnsiCodePage(CP_UTF8);
    WriteBytes(LayoutFile(), "Tidy Slurs\r\n");
    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);
    EXPECT_TRUE(messages_.empty());

    std::filesystem::remove(LayoutFile());
    answer_ = IDYES;
    SaveAsProposed();
    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 1);
    ExpectAskedOnly();
    EXPECT_EQ(ReadBytes(LayoutFile()).substr(0, 33), "// Kite Lua Menu Organizer 1.07\r\n");
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"KiteLuaMenuLayout.txt"});
}

TEST_F(CheckLayoutFile, TemplateSavedElsewhereIsWrittenButNotUsed) {
    answer_ = IDYES;
    std::filesystem::create_directory(Folder() / "elsewhere");
    SaveAs(WindowsPathIn("elsewhere\\Mine.txt"));

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    ExpectAskedOnly();
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"elsewhere"});
    EXPECT_EQ(ReadBytes(Folder() / "elsewhere" / "Mine.txt").substr(0, 33),
              "// Kite Lua Menu Organizer 1.07\r\n");
}

TEST_F(CheckLayoutFile, TemplateThatCannotBeWrittenIsReported) {
    answer_ = IDYES;
    const std::string path = WindowsPathIn("missing\\KiteLuaMenuLayout.txt");
    SaveAs(path);

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    EXPECT_EQ(Texts(), (std::vector<std::u16string>{kQuestion,
                                                    Utf16("Error: No such file or directory (2)\n"
                                                          "KiteLuaMenu was unable to create file " +
                                                          path + ".")}));
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

TEST_F(CheckLayoutFile, NeitherMenuIsReportedAfterTheDialog) {
    window_.reset();
    window_ = std::make_unique<MenuFixture::MenuBarWindow>(
        BarWithLuaMenu(u"Other Lua", {Leaf(101, u"Tidy Slurs")}));
    answer_ = IDYES;
    SaveAsProposed();

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    EXPECT_EQ(saveAsFolders_.size(), 1u);
    EXPECT_EQ(Texts(),
              (std::vector<std::u16string>{
                  kQuestion, u"KiteLuaMenu was unable to find Kite Lua. If it is installed, try "
                             u"placing KiteLuaMenu in the same folder as Kite Lua."}));
    EXPECT_TRUE(FolderEntries(Folder()).empty());
}

// The template was written at the layout path, but the file cannot be read back.
TEST_F(CheckLayoutFile, WrittenTemplateThatCannotBeOpenedIsNotUsed) {
    answer_ = IDYES;
    AnswerSaveAs([](const OPENFILENAMEW& record) {
        // The next open is the template's own; the one after it reads the layout file.
        SimWin::FailCall(SimWin::Api::FileOpen, 1);
        return ProposedPath(record);
    });

    EXPECT_EQ(KiteLuaMenu::CheckLayoutFile(), 0);

    ExpectAskedOnly();
    EXPECT_EQ(FolderEntries(Folder()), std::set<std::string>{"KiteLuaMenuLayout.txt"});
}

} // namespace
