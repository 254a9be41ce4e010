// The folder of the module's own file, as the layout file and the Save-As dialog use it.
#include "FinPIUtil.h"
#include "FinPITestText.h"
#include "HostState.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Asks Windows for the test module's own path and checks what ModuleFolder makes of it, so that no
// folder name has to be fixed in the test.
TEST(FinPIModuleFolder, IsTheModulePathUpToItsLastBackslash) {
    TestPlatform::UseTestModule();
    unsigned short path[1024] = {};
    GetModuleFileNameW(HostState::moduleHandle, FinPIWide(path), 1024);
    const std::u16string modulePath = FinPITestText::Text(path);
    ASSERT_NE(modulePath.find(u'\\'), std::u16string::npos) << "the test module has a full path";

    unsigned short buffer[FinPIUtil::kPathUnits];
    const unsigned short* folder = FinPIUtil::ModuleFolder(buffer);
    EXPECT_EQ(folder, buffer);
    const std::u16string folderText = FinPITestText::Text(folder);
    // Checked first, because modulePath is indexed at this size below. For "C:\bin\t.exe" the
    // folder is "C:\bin", index 6 holds the backslash and none follows from index 7 on.
    ASSERT_LT(folderText.size(), modulePath.size());
    EXPECT_EQ(modulePath.substr(0, folderText.size()), folderText);
    EXPECT_EQ(modulePath[folderText.size()], u'\\');
    EXPECT_EQ(modulePath.find(u'\\', folderText.size() + 1), std::u16string::npos);
}

} // namespace
