// Platform calls failing at every call position, over every scenario of tests/scenarios that
// has a well-formed menu file (FaultInjectionFixture.h). Each run is one start of Finale through
// the plug-in's entry points, in a copy of this process made for it: the start routine runs once
// per process, as it does in Finale, and a start that crashes shows as a copy that did not exit.
// The user answers Yes to the template offer and saves the template where the dialog proposes.
//
// Whichever call fails, the process lives, nothing stays pending, Finale's own menus are
// untouched, no command identifier is lost or doubled (a move whose old item cannot be deleted
// takes its new one back), every moved item is enabled and unchecked, no temporary file stays
// behind and the scripts list is either whole or not there; and what each failure does to the
// result is pinned down by the tests below. The starts write the scripts list, in a
// LOCALAPPDATA of their own, except where a test counts the layout file's calls from the first.
#include "FaultInjectionFixture.h"
#include "LayoutLine.h"
#include "MenuFile.h"
#include "ScriptsListText.h"
#include "TrimLayoutLine.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace FaultInjectionFixture;

// Telling calls to lines takes a start per line: longer layouts are left to the other tests.
const size_t kMaxLinesToTell = 200;
const std::u16string kTemplateQuestion =
    u"The menu layout file for KiteLuaMenu does not exist. Would you like to create a template "
    u"from your existing menu?";

const char kStartRoutineDidNotRun[] =
    "the start routine did not look for the layout file: has it run in this process before?";

// The layout's lines as the reader meets them, each with its line end (LF, CR LF or a lone CR).
std::vector<std::string> LayoutLines(const std::string& layout) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < layout.size();) {
        size_t end = std::min(layout.find_first_of("\r\n", start), layout.size() - 1) + 1;
        if (layout[end - 1] == '\r' && end < layout.size() && layout[end] == '\n')
            ++end;
        lines.push_back(layout.substr(start, end - start));
        start = end;
    }
    return lines;
}

bool IsRule(std::string line, LayoutLineKind kind) {
    KiteLuaMenu::TrimLayoutLine(line);
    return ClassifyLayoutLine(line).kind == kind;
}

// The first `count` lines, without the line `skipped`.
std::string JoinLines(const std::vector<std::string>& lines, size_t count,
                      size_t skipped = SIZE_MAX) {
    std::string layout;
    for (size_t index = 0; index < count; ++index) {
        if (index != skipped)
            layout += lines[index];
    }
    return layout;
}

// The bar from its sixth menu on, on one line: "Title{...}" for a menu, "-" for a separator,
// "Text(id)" for a command, with ",checked" and ",grayed" after the identifier.
std::string Searched(const std::string& printedBar) {
    std::vector<MenuFileLine> lines;
    MenuFileError error;
    EXPECT_TRUE(ParseMenuFile(printedBar, lines, error)) << error.message;
    std::string dump;
    int topLevel = -1;
    int open = 0;
    for (const MenuFileLine& line : lines) {
        if (line.depth == 0)
            ++topLevel;
        if (topLevel < 5)
            continue;
        for (; open > line.depth; --open)
            dump += "}";
        if (!dump.empty() && dump.back() != '{')
            dump += ", ";
        const std::string text = Utf8::FromUtf16(line.text);
        if (line.kind == MenuFileLine::Popup) {
            dump += text + "{";
            ++open;
        } else if (line.kind == MenuFileLine::Separator) {
            dump += "-";
        } else {
            dump += text + "(" + std::to_string(line.id) +
                    (line.flags & MF_CHECKED ? ",checked" : "") +
                    (line.flags & MF_GRAYED ? ",grayed" : "") + ")";
        }
    }
    return dump + std::string(size_t(open), '}');
}

std::u16string CannotCreate(const std::string& error, const std::string& path) {
    return Utf16("Error: " + error + "\nKiteLuaMenu was unable to create file " + path + ".");
}

TEST_F(FaultInjection, EveryFailingCallLeavesFinalesMenuConsistent) {
    ASSERT_FALSE(Scenarios().empty());
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        const Outcome clean = Start(scenario, scenario.layout);
        ASSERT_GT(clean.calls[size_t(Api::FileOpen)], 0) << kStartRoutineDidNotRun;
        ExpectConsistent(clean);

        Injections pastTheLastCalls;
        for (const Api api : kFailingApis) {
            const int calls = clean.calls[size_t(api)];
            pastTheLastCalls.push_back({api, calls});
            for (int position = 0; position < calls; ++position) {
                SCOPED_TRACE(ApiName(api) + " call " + std::to_string(position) + " of " +
                             std::to_string(calls));
                const Outcome failed = Start(scenario, scenario.layout, {{api, position}});
                ExpectConsistent(failed);
                // A failed reading of the layout makes the list say so; the rest is the same.
                if (failed.listFile) {
                    EXPECT_EQ(ListAsTemplate(*failed.listFile), ListAsTemplate(*clean.listFile))
                        << "a part of the list";
                }
            }
        }
        SCOPED_TRACE("failures asked for past the last calls: every call was tried");
        ExpectSameResult(Start(scenario, scenario.layout, pastTheLastCalls), clean);
    }
}

// The scripts list is written first, and nothing of it reaches the rest of the start: with it the
// start does what it does without it, and whichever of its own calls fails (the reading of the
// list there, its temporary file, its writes, its folder), the start still does exactly that,
// and the list is either the whole new one or not there.
TEST_F(FaultInjection, TheScriptsListNeverChangesWhatTheStartDoes) {
    int listCalls = 0;
    int lists = 0;
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        scriptsList_ = false;
        const Outcome without = Start(scenario, scenario.layout);
        scriptsList_ = true;
        const Outcome clean = Start(scenario, scenario.layout);
        ExpectConsistent(clean);
        ExpectSameResult(clean, without);
        EXPECT_FALSE(without.listFile);
        lists += clean.listFile.has_value();

        for (const Api api : kFailingApis) {
            const int calls = clean.calls[size_t(api)] - without.calls[size_t(api)];
            // The start opens one file before the list: the layout, which it reads first.
            const int before = api == Api::FileOpen ? 1 : 0;
            for (int position = before; position < before + calls; ++position) {
                SCOPED_TRACE("the list's " + ApiName(api) + " call " + std::to_string(position));
                const Outcome failed = Start(scenario, scenario.layout, {{api, position}});
                ExpectConsistent(failed);
                ExpectSameResult(failed, clean);
                EXPECT_TRUE(!failed.listFile || failed.listFile == clean.listFile);
                ++listCalls;
            }
        }
    }
    EXPECT_GT(lists, 0) << "no scenario has a Lua menu to list";
    EXPECT_GT(listCalls, 0) << "the list made no call that can fail";
}

// Finale starts the plug-in once. Should the start routine be entered again, it changes
// nothing, shows nothing and reads no file: after a first run that wrote the template, after
// one that applied a layout file and after one that found nothing to organise alike.
TEST_F(FaultInjection, ASecondEntryOfTheStartRoutineChangesNothingAndReadsNoFile) {
    int organised = 0;
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        const Outcome once = Start(scenario, scenario.layout);
        ASSERT_GT(once.calls[size_t(Api::FileOpen)], 0) << kStartRoutineDidNotRun;
        organised += once.redraws;

        const Outcome again =
            Start(scenario, scenario.layout, Injections(), SaveAs::Proposed, Entries::Twice);
        ASSERT_TRUE(again.reported) << "the process did not survive the second entry";
        EXPECT_EQ(again.original, once.bar) << "the first entry did as a start does";
        EXPECT_EQ(again.bar, again.original);
        EXPECT_EQ(again.calls[size_t(Api::FileOpen)], 0);
        EXPECT_TRUE(again.messages.empty());
        EXPECT_EQ(again.redraws, 0);
        EXPECT_EQ(again.layoutFile, once.layoutFile);
        EXPECT_TRUE(again.nothingPending);
    }
    EXPECT_GT(organised, 0) << "no scenario's first entry organised the menu";
}

// A separator that cannot be appended, and a move whose item cannot be read or appended to its
// destination (the item stays where it was), leave the menu as if the line were not in the
// file, later lines included. Each call is told to its line by the calls that the lines before
// it make; lines with "=>" are left out, since their second try may still move the item, and so
// are the lines that move many scripts, where a failure leaves one of them, and the layouts with
// a MOVEREST, whose moves come after every line.
TEST_F(FaultInjection, FailedMoveOrSeparatorIsAsIfItsLineWereMissing) {
    int failedCalls = 0;
    for (const Scenario& scenario : Scenarios()) {
        if (!scenario.layout)
            continue;
        SCOPED_TRACE(scenario.name);
        const std::vector<std::string> lines = LayoutLines(*scenario.layout);
        if (lines.size() > kMaxLinesToTell ||
            std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                return IsRule(line, LayoutLineKind::MoveRest);
            }))
            continue;
        std::vector<CallCounts> callsBefore;
        for (size_t line = 0; line <= lines.size(); ++line)
            callsBefore.push_back(Start(scenario, JoinLines(lines, line)).calls);

        for (size_t line = 0; line < lines.size(); ++line) {
            const auto madeBy = [&](Api api) {
                return callsBefore[line + 1][size_t(api)] - callsBefore[line][size_t(api)];
            };
            if (madeBy(Api::CreatePopupMenu) != 0 || lines[line].find("=>") != std::string::npos ||
                IsRule(lines[line], LayoutLineKind::MoveAll))
                continue;
            if (madeBy(Api::AppendMenuW) == 0 && madeBy(Api::GetMenuItemInfoW) == 0)
                continue;
            SCOPED_TRACE("line " + std::to_string(line + 1) + ": " + lines[line]);
            const Outcome withoutLine = Start(scenario, JoinLines(lines, lines.size(), line));
            for (const Api api : {Api::AppendMenuW, Api::GetMenuItemInfoW}) {
                for (int position = callsBefore[line][size_t(api)];
                     position < callsBefore[line + 1][size_t(api)]; ++position) {
                    SCOPED_TRACE(ApiName(api) + " call " + std::to_string(position));
                    const Outcome failed = Start(scenario, scenario.layout, {{api, position}});
                    ExpectConsistent(failed);
                    ExpectSameMenus(failed, withoutLine);
                    ++failedCalls;
                }
            }
        }
    }
    EXPECT_GT(failedCalls, 0) << "no scenario moves an item or appends a separator";
}

// The layout file is opened once, by the start routine that reads it. Where it cannot be read,
// the first-run check looks for it again: where that cannot open it either, it counts as missing
// and the user is offered the template, which replaces it, as on a first run; where it can, the
// layout is read again and applied.
TEST_F(FaultInjection, LayoutFileThatCannotBeOpenedCountsAsMissingOrIsReadAgain) {
    scriptsList_ = false;
    for (const Scenario& scenario : Scenarios()) {
        if (!scenario.layout)
            continue;
        SCOPED_TRACE(scenario.name);
        const Outcome clean = Start(scenario, scenario.layout);
        ASSERT_EQ(clean.calls[size_t(Api::FileOpen)], 1) << kStartRoutineDidNotRun;

        const Outcome firstRun = Start(scenario, std::nullopt);
        const Outcome missing = Start(scenario, scenario.layout, {{Api::FileOpen, 0, 2}});
        ExpectConsistent(missing);
        ExpectSameMenus(missing, firstRun);
        EXPECT_EQ(missing.layoutFile, firstRun.layoutFile ? firstRun.layoutFile : scenario.layout);

        const Outcome readAgain = Start(scenario, scenario.layout, {{Api::FileOpen, 0}});
        ExpectConsistent(readAgain);
        ExpectSameMenus(readAgain, clean);
        EXPECT_EQ(readAgain.messages, clean.messages);
        EXPECT_EQ(readAgain.layoutFile, scenario.layout);
    }
}

// On a first run the start finds no layout file to read (open 0) and the check none either
// (open 1); the template is written to a temporary file (open 2) that then replaces the layout
// file, the check opens the new file (open 3) and the start routine reads it (open 4). Whichever
// of the last three fails, nothing is organised in this run.
TEST_F(FaultInjection, FailedOpenOnAFirstRunOrganisesNothing) {
    scriptsList_ = false;
    const struct {
        int position;
        const char* what;
        bool written;
    } cases[] = {
        {2, "the template's temporary file cannot be made", false},
        {3, "the new layout file cannot be checked", true},
        {4, "the new layout file cannot be read", true},
    };
    int firstRuns = 0;
    for (const Scenario& scenario : Scenarios()) {
        if (scenario.layout)
            continue;
        SCOPED_TRACE(scenario.name);
        const Outcome clean = Start(scenario, std::nullopt);
        // Without a Lua plug-in's menu no template is written and nothing is organised.
        if (clean.redraws == 0)
            continue;
        ASSERT_EQ(clean.calls[size_t(Api::FileOpen)], 5);
        ++firstRuns;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const Outcome failed = Start(scenario, std::nullopt, {{Api::FileOpen, c.position}});
            ExpectConsistent(failed);
            ExpectNothingOrganised(failed);
            std::vector<std::u16string> told{kTemplateQuestion};
            if (!c.written)
                told.push_back(CannotCreate("Permission denied (13)", LayoutPath()));
            EXPECT_EQ(failed.messages, told);
            EXPECT_EQ(failed.layoutFile, c.written ? clean.layoutFile : std::nullopt);
        }
    }
    EXPECT_GT(firstRuns, 0) << "no first run organises the menu by its template";
}

// The template's kind of layout on a Lua menu of three scripts, two of them checked or greyed:
// the failures that its lines meet, one at a time, through a whole start.
TEST_F(FaultInjection, FailuresInATemplateLayoutLeaveEveryScriptInAMenuTheBarShows) {
    Scenario scenario{"template layout",
                      {},
                      "MENUNAME    Kite Lua\n"
                      "USEMAINMENU &Kite Lua\n"
                      "\n"
                      ">Scripts\n"
                      "\tAdd Measure Numbers\n"
                      "\tTranspose Selection\n"
                      "\tTempo => Metronome\n"
                      "<\n"
                      "-\n"
                      "Kite Lua...\n"};
    MenuFileError error;
    ASSERT_TRUE(ParseMenuFile("menu \"File\"\n  item 1001 \"New\"\n"
                              "menu \"Edit\"\n  item 1101 \"Undo\"\n"
                              "menu \"View\"\n  item 1201 \"Page View\"\n"
                              "menu \"Document\"\n  item 1301 \"Page Format...\"\n"
                              "menu \"Tools\"\n  item 1401 \"Selection Tool\"\n"
                              "menu \"Plug-ins\"\n  item 1501 \"Other Plug-in...\"\n"
                              "  menu \"Kite Lua\"\n"
                              "    item 2001 checked \"Add Measure Numbers\"\n"
                              "    item 2002 grayed \"Transpose Selection\"\n"
                              "    item 2003 \"Tempo => Metronome\"\n"
                              "    item 2000 \"Kite Lua...\"\n",
                              scenario.menu, error))
        << error.message;
    const std::string builtInPlace =
        "Plug-ins{Other Plug-in...(1501), Kite Lua{Scripts{Add Measure Numbers(2001), "
        "Transpose Selection(2002), Tempo => Metronome(2003)}, -, Kite Lua...(2000)}}";
    const struct {
        const char* what;
        Injection failing;
        std::string searched;
        int doubled = 0;
    } cases[] = {
        {"nothing fails",
         {Api::Count, -1},
         "Plug-ins{Other Plug-in...(1501)}, &Kite Lua{Scripts{Add Measure Numbers(2001), "
         "Transpose Selection(2002), Tempo => Metronome(2003)}, -, Kite Lua...(2000)}"},
        {"the new top-level menu is not made: the layout is built in the Lua menu",
         {Api::CreatePopupMenu, 0},
         builtInPlace},
        {"the new top-level menu is not appended: it is given up for the Lua menu",
         {Api::AppendMenuW, 0},
         builtInPlace},
        {"the Scripts submenu is not made: its scripts go to the end of the Lua menu",
         {Api::CreatePopupMenu, 1},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{Add Measure Numbers(2001), Transpose "
         "Selection(2002), Tempo => Metronome(2003)}}, &Kite Lua{-, Kite Lua...(2000)}"},
        {"a script is not appended to Scripts: it stays, and so does the Lua menu",
         {Api::AppendMenuW, 3},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{Transpose Selection(2002,grayed)}}, "
         "&Kite Lua{Scripts{Add Measure Numbers(2001), Tempo => Metronome(2003)}, -, "
         "Kite Lua...(2000)}"},
        {"a script cannot be read: the line's second try moves it under its new text",
         {Api::GetMenuItemInfoW, 2},
         "Plug-ins{Other Plug-in...(1501)}, &Kite Lua{Scripts{Add Measure Numbers(2001), "
         "Transpose Selection(2002), Metronome(2003)}, -, Kite Lua...(2000)}"},
        {"a script's old item is not deleted: its new one is taken back, and it stays",
         {Api::DeleteMenu, 1},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{Transpose Selection(2002,grayed)}}, "
         "&Kite Lua{Scripts{Add Measure Numbers(2001), Tempo => Metronome(2003)}, -, "
         "Kite Lua...(2000)}"},
        {"neither a script's old item nor its new one is deleted: it stands in both menus",
         {Api::DeleteMenu, 1, 2},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{Transpose Selection(2002,grayed)}}, "
         "&Kite Lua{Scripts{Add Measure Numbers(2001), Transpose Selection(2002), "
         "Tempo => Metronome(2003)}, -, Kite Lua...(2000)}",
         1},
        {"the emptied Lua menu is not removed: it stays, empty",
         {Api::DeleteMenu, 4},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{}}, &Kite Lua{Scripts{Add Measure "
         "Numbers(2001), Transpose Selection(2002), Tempo => Metronome(2003)}, -, "
         "Kite Lua...(2000)}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Start(scenario, scenario.layout, {c.failing});
        ExpectConsistent(outcome, c.doubled);
        EXPECT_EQ(Searched(outcome.bar), c.searched);
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(outcome.redraws, 1);
    }
}

// Whichever write of the template fails, the user is told, the file already at the chosen path
// keeps its bytes, no layout file appears and nothing is organised.
TEST_F(FaultInjection, FailedWriteLeavesTheChosenFileAsItWas) {
    scriptsList_ = false;
    int firstRuns = 0;
    for (const Scenario& scenario : Scenarios()) {
        if (scenario.layout)
            continue;
        for (const SaveAs saveAs : {SaveAs::Proposed, SaveAs::ExistingFile}) {
            const std::string chosen =
                saveAs == SaveAs::Proposed ? LayoutPath() : WindowsPathIn(kChosenName);
            SCOPED_TRACE(scenario.name + ", saved as " + chosen);
            const Outcome clean = Start(scenario, std::nullopt, Injections(), saveAs);
            const int writes = clean.calls[size_t(Api::FileWrite)];
            firstRuns += writes > 0;
            for (int position = 0; position < writes; ++position) {
                SCOPED_TRACE("write " + std::to_string(position) + " fails");
                const Outcome failed =
                    Start(scenario, std::nullopt, {{Api::FileWrite, position}}, saveAs);
                ExpectConsistent(failed);
                ExpectNothingOrganised(failed);
                EXPECT_EQ(
                    failed.messages,
                    (std::vector<std::u16string>{
                        kTemplateQuestion, CannotCreate("No space left on device (28)", chosen)}));
                EXPECT_FALSE(failed.layoutFile);
                if (saveAs == SaveAs::ExistingFile) {
                    EXPECT_EQ(failed.chosenFile, kChosenFile);
                }
            }
        }
    }
    EXPECT_GT(firstRuns, 0) << "no scenario writes a template";
}

} // namespace
