// Formatting that the C library refuses. glibc rejects a lone "%"; the Windows C runtime prints
// nothing for it instead, so this runs on the native build only.
#include "FinPITestText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatError, NarrowFormattingGivesAStringWithoutABlock) {
    const FinPIVarString formatted = FinPITestText::FormatNarrow("%");
    EXPECT_EQ(formatted.GetBlock(), nullptr);
    EXPECT_EQ(formatted.GetLength(), 0u);
    EXPECT_STREQ(formatted.GetText(), "");
}

TEST(FormatError, Utf16FormattingGivesTheEmptyText) {
    EXPECT_EQ(FinPITestText::Text(FinPITestText::FormatUtf16("%")), u"");
}

} // namespace
