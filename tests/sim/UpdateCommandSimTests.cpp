// The checker's update of a layout file when the disk fails under it: whichever opening or
// writing of a file fails, the layout and the earlier copy beside it stay exactly as they were,
// and no temporary file stays.
#include "ProposalFixtures.h"
#include "ScriptLine.h"
#include "ScriptsBars.h"
#include "SimControl.h"
#include "TestPlatform.h"
#include "UpdateCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using SimWin::Api;

const char kOlderCopy[] = "// an older layout\r\n";

// A template of the collection from before one script in six was added, as the user saved it:
// longer than one buffer of the C runtime, so that the new file takes several writes.
std::string OlderTemplate(const std::vector<std::u16string>& scripts) {
    std::string layout = "MENUNAME    Kite Lua\r\nUSEMAINMENU &Kite Lua\r\n\r\n>Scripts\r\n";
    for (size_t index = 0; index < scripts.size(); ++index) {
        if (index % 6 != 1)
            layout += "\t" + ScriptLine(FinPIUnits(scripts[index].c_str())) + "\r\n";
    }
    return layout + "<\r\n-\r\nKite Lua...\r\n";
}

std::vector<std::string> FolderContents(const std::u16string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SimWin::HostPath(folder)))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class UpdateCommandSim : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        TestPlatform::UseTestModule();
        CreateDirectoryW(FinPIWide(folder_.c_str()), nullptr);
    }
    void TearDown() override { SimWin::Reset(); }

    // The layout and the copy as they were before each update.
    void PutFiles() {
        TestPlatform::WriteFileBytes(layout_, layoutBytes_);
        TestPlatform::WriteFileBytes(backup_, kOlderCopy);
    }
    UpdateCommandResult Update() {
        return RunUpdateCommand(FreshBars(scripts_), FinPIUnits(layout_.c_str()),
                                "KiteLuaMenuLayout.txt");
    }

    const std::vector<std::u16string> scripts_ = LuaScriptsFixture();
    const std::string layoutBytes_ = OlderTemplate(scripts_);
    const std::u16string folder_ = TestPlatform::ScratchPath("UpdateCommandSim");
    const std::u16string layout_ = folder_ + u"\\KiteLuaMenuLayout.txt";
    const std::u16string backup_ = layout_ + u".bak";
};

TEST_F(UpdateCommandSim, AFailingOpenOrWriteLeavesTheLayoutAndNoHalfFile) {
    PutFiles();
    const int opens = SimWin::CallCount(Api::FileOpen);
    const int writes = SimWin::CallCount(Api::FileWrite);
    ASSERT_EQ(UpdateCommandResult::Outcome::Updated, Update().outcome);
    const std::string updated = TestPlatform::ReadFileBytes(layout_);
    const struct {
        Api api;
        int calls;
    } apis[] = {
        {Api::FileOpen, SimWin::CallCount(Api::FileOpen) - opens},
        {Api::FileWrite, SimWin::CallCount(Api::FileWrite) - writes},
    };
    ASSERT_EQ(4, apis[0].calls)
        << "the layout read, the new layout written, the earlier copy read, the copy written";
    ASSERT_GT(apis[1].calls, 3) << "the layout is written in several pieces";

    for (const auto& api : apis) {
        for (int failing = 0; failing < api.calls; ++failing) {
            SCOPED_TRACE((api.api == Api::FileOpen ? "open " : "write ") + std::to_string(failing));
            PutFiles();
            SimWin::FailCall(api.api, failing);
            const UpdateCommandResult result = Update();
            SimWin::FailCall(api.api, -1);
            EXPECT_EQ(UpdateCommandResult::Outcome::Failed, result.outcome);
            EXPECT_NE("", result.error);
            EXPECT_EQ(layoutBytes_, TestPlatform::ReadFileBytes(layout_));
            EXPECT_EQ(kOlderCopy, TestPlatform::ReadFileBytes(backup_));
            EXPECT_EQ(
                (std::vector<std::string>{"KiteLuaMenuLayout.txt", "KiteLuaMenuLayout.txt.bak"}),
                FolderContents(folder_));
        }
    }

    // Once the disk works again, the same update is made.
    PutFiles();
    EXPECT_EQ(UpdateCommandResult::Outcome::Updated, Update().outcome);
    EXPECT_EQ(updated, TestPlatform::ReadFileBytes(layout_));
    EXPECT_EQ(layoutBytes_, TestPlatform::ReadFileBytes(backup_));
}

} // namespace
