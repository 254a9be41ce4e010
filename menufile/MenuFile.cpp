#include "MenuFile.h"

#include "QuotedText.h"

#include "FinPIPlatform.h"

namespace {

struct Flag {
    const char* name;
    unsigned value;
};

// In the only order in which a line may give them.
const Flag kFlags[] = {{"checked", MF_CHECKED}, {"grayed", MF_GRAYED}, {"disabled", MF_DISABLED}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void SkipBlanks(const std::string& text, size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

std::string NextWord(const std::string& text, size_t& pos) {
    const size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != '"')
        ++pos;
    return text.substr(start, pos - start);
}

bool ReadId(const std::string& word, uint32_t& id, std::string& error) {
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
        error = "item needs a decimal command identifier, not \"" + word + "\"";
        return false;
    }
    uint64_t value = 0;
    for (const char digit : word) {
        value = value * 10 + static_cast<unsigned>(digit - '0');
        if (value > 0xFFFFFFFFu) {
            error = "command identifier " + word + " is larger than 4294967295";
            return false;
        }
    }
    id = static_cast<uint32_t>(value);
    return true;
}

// The flag words up to the text; each at most once and in the order of kFlags.
bool ReadFlags(const std::string& text, size_t& pos, unsigned& flags, std::string& error) {
    flags = 0;
    size_t next = 0;
    for (;;) {
        SkipBlanks(text, pos);
        if (pos >= text.size() || text[pos] == '"')
            return true;
        const std::string word = NextWord(text, pos);
        size_t index = 0;
        while (index < sizeof kFlags / sizeof kFlags[0] && word != kFlags[index].name)
            ++index;
        if (index == sizeof kFlags / sizeof kFlags[0]) {
            error = "unknown flag \"" + word + "\" (expected checked, grayed or disabled)";
            return false;
        }
        if (index < next) {
            error = "flag \"" + word + "\" is repeated or out of order (checked, grayed, disabled)";
            return false;
        }
        flags |= kFlags[index].value;
        next = index + 1;
    }
}

bool ReadText(const std::string& text, size_t& pos, std::u16string& result, std::string& error) {
    SkipBlanks(text, pos);
    if (!QuotedText::Read(text, pos, result, error))
        return false;
    SkipBlanks(text, pos);
    if (pos < text.size()) {
        error = "unexpected \"" + text.substr(pos) + "\" after the closing quote";
        return false;
    }
    return true;
}

// The part of the line after its indentation.
bool ReadItem(const std::string& body, MenuFileLine& item, std::string& error) {
    size_t pos = 0;
    const std::string keyword = NextWord(body, pos);
    item.id = 0;
    item.flags = 0;
    if (keyword == "menu") {
        item.kind = MenuFileLine::Popup;
        return ReadText(body, pos, item.text, error);
    }
    if (keyword == "item") {
        item.kind = MenuFileLine::Command;
        SkipBlanks(body, pos);
        return ReadId(NextWord(body, pos), item.id, error) &&
               ReadFlags(body, pos, item.flags, error) && ReadText(body, pos, item.text, error);
    }
    if (keyword == "sep") {
        item.kind = MenuFileLine::Separator;
        SkipBlanks(body, pos);
        if (pos == body.size())
            return true;
        error = "sep takes nothing after it";
        return false;
    }
    error = "unknown kind of line \"" + keyword + "\" (expected menu, item or sep)";
    return false;
}

// Depth from the leading spaces; checked against the item before (null for the first).
bool ReadDepth(size_t spaces, const MenuFileLine* previous, int& depth, std::string& error) {
    if (spaces % 2 != 0) {
        error = "indentation of " + std::to_string(spaces) + " spaces is odd (2 per level)";
        return false;
    }
    depth = static_cast<int>(spaces / 2);
    const int previousDepth = previous ? previous->depth : -1;
    if (depth > previousDepth + 1) {
        error = "indented more than one level deeper than the item before";
        return false;
    }
    if (depth == previousDepth + 1 && previous && previous->kind != MenuFileLine::Popup) {
        error = "indented under an item that is not a menu";
        return false;
    }
    return true;
}

bool ParseLine(const std::string& line, const MenuFileLine* previous, MenuFileLine& item,
               std::string& error) {
    const size_t spaces = line.find_first_not_of(' ');
    if (line[spaces] == '\t') {
        error = "indent with spaces, not tabs";
        return false;
    }
    return ReadDepth(spaces, previous, item.depth, error) &&
           ReadItem(line.substr(spaces), item, error);
}

bool IsIgnored(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

} // namespace

bool ParseMenuFile(const std::string& content, std::vector<MenuFileLine>& items,
                   MenuFileError& error) {
    static const char kByteOrderMark[] = "\xEF\xBB\xBF";
    items.clear();
    size_t start = content.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    int number = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (IsIgnored(line))
            continue;
        MenuFileLine item;
        item.number = number;
        if (!ParseLine(line, items.empty() ? nullptr : &items.back(), item, error.message)) {
            error.line = number;
            items.clear();
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}
