// Platform calls failing at every call position, over every scenario of tests/scenarios that
// has a well-formed menu file. Each run is one start of Finale through the plug-in's entry
// points, in a copy of this process made for it: the start routine runs once per process, as
// it does in Finale, and a start that crashes shows as a copy that did not exit. The user
// answers Yes to the template offer and saves the template where the dialog proposes.
//
// Whichever call fails, the process lives, nothing stays pending, Finale's own menus are
// untouched, no command identifier is lost or doubled, every moved item is enabled and
// unchecked and no temporary file stays behind; and what each failure does to the result is
// pinned down by the tests below.
#include "FinPIMenuUtil.h"
#include "ChildProcess.h"
#include "ChildRecord.h"
#include "DeferredStart.h"
#include "FirstRunFixture.h"
#include "MenuBar.h"
#include "MenuFile.h"
#include "OrganizeMenu.h"
#include "PluginEntryPoints.h"
#include "QuotedText.h"
#include "SimControl.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using FirstRunFixture::ReadBytes;
using FirstRunFixture::Utf16;
using SimWin::Api;

namespace {

const uint32_t kFinaleVersion = 0x1B000000;
// As menuhost: the start needs one round, the bound only stops a timer that never ends.
const int kMaxTimerRounds = 1000;
// Telling calls to lines takes a start per line: longer layouts are left to the other tests.
const size_t kMaxLinesToTell = 200;
const char kLayoutName[] = "KiteLuaMenuLayout.txt";
const char kChosenName[] = "mine.txt";
const std::string kChosenFile = FirstRunFixture::CrlfLines({"My own notes", "kept as they are"});
const std::u16string kTemplateQuestion =
    u"The menu layout file for KiteLuaMenu does not exist. Would you like to create a template "
    u"from your existing menu?";

const char kStartRoutineDidNotRun[] =
    "the start routine did not look for the layout file: has it run in this process before?";

const Api kFailingApis[] = {Api::CreatePopupMenu,  Api::AppendMenuW, Api::DeleteMenu,
                            Api::GetMenuItemInfoW, Api::FileWrite,   Api::FileOpen};

std::string ApiName(Api api) {
    switch (api) {
    case Api::CreatePopupMenu:
        return "CreatePopupMenu";
    case Api::AppendMenuW:
        return "AppendMenuW";
    case Api::DeleteMenu:
        return "DeleteMenu";
    case Api::GetMenuItemInfoW:
        return "GetMenuItemInfoW";
    case Api::FileWrite:
        return "a file write";
    case Api::FileOpen:
        return "a file open";
    default:
        return "another call";
    }
}

struct Scenario {
    std::string name;
    std::vector<MenuFileLine> menu;
    std::optional<std::string> layout;
};

// Of every three scripts below the menus that searches look at, the second carries a check
// mark and the third is greyed, so that a move that kept the old item's state shows.
void MarkScripts(std::vector<MenuFileLine>& menu) {
    const unsigned marks[] = {0, MF_CHECKED, MF_GRAYED};
    int topLevel = -1;
    int scripts = 0;
    for (MenuFileLine& line : menu) {
        if (line.depth == 0)
            ++topLevel;
        else if (topLevel >= 5 && line.kind == MenuFileLine::Command)
            line.flags |= marks[scripts++ % 3];
    }
}

std::vector<Scenario> LoadScenarios() {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(KLM_SCENARIO_DIR)) {
        if (std::filesystem::exists(entry.path() / "menu.txt"))
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());

    std::vector<Scenario> scenarios;
    for (const std::filesystem::path& folder : folders) {
        Scenario scenario{folder.filename().string(), {}, std::nullopt};
        MenuFileError error;
        if (!ParseMenuFile(ReadBytes(folder / "menu.txt"), scenario.menu, error))
            continue;
        MarkScripts(scenario.menu);
        if (std::filesystem::exists(folder / "layout.txt"))
            scenario.layout = ReadBytes(folder / "layout.txt");
        scenarios.push_back(scenario);
    }
    return scenarios;
}

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = LoadScenarios();
    return scenarios;
}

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

// A failing call: the one made after `position` others of `api`; none for Api::Count.
struct Injection {
    Api api;
    int position;
};
typedef std::vector<Injection> Injections;

enum class SaveAs { Proposed, ExistingFile };
// Twice: once the start has run, the start routine is entered a second time, and the outcome
// is what that second entry did.
enum class Entries { Once, Twice };

typedef std::vector<int> CallCounts;

CallCounts CurrentCallCounts() {
    CallCounts counts;
    for (size_t api = 0; api < size_t(Api::Count); ++api)
        counts.push_back(SimWin::CallCount(Api(api)));
    return counts;
}

// What a start left behind. The bars are printed as the host prints them.
struct Outcome {
    bool reported = false;
    bool nothingPending = false;
    int redraws = 0;
    CallCounts calls;
    std::string original;
    std::string bar;
    std::vector<std::u16string> messages;
    std::optional<std::string> layoutFile;
    std::optional<std::string> chosenFile;
    std::set<std::string> folder;
};

std::string Encode(const Outcome& outcome) {
    ChildRecord record;
    record.Put(outcome.nothingPending);
    record.Put(outcome.redraws);
    for (const int count : outcome.calls)
        record.Put(count);
    record.Put(outcome.original);
    record.Put(outcome.bar);
    record.Put(int(outcome.messages.size()));
    for (const std::u16string& message : outcome.messages)
        record.Put(message);
    record.Put(outcome.layoutFile);
    record.Put(outcome.chosenFile);
    return record.Text();
}

Outcome Decode(const std::string& text) {
    ChildRecord record(text);
    Outcome outcome;
    int pending = 0;
    int messages = 0;
    bool complete = record.Take(pending) && record.Take(outcome.redraws);
    outcome.calls.resize(size_t(Api::Count));
    for (int& count : outcome.calls)
        complete = complete && record.Take(count);
    complete = complete && record.Take(outcome.original) && record.Take(outcome.bar) &&
               record.Take(messages);
    outcome.messages.resize(complete ? size_t(messages) : 0);
    for (std::u16string& message : outcome.messages)
        complete = complete && record.Take(message);
    outcome.reported =
        complete && record.Take(outcome.layoutFile) && record.Take(outcome.chosenFile);
    outcome.nothingPending = pending != 0;
    return outcome;
}

std::optional<std::string> FileIfAny(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return std::nullopt;
    return ReadBytes(path);
}

// The start as Finale makes it, on the scenario's menu bar, with the plug-in in `folder`.
Outcome StartFinale(const Scenario& scenario, const std::filesystem::path& folder,
                    const Injections& injections, SaveAs saveAs, Entries entries) {
    SimWin::Reset();
    FinPIMenuUtil::ForgetRememberedTopMenu();
    int failedLine = 0;
    const HMENU bar = BuildMenuBar(scenario.menu, failedLine);
    const HWND window = SimWin::CreateHostWindow();
    SetMenu(window, bar);

    Outcome outcome;
    outcome.original = PrintMenuBar(bar);
    SimWin::SetMessageBoxHandler([&outcome](const SimWin::MessageBoxCall& call) {
        outcome.messages.push_back(call.text);
        return call.type == MB_YESNO ? IDYES : IDOK;
    });
    const std::u16string chosenFile = Utf16(SimWin::WindowsPath((folder / kChosenName).string()));
    SimWin::SetSaveAsHandler([saveAs, chosenFile](OPENFILENAMEW& record) -> BOOL {
        const std::u16string chosen = saveAs == SaveAs::Proposed
                                          ? FirstRunFixture::Text(record.lpstrInitialDir) + u"\\" +
                                                FirstRunFixture::Text(record.lpstrFile)
                                          : chosenFile;
        if (chosen.size() >= record.nMaxFile)
            return FALSE;
        std::copy(chosen.begin(), chosen.end(), record.lpstrFile);
        record.lpstrFile[chosen.size()] = 0;
        return TRUE;
    });
    const HMODULE module = SimWin::RegisterModule(
        Utf16(SimWin::WindowsPath((folder / "KiteLuaMenuWin.fxt").string())));

    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    FinaleExtensionVersion(kFinaleVersion);
    CallCounts before = CurrentCallCounts();
    for (const Injection& injection : injections)
        SimWin::FailCall(injection.api, injection.position);
    uint32_t flags = 0;
    FinaleExtensionInit(window, &flags);
    for (int round = 0; round < kMaxTimerRounds && SimWin::ActiveTimerCount() > 0; ++round)
        SimWin::PumpTimers();
    for (const Injection& injection : injections)
        SimWin::FailCall(injection.api, -1);

    int redrawsBefore = 0;
    if (entries == Entries::Twice) {
        outcome.original = PrintMenuBar(GetMenu(window));
        outcome.messages.clear();
        before = CurrentCallCounts();
        redrawsBefore = SimWin::RedrawCount(window);
        OrganizeMenu();
    }
    outcome.calls = CurrentCallCounts();
    for (size_t api = 0; api < outcome.calls.size(); ++api)
        outcome.calls[api] -= before[api];
    outcome.nothingPending = !DeferredStart::pendingStart && DeferredStart::timerId == 0 &&
                             SimWin::ActiveTimerCount() == 0;
    outcome.redraws = SimWin::RedrawCount(window) - redrawsBefore;
    outcome.bar = PrintMenuBar(GetMenu(window));
    outcome.layoutFile = FileIfAny(folder / kLayoutName);
    outcome.chosenFile = FileIfAny(folder / kChosenName);
    return outcome;
}

// A command item where it stands: its top-level menu's position and the titles below it.
struct PlacedItem {
    std::string place;
    uint32_t id;
    unsigned flags;
    std::u16string text;

    bool operator==(const PlacedItem& other) const {
        return place == other.place && id == other.id && flags == other.flags && text == other.text;
    }
};

std::vector<PlacedItem> CommandItems(const std::string& printedBar) {
    std::vector<MenuFileLine> lines;
    MenuFileError error;
    EXPECT_TRUE(ParseMenuFile(printedBar, lines, error)) << error.message;
    std::vector<PlacedItem> items;
    std::vector<std::string> places;
    int topLevel = -1;
    for (const MenuFileLine& line : lines) {
        if (line.depth == 0)
            ++topLevel;
        places.resize(size_t(line.depth));
        const std::string place = places.empty() ? std::to_string(topLevel) : places.back();
        if (line.kind == MenuFileLine::Popup)
            places.push_back(place + "/" + QuotedText::Quote(line.text));
        else if (line.kind == MenuFileLine::Command)
            items.push_back(PlacedItem{place, line.id, line.flags, line.text});
    }
    return items;
}

// The printed lines of the bar's first five menus, Finale's own, which no search looks at.
std::string FinalesOwnMenus(const std::string& printedBar) {
    int topLevel = 0;
    size_t line = 0;
    while (line < printedBar.size()) {
        if (printedBar[line] != ' ' && ++topLevel > 5)
            break;
        const size_t lineEnd = printedBar.find('\n', line);
        line = lineEnd == std::string::npos ? printedBar.size() : lineEnd + 1;
    }
    return printedBar.substr(0, line);
}

std::map<uint32_t, int> IdentifierCounts(const std::vector<PlacedItem>& items) {
    std::map<uint32_t, int> counts;
    for (const PlacedItem& item : items) {
        if (item.id != 0)
            ++counts[item.id];
    }
    return counts;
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

class FaultInjection : public FirstRunFixture::FirstRunTest {
protected:
    Outcome Start(const Scenario& scenario, const std::optional<std::string>& layout,
                  const Injections& injections = Injections(), SaveAs saveAs = SaveAs::Proposed,
                  Entries entries = Entries::Once) {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directory(Folder());
        if (layout)
            FirstRunFixture::WriteBytes(LayoutFile(), *layout);
        if (saveAs == SaveAs::ExistingFile)
            FirstRunFixture::WriteBytes(Folder() / kChosenName, kChosenFile);
        Outcome outcome = Decode(InChildProcess(
            [&] { return Encode(StartFinale(scenario, Folder(), injections, saveAs, entries)); }));
        outcome.folder = FirstRunFixture::FolderEntries(Folder());
        return outcome;
    }

    std::string LayoutPath() const { return WindowsPathIn(kLayoutName); }

    static void ExpectSameMenus(const Outcome& outcome, const Outcome& expected) {
        EXPECT_EQ(outcome.bar, expected.bar);
        EXPECT_EQ(outcome.messages, expected.messages);
        EXPECT_EQ(outcome.redraws, expected.redraws);
    }

    static void ExpectSameResult(const Outcome& outcome, const Outcome& expected) {
        ExpectSameMenus(outcome, expected);
        EXPECT_EQ(outcome.layoutFile, expected.layoutFile);
    }

    static void ExpectNothingOrganised(const Outcome& outcome) {
        EXPECT_EQ(outcome.bar, outcome.original);
        EXPECT_EQ(outcome.redraws, 0);
    }

    // With `failing` failed, one command item may stand twice: a failed DeleteMenu in a move
    // goes unnoticed, and the item is both where it was and where it was moved to.
    static void ExpectConsistent(const Outcome& outcome, Api failing = Api::Count) {
        ASSERT_TRUE(outcome.reported) << "the process did not survive the start";
        EXPECT_TRUE(outcome.nothingPending);
        EXPECT_EQ(FinalesOwnMenus(outcome.bar), FinalesOwnMenus(outcome.original));
        for (const std::string& entry : outcome.folder)
            EXPECT_TRUE(entry == kLayoutName || entry == kChosenName) << entry << " was left";

        const std::vector<PlacedItem> before = CommandItems(outcome.original);
        const std::vector<PlacedItem> after = CommandItems(outcome.bar);
        for (const PlacedItem& item : after) {
            const bool inPlace = std::find(before.begin(), before.end(), item) != before.end();
            EXPECT_TRUE(inPlace || item.flags == 0)
                << QuotedText::Quote(item.text) << " moved with its state";
        }
        int doubled = 0;
        const std::map<uint32_t, int> afterCounts = IdentifierCounts(after);
        for (const auto& [id, count] : IdentifierCounts(before)) {
            const auto found = afterCounts.find(id);
            const int counted = found == afterCounts.end() ? 0 : found->second;
            if (failing == Api::DeleteMenu && counted == count + 1)
                ++doubled;
            else
                EXPECT_EQ(counted, count) << "command " << id << " in\n" << outcome.bar;
        }
        EXPECT_LE(doubled, 1) << outcome.bar;
        EXPECT_EQ(afterCounts.size(), IdentifierCounts(before).size()) << outcome.bar;
    }
};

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
                ExpectConsistent(failed, api);
            }
        }
        SCOPED_TRACE("failures asked for past the last calls: every call was tried");
        ExpectSameResult(Start(scenario, scenario.layout, pastTheLastCalls), clean);
    }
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
// it make; lines with "=>" are left out, since their second try may still move the item.
TEST_F(FaultInjection, FailedMoveOrSeparatorIsAsIfItsLineWereMissing) {
    int failedCalls = 0;
    for (const Scenario& scenario : Scenarios()) {
        if (!scenario.layout)
            continue;
        SCOPED_TRACE(scenario.name);
        const std::vector<std::string> lines = LayoutLines(*scenario.layout);
        if (lines.size() > kMaxLinesToTell)
            continue;
        std::vector<CallCounts> callsBefore;
        for (size_t line = 0; line <= lines.size(); ++line)
            callsBefore.push_back(Start(scenario, JoinLines(lines, line)).calls);

        for (size_t line = 0; line < lines.size(); ++line) {
            const auto madeBy = [&](Api api) {
                return callsBefore[line + 1][size_t(api)] - callsBefore[line][size_t(api)];
            };
            if (madeBy(Api::CreatePopupMenu) != 0 || lines[line].find("=>") != std::string::npos)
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
                    ExpectConsistent(failed, api);
                    ExpectSameMenus(failed, withoutLine);
                    ++failedCalls;
                }
            }
        }
    }
    EXPECT_GT(failedCalls, 0) << "no scenario moves an item or appends a separator";
}

// The layout file is opened by the check that it exists, then by the start routine that reads
// it. Where the check cannot open it, it counts as missing: the user is offered the template,
// which replaces it, as on a first run. Where the start routine cannot, nothing happens.
TEST_F(FaultInjection, LayoutFileThatCannotBeOpenedCountsAsMissingOrIsNotRead) {
    for (const Scenario& scenario : Scenarios()) {
        if (!scenario.layout)
            continue;
        SCOPED_TRACE(scenario.name);
        ASSERT_EQ(Start(scenario, scenario.layout).calls[size_t(Api::FileOpen)], 2)
            << kStartRoutineDidNotRun;

        const Outcome firstRun = Start(scenario, std::nullopt);
        const Outcome checkFailed = Start(scenario, scenario.layout, {{Api::FileOpen, 0}});
        ExpectConsistent(checkFailed, Api::FileOpen);
        ExpectSameMenus(checkFailed, firstRun);
        EXPECT_EQ(checkFailed.layoutFile,
                  firstRun.layoutFile ? firstRun.layoutFile : scenario.layout);

        const Outcome readFailed = Start(scenario, scenario.layout, {{Api::FileOpen, 1}});
        ExpectConsistent(readFailed, Api::FileOpen);
        ExpectNothingOrganised(readFailed);
        EXPECT_TRUE(readFailed.messages.empty());
        EXPECT_EQ(readFailed.layoutFile, scenario.layout);
    }
}

// On a first run the check finds no layout file (open 0), the template is written to a
// temporary file (open 1) that then replaces the layout file, the check opens the new file
// (open 2) and the start routine reads it (open 3). Whichever of the last three fails, nothing
// is organised in this run.
TEST_F(FaultInjection, FailedOpenOnAFirstRunOrganisesNothing) {
    const struct {
        int position;
        const char* what;
        bool written;
    } cases[] = {
        {1, "the template's temporary file cannot be made", false},
        {2, "the new layout file cannot be checked", true},
        {3, "the new layout file cannot be read", true},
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
        ASSERT_EQ(clean.calls[size_t(Api::FileOpen)], 4);
        ++firstRuns;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const Outcome failed = Start(scenario, std::nullopt, {{Api::FileOpen, c.position}});
            ExpectConsistent(failed, Api::FileOpen);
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
        {"a script's old item is not deleted: it stands in both menus",
         {Api::DeleteMenu, 1},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{Transpose Selection(2002,grayed)}}, "
         "&Kite Lua{Scripts{Add Measure Numbers(2001), Transpose Selection(2002), "
         "Tempo => Metronome(2003)}, -, Kite Lua...(2000)}"},
        {"the emptied Lua menu is not removed: it stays, empty",
         {Api::DeleteMenu, 4},
         "Plug-ins{Other Plug-in...(1501), Kite Lua{}}, &Kite Lua{Scripts{Add Measure "
         "Numbers(2001), Transpose Selection(2002), Tempo => Metronome(2003)}, -, "
         "Kite Lua...(2000)}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Start(scenario, scenario.layout, {c.failing});
        ExpectConsistent(outcome, c.failing.api);
        EXPECT_EQ(Searched(outcome.bar), c.searched);
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(outcome.redraws, 1);
    }
}

// Whichever write of the template fails, the user is told, the file already at the chosen path
// keeps its bytes, no layout file appears and nothing is organised.
TEST_F(FaultInjection, FailedWriteLeavesTheChosenFileAsItWas) {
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
                ExpectConsistent(failed, Api::FileWrite);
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
