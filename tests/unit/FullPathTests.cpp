// How Windows resolves a plain path into the full path it names (GetFullPathNameW), and the
// extended-length form that the plug-in and the checker open files by, which Windows takes as it
// stands: checked against what Wine does, on both builds.
#include "FinPIPlatform.h"
#include "FinPIUtil.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

const DWORD kUntouchedError = 0xBEEF;
const std::u16string kExtendedPrefix = u"\\\\?\\";

std::u16string FullPathOf(const std::u16string& path) {
    WCHAR buffer[1024];
    const DWORD length = GetFullPathNameW(FinPIWide(path.c_str()), 1024, buffer, nullptr);
    return length > 0 && length < 1024 ? std::u16string(FinPIChars(buffer), length)
                                       : std::u16string(u"(none)");
}

std::u16string ExtendedLength(const std::u16string& path) {
    return FinPIChars(FinPIUtil::ExtendedLengthPath(FinPIUnits(path.c_str())).GetText());
}

struct PathCase {
    const char* what;
    std::u16string path;
    std::u16string full;
};

// The current folder's own path, from which the relative forms resolve.
std::u16string Here() {
    const std::u16string inside = TestPlatform::FullPath("x");
    return inside.substr(0, inside.size() - 2);
}

TEST(FullPath, IsResolvedAsWindowsResolvesAPlainPath) {
    const PathCase cases[] = {
        {"an empty name between two backslashes goes", u"Z:\\a\\\\b", u"Z:\\a\\b"},
        {"several, and a backslash at the end stays one", u"Z:\\a\\\\\\b\\\\", u"Z:\\a\\b\\"},
        {"\".\" and \"..\" are resolved", u"Z:\\a\\.\\b\\..\\c", u"Z:\\a\\c"},
        {"\"..\" stops at the root", u"Z:\\..\\..\\x", u"Z:\\x"},
        {"slashes part names as backslashes do", u"Z:/a/b", u"Z:\\a\\b"},
        {"the last name loses its trailing dots and spaces", u"Z:\\a\\b. .", u"Z:\\a\\b"},
        {"other names keep theirs", u"Z:\\a\\b \\c", u"Z:\\a\\b \\c"},
        {"a share's path below its share", u"\\\\server\\share\\..\\x", u"\\\\server\\share\\x"},
        {"a name from the current folder", u"name.txt", Here() + u"\\name.txt"},
        {"and an empty name in it", u"sub\\\\name.txt", Here() + u"\\sub\\name.txt"},
        {"a path on the current folder's drive", Here().substr(0, 2) + u"name.txt",
         Here() + u"\\name.txt"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(FullPathOf(c.path), c.full) << c.what;
}

TEST(FullPath, AskedWithTooSmallABufferGivesTheRoomItNeeds) {
    WCHAR buffer[8] = {};
    SetLastError(kUntouchedError);
    EXPECT_EQ(GetFullPathNameW(FinPIWide(u"Z:\\a\\b"), 0, nullptr, nullptr), 7u);
    EXPECT_EQ(GetFullPathNameW(FinPIWide(u"Z:\\a\\b"), 6, buffer, nullptr), 7u);
    EXPECT_EQ(GetFullPathNameW(FinPIWide(u"Z:\\a\\b"), 7, buffer, nullptr), 6u);
    EXPECT_EQ(std::u16string(FinPIChars(buffer)), u"Z:\\a\\b");
    EXPECT_EQ(GetLastError(), kUntouchedError);
}

// In the extended-length form a path is the file system's as it stands: an empty name between
// two backslashes is a name no file can have, where the plain path's calls take it out.
TEST(FullPath, TheExtendedLengthFormRefusesAnEmptyName) {
    const std::u16string folder = TestPlatform::FullPath("FullPathTests-folder");
    ASSERT_TRUE(CreateDirectoryW(FinPIWide((kExtendedPrefix + folder + u"\\").c_str()), nullptr))
        << "a backslash at the end names the folder before it";
    const std::u16string doubled = kExtendedPrefix + folder + u"\\\\file.txt";

    SetLastError(kUntouchedError);
    EXPECT_EQ(CreateFileW(FinPIWide(doubled.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    errno = 0;
    EXPECT_FALSE(FinPIPlatform::TextOutputFile(FinPIWide(doubled.c_str())).is_open());
    EXPECT_EQ(errno, EINVAL);
    SetLastError(kUntouchedError);
    EXPECT_FALSE(
        CreateDirectoryW(FinPIWide((kExtendedPrefix + folder + u"\\\\sub").c_str()), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));

    const std::u16string plain = folder + u"\\\\file.txt";
    {
        FinPIPlatform::TextOutputFile output(FinPIWide(plain.c_str()));
        EXPECT_TRUE(output.is_open()) << "the plain path takes the empty name out";
    }
    EXPECT_TRUE(DeleteFileW(FinPIWide((folder + u"\\file.txt").c_str())));
    EXPECT_TRUE(RemoveDirectoryW(FinPIWide(folder.c_str())));
}

TEST(ExtendedLengthPath, IsMadeFromTheFullPathThatAPathNames) {
    const PathCase cases[] = {
        {"a full path", u"Z:\\a\\b.txt", u"\\\\?\\Z:\\a\\b.txt"},
        {"an empty name", u"Z:\\a\\\\b.txt", u"\\\\?\\Z:\\a\\b.txt"},
        {"slashes, \".\" and \"..\"", u"Z:/a/./c/../b.txt", u"\\\\?\\Z:\\a\\b.txt"},
        {"trailing dots and spaces", u"Z:\\a\\b.txt. ", u"\\\\?\\Z:\\a\\b.txt"},
        {"a share's path", u"\\\\server\\share\\b.txt", u"\\\\?\\UNC\\server\\share\\b.txt"},
        {"a name from the current folder", u"b.txt", kExtendedPrefix + Here() + u"\\b.txt"},
        {"already in that form", u"\\\\?\\Z:\\a\\\\b.txt", u"\\\\?\\Z:\\a\\\\b.txt"},
        {"a device", u"\\\\.\\COM1", u"\\\\.\\COM1"},
        {"nothing", u"", u""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(ExtendedLength(c.path), c.full) << c.what;
}

// A folder deeper than MAX_PATH named with an empty name in it, as a LOCALAPPDATA with a doubled
// backslash gives it: its extended form reaches it.
TEST(ExtendedLengthPath, ReachesAFolderPastMaxPathNamedWithAnEmptyName) {
    const std::u16string root = TestPlatform::FullPath("FullPathTests-deep");
    const std::u16string deep = root + u"\\" + std::u16string(200, u'a');
    const std::u16string file = deep + u"\\" + std::u16string(100, u'b') + u".txt";
    ASSERT_GT(file.size(), size_t(MAX_PATH));
    ASSERT_TRUE(CreateDirectoryW(FinPIWide(ExtendedLength(root).c_str()), nullptr));
    ASSERT_TRUE(CreateDirectoryW(FinPIWide(ExtendedLength(deep).c_str()), nullptr));
    std::u16string doubled = file;
    doubled.insert(root.size(), u"\\");
    {
        FinPIPlatform::TextOutputFile output(FinPIWide(ExtendedLength(doubled).c_str()));
        ASSERT_TRUE(output.is_open());
        output << "deep\n";
    }
    EXPECT_TRUE(FinPIUtil::FileExists(FinPIUnits(doubled.c_str())));
    EXPECT_TRUE(DeleteFileW(FinPIWide(ExtendedLength(file).c_str())));
    EXPECT_TRUE(RemoveDirectoryW(FinPIWide(ExtendedLength(deep).c_str())));
    EXPECT_TRUE(RemoveDirectoryW(FinPIWide(ExtendedLength(root).c_str())));
}

} // namespace
