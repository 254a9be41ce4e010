// The process's environment variables as the plug-in reads LOCALAPPDATA, checked against what
// Windows (Wine) does: a value comes whole or, without room for it and its terminator, as the
// room it needs; an empty value reads as 0 like a missing one, which alone sets the last error.
// Both builds run these same cases.
#include "FinPIPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const DWORD kUntouchedError = 0xBEEF;
const WCHAR kUntouchedUnit = 0x2323;
const DWORD kErrorEnvironmentVariableNotFound = 203;

LPCWSTR Wide(const char16_t* text) {
    return FinPIWide(text);
}

// Each test's variables go again at its end, so that none reaches another test.
class EnvironmentVariables : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char16_t* name : {u"KLM_TEST_VALUE", u"KLM_TEST_EMPTY"})
            SetEnvironmentVariableW(Wide(name), nullptr);
    }
};

struct ReadCase {
    const char* name;
    const char16_t* variable;
    // 0: no buffer.
    DWORD size;
    DWORD result;
    std::u16string buffer;
    DWORD error;
};

TEST_F(EnvironmentVariables, AreReadWholeOrAskForTheRoomTheyNeed) {
    ASSERT_TRUE(SetEnvironmentVariableW(Wide(u"KLM_TEST_VALUE"), Wide(u"C:\\Users\\Ana")));
    ASSERT_TRUE(SetEnvironmentVariableW(Wide(u"KLM_TEST_EMPTY"), Wide(u"")));
    const std::u16string untouched(2, char16_t(kUntouchedUnit));
    const ReadCase cases[] = {
        {"room for the value", u"KLM_TEST_VALUE", 64, 12, u"C:\\Users\\Ana", kUntouchedError},
        {"room for exactly the value and its terminator", u"KLM_TEST_VALUE", 13, 12,
         u"C:\\Users\\Ana", kUntouchedError},
        {"no room for the terminator", u"KLM_TEST_VALUE", 12, 13, untouched, kUntouchedError},
        {"the size asked for", u"KLM_TEST_VALUE", 0, 13, untouched, kUntouchedError},
        {"the name in other letter case", u"klm_test_value", 64, 12, u"C:\\Users\\Ana",
         kUntouchedError},
        {"an empty value", u"KLM_TEST_EMPTY", 64, 0, u"", kUntouchedError},
        {"the size of an empty value", u"KLM_TEST_EMPTY", 0, 1, untouched, kUntouchedError},
        {"a missing variable", u"KLM_TEST_MISSING", 64, 0, untouched,
         kErrorEnvironmentVariableNotFound},
        {"the size of a missing variable", u"KLM_TEST_MISSING", 0, 0, untouched,
         kErrorEnvironmentVariableNotFound},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        WCHAR buffer[64];
        std::fill(std::begin(buffer), std::end(buffer), kUntouchedUnit);
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetEnvironmentVariableW(Wide(c.variable), c.size ? buffer : nullptr, c.size),
                  c.result);
        EXPECT_EQ(GetLastError(), c.error);
        const std::u16string read(FinPIChars(buffer), c.buffer.size());
        EXPECT_EQ(read, c.buffer);
    }
}

TEST_F(EnvironmentVariables, ANullValueRemovesAVariableAndANameHoldsNoEquals) {
    ASSERT_TRUE(SetEnvironmentVariableW(Wide(u"KLM_TEST_VALUE"), Wide(u"x")));
    EXPECT_TRUE(SetEnvironmentVariableW(Wide(u"KLM_TEST_VALUE"), nullptr));
    SetLastError(kUntouchedError);
    EXPECT_EQ(GetEnvironmentVariableW(Wide(u"KLM_TEST_VALUE"), nullptr, 0), 0u);
    EXPECT_EQ(GetLastError(), kErrorEnvironmentVariableNotFound);
    EXPECT_TRUE(SetEnvironmentVariableW(Wide(u"KLM_TEST_VALUE"), nullptr)) << "when it is gone";

    for (const char16_t* name : {u"", u"KLM=TEST"}) {
        SetLastError(kUntouchedError);
        EXPECT_FALSE(SetEnvironmentVariableW(Wide(name), Wide(u"x")));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
}

} // namespace
