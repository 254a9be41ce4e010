// The template's file on the cases a user's disk gives it, checked on Windows (Wine) and on the
// simulation alike: a path as long as the Save-As dialog returns, a read-only file, and a file
// that another program holds open with each way of sharing it. Whatever the case, the chosen
// file is either the whole new template or exactly what it was, and no temporary file stays.
#include "AllOrNothingFile.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

const char16_t kExtendedPrefix[] = u"\\\\?\\";
// The longest path the Save-As dialog returns, in units without its terminator.
const size_t kLongestChosenPath = 1023;

LPCWSTR Wide(const std::u16string& path) {
    return FinPIWide(path.c_str());
}

// The lines of a template for a Lua menu of 400 scripts, with their realistic names.
std::vector<std::string> TemplateLines() {
    const char* const kinds[] = {"Beam Selected Region", "Hairpin: Create Crescendo",
                                 "Transpose Octave Up", "Tuplet: Make Triplet",
                                 "Articulation: Staccato"};
    std::vector<std::string> lines = {"// Kite Lua Menu Organizer 1.07", "MENUNAME    Kite Lua",
                                      "USEMAINMENU &Kite Lua", "", ">Scripts"};
    for (int script = 0; script < 400; ++script)
        lines.push_back("\t" + std::string(kinds[script % 5]) + " " + std::to_string(script));
    lines.insert(lines.end(), {"<", "-", "Kite Lua..."});
    return lines;
}

std::vector<std::string> ReadLines(const std::u16string& path) {
    std::vector<std::string> lines;
    FinPIPlatform::TextInputFile file(Wide(path));
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void WriteLines(const std::u16string& path, const std::vector<std::string>& lines) {
    FinPIPlatform::TextOutputFile file(Wide(path));
    for (const std::string& line : lines)
        file << line << '\n';
}

enum class Setup { None, Existing, ReadOnly, Held };

struct FileCase {
    const char* name;
    // The length of the chosen path; 0 for a short one.
    size_t pathLength;
    Setup setup;
    DWORD sharing;
    bool written;
    int errorNumber;
    bool inUse;
};

// The chosen file's folder, with as many nested folders below the test's own as make the chosen
// path as long as asked, each made by its extended-length path; removed again, which succeeds
// only if nothing was left in it.
class ChosenFolder {
public:
    ChosenFolder(const std::u16string& root, size_t pathLength, const std::u16string& fileName)
        : folders_{root} {
        // Each nested folder takes a backslash and up to 200 units of its name.
        size_t remaining = pathLength > 0 ? pathLength - root.size() - 1 - fileName.size() : 0;
        while (remaining > 0) {
            size_t step = std::min<size_t>(remaining, 201);
            if (remaining - step == 1)
                --step;
            folders_.push_back(folders_.back() + u"\\" + std::u16string(step - 1, u'f'));
            remaining -= step;
        }
        for (const std::u16string& folder : folders_)
            made_ = CreateDirectoryW(Wide(kExtendedPrefix + folder), nullptr) && made_;
    }
    bool Made() const { return made_; }
    std::u16string Path() const { return folders_.back(); }
    // Removes the folders; false when one of them was not empty.
    bool Remove() const {
        bool removed = true;
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
            removed = RemoveDirectoryW(Wide(kExtendedPrefix + *folder)) && removed;
        return removed;
    }

private:
    std::vector<std::u16string> folders_;
    bool made_ = true;
};

bool Commit(AllOrNothingFile& writer, const std::vector<std::string>& lines) {
    if (!writer.Open())
        return false;
    for (const std::string& line : lines)
        writer.Write(line + "\n");
    return writer.Commit();
}

TEST(AllOrNothingFile, TheChosenFileIsTheWholeTemplateOrExactlyWhatItWas) {
    const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const FileCase cases[] = {
        {"a new file", 0, Setup::None, 0, true, 0, false},
        {"an existing file", 0, Setup::Existing, 0, true, 0, false},
        {"a path of 1,023 units in folders nested past MAX_PATH", kLongestChosenPath, Setup::None,
         0, true, 0, false},
        {"an existing file at a path of 1,023 units", kLongestChosenPath, Setup::Existing, 0, true,
         0, false},
        {"a read-only file", 0, Setup::ReadOnly, 0, false, EACCES, false},
        {"a read-only file at a path of 1,023 units", kLongestChosenPath, Setup::ReadOnly, 0, false,
         EACCES, false},
        {"held, sharing nothing", 0, Setup::Held, 0, false, EACCES, true},
        {"held, sharing reading", 0, Setup::Held, FILE_SHARE_READ, false, EACCES, true},
        {"held, sharing reading and writing", 0, Setup::Held, FILE_SHARE_READ | FILE_SHARE_WRITE,
         false, EACCES, true},
        {"held, sharing reading and deletion", 0, Setup::Held, FILE_SHARE_READ | FILE_SHARE_DELETE,
         false, EACCES, true},
        {"held, sharing everything", 0, Setup::Held, kShareAll, false, EACCES, true},
        {"held at a path of 1,023 units, sharing everything", kLongestChosenPath, Setup::Held,
         kShareAll, false, EACCES, true},
    };
    const std::u16string fileName = u"KiteLuaMenuLayout.txt";
    const std::vector<std::string> mine = {"MENUNAME Kite Lua", "Beam Selected Region"};
    const std::vector<std::string> lines = TemplateLines();
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ChosenFolder folder(
            TestPlatform::FullPath(TestPlatform::RunName("AllOrNothingFileTests-folder")),
            c.pathLength, fileName);
        ASSERT_TRUE(folder.Made());
        const std::u16string chosen = folder.Path() + u"\\" + fileName;
        if (c.pathLength > 0) {
            ASSERT_EQ(chosen.size(), c.pathLength);
        }
        const std::u16string file = kExtendedPrefix + chosen;
        if (c.setup != Setup::None)
            WriteLines(file, mine);
        if (c.setup == Setup::ReadOnly) {
            EXPECT_TRUE(SetFileAttributesW(Wide(file), FILE_ATTRIBUTE_READONLY));
        }
        const HANDLE held = c.setup == Setup::Held
                                ? CreateFileW(Wide(file), GENERIC_READ, c.sharing, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                                : INVALID_HANDLE_VALUE;
        if (c.setup == Setup::Held) {
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }

        AllOrNothingFile writer(FinPIUnits(chosen.c_str()));
        const bool committed = Commit(writer, lines);

        EXPECT_EQ(committed, c.written);
        EXPECT_EQ(writer.ErrorNumber(), c.errorNumber);
        EXPECT_EQ(writer.FileInUse(), c.inUse);
        if (held != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(held));
        }
        EXPECT_EQ(ReadLines(file), c.written ? lines : mine);
        if (c.setup == Setup::ReadOnly) {
            EXPECT_NE(GetFileAttributesW(Wide(file)) & FILE_ATTRIBUTE_READONLY, 0u)
                << "the file lost its read-only mark";
            SetFileAttributesW(Wide(file), FILE_ATTRIBUTE_NORMAL);
        }
        EXPECT_TRUE(DeleteFileW(Wide(file)));
        EXPECT_TRUE(folder.Remove()) << "a temporary file stayed";
    }
}

// A layout that an update rewrites keeps its line ends and encoding only if the bytes reach the
// file as they are; text mode turns each LF into CR LF.
TEST(AllOrNothingFile, EachModeWritesTheLineEndsItSays) {
    using namespace std::string_literals;
    const std::string bytes = "LF\nCR LF\r\nlone CR\r\xFF\xFE<\0\n\0\x1A"s + "end";
    const struct {
        const char* name;
        AllOrNothingFile::Mode mode;
        std::string expected;
    } cases[] = {
        {"binary", AllOrNothingFile::Mode::Binary, bytes},
        {"text", AllOrNothingFile::Mode::Text,
         "LF\r\nCR LF\r\r\nlone CR\r\xFF\xFE<\0\r\n\0\x1A"s + "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string path = TestPlatform::ScratchPath("AllOrNothingFileModes.txt");
        TestPlatform::WriteFileBytes(path, "old");
        AllOrNothingFile writer(FinPIUnits(path.c_str()), c.mode);
        ASSERT_TRUE(writer.Open());
        writer.Write(bytes);
        EXPECT_TRUE(writer.Commit());
        EXPECT_EQ(c.expected, TestPlatform::ReadFileBytes(path));
    }
}

TEST(AllOrNothingFile, AMissingFolderIsNotFoundAndNothingIsMade) {
    const std::u16string chosen =
        TestPlatform::FullPath("AllOrNothingFileTests-missing") + u"\\KiteLuaMenuLayout.txt";
    AllOrNothingFile writer(FinPIUnits(chosen.c_str()));
    EXPECT_FALSE(writer.Open());
    EXPECT_EQ(writer.ErrorNumber(), ENOENT);
    EXPECT_FALSE(writer.FileInUse());
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(GetFileAttributesW(Wide(chosen)), INVALID_FILE_ATTRIBUTES);
}

} // namespace
