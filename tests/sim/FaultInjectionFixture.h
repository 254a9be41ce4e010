// The fault-injection harness: a start of Finale through the plug-in's entry points, on the menu
// bar of a scenario of tests/scenarios, in a copy of this process made for it, with platform
// calls made to fail; what the start left behind, as the host prints it, with the scripts list
// in a LOCALAPPDATA folder of its own; and the checks that hold whichever call fails.
#pragma once

#include "ChildProcess.h"
#include "ChildRecord.h"
#include "DeferredStart.h"
#include "FinPIMenuUtil.h"
#include "FirstRunFixture.h"
#include "MenuBar.h"
#include "MenuFile.h"
#include "OrganizeMenu.h"
#include "PluginEntryPoints.h"
#include "QuotedText.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace FaultInjectionFixture {

using FirstRunFixture::ReadBytes;
using FirstRunFixture::Utf16;
using SimWin::Api;

const uint32_t kFinaleVersion = 0x1B000000;
// As menuhost: the start needs one round, the bound only stops a timer that never ends.
const int kMaxTimerRounds = 1000;
const char kLayoutName[] = "KiteLuaMenuLayout.txt";
const char kChosenName[] = "mine.txt";
const char kListFolderName[] = "KiteLuaMenu";
const char kListName[] = "KiteLuaMenuScripts.txt";
const std::string kChosenFile = FirstRunFixture::CrlfLines({"My own notes", "kept as they are"});

const Api kFailingApis[] = {Api::CreatePopupMenu, Api::AppendMenuW,      Api::InsertMenuW,
                            Api::DeleteMenu,      Api::GetMenuItemInfoW, Api::FileWrite,
                            Api::FileOpen,        Api::CreateDirectoryW};

inline std::string ApiName(Api api) {
    switch (api) {
    case Api::CreatePopupMenu:
        return "CreatePopupMenu";
    case Api::AppendMenuW:
        return "AppendMenuW";
    case Api::InsertMenuW:
        return "InsertMenuW";
    case Api::DeleteMenu:
        return "DeleteMenu";
    case Api::GetMenuItemInfoW:
        return "GetMenuItemInfoW";
    case Api::FileWrite:
        return "a file write";
    case Api::FileOpen:
        return "a file open";
    case Api::CreateDirectoryW:
        return "CreateDirectoryW";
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
inline void MarkScripts(std::vector<MenuFileLine>& menu) {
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

// A scenario without a menu.txt of its own has the default one of tests/scenarios, as the
// scenarios' runner gives it.
inline std::filesystem::path MenuFileOf(const std::filesystem::path& folder) {
    const std::filesystem::path own = folder / "menu.txt";
    return std::filesystem::exists(own) ? own : folder.parent_path() / "menu.txt";
}

inline std::vector<Scenario> LoadScenarios() {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(KLM_SCENARIO_DIR)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());

    std::vector<Scenario> scenarios;
    for (const std::filesystem::path& folder : folders) {
        Scenario scenario{folder.filename().string(), {}, std::nullopt};
        MenuFileError error;
        if (!ParseMenuFile(ReadBytes(MenuFileOf(folder)), scenario.menu, error))
            continue;
        MarkScripts(scenario.menu);
        if (std::filesystem::exists(folder / "layout.txt"))
            scenario.layout = ReadBytes(folder / "layout.txt");
        scenarios.push_back(scenario);
    }
    return scenarios;
}

inline const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = LoadScenarios();
    return scenarios;
}

// A failing call: the one made after `position` others of `api`, and the `count` - 1 calls of
// it after that one; none for Api::Count.
struct Injection {
    Api api;
    int position;
    int count = 1;
};
typedef std::vector<Injection> Injections;

enum class SaveAs { Proposed, ExistingFile };
// Twice: once the start has run, the start routine is entered a second time, and the outcome
// is what that second entry did.
enum class Entries { Once, Twice };

typedef std::vector<int> CallCounts;

inline CallCounts CurrentCallCounts() {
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
    std::optional<std::string> listFile;
    // What LOCALAPPDATA holds, below the list's folder too.
    std::set<std::string> localFolder;
};

inline std::string Encode(const Outcome& outcome) {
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

inline Outcome Decode(const std::string& text) {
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

inline std::optional<std::string> FileIfAny(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return std::nullopt;
    return ReadBytes(path);
}

// The names in a folder and in the folders below it, as paths from it.
inline std::set<std::string> FolderTree(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).generic_string());
    return names;
}

// The start as Finale makes it, on the scenario's menu bar, with the plug-in in `folder` and
// LOCALAPPDATA, when given, naming `localAppData`.
inline Outcome StartFinale(const Scenario& scenario, const std::filesystem::path& folder,
                           const std::optional<std::filesystem::path>& localAppData,
                           const Injections& injections, SaveAs saveAs, Entries entries) {
    SimWin::Reset();
    if (localAppData) {
        const std::u16string value = Utf16(SimWin::WindowsPath(localAppData->string()));
        SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"), FinPIWide(value.c_str()));
    }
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
        SimWin::FailCall(injection.api, injection.position, injection.count);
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

inline std::vector<PlacedItem> CommandItems(const std::string& printedBar) {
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
inline std::string FinalesOwnMenus(const std::string& printedBar) {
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

inline std::map<uint32_t, int> IdentifierCounts(const std::vector<PlacedItem>& items) {
    std::map<uint32_t, int> counts;
    for (const PlacedItem& item : items) {
        if (item.id != 0)
            ++counts[item.id];
    }
    return counts;
}

class FaultInjection : public FirstRunFixture::FirstRunTest {
protected:
    void TearDown() override {
        std::filesystem::remove_all(LocalFolder());
        FirstRunTest::TearDown();
    }

    Outcome Start(const Scenario& scenario, const std::optional<std::string>& layout,
                  const Injections& injections = Injections(), SaveAs saveAs = SaveAs::Proposed,
                  Entries entries = Entries::Once) {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directory(Folder());
        std::filesystem::remove_all(LocalFolder());
        std::filesystem::create_directory(LocalFolder());
        if (layout)
            FirstRunFixture::WriteBytes(LayoutFile(), *layout);
        if (saveAs == SaveAs::ExistingFile)
            FirstRunFixture::WriteBytes(Folder() / kChosenName, kChosenFile);
        const std::optional<std::filesystem::path> localAppData =
            scriptsList_ ? std::optional<std::filesystem::path>(LocalFolder()) : std::nullopt;
        Outcome outcome = Decode(InChildProcess([&] {
            return Encode(
                StartFinale(scenario, Folder(), localAppData, injections, saveAs, entries));
        }));
        outcome.folder = FirstRunFixture::FolderEntries(Folder());
        outcome.listFile = FileIfAny(ListFile());
        outcome.localFolder = FolderTree(LocalFolder());
        return outcome;
    }

    // LOCALAPPDATA, beside the plug-in's folder, and the scripts list in it.
    std::filesystem::path LocalFolder() const { return Folder().string() + "-local"; }
    std::filesystem::path ListFile() const { return LocalFolder() / kListFolderName / kListName; }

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

    // `doubled` command items stand twice: those whose old item and new one the platform both
    // refused to delete.
    static void ExpectConsistent(const Outcome& outcome, int doubled = 0) {
        ASSERT_TRUE(outcome.reported) << "the process did not survive the start";
        EXPECT_TRUE(outcome.nothingPending);
        EXPECT_EQ(FinalesOwnMenus(outcome.bar), FinalesOwnMenus(outcome.original));
        for (const std::string& entry : outcome.folder)
            EXPECT_TRUE(entry == kLayoutName || entry == kChosenName) << entry << " was left";
        const std::string listFolder = kListFolderName;
        for (const std::string& entry : outcome.localFolder)
            EXPECT_TRUE(entry == listFolder || entry == listFolder + "/" + kListName)
                << entry << " was left in LOCALAPPDATA";

        const std::vector<PlacedItem> before = CommandItems(outcome.original);
        const std::vector<PlacedItem> after = CommandItems(outcome.bar);
        for (const PlacedItem& item : after) {
            const bool inPlace = std::find(before.begin(), before.end(), item) != before.end();
            EXPECT_TRUE(inPlace || item.flags == 0)
                << QuotedText::Quote(item.text) << " moved with its state";
        }
        int twice = 0;
        const std::map<uint32_t, int> afterCounts = IdentifierCounts(after);
        for (const auto& [id, count] : IdentifierCounts(before)) {
            const auto found = afterCounts.find(id);
            const int counted = found == afterCounts.end() ? 0 : found->second;
            if (doubled > 0 && counted == count + 1)
                ++twice;
            else
                EXPECT_EQ(counted, count) << "command " << id << " in\n" << outcome.bar;
        }
        EXPECT_EQ(twice, doubled) << outcome.bar;
        EXPECT_EQ(afterCounts.size(), IdentifierCounts(before).size()) << outcome.bar;
    }

    // Whether the starts set LOCALAPPDATA, so that they write the scripts list; the tests that
    // count the layout file's own calls from the first one leave it out.
    bool scriptsList_ = true;
};

} // namespace FaultInjectionFixture
