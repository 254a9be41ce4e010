// Exceptions never reach Finale: an allocation that fails at any point of a start, from the
// initialisation through a first run's template and the whole layout, ends the start early,
// and Finale's menu bar is left consistent. Each start runs in a copy of this process made just
// before it, because the start routine runs once per process, as it does in Finale, and because a
// process that an exception ended shows there as a child that did not exit.
#include "DeferredStart.h"
#include "FailingAllocator.h"
#include "ChildProcess.h"
#include "FirstRunFixture.h"
#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "FinPIUtil.h"
#include "KiteLuaMenu.h"
#include "LayoutText.h"
#include "MenuSnapshot.h"
#include "PluginEntryPoints.h"
#include "StringIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace MenuFixture;

namespace {

const uint32_t kFinaleVersion = 0x1B000000;
const UINT kStateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED;

// The scripts moved level by level into a new top-level menu. The plug-in's own command is the
// last item of its menu, moved alone by a block of its own: the Kite Lua menu is empty from
// that move to the block's end, and goes when the block ends, however it ends.
const char kLayout[] = "USEMAINMENU Kite Lua\n"
                       ">Scripts\n"
                       "Script A\n"
                       "Script B => Second Script\n"
                       "Script C\n"
                       "<\n"
                       "-\n"
                       ">Own command\n"
                       "Kite Lua...\n"
                       "Nothing has this name\n"
                       "<\n"
                       "-\n";

const char kLaidOut[] = "Plug-ins{Other plug-in...(800)}, "
                        "Kite Lua{Scripts{Script A(101), Second Script(102), Script C(103)}, -, "
                        "Own command{Kite Lua...(100)}, -}";

// An exception that left the block of the plug-in's own command after its move: the emptied
// Kite Lua menu was removed on the way out, and the last separator was never made.
const char kLeftAfterEmptying[] = "Plug-ins{Other plug-in...(800)}, "
                                  "Kite Lua{Scripts{Script A(101), Second Script(102), "
                                  "Script C(103)}, -, Own command{Kite Lua...(100)}}";

// The template written from that menu, applied in the same start.
const char kTemplateLaidOut[] = "Plug-ins{Other plug-in...(800)}, "
                                "&Kite Lua{Scripts{Script A(101), Script B(102), Script C(103)}, "
                                "-, Kite Lua...(100)}";

std::vector<Item> ScriptItems() {
    return {Leaf(101, u"Script A", MF_CHECKED), Leaf(102, u"Script B", MF_GRAYED),
            Leaf(103, u"Script C", MF_CHECKED | MF_GRAYED), Leaf(100, u"Kite Lua...")};
}

// A leaf item where it stands: its menu, identifier, state flags and text.
struct Placed {
    HMENU menu;
    UINT id;
    UINT state;
    std::string text;

    bool operator==(const Placed& other) const {
        return menu == other.menu && id == other.id && state == other.state && text == other.text;
    }
};

void CollectLeaves(HMENU menu, std::vector<Placed>& leaves) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position)) {
            CollectLeaves(submenu, leaves);
            continue;
        }
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        if (state & MF_SEPARATOR)
            continue;
        leaves.push_back(Placed{menu, GetMenuItemID(menu, position), state & kStateFlags,
                                ItemText(menu, position)});
    }
}

// What a start left behind, as the process that ran it reports it.
struct StartReport {
    bool exited = false;
    uint32_t initialised = 0;
    bool pending = true;
    bool allocationFailed = false;
    long allocations = 0;
    // Those of the initialisation, before the timer routine's.
    long initAllocations = 0;
    bool luaMenuLeftEmpty = false;
    std::string searched;
    std::vector<Placed> leaves;
};

std::string Encode(const StartReport& report) {
    std::ostringstream out;
    out << report.initialised << ' ' << report.pending << ' ' << report.allocationFailed << ' '
        << report.allocations << ' ' << report.initAllocations << ' ' << report.luaMenuLeftEmpty
        << ' ' << report.leaves.size() << '\n'
        << report.searched << '\n';
    for (const Placed& leaf : report.leaves)
        out << reinterpret_cast<uintptr_t>(leaf.menu) << ' ' << leaf.id << ' ' << leaf.state << ' '
            << leaf.text << '\n';
    return out.str();
}

StartReport Decode(const std::string& text) {
    std::istringstream in(text);
    StartReport report;
    size_t leafCount = 0;
    in >> report.initialised >> report.pending >> report.allocationFailed >> report.allocations >>
        report.initAllocations >> report.luaMenuLeftEmpty >> leafCount;
    in.ignore();
    std::getline(in, report.searched);
    for (size_t index = 0; index < leafCount; ++index) {
        uintptr_t menu = 0;
        Placed leaf{};
        in >> menu >> leaf.id >> leaf.state;
        in.ignore();
        std::getline(in, leaf.text);
        leaf.menu = reinterpret_cast<HMENU>(menu);
        report.leaves.push_back(leaf);
    }
    report.exited = bool(in);
    return report;
}

class ExceptionBoundary : public FirstRunFixture::FirstRunTest {
protected:
    // Finale's start up to its message loop's first timer notification, which is where the
    // copies of the process take over.
    void LoadPlugin(const MenuBarWindow& window, const char* layout) {
        if (layout)
            FirstRunFixture::WriteBytes(LayoutFile(), layout);
        AnswerYesAndSaveAsProposed();
        ReserveFreedHandles();
        luaMenu_ = window.Submenu({5, 1});
        CollectLeaves(window.Bar(), original_);
        DllMain(HostState::moduleHandle, DLL_PROCESS_ATTACH, nullptr);
        FinaleExtensionVersion(kFinaleVersion);
    }

    // The initialisation and the timer routine as Finale's message loop calls it, with the
    // allocation `failing` (negative: none) throwing.
    StartReport Start(const MenuBarWindow& window, long failing) {
        return Decode(InChildProcess([&] {
            StartReport report;
            FailingAllocator::Arm(failing);
            uint32_t flags = 0;
            report.initialised = FinaleExtensionInit(window.Window(), &flags);
            report.initAllocations = FailingAllocator::Count();
            DeferredStart::TimerRoutine(nullptr, WM_TIMER, DeferredStart::timerId, 0);
            FailingAllocator::Disarm();
            report.allocationFailed = FailingAllocator::HasFailed();
            report.allocations = FailingAllocator::Count();
            report.pending = DeferredStart::pendingStart || DeferredStart::timerId != 0 ||
                             SimWin::ActiveTimerCount() != 0;
            report.luaMenuLeftEmpty = IsMenu(luaMenu_) && GetMenuItemCount(luaMenu_) == 0;
            report.searched = window.DumpSearched();
            CollectLeaves(window.Bar(), report.leaves);
            return Encode(report);
        }));
    }

    // The allocations that the timer routine makes before the scripts list (its search for the
    // Lua menu, for the layout and the layout's reading), and then those of writing the list
    // anew.
    std::pair<long, long> AllocationsBeforeAndOfTheList(const MenuBarWindow& window) {
        std::istringstream counts(InChildProcess([&] {
            uint32_t flags = 0;
            FinaleExtensionInit(window.Window(), &flags);
            MenuSnapshot menus;
            FailingAllocator::Arm(-1);
            const MenuLocation lua = FinPIMenuUtil::FindItemInMainMenu(
                HostState::hostWindow, FinPIVarStringUtf16(IDS_MENU_NAME).GetText(), menus);
            const FinPIVarStringUtf16 layout = KiteLuaMenu::LayoutFilePath();
            LayoutText text;
            const bool read =
                ReadLayoutText(FinPIUtil::ExtendedLengthPath(layout.GetText()).GetText(), text);
            const long before = FailingAllocator::Count();
            KiteLuaMenu::UpdateScriptsList(menus, lua.menu, layout, read);
            FailingAllocator::Disarm();
            return std::to_string(before) + " " +
                   std::to_string(FailingAllocator::Count() - before);
        }));
        std::pair<long, long> result(0, 0);
        counts >> result.first >> result.second;
        return result;
    }

    // LOCALAPPDATA for the starts from now on, a folder beside the plug-in's, or none; the
    // scripts list's folder and file in it.
    void UseLocalAppData(bool used) {
        const std::u16string value = FirstRunFixture::Utf16(SimWin::WindowsPath(LocalFolder()));
        SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"),
                                used ? FinPIWide(value.c_str()) : nullptr);
        std::filesystem::create_directory(LocalFolder());
    }
    std::string LocalFolder() const { return Folder().string() + "-local"; }
    std::filesystem::path ListFile() const {
        return std::filesystem::path(LocalFolder()) / "KiteLuaMenu" / "KiteLuaMenuScripts.txt";
    }

    void TearDown() override {
        std::filesystem::remove_all(LocalFolder());
        FirstRunTest::TearDown();
    }

    // The names in the plug-in's folder besides the layout file's, each followed by a space.
    std::string FolderLeftovers() {
        std::string leftovers;
        for (const std::string& name : FirstRunFixture::FolderEntries(Folder())) {
            if (name != "KiteLuaMenuLayout.txt")
                leftovers += name + " ";
        }
        return leftovers;
    }

    void ExpectConsistent(const StartReport& report) {
        EXPECT_EQ(report.initialised, 1u);
        EXPECT_FALSE(report.pending);
        EXPECT_FALSE(report.luaMenuLeftEmpty) << report.searched;
        std::map<UINT, int> placings;
        for (const Placed& leaf : report.leaves) {
            ++placings[leaf.id];
            if (leaf.state != 0) {
                EXPECT_TRUE(IsOriginal(leaf)) << leaf.text << " moved with its state";
            }
        }
        for (const Placed& leaf : original_)
            EXPECT_EQ(placings[leaf.id], 1) << leaf.text << " in " << report.searched;
    }

private:
    void AnswerYesAndSaveAsProposed() {
        answer_ = IDYES;
        SimWin::SetSaveAsHandler([](OPENFILENAMEW& record) -> BOOL {
            const std::u16string chosen = FirstRunFixture::Text(record.lpstrInitialDir) + u"\\" +
                                          FirstRunFixture::Text(record.lpstrFile);
            std::copy(chosen.begin(), chosen.end(), record.lpstrFile);
            record.lpstrFile[chosen.size()] = 0;
            return TRUE;
        });
    }

    // A real DeleteMenu never throws. The simulation's keeps the handles it frees in a list;
    // with room made in it here, no failing allocation lands inside the DeleteMenu that removes
    // an emptied menu at the end of a level.
    static void ReserveFreedHandles() {
        std::vector<HMENU> menus;
        for (int count = 0; count < 16; ++count)
            menus.push_back(CreatePopupMenu());
        for (const HMENU menu : menus)
            DestroyMenu(menu);
    }

    bool IsOriginal(const Placed& leaf) const {
        return std::find(original_.begin(), original_.end(), leaf) != original_.end();
    }

    HMENU luaMenu_ = nullptr;
    std::vector<Placed> original_;
};

TEST_F(ExceptionBoundary, WithoutAFailureTheLayoutIsAppliedInFull) {
    MenuBarWindow window(FirstRunFixture::BarWithLuaMenu(u"Kite Lua", ScriptItems()));
    LoadPlugin(window, kLayout);

    const StartReport report = Start(window, -1);

    ASSERT_TRUE(report.exited);
    EXPECT_FALSE(report.allocationFailed);
    EXPECT_GT(report.allocations, 0);
    EXPECT_EQ(report.searched, kLaidOut);
    ExpectConsistent(report);
}

// Every allocation of the start fails in turn: the process lives on, the timer routine returns
// with nothing pending, no script is lost or doubled, no script keeps its check mark or grey
// where it moved, and the Kite Lua menu is never left behind empty.
TEST_F(ExceptionBoundary, FailedAllocationAnywhereLeavesTheMenuConsistent) {
    MenuBarWindow window(FirstRunFixture::BarWithLuaMenu(u"Kite Lua", ScriptItems()));
    LoadPlugin(window, kLayout);
    const StartReport clean = Start(window, -1);
    ASSERT_TRUE(clean.exited);
    ASSERT_GT(clean.allocations, 0);

    std::set<std::string> results;
    for (long failing = 0; failing < clean.allocations; ++failing) {
        SCOPED_TRACE("failing allocation " + std::to_string(failing));
        const StartReport report = Start(window, failing);
        ASSERT_TRUE(report.exited) << "the process did not survive the start";
        EXPECT_TRUE(report.allocationFailed);
        ExpectConsistent(report);
        results.insert(report.searched);
    }
    EXPECT_EQ(results.count(kLeftAfterEmptying), 1u)
        << "no exception left the level that emptied the Kite Lua menu";
}

// A first run, where the user accepts the template and saves it as proposed: whichever
// allocation fails, the menu stays consistent, no temporary file is left, and the layout file
// is either not there or the whole template.
TEST_F(ExceptionBoundary, FailedAllocationInAFirstRunLeavesNoPartOfATemplate) {
    MenuBarWindow window(FirstRunFixture::BarWithLuaMenu(u"Kite Lua", ScriptItems()));
    LoadPlugin(window, nullptr);
    const StartReport clean = Start(window, -1);
    ASSERT_TRUE(clean.exited);
    ASSERT_EQ(clean.searched, kTemplateLaidOut);
    const std::string fullTemplate = FirstRunFixture::ReadBytes(LayoutFile());

    for (long failing = 0; failing < clean.allocations; ++failing) {
        SCOPED_TRACE("failing allocation " + std::to_string(failing));
        for (const std::string& name : FirstRunFixture::FolderEntries(Folder()))
            std::filesystem::remove(Folder() / name);
        const StartReport report = Start(window, failing);
        ASSERT_TRUE(report.exited) << "the process did not survive the start";
        EXPECT_TRUE(report.allocationFailed);
        ExpectConsistent(report);
        EXPECT_EQ(FolderLeftovers(), "");
        if (std::filesystem::exists(LayoutFile())) {
            EXPECT_EQ(FirstRunFixture::ReadBytes(LayoutFile()), fullTemplate);
        }
    }
}

// The scripts list is written right after the start has found the Lua menu, and a failing
// allocation while it is made ends only the list: the layout is still applied in full, the list is
// the whole one or not there, and no temporary file stays beside it.
TEST_F(ExceptionBoundary, FailedAllocationInTheScriptsListStillAppliesTheLayout) {
    MenuBarWindow window(FirstRunFixture::BarWithLuaMenu(u"Kite Lua", ScriptItems()));
    LoadPlugin(window, kLayout);
    UseLocalAppData(true);
    const std::pair<long, long> counted = AllocationsBeforeAndOfTheList(window);
    const long listAllocations = counted.second;
    ASSERT_GT(listAllocations, 0);
    std::filesystem::remove(ListFile());
    const StartReport clean = Start(window, -1);
    ASSERT_TRUE(clean.exited);
    ASSERT_EQ(clean.searched, kLaidOut);
    const std::string list = FirstRunFixture::ReadBytes(ListFile());
    ASSERT_NE(list.find("Script C"), std::string::npos);

    const long listStart = clean.initAllocations + counted.first;
    for (long failing = listStart; failing < listStart + listAllocations; ++failing) {
        SCOPED_TRACE("failing allocation " + std::to_string(failing));
        std::filesystem::remove_all(LocalFolder());
        std::filesystem::create_directory(LocalFolder());
        const StartReport report = Start(window, failing);
        ASSERT_TRUE(report.exited) << "the process did not survive the start";
        EXPECT_TRUE(report.allocationFailed);
        ExpectConsistent(report);
        EXPECT_EQ(report.searched, kLaidOut);
        if (std::filesystem::exists(ListFile())) {
            EXPECT_EQ(FirstRunFixture::ReadBytes(ListFile()), list);
        }
        if (std::filesystem::exists(ListFile().parent_path())) {
            for (const std::string& name : FirstRunFixture::FolderEntries(ListFile().parent_path()))
                EXPECT_EQ(name, "KiteLuaMenuScripts.txt");
        }
    }
}

} // namespace
