#include "ScriptsTemplate.h"

#include "BareSearchText.h"
#include "KiteLuaMenu.h"
#include "LayoutLine.h"
#include "Utf16Text.h"

namespace {

struct FinaleMenu {
    const char16_t* title;
    const char16_t* item;
};

const FinaleMenu kFinaleMenus[] = {
    {u"&File", u"&New"},
    {u"&Edit", u"&Undo"},
    {u"&Utilities", u"&Transpose..."},
    {u"&View", u"&Page View"},
    {u"&Document", u"Document &Options..."},
};

// The text of the script that a template's item line (after its tab) stands for: the text that
// the line gives the script it moves, as the interpreter reads the line. The whole line names
// the script and becomes its text, so its text is the line as it stands (a template written
// before texts were spelled held each text byte for byte, comments and spaces included). Only a
// line too long to name an item whose text it is (a search reads an item's text only as far as
// it compares it) can be the rename that the template writes for a longer text, "beginning =>
// whole text"; its script's text is the new text, when that shows as the beginning does at first.
std::u16string ScriptText(const std::string& itemLine) {
    std::string normalised = itemLine;
    KiteLuaMenu::TrimLayoutLine(normalised);
    const std::u16string whole = Utf16(normalised);
    std::string search;
    std::string newText;
    if (SearchNamesText(whole, whole) || !SplitItemRename(normalised, search, newText))
        return Utf16(itemLine);
    const std::u16string renamed = Utf16(newText);
    const std::u16string beginning = ShownText(Utf16(search));
    const bool begins =
        !beginning.empty() && ShownText(renamed).compare(0, beginning.size(), beginning) == 0;
    return begins ? renamed : Utf16(itemLine);
}

class BarBuilder {
public:
    explicit BarBuilder(std::vector<MenuFileLine>& items) : items_(items), nextId_(1) {}

    void Popup(int number, int depth, const std::u16string& text) {
        items_.push_back(MenuFileLine{number, depth, MenuFileLine::Popup, 0, 0, text});
    }
    void Command(int number, int depth, const std::u16string& text) {
        items_.push_back(MenuFileLine{number, depth, MenuFileLine::Command, nextId_++, 0, text});
    }
    void Separator(int number, int depth) {
        items_.push_back(MenuFileLine{number, depth, MenuFileLine::Separator, 0, 0, u""});
    }

private:
    std::vector<MenuFileLine>& items_;
    uint32_t nextId_;
};

// The name after MENUNAME, as the interpreter reads it; empty when there is none.
bool ReadMenuName(const std::string& line, std::string& name) {
    std::string normalised = line;
    KiteLuaMenu::TrimLayoutLine(normalised);
    const LayoutLine classified = ClassifyLayoutLine(normalised);
    if (classified.kind != LayoutLineKind::MenuName)
        return false;
    name = classified.argument;
    return true;
}

// The number of the first MENUNAME line, with its name in `name`; 0 when there is none.
int FindMenuNameLine(const std::vector<std::string>& lines, std::string& name) {
    for (size_t index = 0; index < lines.size(); ++index) {
        if (ReadMenuName(lines[index], name))
            return static_cast<int>(index) + 1;
    }
    return 0;
}

// The template ends with the Lua plug-in's own command, outside the block of scripts: never an
// item line (a tab first), the block's "<" or nothing.
bool IsOwnCommand(const std::string& line) {
    return !line.empty() && line[0] != '\t' && line != "<";
}

void AddFinaleMenus(BarBuilder& bar) {
    for (const FinaleMenu& menu : kFinaleMenus) {
        bar.Popup(0, 0, menu.title);
        bar.Command(0, 1, menu.item);
    }
}

// The item lines of the block that begins with ">", before the last line: a tab alone is a
// separator, a tab and a text a script.
void AddScripts(const std::vector<std::string>& lines, BarBuilder& bar) {
    bool inBlock = false;
    for (size_t index = 0; index + 1 < lines.size(); ++index) {
        const std::string& text = lines[index];
        const int number = static_cast<int>(index) + 1;
        if (!inBlock) {
            inBlock = !text.empty() && text[0] == '>';
        } else if (text == "<") {
            inBlock = false;
        } else if (text == "\t") {
            bar.Separator(number, 2);
        } else if (!text.empty() && text[0] == '\t') {
            bar.Command(number, 2, ScriptText(text.substr(1)));
        }
    }
}

bool Refuse(int atLine, const char* why, int& line, std::string& error) {
    line = atLine;
    error = why;
    return false;
}

} // namespace

bool ReadScriptsTemplate(std::istream& stream, std::vector<MenuFileLine>& items, int& line,
                         std::string& error) {
    std::vector<std::string> lines;
    for (std::string text; std::getline(stream, text);)
        lines.push_back(text);
    if (lines.empty())
        return Refuse(0, "empty, not a template that KiteLuaMenu wrote", line, error);
    std::string name;
    const int nameLine = FindMenuNameLine(lines, name);
    if (nameLine == 0 || name.empty())
        return Refuse(nameLine,
                      "no MENUNAME line naming the Lua plug-in: not a template that KiteLuaMenu "
                      "wrote",
                      line, error);
    const int lastLine = static_cast<int>(lines.size());
    if (!IsOwnCommand(lines.back()))
        return Refuse(lastLine,
                      "the last line is not the Lua plug-in's own command: not a template that "
                      "KiteLuaMenu wrote",
                      line, error);

    line = 0;
    items.clear();
    BarBuilder bar(items);
    AddFinaleMenus(bar);
    bar.Popup(0, 0, u"Plug-&ins");
    bar.Popup(nameLine, 1, Utf16(name));
    AddScripts(lines, bar);
    bar.Command(lastLine, 2, Utf16(lines.back()));
    return true;
}
