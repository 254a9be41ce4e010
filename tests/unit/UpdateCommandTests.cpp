// The checker's update of a layout file, on Windows (Wine) and the simulation alike: the new
// scripts of a collection of some 250 reach the file, in its encoding and line ends, the old
// file is kept as the copy beside it, and a refused or failed update changes nothing.
#include "FinPIMenuUtil.h"
#include "LayoutFiles.h"
#include "LayoutProposal.h"
#include "ProposalText.h"
#include "MenuFixture.h"
#include "ProposalFixtures.h"
#include "RunLayoutCheck.h"
#include "ScriptLine.h"
#include "UpdateCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace LayoutFiles;
using namespace MenuFixture;
using Outcome = UpdateCommandResult::Outcome;

const UINT kFirstScriptId = 1000;
const char kLayoutName[] = "KiteLuaMenuLayout.txt";

LPCWSTR Wide(const std::u16string& path) {
    return FinPIWide(path.c_str());
}

// The menu bar of a Finale whose Lua menu holds `scripts` and its own command.
std::vector<Item> BarWithScripts(const std::vector<std::u16string>& scripts) {
    std::vector<Item> lua;
    for (size_t index = 0; index < scripts.size(); ++index)
        lua.push_back(Leaf(kFirstScriptId + UINT(index), scripts[index]));
    lua.push_back(Separator());
    lua.push_back(Leaf(100, u"Kite Lua..."));
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Plug-&ins", {Leaf(98, u"Other plug-in..."), Popup(u"Kite Lua", lua)}));
    return bar;
}

// A folder of the test's own with the layout in it; on leaving, the files the test names are
// removed and the folder with them, which fails if a temporary file stayed in it.
class LayoutFolder {
public:
    explicit LayoutFolder(const std::string& name)
        : folder_(TestPlatform::ScratchPath(name)), layout_(folder_ + u"\\KiteLuaMenuLayout.txt"),
          backup_(layout_ + u".bak") {
        CreateDirectoryW(Wide(folder_), nullptr);
    }
    ~LayoutFolder() {
        for (const std::u16string& file : {layout_, backup_}) {
            SetFileAttributesW(Wide(file), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(Wide(file));
        }
        EXPECT_TRUE(RemoveDirectoryW(Wide(folder_))) << "a temporary file stayed";
    }
    const std::u16string& Layout() const { return layout_; }
    const std::u16string& Backup() const { return backup_; }
    bool Exists(const std::u16string& file) const {
        return GetFileAttributesW(Wide(file)) != INVALID_FILE_ATTRIBUTES;
    }

private:
    std::u16string folder_;
    std::u16string layout_;
    std::u16string backup_;
};

UpdateCommandResult Update(const std::vector<std::u16string>& scripts, const LayoutFolder& folder) {
    const MenuBarWindow window(BarWithScripts(scripts));
    return RunUpdateCommand(window.Window(), FinPIUnits(folder.Layout().c_str()), kLayoutName);
}

// What a check of the layout file finds: the scripts and the lines that placed them.
LayoutRunScripts Check(const std::vector<std::u16string>& scripts, const std::u16string& layout) {
    const MenuBarWindow window(BarWithScripts(scripts));
    LayoutText text;
    EXPECT_TRUE(ReadLayoutText(FinPIUnits(layout.c_str()), text));
    std::istringstream lines(text.lines);
    CheckReport report;
    LayoutRunScripts run;
    RunLayoutCheck(window.Window(), lines, kLayoutName, false, report, &run);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The proposal adopted when one script in eight, and the Tremolo scripts, were not there yet.
std::string AdoptedProposal(const std::vector<std::u16string>& scripts) {
    std::vector<std::u16string> kept;
    for (size_t index = 0; index < scripts.size(); ++index) {
        if (index % 8 != 5 && scripts[index].find(u"Tremolo") == std::u16string::npos)
            kept.push_back(scripts[index]);
    }
    std::string layout = "// My menu\nMENUNAME    Kite Lua\nUSEMAINMENU &Kite Lua\n\n";
    for (const ProposedSubmenu& submenu : ProposeLayout(kept).submenus)
        layout += ProposedSubmenuLines(submenu, 0);
    return layout + "-\nKite Lua...\n";
}

// The UTF-8 text with LF, saved as an editor saves it.
std::string SavedAs(const std::string& utf8, Saved saved, const std::string& lineEnd) {
    std::string lines;
    for (const char byte : utf8)
        lines += byte == '\n' ? lineEnd : std::string(1, byte);
    return saved == Saved::Utf8 ? lines : Encoded(Utf16FromUtf8(lines), saved);
}

class UpdateCommandTest : public ::testing::Test {
protected:
    void SetUp() override { TestPlatform::UseTestModule(); }
};

TEST_F(UpdateCommandTest, TheNewScriptsReachTheFileAndTheOldOneIsKept) {
    const std::vector<std::u16string> scripts = LuaScriptsFixture();
    const std::string adopted = AdoptedProposal(scripts);
    const struct {
        const char* what;
        Saved saved;
        const char* lineEnd;
        bool earlierCopy;
    } cases[] = {
        {"UTF-8, CR LF", Saved::Utf8, "\r\n", false},
        {"UTF-8, LF, over an earlier copy", Saved::Utf8, "\n", true},
        {"UTF-8 with BOM, CR", Saved::Utf8ByteOrderMark, "\r", false},
        {"UTF-16 LE, CR LF, over an earlier copy", Saved::Utf16LittleEndian, "\r\n", true},
        {"UTF-16 BE, LF", Saved::Utf16BigEndian, "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutFolder folder("UpdateCommand-update");
        const std::string before = SavedAs(adopted, c.saved, c.lineEnd);
        TestPlatform::WriteFileBytes(folder.Layout(), before);
        if (c.earlierCopy)
            TestPlatform::WriteFileBytes(folder.Backup(), "// an older layout\n");
        size_t unplaced = 0;
        for (const MenuScript& script : Check(scripts, folder.Layout()).scripts)
            unplaced += script.placedBy == 0 ? 1 : 0;

        const UpdateCommandResult result = Update(scripts, folder);
        ASSERT_EQ(Outcome::Updated, result.outcome) << result.error;
        EXPECT_EQ(before, TestPlatform::ReadFileBytes(folder.Backup()));

        // Saved again the same way, the new file's text is its bytes: its own encoding and
        // line ends throughout.
        const std::string after = TestPlatform::ReadFileBytes(folder.Layout());
        LayoutText text;
        ASSERT_TRUE(ReadLayoutText(FinPIUnits(folder.Layout().c_str()), text));
        EXPECT_EQ(Reported(c.saved), text.encoding);
        std::string utf8 = text.lines;
        if (c.saved == Saved::Utf8ByteOrderMark)
            utf8.erase(0, 3);
        EXPECT_EQ(SavedAs(utf8, c.saved, c.lineEnd), after);

        // Every script is placed now, each by the line that the report names for it.
        const std::vector<std::string> lines = Lines(utf8);
        const LayoutRunScripts run = Check(scripts, folder.Layout());
        size_t added = 0;
        for (const MenuScript& script : run.scripts) {
            ASSERT_NE(0u, script.placedBy) << Utf8FromUtf16(script.text);
            const std::string named = std::string(kLayoutName) + ":" +
                                      std::to_string(script.placedBy) + ": added \"" +
                                      Utf8FromUtf16(script.text) + "\"";
            if (result.report.find(named) == std::string::npos)
                continue;
            ++added;
            EXPECT_NE(std::string::npos,
                      lines[script.placedBy - 1].find(ScriptLine(FinPIUnits(script.text.c_str()))))
                << named;
        }
        EXPECT_EQ(unplaced, added);
        EXPECT_GT(added, 30u);
        EXPECT_NE(std::string::npos, result.report.find("; the file as it was is "
                                                        "KiteLuaMenuLayout.txt.bak\n"));
    }
}

const std::vector<std::u16string> kScripts = {
    u"Beams: Flatten",       u"Beams: Extend Over Rests",
    u"Beam Selected Region", u"Clef: Change to Bass",
    u"Hello World",
};

// The lines that move nothing are named where they stand in the new file, with what the check
// says of them; a submenu that ran to the end of the file is closed; the plug-in's own command,
// which no line places, is no new script.
TEST_F(UpdateCommandTest, TheReportSaysWhatWasAddedWhereAndWhichLinesMoveNothing) {
    const LayoutFolder folder("UpdateCommand-report");
    TestPlatform::WriteFileBytes(folder.Layout(), ">Notation\n"
                                                  "\t>Beams\n"
                                                  "\t\tBeams: Flatten\n"
                                                  "\t<\n"
                                                  "\tBeams: Old Script\n"
                                                  "\tHello Wrold\n");
    const UpdateCommandResult result = Update(kScripts, folder);
    ASSERT_EQ(Outcome::Updated, result.outcome) << result.error;
    EXPECT_EQ(">Notation\n"
              "\t>Beams\n"
              "\t\tBeams: Flatten\n"
              "\t\tBeams: Extend Over Rests\n"
              "\t\tBeam Selected Region\n"
              "\t<\n"
              "\tBeams: Old Script\n"
              "\tHello Wrold\n"
              "<\n"
              ">New scripts\n"
              "\tClef: Change to Bass\n"
              "\tHello World\n"
              "<\n",
              TestPlatform::ReadFileBytes(folder.Layout()));
    EXPECT_EQ(
        "KiteLuaMenuLayout.txt: 4 scripts added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
        "KiteLuaMenuLayout.txt:1: this submenu ran to the end of the file: a \"<\" now ends it, "
        "after the lines added to it\n"
        "KiteLuaMenuLayout.txt:4: added \"Beams: Extend Over Rests\" into the submenus "
        "\"Notation\" > \"Beams\"\n"
        "KiteLuaMenuLayout.txt:5: added \"Beam Selected Region\" into the submenus \"Notation\" > "
        "\"Beams\"\n"
        "KiteLuaMenuLayout.txt:10: a new submenu \"New scripts\" for the scripts that no "
        "submenu's title fits\n"
        "KiteLuaMenuLayout.txt:11: added \"Clef: Change to Bass\" into the submenu \"New "
        "scripts\"\n"
        "KiteLuaMenuLayout.txt:12: added \"Hello World\" into the submenu \"New scripts\"\n"
        "KiteLuaMenuLayout.txt: 2 lines move no script (its script is gone, or the line "
        "misspells it); the update leaves them as they are:\n"
        "  KiteLuaMenuLayout.txt:7: \"Beams: Old Script\" names no item in \"Kite Lua\"\n"
        "  KiteLuaMenuLayout.txt:8: \"Hello Wrold\" names no item in \"Kite Lua\"; closest: "
        "\"Hello World\"\n",
        result.report);
}

TEST_F(UpdateCommandTest, ALayoutThatPlacesEveryScriptIsNotWritten) {
    const LayoutFolder folder("UpdateCommand-nothing");
    const std::string layout = "Beams: Flatten\r\nBeams: Extend Over Rests\r\nBeam Selected "
                               "Region\r\nClef: Change to Bass\r\nHello World\r\nGone\r\n";
    TestPlatform::WriteFileBytes(folder.Layout(), layout);
    const UpdateCommandResult result = Update(kScripts, folder);
    EXPECT_EQ(Outcome::NothingToAdd, result.outcome) << result.error;
    EXPECT_EQ(layout, TestPlatform::ReadFileBytes(folder.Layout()));
    EXPECT_FALSE(folder.Exists(folder.Backup()));
    EXPECT_EQ("KiteLuaMenuLayout.txt: every script is placed by a line: nothing to add, the file "
              "stays as it is\n"
              "KiteLuaMenuLayout.txt: 1 line moves no script (its script is gone, or the line "
              "misspells it); the update leaves it as it is:\n"
              "  KiteLuaMenuLayout.txt:6: \"Gone\" names no item in \"Kite Lua\"\n",
              result.report);
}

// An ANSI layout cannot hold a new script's letters that its code page lacks: the update is
// refused and the files stay as they were, an earlier copy included.
TEST_F(UpdateCommandTest, ARefusedUpdateChangesNothing) {
    const LayoutFolder folder("UpdateCommand-refused");
    const std::string layout = ">Din\xE1mica\r\n\tBeams: Flatten\r\n<\r\n";
    TestPlatform::WriteFileBytes(folder.Layout(), layout);
    TestPlatform::WriteFileBytes(folder.Backup(), "// an older layout\r\n");
    const UpdateCommandResult result =
        Update({u"Beams: Flatten", u"Tempo \u2192 Allegro", u"\u5909\u62CD\u5B50"}, folder);
    EXPECT_EQ(Outcome::Failed, result.outcome);
    EXPECT_EQ("", result.report);
    EXPECT_NE(std::string::npos, result.error.find("KiteLuaMenuLayout.txt: "));
    EXPECT_NE(std::string::npos, result.error.find("save it as UTF-8")) << result.error;
    EXPECT_EQ(layout, TestPlatform::ReadFileBytes(folder.Layout()));
    EXPECT_EQ("// an older layout\r\n", TestPlatform::ReadFileBytes(folder.Backup()));
}

// Where a file cannot be replaced, the layout stays exactly as it was and no temporary file
// stays; the copy is written first, so a copy that cannot be written stops the update.
TEST_F(UpdateCommandTest, AFileThatCannotBeReplacedLeavesTheLayoutAsItWas) {
    const std::string layout = "Beams: Flatten\n";
    const struct {
        const char* what;
        bool layoutReadOnly;
        bool backupReadOnly;
        bool layoutHeld;
        const char* error;
        // The copy afterwards: the layout, or the earlier copy.
        bool backupIsLayout;
    } cases[] = {
        {"a read-only layout", true, false, false,
         "cannot write KiteLuaMenuLayout.txt (Permission denied): it was not updated; "
         "KiteLuaMenuLayout.txt.bak is a copy of it",
         true},
        {"a layout that an editor holds open", false, false, true,
         "cannot write KiteLuaMenuLayout.txt (another program holds it open): it was not "
         "updated; KiteLuaMenuLayout.txt.bak is a copy of it",
         true},
        {"a read-only copy", false, true, false,
         "cannot write KiteLuaMenuLayout.txt.bak (Permission denied): KiteLuaMenuLayout.txt was "
         "not updated",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutFolder folder("UpdateCommand-unwritable");
        TestPlatform::WriteFileBytes(folder.Layout(), layout);
        TestPlatform::WriteFileBytes(folder.Backup(), "// older\n");
        if (c.layoutReadOnly)
            SetFileAttributesW(Wide(folder.Layout()), FILE_ATTRIBUTE_READONLY);
        if (c.backupReadOnly)
            SetFileAttributesW(Wide(folder.Backup()), FILE_ATTRIBUTE_READONLY);
        const HANDLE held =
            c.layoutHeld ? CreateFileW(Wide(folder.Layout()), GENERIC_READ, FILE_SHARE_READ,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                         : INVALID_HANDLE_VALUE;

        const UpdateCommandResult result = Update(kScripts, folder);
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        EXPECT_EQ(Outcome::Failed, result.outcome);
        EXPECT_EQ(c.error, result.error);
        EXPECT_EQ(layout, TestPlatform::ReadFileBytes(folder.Layout()));
        EXPECT_EQ(c.backupIsLayout ? layout : "// older\n",
                  TestPlatform::ReadFileBytes(folder.Backup()));
    }
}

} // namespace
