/*
 * Builds one text line per event and returns it ended by a line feed, with no output of its own.
 * The texts pass through QuotedText::Quote, so a line break inside a caption becomes an escape and
 * the event stays on one line. A null string prints as an empty quoted text.
 */
#include "HostEvents.h"

#include "QuotedText.h"

#include <cstdio>

namespace HostEvents {

namespace {

const UINT kButtonsMask = 0x0000000F;

std::u16string Text(LPCWSTR text) {
    return text ? std::u16string(FinPIChars(text)) : std::u16string();
}

// A list of texts each ended by a terminator, the list closed by an empty one.
std::u16string FilterParts(LPCWSTR filter) {
    std::u16string joined;
    const char16_t* part = FinPIChars(filter);
    while (part && *part) {
        const std::u16string text(part);
        if (!joined.empty())
            joined += u'|';
        joined += text;
        // Steps over the part and its terminator. The parts Text and *.txt give "Text|*.txt"; a
        // null filter gives an empty string.
        part += text.size() + 1;
    }
    return joined;
}

} // namespace

bool IsYesNoBox(UINT type) {
    // The low four bits hold the button set, so an icon does not disturb the test: 0x24, a
    // question icon with yes and no, masks to 4, MB_YESNO.
    return (type & kButtonsMask) == MB_YESNO;
}

std::string MessageBoxLine(UINT type, LPCWSTR caption, LPCWSTR text) {
    return std::string("message ") + (IsYesNoBox(type) ? "yesno " : "ok ") +
           QuotedText::Quote(Text(caption)) + " " + QuotedText::Quote(Text(text)) + "\n";
}

std::string SaveAsLine(const OPENFILENAMEW& record) {
    return "save-as " + QuotedText::Quote(Text(record.lpstrTitle)) + " " +
           QuotedText::Quote(Text(record.lpstrInitialDir)) + " " +
           QuotedText::Quote(Text(record.lpstrFile)) + " " +
           QuotedText::Quote(Text(record.lpstrDefExt)) + " " +
           QuotedText::Quote(FilterParts(record.lpstrFilter)) + "\n";
}

std::string InitLine(uint32_t result, uint32_t flags) {
    char line[64];
    std::snprintf(line, sizeof line, "init %u flags 0x%08X\n", static_cast<unsigned>(result),
                  static_cast<unsigned>(flags));
    return line;
}

std::string RedrawLine() {
    return "redraw\n";
}

std::string TimeLine(double milliseconds) {
    char line[64];
    std::snprintf(line, sizeof line, "time-ms %.3f\n", milliseconds);
    return line;
}

} // namespace HostEvents
