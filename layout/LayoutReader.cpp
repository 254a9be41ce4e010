#include "LayoutReader.h"

#include "LayoutObserver.h"
#include "TrimLayoutLine.h"

namespace {

const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Notepad starts a file that it saves as UTF-8 with a byte-order mark, which would otherwise
// hide the keyword of the first line.
bool SkipByteOrderMark(std::string& line) {
    if (line.compare(0, sizeof kUtf8ByteOrderMark - 1, kUtf8ByteOrderMark) != 0)
        return false;
    line.erase(0, sizeof kUtf8ByteOrderMark - 1);
    return true;
}

bool IsUtf8(const std::string& line) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, line.c_str(), -1, nullptr, 0) != 0;
}

// Only an observer hears what became of the raw line.
void ObserveText(LayoutObserver& observer, uint64_t lineNumber, const std::string& line,
                 const FinPIVarStringUtf16& text) {
    if (text.GetText()[0] == 0)
        observer.LineWithoutText(lineNumber);
    else if (!IsUtf8(line))
        observer.AnsiTextRead(lineNumber, text.GetText());
}

} // namespace

bool LayoutReader::Next() {
    while (std::getline(stream_, line_)) {
        ++lineNumber_;
        if (observer_)
            observer_->LineRead(lineNumber_, line_);
        if (lineNumber_ == 1 && SkipByteOrderMark(line_) && observer_)
            observer_->ByteOrderMarkSkipped(lineNumber_);
        KiteLuaMenu::TrimLayoutLine(line_);
        if (line_.empty())
            continue;
        // A line that converts to no text (valid neither as UTF-8 nor in the ANSI code page, or
        // led by a NUL byte) would match the first item of the menu as a search text.
        text_ = FinPIVarStringUtf16(line_.c_str());
        if (observer_)
            ObserveText(*observer_, lineNumber_, line_, text_);
        if (text_.GetText()[0] != 0)
            return true;
    }
    return false;
}
