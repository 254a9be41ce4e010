// When the watching checker counts a change of the files it reads: only once they have stood
// still across two polls and open for reading, so that a file caught half written gives no
// report of its own.
#include "FileSettle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

FileStamp Stamp(uint64_t size, uint64_t writeTime, bool opens = true) {
    FileStamp stamp;
    stamp.found = true;
    stamp.size = size;
    stamp.writeTime = writeTime;
    stamp.opens = opens;
    return stamp;
}

const FileStamp kMissing;

// What the layout file looks like at one poll, and whether that poll counts a change.
struct Poll {
    FileStamp layout;
    bool counts;
};

struct SettleCase {
    const char* name;
    std::vector<Poll> polls;
};

// Each case starts from a report made of a layout of 100 bytes written at time 1, and a menu
// file that stays as it is.
TEST(FileSettle, CountsAChangeOnceTheFilesStandStill) {
    const FileStamp reported = Stamp(100, 1);
    const SettleCase cases[] = {
        {"unchanged", {{reported, false}, {reported, false}, {reported, false}}},
        {"saved once", {{Stamp(120, 2), false}, {Stamp(120, 2), true}, {Stamp(120, 2), false}}},
        {"only the time changed", {{Stamp(100, 2), false}, {Stamp(100, 2), true}}},
        {"empty for a moment",
         {{Stamp(0, 2), false}, {Stamp(130, 3), false}, {Stamp(130, 3), true}}},
        {"written in steps",
         {{Stamp(40, 2), false},
          {Stamp(80, 3), false},
          {Stamp(120, 4), false},
          {Stamp(120, 4), true}}},
        {"locked while written",
         {{Stamp(120, 2, false), false},
          {Stamp(120, 2, false), false},
          {Stamp(120, 2, false), false},
          {Stamp(120, 2), true}}},
        {"back as it was before it settled",
         {{Stamp(0, 2), false}, {reported, false}, {reported, false}}},
        {"deleted and staying away", {{kMissing, false}, {kMissing, true}, {kMissing, false}}},
        {"saved by replacing it",
         {{kMissing, false}, {Stamp(120, 2), false}, {Stamp(120, 2), true}}},
        {"saved twice",
         {{Stamp(120, 2), false},
          {Stamp(120, 2), true},
          {Stamp(90, 3), false},
          {Stamp(90, 3), true}}},
    };
    for (const SettleCase& c : cases) {
        std::map<std::string, FileStamp> files = {{"layout", reported}, {"menu", Stamp(50, 1)}};
        FileSettle settle({"layout", "menu"},
                          [&files](const std::string& path) { return files.at(path); });
        settle.Reported();
        for (size_t poll = 0; poll < c.polls.size(); ++poll) {
            files["layout"] = c.polls[poll].layout;
            EXPECT_EQ(c.polls[poll].counts, settle.ChangedAndSettled())
                << c.name << ", poll " << poll + 1;
        }
    }
}

// The menu source is watched as the layout is; a change of either counts once both stand still.
TEST(FileSettle, WatchesEveryFileItWasGiven) {
    std::map<std::string, FileStamp> files = {{"layout", Stamp(100, 1)}, {"menu", Stamp(50, 1)}};
    FileSettle settle({"layout", "menu"},
                      [&files](const std::string& path) { return files.at(path); });
    settle.Reported();
    files["menu"] = Stamp(60, 2);
    EXPECT_FALSE(settle.ChangedAndSettled());
    files["layout"] = Stamp(110, 2);
    EXPECT_FALSE(settle.ChangedAndSettled());
    EXPECT_TRUE(settle.ChangedAndSettled());
    EXPECT_FALSE(settle.ChangedAndSettled());
}

} // namespace
