// The entry points that Finale calls around the start: the flags word of the initialisation,
// the one-shot start, and the entry points through which the plug-in offers nothing.
#include "DeferredStart.h"
#include "PluginEntryPoints.h"
#include "SimControl.h"

#include <gtest/gtest.h>

namespace {

int startsRun = 0;

void CountStart() {
    ++startsRun;
}

// Each test leaves nothing pending for the next one.
class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        startsRun = 0;
    }
    // Both variables outlive a test, so they are cleared by hand; no timer is stopped here.
    void TearDown() override {
        DeferredStart::pendingStart = nullptr;
        DeferredStart::timerId = 0;
    }
};

TEST_F(EntryPoints, InitialisationSetsBitZeroFromVersion0C010000AndKeepsTheOtherBits) {
    // The first two rows straddle the threshold: 0x0C00FFFF leaves 0xF0 alone, one version later
    // it becomes 0xF1. The last two show that the top bit survives and that a bit already set
    // stays set.
    const struct {
        uint32_t hostVersion;
        uint32_t flagsIn;
        uint32_t flagsOut;
    } cases[] = {
        {0x0C00FFFF, 0x000000F0, 0x000000F0},
        {0x0C010000, 0x000000F0, 0x000000F1},
        {0x1A000000, 0x80000000, 0x80000001},
        {0x1A000000, 0x00000001, 0x00000001},
    };
    for (const auto& c : cases) {
        // The version goes first, because the flags that the initialisation hands back depend on
        // it.
        FinaleExtensionVersion(c.hostVersion);
        uint32_t flags = c.flagsIn;
        EXPECT_EQ(FinaleExtensionInit(SimWin::CreateHostWindow(), &flags), 1u);
        EXPECT_EQ(flags, c.flagsOut) << std::hex << c.hostVersion << " " << c.flagsIn;
        // Each round arms a start, so it is cleared here as between tests.
        TearDown();
    }
}

TEST_F(EntryPoints, InitialisationWithoutAFlagsWordStillArmsTheStart) {
    FinaleExtensionVersion(0x1A000000);
    EXPECT_EQ(FinaleExtensionInit(SimWin::CreateHostWindow(), nullptr), 1u);
    EXPECT_NE(DeferredStart::pendingStart, nullptr);
    EXPECT_EQ(SimWin::ActiveTimerCount(), 1);
}

TEST_F(EntryPoints, ASecondTimerNotificationFindsNothingPending) {
    DeferredStart::Arm(CountStart);
    // Kept in a local so that both notifications carry the same id, whatever the first one does to
    // timerId.
    const UINT_PTR timer = DeferredStart::timerId;
    ASSERT_NE(timer, 0u);
    DeferredStart::TimerRoutine(nullptr, WM_TIMER, timer, 0);
    DeferredStart::TimerRoutine(nullptr, WM_TIMER, timer, 0);
    EXPECT_EQ(startsRun, 1);
    EXPECT_EQ(SimWin::ActiveTimerCount(), 0) << "the timer is stopped by the first notification";
}

TEST_F(EntryPoints, AStartWhoseTimerCannotBeSetNeverRuns) {
    // The 0 makes the very next SetTimer call fail, which is the one Arm makes.
    SimWin::FailCall(SimWin::Api::SetTimer, 0);
    DeferredStart::Arm(CountStart);
    SimWin::PumpTimers();
    // Pumping delivers nothing without a timer, so the routine is also called directly. Its id 0
    // equals a timerId that holds no timer, so matching ids alone must not be enough to run the
    // start.
    DeferredStart::TimerRoutine(nullptr, WM_TIMER, 0, 0);
    EXPECT_EQ(startsRun, 0);
    EXPECT_EQ(DeferredStart::pendingStart, nullptr);
}

TEST_F(EntryPoints, ThePlugInOffersNoMenuItemsOfItsOwn) {
    EXPECT_EQ(FinaleExtensionEnumerate(), 0u);
    EXPECT_EQ(FinaleExtensionEnumerate_UTF16(), 0u);
    EXPECT_EQ(FinaleExtensionGetMenuStatus(), 0u);
    EXPECT_EQ(FinaleExtensionInvoke(), 0u);
}

} // namespace
