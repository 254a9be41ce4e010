// Windows' file calls refuse a path of MAX_PATH units or more unless it has the extended-length
// form, which they hand to the file system as it stands. That form turns no "/" into "\" and
// resolves no "." or "..", so a path is put into it only once it is plainly a full path, with "\"
// between its names and none of them "." or "..".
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

bool HasRelativeName(const std::u16string& path) {
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find(u'\\', start);
        if (end == std::u16string::npos)
            end = path.size();
        const std::u16string name = path.substr(start, end - start);
        if (name == u"." || name == u"..")
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

FinPIVarStringUtf16 FinPIUtil::ExtendedLengthPath(const unsigned short* path) {
    std::u16string text(FinPIChars(path));
    if (StartsWith(text, kExtendedPrefix) || StartsWith(text, kDevicePrefix))
        return FinPIVarStringUtf16(path);
    for (char16_t& unit : text) {
        if (unit == u'/')
            unit = u'\\';
    }
    if (HasRelativeName(text))
        return FinPIVarStringUtf16(path);
    if (text.size() >= 3 && IsDriveLetter(text[0]) && text[1] == u':' && text[2] == u'\\')
        text.insert(0, kExtendedPrefix);
    else if (StartsWith(text, u"\\\\") && text.size() > 2)
        text.replace(0, 2, kExtendedUncPrefix);
    else
        return FinPIVarStringUtf16(path);
    return FinPIVarStringUtf16(FinPIUnits(text.c_str()));
}
