#include "LayoutUpdate.h"

#include "FinPIPlatform.h"
#include "LayoutFileLines.h"
#include "LayoutIndentation.h"
#include "Utf16Text.h"

#include <map>
#include <set>

namespace {

const size_t kNoScript = SIZE_MAX;

const char kSaveAsUtf8[] = "save it as UTF-8 (in Notepad: File, Save As,\n"
                           "Encoding UTF-8) and update again; nothing was changed";

struct NewLine {
    std::string utf8;
    // The added script whose line it is, kNoScript for the lines around them.
    size_t added;
    // Marks the ">" line of the new submenu, whose number is known only once Emit writes it.
    bool startsNewScripts;
};

std::vector<std::u16string> TitlePath(const std::vector<RecordedLevel>& levels, size_t level) {
    std::vector<std::u16string> path;
    for (; level != kOutermostLevel; level = levels[level].parent)
        path.insert(path.begin(), levels[level].title);
    return path;
}

class Writer {
public:
    Writer(const std::string& bytes, const LayoutFileLines& file, const LayoutRecord& record,
           const NewScriptPlaces& places, LayoutUpdate& update)
        : bytes_(bytes), file_(file), record_(record), levels_(record.Levels()),
          indentation_(file.Lines(), record), places_(places), update_(update) {
        for (const RecordedLevel& level : levels_) {
            for (const RecordedLine& line : level.lines) {
                if (line.kind == RecordedLine::Kind::Item)
                    itemLines_.insert(line.number);
            }
        }
    }

    void Write();

private:
    void Arrange();
    std::vector<NewLine> NewScriptsLines(const std::vector<size_t>& inNewScripts) const;
    std::string Indentation(const NewScriptPlace& place) const;
    std::string SubmenuIndentation() const;
    void AtEnd(const std::map<size_t, std::vector<NewLine>>& ends,
               const std::vector<NewLine>& outermost);
    void Emit(const std::vector<NewLine>& lines, bool afterLastLine);
    bool Encoded(const NewLine& line, std::string& bytes);

    const std::string& bytes_;
    const LayoutFileLines& file_;
    const LayoutRecord& record_;
    const std::vector<RecordedLevel>& levels_;
    const LayoutIndentation indentation_;
    const NewScriptPlaces& places_;
    LayoutUpdate& update_;
    std::set<uint64_t> itemLines_;
    // The new lines before each line of the file, and those at the end of the text.
    std::map<uint64_t, std::vector<NewLine>> before_;
    std::vector<NewLine> atEnd_;
    std::string written_;
    // The number of the line written last in the new file, own and new lines counted alike.
    uint64_t lineNumber_ = 0;
};

void Writer::Write() {
    Arrange();
    written_ = bytes_.substr(0, file_.TextBegin());
    const std::vector<LayoutLinePlace>& places = file_.Places();
    for (size_t index = 0; index < places.size(); ++index) {
        const auto before = before_.find(index + 1);
        if (before != before_.end())
            Emit(before->second, false);
        written_.append(bytes_, places[index].begin, places[index].next - places[index].begin);
        update_.newLineNumbers.push_back(++lineNumber_);
    }
    Emit(atEnd_, !places.empty() && !file_.EndsWithLineEnd());
    written_.append(bytes_, file_.TextEnd(), std::string::npos);
    if (update_.unwritable.empty())
        update_.bytes = written_;
}

// The new lines of each place, by the line they go before, in the order NewScriptPlaces writes
// them; "New scripts" and the outermost level's own new lines where the update puts them.
void Writer::Arrange() {
    std::vector<size_t> inNewScripts;
    std::vector<NewLine> outermostAtSpot;
    std::map<size_t, std::vector<NewLine>> levelEnds;
    for (const size_t index : places_.written) {
        const NewScriptPlace& place = places_.places[index];
        const NewLine line = {Indentation(place) + place.line, index, false};
        if (place.kind == NewScriptPlace::Kind::NewScripts)
            inNewScripts.push_back(index);
        else if (place.level == kOutermostLevel && place.before == places_.newScriptsBefore)
            outermostAtSpot.push_back(line);
        else if (place.before != 0)
            before_[place.before].push_back(line);
        else
            levelEnds[place.level].push_back(line);
    }
    std::vector<NewLine> outermost = NewScriptsLines(inNewScripts);
    if (!outermost.empty() || !outermostAtSpot.empty()) {
        if (!places_.newScriptsMenuName.empty())
            outermost.insert(outermost.begin(), NewLine{SubmenuIndentation() + "MENUNAME " +
                                                            Utf8(places_.newScriptsMenuName),
                                                        kNoScript, false});
        outermost.insert(outermost.end(), outermostAtSpot.begin(), outermostAtSpot.end());
    }
    if (places_.newScriptsBefore != 0) {
        std::vector<NewLine>& lines = before_[places_.newScriptsBefore];
        lines.insert(lines.end(), outermost.begin(), outermost.end());
        outermost.clear();
    }
    AtEnd(levelEnds, outermost);
}

// At the end of the text the levels left open are closed, innermost first, each after its own
// new lines, once any line is put there: a block past the nesting bound first, whose lines are
// skipped.
void Writer::AtEnd(const std::map<size_t, std::vector<NewLine>>& ends,
                   const std::vector<NewLine>& outermost) {
    if (ends.empty() && outermost.empty())
        return;
    for (uint64_t open = 0; open < record_.SkippedLeftOpen(); ++open)
        atEnd_.push_back(
            NewLine{indentation_.OfLine(record_.SkippedOpenLine()) + "<", kNoScript, false});
    if (record_.SkippedLeftOpen() > 0)
        update_.closedBlocks.push_back(record_.SkippedOpenLine());
    for (const size_t level : record_.OpenAtEnd()) {
        const auto own = ends.find(level);
        if (own != ends.end())
            atEnd_.insert(atEnd_.end(), own->second.begin(), own->second.end());
        atEnd_.push_back(
            NewLine{indentation_.OfLine(levels_[level].openLine) + "<", kNoScript, false});
        update_.closedBlocks.push_back(levels_[level].openLine);
    }
    const auto own = ends.find(kOutermostLevel);
    if (own != ends.end())
        atEnd_.insert(atEnd_.end(), own->second.begin(), own->second.end());
    atEnd_.insert(atEnd_.end(), outermost.begin(), outermost.end());
}

std::vector<NewLine> Writer::NewScriptsLines(const std::vector<size_t>& inNewScripts) const {
    std::vector<NewLine> lines;
    if (inNewScripts.empty())
        return lines;
    const std::string indentation = SubmenuIndentation();
    lines.push_back(NewLine{indentation + ">" + Utf8(kNewScriptsTitle), kNoScript, true});
    for (const size_t index : inNewScripts)
        lines.push_back(
            NewLine{indentation_.ForLevel(1) + places_.places[index].line, index, false});
    lines.push_back(NewLine{indentation + "<", kNoScript, false});
    return lines;
}

// Before an item line, as that line; elsewhere as the level's item lines.
std::string Writer::Indentation(const NewScriptPlace& place) const {
    if (place.kind == NewScriptPlace::Kind::NewScripts)
        return indentation_.ForLevel(1);
    if (place.before != 0 && itemLines_.count(place.before))
        return indentation_.OfLine(place.before);
    return indentation_.ForItem(place.level);
}

// As the outermost level's last submenu is indented.
std::string Writer::SubmenuIndentation() const {
    const std::vector<RecordedLine>& lines = levels_[kOutermostLevel].lines;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->kind == RecordedLine::Kind::SubmenuStart)
            return indentation_.OfLine(line->number);
    }
    return std::string();
}

// `afterLastLine`: the lines follow a last line without a line end, which then gets one; the
// last new line has none, as the file's last line had none.
void Writer::Emit(const std::vector<NewLine>& lines, bool afterLastLine) {
    for (const NewLine& line : lines) {
        std::string encoded;
        if (!Encoded(line, encoded))
            continue;
        if (afterLastLine)
            written_ += file_.LineEnd();
        written_ += encoded;
        if (!afterLastLine)
            written_ += file_.LineEnd();
        ++lineNumber_;
        if (line.startsNewScripts)
            update_.newScriptsLine = lineNumber_;
        if (line.added != kNoScript)
            update_.added[line.added].line = lineNumber_;
    }
}

bool Writer::Encoded(const NewLine& line, std::string& bytes) {
    if (file_.Encode(line.utf8, bytes))
        return true;
    update_.unwritable.push_back(line.added != kNoScript ? update_.added[line.added].text
                                                         : Utf16(line.utf8));
    return false;
}

std::string Quoted(const std::u16string& text) {
    return "\"" + Utf8(text) + "\"";
}

void Refuse(LayoutUpdate& update, const std::string& message) {
    update.refused = true;
    update.message = message;
    update.bytes.clear();
    update.added.clear();
    update.takenBack.clear();
    update.newScriptsLine = 0;
    update.closedBlocks.clear();
    update.newLineNumbers.clear();
}

std::string UnwritableMessage(const std::vector<std::u16string>& unwritable) {
    std::string message =
        "saved in the ANSI code page, which cannot hold\n" + Quoted(unwritable.front());
    if (unwritable.size() > 1)
        message += " and " + std::to_string(unwritable.size() - 1) + " more text" +
                   (unwritable.size() > 2 ? "s" : "");
    return message + ": " + kSaveAsUtf8;
}

// A MENUNAME line that finds no menu leaves its lines, and any added after it, taking nothing.
std::string MenuNotFoundMessage(const RecordedSource& source) {
    return "line " + std::to_string(source.line) + ": MENUNAME " + Quoted(source.name) +
           " finds no menu, so the lines\nafter it place nothing, and new lines there would "
           "not either: correct or\nremove that line and update again; nothing was changed";
}

void Describe(const NewScriptPlaces& places, const std::vector<MenuScript>& scripts,
              const std::vector<RecordedLevel>& levels, LayoutUpdate& update) {
    for (const size_t script : places.unnamed)
        update.unnamed.push_back(scripts[script].text);
    for (const size_t script : places.unplaceable)
        update.unplaceable.push_back(scripts[script].text);
    for (const NewScriptPlace& place : places.places) {
        std::vector<std::u16string> submenus;
        if (place.kind == NewScriptPlace::Kind::NewScripts)
            submenus.push_back(kNewScriptsTitle);
        else
            submenus = TitlePath(levels, place.level);
        update.added.push_back(AddedScript{scripts[place.script].id, scripts[place.script].text,
                                           submenus, 0, place.title});
    }
}

} // namespace

uint64_t LayoutUpdate::NewLineNumber(uint64_t line) const {
    return line >= 1 && line <= newLineNumbers.size() ? newLineNumbers[line - 1] : line;
}

LayoutUpdate UpdateLayout(const std::string& layout, const LayoutRecord& record,
                          const std::vector<MenuScript>& scripts) {
    LayoutUpdate update;
    const LayoutFileLines file(layout);
    if (file.Encoding() == LayoutEncoding::Utf16WithoutMark) {
        Refuse(update, std::string("the layout looks like UTF-16 without a byte-order mark, of "
                                   "which\nKiteLuaMenu reads nothing: ") +
                           kSaveAsUtf8);
        return update;
    }
    if (!record.MenusNotFound().empty()) {
        Refuse(update, MenuNotFoundMessage(record.MenusNotFound().front()));
        return update;
    }
    const NewScriptPlaces places = PlaceNewScripts(record, scripts);
    Describe(places, scripts, record.Levels(), update);
    update.bytes = layout;
    if (places.places.empty())
        return update;

    Writer writer(layout, file, record, places, update);
    writer.Write();
    if (!update.unwritable.empty()) {
        Refuse(update, UnwritableMessage(update.unwritable));
        return update;
    }
    for (const LineTakenBack& back : places.takenBack)
        update.takenBack.push_back(TakenBack{update.NewLineNumber(back.line),
                                             scripts[back.script].id, scripts[back.script].text,
                                             scripts[back.took].text});
    return update;
}
