// The simulation's own controls and what only it can show: the handle values of a fresh
// process, timers pumped without real time, message boxes and the Save-As dialog answered by
// handlers, injected failures, UTF-8 as the ANSI code page, menu-bar redraws and Reset.
#include "FinPIPlatform.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Set with SetLastError before a call, so that the error code read afterwards must have been
// written by that call. It differs from the error codes these tests expect, so a call that leaves
// the last error alone cannot pass by luck.
const DWORD kUntouchedError = 0xBEEF;
// Fills a buffer before a call. A unit that still holds this value afterwards was not written.
const WCHAR kUntouchedUnit = 0x2323;

// Handles are compared as integers because the tests check their parts: the low 16 bits pick the
// slot, and the bits above them count how often the slot has been given out. 0x20048 is slot 0x48
// in its second use.
uintptr_t Value(HMENU menu) {
    return reinterpret_cast<uintptr_t>(menu);
}

// One call of the timer routine, with its arguments as they arrived.
struct TimerCall {
    HWND window;
    UINT message;
    UINT_PTR id;
    DWORD time;
};

// Global because a timer routine is a plain function pointer and cannot capture a test's locals.
// The fixture empties it before a test, so the entries are that test's own, in the order the calls
// began.
std::vector<TimerCall> timerCalls;
// What the timer routine does after recording its call.
std::function<void(UINT_PTR id)> onTimer;

// Records first and acts second: when onTimer leads to another call of this routine, the outer
// call is already in the list.
void CALLBACK RecordTimer(HWND window, UINT message, UINT_PTR id, DWORD time) {
    timerCalls.push_back(TimerCall{window, message, id, time});
    // Calling an empty std::function throws, and most tests here set none.
    if (onTimer)
        onTimer(id);
}

std::vector<UINT_PTR> CalledIds() {
    std::vector<UINT_PTR> ids;
    for (const TimerCall& call : timerCalls)
        ids.push_back(call.id);
    return ids;
}

// Base of the suites below, which are aliases of it. Both ends reset the simulation, so handle
// values, timer ids and call counts start from known values whatever ran before.
class FreshSimulation : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        timerCalls.clear();
        onTimer = nullptr;
    }
    void TearDown() override {
        // The lambda may hold references to locals of the test body, which has ended by now, so it
        // goes before anything else is done.
        onTimer = nullptr;
        SimWin::Reset();
    }
};

// ---- Handle table ----

using SimHandleTable = FreshSimulation;

// Menus and windows draw on one table: the window takes 0x10048, so the popup after it gets
// 0x1004A and not 0x10048.
TEST_F(SimHandleTable, HandlesGoUpByTwoFrom0x10044AndWindowsTakeSlotsToo) {
    EXPECT_EQ(Value(CreateMenu()), 0x10044u);
    EXPECT_EQ(Value(CreatePopupMenu()), 0x10046u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(SimWin::CreateHostWindow()), 0x10048u);
    EXPECT_EQ(Value(CreatePopupMenu()), 0x1004Au);
}

TEST_F(SimHandleTable, FreedSlotsAreReusedLastFreedFirstOneGenerationHigher) {
    const HMENU first = CreatePopupMenu();
    const HMENU second = CreatePopupMenu();
    const HMENU third = CreatePopupMenu();
    // Frees 0x10044, 0x10046 and 0x10048 in that order, so the slot of `third` is the first to
    // come back, as 0x20048.
    for (HMENU menu : {first, second, third})
        DestroyMenu(menu);
    const HMENU reused = CreatePopupMenu();
    EXPECT_EQ(Value(reused), 0x20048u);
    EXPECT_EQ(Value(CreatePopupMenu()), 0x20046u);
    EXPECT_EQ(Value(CreatePopupMenu()), 0x20044u);
    // The three freed slots are used up, so this one is new and starts at generation 1.
    EXPECT_EQ(Value(CreatePopupMenu()), 0x1004Au);
    DestroyMenu(reused);
    // The generation belongs to the slot: this is the third use of 0x48, though other slots were
    // given out in between.
    EXPECT_EQ(Value(CreatePopupMenu()), 0x30048u);
}

TEST_F(SimHandleTable, AMenuGivesBackItsHandleBeforeItsSubmenus) {
    const HMENU parent = CreatePopupMenu();
    const HMENU child1 = CreatePopupMenu();
    const HMENU child2 = CreatePopupMenu();
    // MF_POPUP hands the child to the parent, so the one DestroyMenu below frees three handles.
    AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(child1), FinPIWide(u"1"));
    AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(child2), FinPIWide(u"2"));
    DestroyMenu(parent);
    // The slots come back last freed first, so child2, child1, parent here means that they were
    // freed as parent, child1, child2. Adding 0x10000 is one generation.
    EXPECT_EQ(Value(CreatePopupMenu()), Value(child2) + 0x10000);
    EXPECT_EQ(Value(CreatePopupMenu()), Value(child1) + 0x10000);
    EXPECT_EQ(Value(CreatePopupMenu()), Value(parent) + 0x10000);
}

TEST_F(SimHandleTable, AHandleOfAnEarlierGenerationNamesNothing) {
    const HMENU old = CreatePopupMenu();
    DestroyMenu(old);
    const HMENU current = CreatePopupMenu();
    // Without the same slot the checks below would only show that a freed handle is dead, not that
    // its generation is compared.
    ASSERT_EQ(Value(current) & 0xFFFF, Value(old) & 0xFFFF);
    EXPECT_FALSE(IsMenu(old));
    // -1 is the failure result; a live empty menu would give 0.
    EXPECT_EQ(GetMenuItemCount(old), -1);
    EXPECT_FALSE(DestroyMenu(old));
    EXPECT_TRUE(IsMenu(current));
}

// ---- Timers ----

using SimTimers = FreshSimulation;

TEST_F(SimTimers, APumpCallsEveryLiveTimerOnceInTheOrderSet) {
    const UINT_PTR a = SetTimer(nullptr, 0, 10, RecordTimer);
    const UINT_PTR b = SetTimer(nullptr, 0, 10, RecordTimer);
    const UINT_PTR c = SetTimer(nullptr, 0, 10, RecordTimer);
    // Timers without a window get their ids from the simulation, counting down from 0x7FFF; the 0
    // passed in is not used as the id.
    EXPECT_EQ(a, 0x7FFFu);
    EXPECT_EQ(b, 0x7FFEu);
    EXPECT_EQ(c, 0x7FFDu);
    EXPECT_EQ(SetTimer(nullptr, a, 10, RecordTimer), a) << "setting a timer again keeps its id";
    // Setting `a` again replaced it, so there are three timers and not four.
    EXPECT_EQ(SimWin::ActiveTimerCount(), 3);

    EXPECT_EQ(SimWin::PumpTimers(), 3);
    EXPECT_EQ(CalledIds(), (std::vector<UINT_PTR>{b, c, a})) << "a timer set again is the last";
    for (const TimerCall& call : timerCalls) {
        EXPECT_EQ(call.window, nullptr);
        EXPECT_EQ(call.message, UINT(WM_TIMER));
    }
    // The first call of the first pass is compared with the last call of the second, since only an
    // advance from pass to pass is required.
    const DWORD firstTime = timerCalls.front().time;
    EXPECT_EQ(SimWin::PumpTimers(), 3);
    EXPECT_GT(timerCalls.back().time, firstTime) << "time moves on from pump to pump";
}

TEST_F(SimTimers, ATimerKilledEarlierInThePassIsNotCalled) {
    const UINT_PTR first = SetTimer(nullptr, 0, 10, RecordTimer);
    const UINT_PTR second = SetTimer(nullptr, 0, 10, RecordTimer);
    // The first timer's routine kills the second before its turn. The pump returns the number of
    // routines it called, so the result is 1 although two timers were live when the pass began.
    onTimer = [second](UINT_PTR id) {
        if (id != second)
            KillTimer(nullptr, second);
    };
    EXPECT_EQ(SimWin::PumpTimers(), 1);
    EXPECT_EQ(CalledIds(), std::vector<UINT_PTR>{first});
}

TEST_F(SimTimers, ARoutineThatKillsItsTimerRunsOnce) {
    SetTimer(nullptr, 0, 10, RecordTimer);
    // The timer dies inside its own call, so the second and third pumps find nothing to call.
    onTimer = [](UINT_PTR id) { KillTimer(nullptr, id); };
    SimWin::PumpTimers();
    SimWin::PumpTimers();
    SimWin::PumpTimers();
    EXPECT_EQ(timerCalls.size(), 1u);
    EXPECT_EQ(SimWin::ActiveTimerCount(), 0);
}

TEST_F(SimTimers, ATimerSetDuringAPassWaitsForTheNext) {
    const UINT_PTR first = SetTimer(nullptr, 0, 10, RecordTimer);
    UINT_PTR later = 0;
    onTimer = [&later](UINT_PTR) {
        // Sets one extra timer only. Without this test each call would add another and the counts
        // below would not hold.
        if (!later)
            later = SetTimer(nullptr, 0, 10, RecordTimer);
    };
    EXPECT_EQ(SimWin::PumpTimers(), 1);
    EXPECT_EQ(SimWin::PumpTimers(), 2);
    // The first pass calls `first`, which sets `later`; the second pass calls both, in the order
    // they were set.
    EXPECT_EQ(CalledIds(), (std::vector<UINT_PTR>{first, first, later}));
}

TEST_F(SimTimers, IdentifiersWrapAfter0x101AndSkipLiveOnes) {
    // Stays alive throughout, so that 0x7FFF is taken when the numbering comes round to it again.
    const UINT_PTR kept = SetTimer(nullptr, 0, 10, RecordTimer);
    UINT_PTR id = 0;
    // Ids go on counting down although each timer is killed at once: from 0x7FFE to 0x101 takes
    // 32510 rounds. The bound of 0x8000 ends the loop if 0x101 never comes, and the ASSERT below
    // then reports it.
    for (int count = 0; count < 0x8000 && id != 0x101; ++count) {
        id = SetTimer(nullptr, 0, 10, RecordTimer);
        KillTimer(nullptr, id);
    }
    ASSERT_EQ(id, 0x101u);
    EXPECT_EQ(kept, 0x7FFFu);
    // After 0x101 the numbering returns to 0x7FFF, finds `kept` there and goes on to 0x7FFE.
    EXPECT_EQ(SetTimer(nullptr, 0, 10, RecordTimer), 0x7FFEu);
}

TEST_F(SimTimers, TimersWithoutARoutineOrWithAWindow) {
    const HWND window = SimWin::CreateHostWindow();
    EXPECT_EQ(SetTimer(nullptr, 0, 10, nullptr), 0x7FFFu);
    EXPECT_EQ(SetTimer(window, 0, 10, RecordTimer), 1u) << "a window's timer 0 reports 1";
    EXPECT_EQ(SetTimer(window, 5, 10, RecordTimer), 5u);
    EXPECT_EQ(SimWin::ActiveTimerCount(), 3);
    // The timer without a routine counts as active above but is neither called nor counted by the
    // pump.
    EXPECT_EQ(SimWin::PumpTimers(), 2) << "no routine, no call";
    ASSERT_EQ(timerCalls.size(), 2u);
    EXPECT_EQ(timerCalls[0].window, window);
    // The routine is given the id as it was set, 0, although SetTimer returned 1 for it.
    EXPECT_EQ(timerCalls[0].id, 0u);
    EXPECT_EQ(timerCalls[1].id, 5u);
    // An id is looked up together with its window: 5 exists for `window` only, so the same number
    // without a window finds nothing.
    EXPECT_FALSE(KillTimer(nullptr, 5)) << "a window's timer is not the thread's";
    EXPECT_TRUE(KillTimer(window, 5));
}

// ---- Message boxes ----

using SimMessageBox = FreshSimulation;

TEST_F(SimMessageBox, TheHandlerSeesEveryArgumentAndAnswers) {
    std::vector<SimWin::MessageBoxCall> calls;
    // The answer is passed on as it is, without regard to the box's buttons: the MB_OK box below
    // gets IDYES too.
    SimWin::SetMessageBoxHandler([&calls](const SimWin::MessageBoxCall& call) {
        calls.push_back(call);
        return IDYES;
    });
    const HWND owner = SimWin::CreateHostWindow();
    EXPECT_EQ(MessageBoxW(owner, FinPIWide(u"Create it?"), FinPIWide(u"Finale"), MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_OK), IDYES);
    // Must stop the test on failure, because the lines below index the vector.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[0].text, u"Create it?");
    EXPECT_EQ(calls[0].caption, u"Finale");
    EXPECT_EQ(calls[0].type, UINT(MB_YESNO));
    EXPECT_EQ(calls[1].owner, nullptr);
    // A null text reaches the handler as an empty string, so handlers need no null check for it.
    EXPECT_EQ(calls[1].text, u"");
    EXPECT_EQ(calls[1].caption, u"Error") << "Windows' caption for a box without one";
    EXPECT_EQ(calls[1].type, UINT(MB_OK));
}

// Code that asks a yes/no question therefore takes its No path unless the test sets a handler.
TEST_F(SimMessageBox, WithoutAHandlerOkAnswersOkAndYesNoAnswersNo) {
    const struct {
        UINT type;
        int answer;
    } cases[] = {{MB_OK, IDOK}, {MB_YESNO, IDNO}};
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxW(nullptr, FinPIWide(u"text"), FinPIWide(u"Finale"), c.type), c.answer)
            << c.type;
}

// With the timer alive, the pump calls the routine, its box calls the routine once more, and that
// call shows a second box, where it ends: two calls and two boxes. With the timer killed before
// the box there is one of each. A routine that shows a box must kill its timer first if it is to
// run once.
TEST_F(SimMessageBox, ABoxShownWhileItsTimerLivesReEntersTheRoutine) {
    const struct {
        const char* name;
        bool killFirst;
        size_t calls;
        int boxes;
    } cases[] = {
        {"timer left alive: the box's loop calls the routine again", false, 2, 2},
        {"timer killed first: no re-entry", true, 1, 1},
    };
    for (const auto& c : cases) {
        // The cases share one simulation: the timer that the first case leaves alive would run in
        // the second. The handler has to be set after this, since Reset drops it.
        SimWin::Reset();
        timerCalls.clear();
        int boxes = 0;
        SimWin::SetMessageBoxHandler([&boxes](const SimWin::MessageBoxCall&) {
            ++boxes;
            return IDOK;
        });
        onTimer = [&c](UINT_PTR id) {
            if (c.killFirst)
                KillTimer(nullptr, id);
            MessageBoxW(nullptr, FinPIWide(u"Layout file missing"), FinPIWide(u"Finale"), MB_OK);
        };
        SetTimer(nullptr, 0, 10, RecordTimer);
        // Counts the calls made by the pass itself; the one made from within the box is not
        // included.
        EXPECT_EQ(SimWin::PumpTimers(), 1) << c.name;
        EXPECT_EQ(timerCalls.size(), c.calls) << c.name;
        EXPECT_EQ(boxes, c.boxes) << c.name;
    }
}

// ---- Save-As dialog ----

using SimSaveAs = FreshSimulation;

// A record for a buffer prefilled with `proposed` and '#' after its terminator.
struct SaveAsRecord {
    // record.lpstrFile points into this vector's storage, so it must not be resized, and a copy of
    // the struct would still point at the original's buffer.
    std::vector<WCHAR> file;
    OPENFILENAMEW record;

    SaveAsRecord(const std::u16string& proposed, DWORD capacity)
        : file(capacity, kUntouchedUnit), record() {
        // `proposed` must be shorter than `capacity`, as neither this copy nor the terminator
        // after it is checked: "x.txt" needs at least 6 units.
        std::copy(proposed.begin(), proposed.end(), file.begin());
        file[proposed.size()] = 0;
        // The dialog refuses a record whose size field does not match, before it looks for a
        // handler.
        record.lStructSize = sizeof record;
        record.lpstrFile = file.data();
        record.nMaxFile = capacity;
        record.lpstrTitle = FinPIWide(kTitle.c_str());
        record.Flags = OFN_OVERWRITEPROMPT;
    }
    // The whole buffer, past the terminator too, so that comparing two of these shows a write
    // anywhere in it.
    std::u16string File() const { return std::u16string(file.begin(), file.end()); }

    static const std::u16string kTitle;
};
const std::u16string SaveAsRecord::kTitle = u"Kite Lua Menu Organizer 1.07";

// A handler that confirms `path`, remembering what the dialog was given.
struct Chooser {
    // `path` is what the handler will choose; the other fields are filled when the dialog is
    // shown, and `dialogs` stays 0 if it never is.
    explicit Chooser(const std::u16string& chosen) : path(chosen) {}

    std::u16string path;
    int dialogs = 0;
    std::u16string proposed;
    DWORD maxFile = 0;
    LPCWSTR title = nullptr;

    // The function keeps `this`, so the Chooser must live until the handler is replaced, Reset, or
    // no longer called.
    std::function<BOOL(OPENFILENAMEW&)> Handler() {
        return [this](OPENFILENAMEW& record) {
            ++dialogs;
            // Four units are enough to recognise the proposal ("Layo" of "Layout.txt"); the buffer
            // must hold at least that many.
            proposed = std::u16string(record.lpstrFile, record.lpstrFile + 4);
            maxFile = record.nMaxFile;
            title = record.lpstrTitle;
            // Written whatever nMaxFile says. It is the simulation that turns down a path too long
            // for the caller, after this handler has confirmed it.
            std::copy(path.begin(), path.end(), record.lpstrFile);
            record.lpstrFile[path.size()] = 0;
            return TRUE;
        };
    }
};

TEST_F(SimSaveAs, WithoutAHandlerTheDialogIsCancelledAndTheBufferUntouched) {
    SaveAsRecord dialog(u"Layout.txt", 64);
    const std::u16string before = dialog.File();
    EXPECT_FALSE(GetSaveFileNameW(&dialog.record));
    EXPECT_EQ(dialog.File(), before);
    // The record starts zeroed, so 0 means that cancelling wrote no offsets.
    EXPECT_EQ(dialog.record.nFileOffset, 0);
    EXPECT_EQ(dialog.record.nFileExtension, 0);
}

TEST_F(SimSaveAs, AConfirmedPathReachesTheBufferWithTheOffsetsOfNameAndExtension) {
    // Offsets count units from the start of the path. In C:\Scores\layout.txt the name starts at
    // 10, its dot is at 16 and the extension at 17. Without a dot the extension offset is that of
    // the terminator, 10 + 5 = 15; with nothing after the dot it is 0.
    const struct {
        std::u16string path;
        WORD nameOffset;
        WORD extensionOffset;
    } cases[] = {
        {u"C:\\Scores\\layout.txt", 10, 17},
        {u"C:\\Scores\\noext", 10, 15},
        {u"C:\\Scores\\dot.", 10, 0},
        {u"name.txt", 0, 5},
    };
    for (const auto& c : cases) {
        Chooser chooser(c.path);
        SimWin::SetSaveAsHandler(chooser.Handler());
        SaveAsRecord dialog(u"Layout.txt", 64);
        const std::u16string before = dialog.File();
        // Narrowing unit by unit is enough for these ASCII paths.
        const std::string label(c.path.begin(), c.path.end());
        EXPECT_TRUE(GetSaveFileNameW(&dialog.record)) << label;
        EXPECT_EQ(chooser.proposed, u"Layo") << label;
        EXPECT_EQ(chooser.maxFile, 64u) << label;
        // Compares the pointers, not the texts: the handler gets the caller's own title pointer.
        EXPECT_EQ(chooser.title, dialog.record.lpstrTitle) << label;
        // For name.txt this is 8 units, a terminator, and units 9 to 63 as they were before, so
        // the last "t" of the old proposal is still there at index 9.
        EXPECT_EQ(dialog.File(), c.path + u'\0' + before.substr(c.path.size() + 1))
            << label << ": the path and its terminator, nothing after them";
        EXPECT_EQ(dialog.record.nFileOffset, c.nameOffset) << label;
        EXPECT_EQ(dialog.record.nFileExtension, c.extensionOffset) << label;
    }
}

TEST_F(SimSaveAs, APathThatDoesNotFitTheBufferIsRefused) {
    // The terminator needs a unit of its own: in a buffer of 10 a path of 9 fits and one of 10
    // does not.
    const struct {
        const char* name;
        size_t length;
        BOOL accepted;
    } cases[] = {
        {"capacity - 1 units", 9, TRUE},
        {"capacity units", 10, FALSE},
        {"far too long", 5000, FALSE},
    };
    for (const auto& c : cases) {
        Chooser chooser(std::u16string(c.length, u'p'));
        SimWin::SetSaveAsHandler(chooser.Handler());
        SaveAsRecord dialog(u"x.txt", 10);
        const std::u16string before = dialog.File();
        EXPECT_EQ(GetSaveFileNameW(&dialog.record), c.accepted) << c.name;
        // Checks both ways: a refused path leaves the buffer as it was, and an accepted one
        // changes it.
        EXPECT_EQ(dialog.File() == before, !c.accepted) << c.name;
    }
}

TEST_F(SimSaveAs, ARecordOfAnotherSizeFailsWithoutShowingTheDialog) {
    Chooser chooser(u"C:\\a.txt");
    SimWin::SetSaveAsHandler(chooser.Handler());
    for (DWORD size : {DWORD(0), DWORD(136), DWORD(160)}) {
        SaveAsRecord dialog(u"x.txt", 64);
        dialog.record.lStructSize = size;
        EXPECT_FALSE(GetSaveFileNameW(&dialog.record)) << size;
    }
    // Shows that the size is checked before the handler is called; a FALSE alone could also be a
    // cancelled dialog.
    EXPECT_EQ(chooser.dialogs, 0);
}

// Even a dialog without a handler, cancelled at once, runs the live timers. As with message boxes,
// a timer routine that opens the dialog can be entered again unless it kills its timer first.
TEST_F(SimSaveAs, TheDialogsLoopCallsALiveTimer) {
    SetTimer(nullptr, 0, 10, RecordTimer);
    SaveAsRecord dialog(u"x.txt", 64);
    GetSaveFileNameW(&dialog.record);
    EXPECT_EQ(timerCalls.size(), 1u);
}

// ---- Injected failures ----

using SimFailures = FreshSimulation;

TEST_F(SimFailures, TheChosenCallFailsAndTheOthersSucceed) {
    const struct {
        const char* name;
        SimWin::Api api;
        std::function<bool(HMENU menu)> call;
    } cases[] = {
        {"CreatePopupMenu", SimWin::Api::CreatePopupMenu,
         [](HMENU) { return CreatePopupMenu() != nullptr; }},
        {"AppendMenuW", SimWin::Api::AppendMenuW,
         [](HMENU menu) { return AppendMenuW(menu, MF_STRING, 1, FinPIWide(u"x")) != FALSE; }},
        {"InsertMenuW", SimWin::Api::InsertMenuW,
         [](HMENU menu) {
             return InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 1, FinPIWide(u"x")) != FALSE;
         }},
        {"DeleteMenu", SimWin::Api::DeleteMenu,
         [](HMENU menu) { return DeleteMenu(menu, 0, MF_BYPOSITION) != FALSE; }},
        {"GetMenuItemInfoW", SimWin::Api::GetMenuItemInfoW,
         [](HMENU menu) {
             MENUITEMINFOW info = {};
             info.cbSize = sizeof info;
             info.fMask = MIIM_ID;
             return GetMenuItemInfoW(menu, 0, TRUE, &info) != FALSE;
         }},
        {"SetTimer", SimWin::Api::SetTimer,
         [](HMENU) { return SetTimer(nullptr, 0, 10, RecordTimer) != 0; }},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        const HMENU menu = CreateMenu();
        for (UINT id = 1; id <= 5; ++id)
            AppendMenuW(menu, MF_STRING, id, FinPIWide(u"item"));
        const int callsBefore = SimWin::CallCount(c.api);
        SimWin::FailCall(c.api, 2);
        std::vector<bool> succeeded;
        for (int call = 0; call < 5; ++call)
            succeeded.push_back(c.call(menu));
        EXPECT_EQ(succeeded, (std::vector<bool>{true, true, false, true, true})) << c.name;
        EXPECT_EQ(SimWin::CallCount(c.api) - callsBefore, 5) << c.name;
    }
}

TEST_F(SimFailures, AFailedCallChangesNothingAndReportsNoMemory) {
    const HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, FinPIWide(u"item"));

    SimWin::FailCall(SimWin::Api::AppendMenuW, 0);
    SetLastError(kUntouchedError);
    EXPECT_FALSE(AppendMenuW(menu, MF_STRING, 2, FinPIWide(u"more")));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
    SimWin::FailCall(SimWin::Api::DeleteMenu, 0);
    EXPECT_FALSE(DeleteMenu(menu, 0, MF_BYPOSITION));
    // Neither the failed append added an item nor the failed delete removed one.
    EXPECT_EQ(GetMenuItemCount(menu), 1);

    SimWin::FailCall(SimWin::Api::GetMenuItemInfoW, 0);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    EXPECT_FALSE(GetMenuItemInfoW(menu, 0, TRUE, &info));
    // The item's id is 1, so 0 shows that the failed call did not fill the record.
    EXPECT_EQ(info.wID, 0u);

    SimWin::FailCall(SimWin::Api::SetTimer, 0);
    EXPECT_EQ(SetTimer(nullptr, 0, 10, RecordTimer), 0u);
    EXPECT_EQ(SimWin::ActiveTimerCount(), 0);
    EXPECT_EQ(SetTimer(nullptr, 0, 10, RecordTimer), 0x7FFFu) << "the failed call used no id";
}

TEST_F(SimFailures, MinusOneClearsTheInjectionAndOtherFunctionsAreNotCounted) {
    // Would fail the very next call; the -1 after it withdraws that.
    SimWin::FailCall(SimWin::Api::CreatePopupMenu, 0);
    SimWin::FailCall(SimWin::Api::CreatePopupMenu, -1);
    EXPECT_NE(CreatePopupMenu(), nullptr);

    const HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, FinPIWide(u"item"));
    SimWin::FailCall(SimWin::Api::GetMenuItemInfoW, 0);
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    EXPECT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &info)) << "only the wide form is injected";
    // The injection is still pending here: the ANSI form neither used it up nor raised the count.
    EXPECT_EQ(SimWin::CallCount(SimWin::Api::GetMenuItemInfoW), 0);
    // The one call counted is the CreatePopupMenu above, not the CreateMenu after it.
    EXPECT_EQ(SimWin::CallCount(SimWin::Api::CreatePopupMenu), 1) << "CreateMenu is not counted";
    EXPECT_EQ(SimWin::CallCount(SimWin::Api::AppendMenuW), 1);
}

// ---- The ANSI code page and file names ----

using SimAnsiCodePage = FreshSimulation;

// With UTF-8 as the ANSI code page, CP_ACP takes UTF-8's rules, as Windows documents them:
// WC_NO_BEST_FIT_CHARS is an invalid flag, and bytes that are not UTF-8 are no text. Reset
// brings back Windows-1252.
TEST_F(SimAnsiCodePage, Utf8AsTheAnsiCodePageHasUtf8sRules) {
    char bytes[16] = {};
    WCHAR units[16] = {};
    SimWin::SetAnsiCodePage(CP_UTF8);
    SetLastError(kUntouchedError);
    // The text is plain ASCII, so only the flag can be the cause of the failure.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, FinPIWide(u"Z:\\a"), -1, bytes, 16,
                                  nullptr, nullptr),
              0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));
    // With length -1 the terminator is converted and counted: two bytes for the letter and one for
    // the end.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, FinPIWide(u"\u00E9"), -1, bytes, 16, nullptr, nullptr),
              3);
    EXPECT_STREQ(bytes, "\xC3\xA9");
    SetLastError(kUntouchedError);
    // In UTF-8, 0xE9 opens a sequence of three bytes, and here only the terminator follows. As
    // Windows-1252 the same byte is a letter.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "\xE9", -1, units, 16), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION));

    SimWin::Reset();
    // The flag that failed above is accepted now, and the letter takes one byte plus the
    // terminator.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, FinPIWide(u"\u00E9"), -1, bytes, 16,
                                  nullptr, nullptr),
              2);
    EXPECT_STREQ(bytes, "\xE9");
}

using SimFileNames = FreshSimulation;

// A colon in a name would name a stream of another file on Windows (Wine takes it as part of
// the name); the simulation refuses it like the other characters names cannot hold. The
// drive's colon is the path's own.
TEST_F(SimFileNames, AColonOutsideTheDriveMakesTheNameInvalid) {
    SetLastError(kUntouchedError);
    EXPECT_FALSE(DeleteFileW(FinPIWide(u"Z:\\tmp\\klm-sim-a:b.txt")));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    SetLastError(kUntouchedError);
    // The same kind of name without the second colon gets as far as the lookup, so the error above
    // comes from that colon and not from the drive's.
    EXPECT_FALSE(DeleteFileW(FinPIWide(u"Z:\\tmp\\klm-sim-missing.txt")));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

// Windows refuses a path of MAX_PATH units or more that is not in the extended-length form,
// where Wine takes it; the simulation does as Windows does, so that no test passes on a path
// that Windows would not reach. The extended-length form has no such limit, and as on Windows
// its "." and ".." are no folders.
TEST_F(SimFileNames, APathOfMaxPathUnitsOrMoreNamesNoFileUnlessItIsInTheExtendedForm) {
    // An array and not a pointer to a literal, because mkdtemp writes the folder's real name into
    // it.
    char pattern[] = "/tmp/klm-sim-long-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string windowsFolder = SimWin::WindowsPath(pattern);
    const std::u16string folder(windowsFolder.begin(), windowsFolder.end());
    // Pads the name with "n" until the whole path has exactly `length` units, terminator not
    // counted. `length` must not be less than the folder and its backslash, or the unsigned
    // subtraction wraps.
    const auto named = [&folder](size_t length) {
        std::u16string path = folder + u"\\";
        return path + std::u16string(length - path.size(), u'n');
    };
    // With its terminator this path takes MAX_PATH units exactly, the longest that the plain form
    // allows.
    const std::u16string fits = named(MAX_PATH - 1);
    const std::u16string tooLong = named(MAX_PATH);
    // The temporary stream closes at the end of the statement, so the file exists and is closed
    // for the checks below.
    FinPIPlatform::TextOutputFile(FinPIWide(fits.c_str())) << "x";
    EXPECT_NE(GetFileAttributesW(FinPIWide(fits.c_str())), INVALID_FILE_ATTRIBUTES);

    // TextOutputFile reports a failure through errno as well as the last error, so both are put in
    // a known state first.
    errno = 0;
    SetLastError(kUntouchedError);
    EXPECT_FALSE(FinPIPlatform::TextOutputFile(FinPIWide(tooLong.c_str())).is_open());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    SetLastError(kUntouchedError);
    EXPECT_EQ(
        CreateFileW(FinPIWide(tooLong.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
        INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    SetLastError(kUntouchedError);
    // The limit holds for the target too, though the source is short enough. The file stays where
    // it is and is moved for real below.
    EXPECT_FALSE(MoveFileExW(FinPIWide(fits.c_str()), FinPIWide(tooLong.c_str()), 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));

    // The same path that was just refused, now with the extended-length prefix.
    const std::u16string extended = u"\\\\?\\" + tooLong;
    EXPECT_TRUE(MoveFileExW(FinPIWide(fits.c_str()), FinPIWide(extended.c_str()), 0));
    SetLastError(kUntouchedError);
    // Puts a "." folder between the folder and the name. In the plain form it would lead to the
    // same file; here it makes the name invalid, and the file is still there to be deleted by its
    // proper name below.
    const std::u16string dotted =
        u"\\\\?\\" + folder + u"\\.\\" + tooLong.substr(folder.size() + 1);
    EXPECT_FALSE(DeleteFileW(FinPIWide(dotted.c_str())));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    EXPECT_TRUE(DeleteFileW(FinPIWide(extended.c_str())));
    // rmdir removes only an empty folder, so this also shows that no file was left behind.
    EXPECT_EQ(rmdir(pattern), 0);
}

// A read-only file, as its mode makes it: Windows refuses to open it for writing, to replace
// it and to delete it (Wine, run by root, does all three).
TEST_F(SimFileNames, AReadOnlyFileIsNeitherWrittenNorReplacedNorDeleted) {
    char pattern[] = "/tmp/klm-sim-readonly-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // Made with the C library and not with the simulated calls, so the set-up does not rest on
    // what is being tested.
    FILE* const made = std::fopen((folder + "/kept.txt").c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fputs("kept", made);
    std::fclose(made);
    // Mode 0444 has no write bit, which the simulation reports as FILE_ATTRIBUTE_READONLY.
    ASSERT_EQ(chmod((folder + "/kept.txt").c_str(), 0444), 0);
    std::fclose(std::fopen((folder + "/new.txt").c_str(), "w"));
    const std::string kept = SimWin::WindowsPath(folder + "/kept.txt");
    const std::string fresh = SimWin::WindowsPath(folder + "/new.txt");
    const std::u16string keptPath(kept.begin(), kept.end());
    const std::u16string freshPath(fresh.begin(), fresh.end());

    EXPECT_EQ(GetFileAttributesW(FinPIWide(keptPath.c_str())),
              DWORD(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
    errno = 0;
    SetLastError(kUntouchedError);
    EXPECT_FALSE(FinPIPlatform::TextOutputFile(FinPIWide(keptPath.c_str())).is_open());
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    SetLastError(kUntouchedError);
    // Replacing is allowed by the flag, so the refusal comes from the target being read-only and
    // not from its existing. The source must survive, as it is moved again below.
    EXPECT_FALSE(MoveFileExW(FinPIWide(freshPath.c_str()), FinPIWide(keptPath.c_str()),
                             MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    SetLastError(kUntouchedError);
    EXPECT_FALSE(DeleteFileW(FinPIWide(keptPath.c_str())));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(FinPIPlatform::TextInputFile(FinPIWide(keptPath.c_str())).is_open());

    // Clears the read-only attribute. The same move and a delete then succeed, which shows that
    // nothing else stood in their way.
    EXPECT_TRUE(SetFileAttributesW(FinPIWide(keptPath.c_str()), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(MoveFileExW(FinPIWide(freshPath.c_str()), FinPIWide(keptPath.c_str()),
                            MOVEFILE_REPLACE_EXISTING));
    // This path now holds the file moved onto it, so the folder is empty afterwards and rmdir can
    // succeed.
    EXPECT_TRUE(DeleteFileW(FinPIWide(keptPath.c_str())));
    EXPECT_EQ(rmdir(pattern), 0);
}

// ---- Module file names ----

using SimModuleFileName = FreshSimulation;

// A name that does not fit is cut as Windows documents it: one unit short, with a terminator,
// and the whole buffer's size as the result (Wine fills the buffer without a terminator).
TEST_F(SimModuleFileName, ANameThatDoesNotFitIsCutAndTerminated) {
    // 3 + 1100 + 1 + 18 = 1122 units: too long for 1024 and short enough for 2048.
    const std::u16string name = u"C:\\" + std::u16string(1100, u'd') + u"\\KiteLuaMenuWin.fxt";
    const HMODULE module = SimWin::RegisterModule(name);
    // Larger than the size passed in the first call, so that a write past that size lands on a
    // filler unit and can be seen.
    std::vector<WCHAR> buffer(2048, 0x2323);
    SetLastError(kUntouchedError);
    // The result equals the size passed in, which is how a caller tells a cut name from a whole
    // one.
    EXPECT_EQ(GetModuleFileNameW(module, buffer.data(), 1024), 1024u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    // 1023 units of the name and the terminator fill the 1024; the unit at index 1024 is the first
    // outside.
    EXPECT_EQ(std::u16string(FinPIChars(buffer.data())), name.substr(0, 1023));
    EXPECT_EQ(buffer[1024], 0x2323);
    SetLastError(kUntouchedError);
    // A name that fits gives its length without the terminator, 1122.
    EXPECT_EQ(GetModuleFileNameW(module, buffer.data(), 2048), DWORD(name.size()));
    // A successful call sets the last error to 0 and does not leave it alone.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(std::u16string(FinPIChars(buffer.data())), name);
}

// ---- Menu-bar redraws ----

using SimMenuBar = FreshSimulation;

TEST_F(SimMenuBar, RedrawsAreCountedPerWindowAndReportedToTheHandler) {
    std::vector<HWND> drawn;
    SimWin::SetDrawMenuBarHandler([&drawn](HWND window) { drawn.push_back(window); });
    const HWND first = SimWin::CreateHostWindow();
    const HWND second = SimWin::CreateHostWindow();
    EXPECT_TRUE(DrawMenuBar(first));
    EXPECT_TRUE(DrawMenuBar(second));
    EXPECT_TRUE(DrawMenuBar(first));
    SetLastError(kUntouchedError);
    // A live handle of the wrong kind: menus and windows share the table, so the lookup has to
    // check what the slot holds.
    EXPECT_FALSE(DrawMenuBar(reinterpret_cast<HWND>(CreatePopupMenu())));
    EXPECT_EQ(GetLastError(), 1400u) << "ERROR_INVALID_WINDOW_HANDLE";

    EXPECT_EQ(SimWin::RedrawCount(first), 2);
    EXPECT_EQ(SimWin::RedrawCount(second), 1);
    // Three entries for four calls: the refused one did not reach the handler.
    EXPECT_EQ(drawn, (std::vector<HWND>{first, second, first}));
}

// ---- Reset ----

using SimReset = FreshSimulation;

TEST_F(SimReset, ResetForgetsEveryMenuWindowTimerHandlerAndInjection) {
    const HMENU menu = CreatePopupMenu();
    const HWND window = SimWin::CreateHostWindow();
    SetMenu(window, menu);
    DrawMenuBar(window);
    SetTimer(nullptr, 0, 10, RecordTimer);
    SimWin::SetMessageBoxHandler([](const SimWin::MessageBoxCall&) { return IDYES; });
    // Fails the test if the DrawMenuBar call at the end still reaches it.
    SimWin::SetDrawMenuBarHandler([](HWND) { ADD_FAILURE() << "handler kept across Reset"; });
    Chooser chooser(u"C:\\a.txt");
    SimWin::SetSaveAsHandler(chooser.Handler());
    // Left pending on purpose of the check below: the first AppendMenuW after Reset would fail if
    // it were kept.
    SimWin::FailCall(SimWin::Api::AppendMenuW, 0);
    SetLastError(kUntouchedError);

    SimWin::Reset();
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    // Has to come before the CreateMenu below, which is given the first handle value again. That
    // is the value `menu` holds, so the old handle would then name the new menu.
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_EQ(SimWin::RedrawCount(window), 0);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(SimWin::ActiveTimerCount(), 0);
    EXPECT_EQ(SimWin::CallCount(SimWin::Api::CreatePopupMenu), 0);
    // IDNO is the answer without a handler; the one set above would give IDYES.
    EXPECT_EQ(MessageBoxW(nullptr, FinPIWide(u"?"), FinPIWide(u"Finale"), MB_YESNO), IDNO);
    SaveAsRecord dialog(u"x.txt", 64);
    EXPECT_FALSE(GetSaveFileNameW(&dialog.record));
    EXPECT_EQ(chooser.dialogs, 0);

    const HMENU fresh = CreateMenu();
    // Both slot and generation start over: a slot that was only freed would come back as 0x20044.
    EXPECT_EQ(Value(fresh), 0x10044u);
    EXPECT_TRUE(AppendMenuW(fresh, MF_STRING, 1, FinPIWide(u"x")));
    const HWND freshWindow = SimWin::CreateHostWindow();
    EXPECT_TRUE(DrawMenuBar(freshWindow));
    // The timer set before Reset had this id; it is free again and the numbering is back at its
    // start.
    EXPECT_EQ(SetTimer(nullptr, 0, 10, RecordTimer), 0x7FFFu);
}

} // namespace
