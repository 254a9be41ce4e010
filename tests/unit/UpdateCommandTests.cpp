// The checker's update of a layout file, on Windows (Wine) and the simulation alike: the new
// scripts reach the file where a user would put them, in its encoding and line ends, so that the
// check of the new file finds nothing the update made; the old file is kept as the copy beside
// it; and a refused or failed update leaves both files exactly as they were.
#include "AdoptedProposal.h"
#include "LayoutFiles.h"
#include "MenuFixture.h"
#include "ProposalFixtures.h"
#include "RunLayoutCheck.h"
#include "ScriptsBars.h"
#include "UpdateCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace LayoutFiles;
using namespace MenuFixture;
using Outcome = UpdateCommandResult::Outcome;

const char kLayoutName[] = "KiteLuaMenuLayout.txt";

LPCWSTR Wide(const std::u16string& path) {
    return FinPIWide(path.c_str());
}

// A folder of the test's own, made afresh, with the layout in it; on leaving, the files the test
// names are removed and the folder with them, which fails if a temporary file stayed in it.
class LayoutFolder {
public:
    explicit LayoutFolder(const std::string& name)
        : folder_(TestPlatform::FreshScratchFolder(name)),
          layout_(folder_ + u"\\KiteLuaMenuLayout.txt"), backup_(layout_ + u".bak") {}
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
    return RunUpdateCommand(FreshBars(scripts), FinPIUnits(folder.Layout().c_str()), kLayoutName);
}

// What a check of the layout file finds on a fresh bar.
CheckReport Check(const std::vector<std::u16string>& scripts, const std::u16string& layout) {
    const MenuBarWindow window(BarWithScripts(scripts));
    LayoutText text;
    EXPECT_TRUE(ReadLayoutText(FinPIUnits(layout.c_str()), text));
    std::istringstream lines(text.lines);
    CheckReport report;
    RunLayoutCheck(window.Window(), lines, kLayoutName, false, report);
    return report;
}

// A message line as wide as its own words: each quoted text counts as the two quotes alone.
size_t Width(const std::string& line) {
    size_t width = 0;
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"' && (at == 0 || line[at - 1] != '\\'))
            quoted = !quoted;
        else if (quoted)
            continue;
        ++width;
    }
    return width;
}

// Every line of a message fits a console 100 characters wide.
void ExpectNarrow(const std::string& message, size_t prefix) {
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(prefix + Width(line), 100u) << line;
}

class UpdateCommandTest : public ::testing::Test {
protected:
    void SetUp() override { TestPlatform::UseTestModule(); }
};

// The scripts of the real collection but one in eight and the Tremolo scripts, which came later.
std::vector<std::u16string> EarlierScripts(const std::vector<std::u16string>& scripts) {
    std::vector<std::u16string> kept;
    for (size_t index = 0; index < scripts.size(); ++index) {
        if (index % 8 != 5 && scripts[index].find(u"Tremolo") == std::u16string::npos)
            kept.push_back(scripts[index]);
    }
    return kept;
}

// The proposal adopted when one script in eight, and the Tremolo scripts, were not there yet,
// without its MOVEALL and MOVEREST lines, saved again in every way an editor saves it: the
// update adds the rest, in the file's own encoding and line ends, over an earlier copy or not;
// the check of the new file finds nothing, and a second update has nothing to add.
TEST_F(UpdateCommandTest, TheNewScriptsOfARealCollectionReachTheFileInItsEncoding) {
    const std::vector<std::u16string> scripts = LuaScriptsFixture();
    const std::vector<std::u16string> kept = EarlierScripts(scripts);
    const std::string adopted = WithoutRules(AdoptedProposal(kept));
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

        const UpdateCommandResult result = Update(scripts, folder);
        ASSERT_EQ(Outcome::Updated, result.outcome) << result.error;
        EXPECT_EQ(before, TestPlatform::ReadFileBytes(folder.Backup()));
        EXPECT_EQ(0u, result.report.find(std::string(kLayoutName) + ": " +
                                         std::to_string(scripts.size() - kept.size()) +
                                         " scripts added; the file as it was is " + kLayoutName +
                                         ".bak\n"));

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

        const CheckReport report = Check(scripts, folder.Layout());
        EXPECT_EQ(0u, report.Count(CheckReport::Kind::Finding)) << report.Text();
        EXPECT_EQ(Outcome::NothingToAdd, Update(scripts, folder).outcome);
    }
}

// Adopted as written, the proposal's MOVEALL and MOVEREST lines place the scripts that came
// later: the update has nothing to add and writes nothing, and the check finds nothing.
TEST_F(UpdateCommandTest, AnAdoptedProposalPlacesTheScriptsThatCameLaterItself) {
    const std::vector<std::u16string> scripts = LuaScriptsFixture();
    const LayoutFolder folder("UpdateCommand-rules");
    const std::string adopted = AdoptedProposal(EarlierScripts(scripts));
    TestPlatform::WriteFileBytes(folder.Layout(), adopted);

    const UpdateCommandResult result = Update(scripts, folder);
    EXPECT_EQ(Outcome::NothingToAdd, result.outcome) << result.report;
    EXPECT_EQ(adopted, TestPlatform::ReadFileBytes(folder.Layout()));
    EXPECT_FALSE(folder.Exists(folder.Backup()));
    const CheckReport report = Check(scripts, folder.Layout());
    EXPECT_EQ(0u, report.Count(CheckReport::Kind::Finding)) << report.Text();
    EXPECT_EQ(0u, report.Count(CheckReport::Kind::Note)) << report.Text();
}

const std::vector<std::u16string> kScripts = {
    u"Beams: Flatten",       u"Beams: Extend Over Rests",
    u"Beam Selected Region", u"Clef: Change to Bass",
    u"Hello World",
};

const std::vector<std::u16string> kBeams = {u"Beam Selected Region (Flat)", u"Beam Selected Region",
                                            u"Beam Over Barlines", u"Tie Notes"};

// 1,021 units, then a character outside the BMP whose two units a search compares only in part.
const std::u16string kLongText(1100, u'x');
const std::u16string kCutText = std::u16string(1021, u'y') + u"\U0001D11E tail";

struct ReportCase {
    const char* what;
    std::vector<std::u16string> scripts;
    std::string layout;
    Outcome outcome;
    std::string updated;
    std::string report;
};

// What the update writes and what it says, line by line.
TEST_F(UpdateCommandTest, TheReportSaysWhatWasAddedWhereAndWhatStays) {
    const ReportCase cases[] = {
        {"new lines in a submenu in menu order, a submenu closed, the rest in \"New scripts\"",
         kScripts,
         ">Notation\n\t>Beams\n\t\tBeams: Flatten\n\t<\n\tBeams: Old Script\n\tHello Wrold\n",
         Outcome::Updated,
         ">Notation\n\t>Beams\n\t\tBeams: Flatten\n\t\tBeams: Extend Over Rests\n"
         "\t\tBeam Selected Region\n\t<\n\tBeams: Old Script\n\tHello Wrold\n<\n"
         ">New scripts\n\tClef: Change to Bass\n\tHello World\n<\n",
         "KiteLuaMenuLayout.txt: 4 scripts added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:1: this submenu ran to the end of the file: a \"<\" now ends it\n"
         "KiteLuaMenuLayout.txt:4: added \"Beams: Extend Over Rests\" into the submenus "
         "\"Notation\" > \"Beams\"\n"
         "KiteLuaMenuLayout.txt:5: added \"Beam Selected Region\" into the submenus \"Notation\" > "
         "\"Beams\"\n"
         "KiteLuaMenuLayout.txt:10: a new submenu \"New scripts\" for scripts that no submenu's "
         "title fits\n"
         "KiteLuaMenuLayout.txt:11: added \"Clef: Change to Bass\" into the submenu \"New "
         "scripts\"\n"
         "KiteLuaMenuLayout.txt:12: added \"Hello World\" into the submenu \"New scripts\"\n"
         "KiteLuaMenuLayout.txt: 2 lines move no script; the update leaves them as the check "
         "below says\n"},
        {"every script placed: nothing written", kScripts,
         "Beams: Flatten\r\nBeams: Extend Over Rests\r\nBeam Selected Region\r\n"
         "Clef: Change to Bass\r\nHello World\r\nGone\r\n",
         Outcome::NothingToAdd, "",
         "KiteLuaMenuLayout.txt: every script is placed by a line: nothing to add, the file "
         "stays as it is\n"
         "KiteLuaMenuLayout.txt: 1 line moves no script; the update leaves it as the check "
         "below says\n"},
        {"a new script that an existing line took goes before that line, which takes its own "
         "script again",
         kBeams,
         ">&Beams\nBeam Selected Region\nBeam Over Barlines\n<\n>&Ties\nTie Notes\n<\n-\n"
         "Kite Lua...\n",
         Outcome::Updated,
         ">&Beams\nBeam Selected Region (Flat)\nBeam Selected Region\nBeam Over Barlines\n<\n"
         ">&Ties\nTie Notes\n<\n-\nKite Lua...\n",
         "KiteLuaMenuLayout.txt: 1 script added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:2: added \"Beam Selected Region (Flat)\" into the submenu "
         "\"&Beams\"\n"
         "KiteLuaMenuLayout.txt:3: takes \"Beam Selected Region\" again, no longer \"Beam "
         "Selected Region (Flat)\"\n"},
        {"the same where a MOVEREST would take the line's own script: the line takes it again",
         kBeams, ">&Beams\nBeam Selected Region\n<\n>Other\nMOVEREST\n<\n-\nKite Lua...\n",
         Outcome::Updated,
         ">&Beams\nBeam Selected Region (Flat)\nBeam Selected Region\n<\n>Other\nMOVEREST\n<\n-\n"
         "Kite Lua...\n",
         "KiteLuaMenuLayout.txt: 1 script added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:2: added \"Beam Selected Region (Flat)\" into the submenu "
         "\"&Beams\"\n"
         "KiteLuaMenuLayout.txt:3: takes \"Beam Selected Region\" again, no longer \"Beam "
         "Selected Region (Flat)\"\n"},
        {"and where a MOVEALL after the line would take it", kBeams,
         ">&Beams\nBeam Selected Region\nMOVEALL Beam\n<\n>&Ties\nTie Notes\n<\n", Outcome::Updated,
         ">&Beams\nBeam Selected Region (Flat)\nBeam Selected Region\nMOVEALL Beam\n<\n>&Ties\n"
         "Tie Notes\n<\n",
         "KiteLuaMenuLayout.txt: 1 script added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:2: added \"Beam Selected Region (Flat)\" into the submenu "
         "\"&Beams\"\n"
         "KiteLuaMenuLayout.txt:3: takes \"Beam Selected Region\" again, no longer \"Beam "
         "Selected Region (Flat)\"\n"},
        {"\"New scripts\" before the separator and the plug-in's own command that end the "
         "template",
         kBeams, ">Scripts\n\tTie Notes\n<\n-\nKite Lua...\n", Outcome::Updated,
         ">Scripts\n\tTie Notes\n<\n>New scripts\n\tBeam Selected Region (Flat)\n"
         "\tBeam Selected Region\n\tBeam Over Barlines\n<\n-\nKite Lua...\n",
         "KiteLuaMenuLayout.txt: 3 scripts added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:4: a new submenu \"New scripts\" for scripts that no submenu's "
         "title fits\n"
         "KiteLuaMenuLayout.txt:5: added \"Beam Selected Region (Flat)\" into the submenu \"New "
         "scripts\"\n"
         "KiteLuaMenuLayout.txt:6: added \"Beam Selected Region\" into the submenu \"New "
         "scripts\"\n"
         "KiteLuaMenuLayout.txt:7: added \"Beam Over Barlines\" into the submenu \"New "
         "scripts\"\n"},
        {"a line in a submenu goes before the separator that ends it",
         {u"Beams: Flatten", u"Beams: Extend Over Rests", u"Beams: Unbeam"},
         ">Beams\n\tBeams: Unbeam\n\t-\n\tBeams: Flatten\n\t-\n<\n",
         Outcome::Updated,
         ">Beams\n\tBeams: Unbeam\n\t-\n\tBeams: Flatten\n\tBeams: Extend Over Rests\n\t-\n<\n",
         "KiteLuaMenuLayout.txt: 1 script added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:5: added \"Beams: Extend Over Rests\" into the submenu "
         "\"Beams\"\n"},
        {"a script that a LEAVE line names stays where it is",
         {u"Beams: Flatten", u"Rename PDFs...", u"Beams: Extend Over Rests"},
         ">Beams\n\tBeams: Flatten\n<\nLEAVE Rename PDFs\n",
         Outcome::Updated,
         ">Beams\n\tBeams: Flatten\n\tBeams: Extend Over Rests\n<\nLEAVE Rename PDFs\n",
         "KiteLuaMenuLayout.txt: 1 script added; the file as it was is KiteLuaMenuLayout.txt.bak\n"
         "KiteLuaMenuLayout.txt:3: added \"Beams: Extend Over Rests\" into the submenu "
         "\"Beams\"\n"},
        {"scripts longer than a search compares, one cut inside a surrogate pair",
         {u"Hello World", kLongText, kCutText},
         ">Hello\n\tHello World\n<\n",
         Outcome::Updated,
         ">Hello\n\tHello World\n<\n>New scripts\n\t" +
             Utf8::FromUtf16(kLongText.substr(0, 1022) + u" => " + kLongText) + "\n\t" +
             Utf8::FromUtf16(kCutText.substr(0, 1021) + u" => " + kCutText) + "\n<\n",
         ""},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutFolder folder("UpdateCommand-report");
        TestPlatform::WriteFileBytes(folder.Layout(), c.layout);
        const UpdateCommandResult result = Update(c.scripts, folder);
        ASSERT_EQ(c.outcome, result.outcome) << result.error;
        const std::string after = TestPlatform::ReadFileBytes(folder.Layout());
        if (c.outcome == Outcome::Updated) {
            EXPECT_EQ(c.updated, after);
            EXPECT_EQ(c.layout, TestPlatform::ReadFileBytes(folder.Backup()));
        } else {
            EXPECT_EQ(c.layout, after);
            EXPECT_FALSE(folder.Exists(folder.Backup()));
        }
        if (!c.report.empty()) {
            EXPECT_EQ(c.report, result.report);
        }
        const CheckReport report = Check(c.scripts, folder.Layout());
        const size_t stale = c.report.find("line moves no script") != std::string::npos   ? 1
                             : c.report.find("lines move no script") != std::string::npos ? 2
                                                                                          : 0;
        EXPECT_EQ(stale, report.Count(CheckReport::Kind::Finding)) << report.Text();
        ExpectNarrow(result.report, 0);
    }
}

struct FailureCase {
    const char* what;
    std::vector<std::u16string> scripts;
    std::string layout;
    bool layoutReadOnly;
    bool backupReadOnly;
    bool layoutHeld;
    std::string error;
};

// A refused or failed update leaves the layout and its earlier copy exactly as they were, and no
// temporary file; it says why, in lines of under 100 characters.
TEST_F(UpdateCommandTest, AFailedUpdateLeavesBothFilesAsTheyWere) {
    const std::string layout = "Beams: Flatten\n";
    const FailureCase cases[] = {
        {"an ANSI layout that cannot hold a new script's letters",
         {u"Beams: Flatten", u"Tempo \u2192 Allegro", u"\u5909\u62CD\u5B50"},
         ">Din\xE1mica\r\n\tBeams: Flatten\r\n<\r\n",
         false,
         false,
         false,
         "KiteLuaMenuLayout.txt: saved in the ANSI code page, which cannot hold\n"
         "\"Tempo \xE2\x86\x92 Allegro\" and 1 more text: save it as UTF-8 (in Notepad: File, "
         "Save As,\nEncoding UTF-8) and update again; nothing was changed"},
        {"a MENUNAME that finds no menu", kScripts,
         "MENUNAME Tern Lua\n>Beams\n\tBeams: Flatten\n<\n", false, false, false,
         "KiteLuaMenuLayout.txt: line 1: MENUNAME \"Tern Lua\" finds no menu, so the lines\n"
         "after it place nothing, and new lines there would not either: correct or\n"
         "remove that line and update again; nothing was changed"},
        {"a read-only layout", kScripts, layout, true, false, false,
         "cannot write KiteLuaMenuLayout.txt: it is read-only:\n"
         "clear its read-only mark (in its Properties) and update again\nnothing was changed"},
        {"a layout that an editor holds open", kScripts, layout, false, false, true,
         "cannot write KiteLuaMenuLayout.txt: another program holds it open:\n"
         "close it there and update again\nnothing was changed"},
        {"a read-only copy", kScripts, layout, false, true, false,
         "cannot write KiteLuaMenuLayout.txt.bak: it is read-only:\n"
         "clear its read-only mark (in its Properties) and update again\nnothing was changed"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutFolder folder("UpdateCommand-failed");
        TestPlatform::WriteFileBytes(folder.Layout(), c.layout);
        TestPlatform::WriteFileBytes(folder.Backup(), "// older\n");
        if (c.layoutReadOnly)
            SetFileAttributesW(Wide(folder.Layout()), FILE_ATTRIBUTE_READONLY);
        if (c.backupReadOnly)
            SetFileAttributesW(Wide(folder.Backup()), FILE_ATTRIBUTE_READONLY);
        const HANDLE held =
            c.layoutHeld ? CreateFileW(Wide(folder.Layout()), GENERIC_READ, FILE_SHARE_READ,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                         : INVALID_HANDLE_VALUE;

        const UpdateCommandResult result = Update(c.scripts, folder);
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        EXPECT_EQ(Outcome::Failed, result.outcome);
        EXPECT_EQ("", result.report);
        EXPECT_EQ(c.error, result.error);
        EXPECT_EQ(c.layout, TestPlatform::ReadFileBytes(folder.Layout()));
        EXPECT_EQ("// older\n", TestPlatform::ReadFileBytes(folder.Backup()));
        ExpectNarrow(result.error, std::string("KiteLuaMenuCheck: ").size());
    }
}

} // namespace
