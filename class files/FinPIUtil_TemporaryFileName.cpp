// The names of the files that are made for a moment beside another: the temporary file that
// replaces a file whole, and the trial file that asks whether a folder takes new ones.
#include "FinPIUtil.h"

#include <chrono>
#include <cstdio>

std::u16string FinPIUtil::TemporaryFileName(const std::u16string& folder, unsigned number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", number);
    std::u16string name = folder + u"klm";
    for (const char* digit = digits; *digit; ++digit)
        name += char16_t(*digit);
    return name + u".tmp";
}

unsigned FinPIUtil::FirstTemporaryNumber() {
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}
