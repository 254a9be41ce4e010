#include "LayoutReader.h"

#include "KiteLuaMenu.h"

namespace {

const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Notepad starts a file that it saves as UTF-8 with a byte-order mark, which would otherwise
// hide the keyword of the first line.
void SkipByteOrderMark(std::string& line) {
    if (line.compare(0, sizeof kUtf8ByteOrderMark - 1, kUtf8ByteOrderMark) == 0)
        line.erase(0, sizeof kUtf8ByteOrderMark - 1);
}

} // namespace

bool LayoutReader::Next() {
    while (std::getline(stream_, line_)) {
        if (atStart_) {
            SkipByteOrderMark(line_);
            atStart_ = false;
        }
        KiteLuaMenu::TrimLayoutLine(line_);
        if (line_.empty())
            continue;
        // A line that converts to no text (valid neither as UTF-8 nor in the ANSI code page, or
        // led by a NUL byte) would match the first item of the menu as a search text.
        text_ = FinPIVarStringUtf16(line_.c_str());
        if (text_.GetText()[0] != 0)
            return true;
    }
    return false;
}
