// Keywords are compared byte for byte and only have to begin the line; the markers are the
// first byte alone.
#include "LayoutLine.h"

#include "TrimLayoutLine.h"

#include <cstring>

namespace {

bool BeginsWith(const std::string& line, const char* keyword) {
    // A line shorter than the keyword is compared as far as it goes and is unequal: "MENU" does
    // not begin with "MENUNAME".
    return line.compare(0, std::strlen(keyword), keyword) == 0;
}

LayoutLine KeywordLine(LayoutLineKind kind, const std::string& line, const char* keyword) {
    // No space is required after the keyword, so "MENUNAMEFoo" gives the argument "Foo".
    LayoutLine result = {kind, line.substr(std::strlen(keyword))};
    KiteLuaMenu::TrimLayoutLine(result.argument);
    return result;
}

} // namespace

LayoutLine ClassifyLayoutLine(const std::string& line) {
    if (line.empty())
        return LayoutLine{LayoutLineKind::Blank, std::string()};
    for (const LayoutKeyword& keyword : kLayoutKeywords) {
        if (BeginsWith(line, keyword.word))
            return KeywordLine(keyword.kind, line, keyword.word);
    }
    switch (line[0]) {
    case '>':
        return LayoutLine{LayoutLineKind::SubmenuStart, line.substr(1)};
    case '<':
        return LayoutLine{LayoutLineKind::SubmenuEnd, std::string()};
    case '-':
        return LayoutLine{LayoutLineKind::Separator, std::string()};
    default:
        return LayoutLine{LayoutLineKind::Item, std::string()};
    }
}

bool SplitItemRename(const std::string& line, std::string& search, std::string& newText) {
    // The last arrow splits the line: "A=>B=>C" gives the search "A=>B" and the new text "C".
    // Without an arrow both outputs stay untouched.
    const std::string::size_type arrow = line.rfind("=>");
    if (arrow == std::string::npos)
        return false;
    search = line.substr(0, arrow);
    // A line that ends in "=>" is still split; its new text is then empty.
    newText = line.substr(arrow + 2);
    KiteLuaMenu::TrimLayoutLine(search);
    KiteLuaMenu::TrimLayoutLine(newText);
    return true;
}
