// Windows' file calls refuse a path of MAX_PATH units or more unless it has the extended-length
// form, which they hand to the file system as it stands: they turn no "/" into "\", resolve no
// "." or "..", take out no empty name between two backslashes and cut no dots or spaces from the
// end of the last name, all of which they do to a plain path. So the form is made from the full
// path that GetFullPathNameW gives, which does exactly that, and names the file the plain path
// names. A full path that still holds an empty name (Wine keeps a doubled backslash after a
// share's name) stays plain: the prefix would make it a name no file can have.
#include "FinPIUtil.h"

#include <string>

namespace {

const char16_t kExtendedPrefix[] = u"\\\\?\\";
const char16_t kExtendedUncPrefix[] = u"\\\\?\\UNC\\";
const char16_t kDevicePrefix[] = u"\\\\.\\";

bool StartsWith(const std::u16string& text, const char16_t* start) {
    return text.compare(0, std::char_traits<char16_t>::length(start), start) == 0;
}

bool IsDriveLetter(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

// GetFullPathNameW's answer, however long; empty when it gives none. Most paths fit the first
// buffer; a longer one is asked for again with the room it needs, which the current folder may
// still have outgrown in between.
std::u16string FullPath(const std::u16string& path) {
    std::u16string full(FinPIUtil::kPathUnits, u'\0');
    for (;;) {
        const DWORD room = static_cast<DWORD>(full.size());
        const DWORD length =
            GetFullPathNameW(FinPIWide(path.c_str()), room, FinPIWide(&full[0]), nullptr);
        if (length == 0)
            return std::u16string();
        if (length < room) {
            full.resize(length);
            return full;
        }
        full.assign(length, u'\0');
    }
}

// Two backslashes in a row after the start, where a share's path has its two.
bool HasEmptyName(const std::u16string& full) {
    return full.find(u"\\\\", 2) != std::u16string::npos;
}

} // namespace

FinPIVarStringUtf16 FinPIUtil::ExtendedLengthPath(const unsigned short* path) {
    const std::u16string text(FinPIChars(path));
    if (text.empty() || StartsWith(text, kExtendedPrefix) || StartsWith(text, kDevicePrefix))
        return FinPIVarStringUtf16(path);
    std::u16string full = FullPath(text);
    if (full.empty())
        return FinPIVarStringUtf16(path);
    if (HasEmptyName(full))
        return FinPIVarStringUtf16(FinPIUnits(full.c_str()));
    if (full.size() >= 3 && IsDriveLetter(full[0]) && full[1] == u':' && full[2] == u'\\')
        full.insert(0, kExtendedPrefix);
    else if (StartsWith(full, u"\\\\") && full.size() > 2)
        full.replace(0, 2, kExtendedUncPrefix);
    return FinPIVarStringUtf16(FinPIUnits(full.c_str()));
}
