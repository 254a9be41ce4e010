/*
 * Builds the new bytes of a layout by merging the file's own lines, copied byte for byte, with new
 * lines for scripts. UpdateLayout reads the lines and blocks, gets the places and hands them to a
 * Writer, which first sorts the new lines by the file line they go before and then walks the file
 * once, counting lines as it writes. The entries of update.added must exist before Write runs and
 * stand in the order of the places, because one index serves both. A single text that the file's
 * encoding cannot hold turns the whole result into a refusal.
 */
#include "LayoutUpdate.h"

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutFileLines.h"
#include "LayoutIndentation.h"
#include "StringIds.h"
#include "Utf16Text.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// No index into the places can reach this value, so it is free to mean that a line belongs to no
// script.
const size_t kNoScript = SIZE_MAX;
const uint64_t kTextEnd = UINT64_MAX;

const char kSaveAsUtf8[] =
    "save it as UTF-8 (in Notepad: File, Save As, Encoding UTF-8) and update again; nothing "
    "was changed";

struct NewLine {
    std::string utf8;
    // The place whose script the line names, kNoScript for the lines around them.
    size_t place;
    // Marks the ">" line of the new submenu, whose number is known only once Emit writes it.
    bool startsNewScripts;
};

// The text as the interpreter reads it: the lines joined by LF.
std::string ReadText(const LayoutFileLines& file) {
    // The last line gets an LF even where the file has none, so the text can differ from the
    // file's bytes but has the same lines.
    std::string text;
    for (const LayoutFileLine& line : file.Lines())
        text += line.text + "\n";
    return text;
}

// Good for one Write only: the new lines, the written bytes and the line count all build up in its
// fields.
class Writer {
public:
    Writer(const std::string& bytes, const LayoutFileLines& file, const LayoutBlocks& blocks,
           const NewScriptPlaces& places, LayoutUpdate& update)
        : bytes_(bytes), file_(file), blocks_(blocks), indentation_(file.Lines(), blocks),
          places_(places), update_(update) {}

    void Write();

private:
    void Arrange();
    std::vector<NewLine> OutermostLines(const std::vector<size_t>& newScripts,
                                        const std::vector<size_t>& outermost) const;
    void AddScriptLines(std::vector<NewLine>& lines, const std::vector<size_t>& places,
                        const std::string& indentation) const;
    void Emit(const std::vector<NewLine>& lines, bool afterLastLine);
    bool Encoded(const NewLine& line, std::string& bytes);

    const std::string& bytes_;
    const LayoutFileLines& file_;
    const LayoutBlocks& blocks_;
    const LayoutIndentation indentation_;
    const NewScriptPlaces& places_;
    LayoutUpdate& update_;
    // The new lines before each line of the file, kTextEnd for those at the end of the text.
    std::map<uint64_t, std::vector<NewLine>> before_;
    std::string written_;
    // The number of the line written last in the new file, own and new lines counted alike.
    uint64_t lineNumber_ = 0;
};

void Writer::Write() {
    Arrange();
    written_ = bytes_.substr(0, file_.TextBegin());
    const std::vector<LayoutFileLine>& lines = file_.Lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        // The map is keyed by line numbers from 1, while `index` counts from 0.
        Emit(before_[index + 1], false);
        // A line's bytes run to the beginning of the next one, so its own line end is copied with
        // it, even in a file that mixes several kinds.
        const size_t end = index + 1 < lines.size() ? lines[index + 1].begin : file_.TextEnd();
        written_.append(bytes_, lines[index].begin, end - lines[index].begin);
        update_.newLineNumbers.push_back(++lineNumber_);
    }
    Emit(before_[kTextEnd], !lines.empty() && !lines.back().hasLineEnd);
    written_.append(bytes_, file_.TextEnd(), std::string::npos);
    // With an unwritable text, written_ lacks that line, so it must not become the result;
    // UpdateLayout then refuses.
    if (update_.unwritable.empty())
        update_.bytes = written_;
}

// The new lines of each place, by the line they go before.
void Writer::Arrange() {
    // For each block, the indexes into places_.places of the scripts that go into it, still in the
    // order of the places.
    std::vector<std::vector<size_t>> byBlock(blocks_.blocks.size());
    std::vector<size_t> newScripts;
    std::vector<size_t> outermost;
    for (size_t index = 0; index < places_.places.size(); ++index) {
        const NewScriptPlace& place = places_.places[index];
        if (place.kind == NewScriptPlace::Kind::Block)
            byBlock[place.block].push_back(index);
        else if (place.kind == NewScriptPlace::Kind::NewScripts)
            newScripts.push_back(index);
        else
            outermost.push_back(index);
    }
    bool atEnd = false;
    for (size_t block = 0; block < byBlock.size(); ++block) {
        if (byBlock[block].empty())
            continue;
        const uint64_t end = blocks_.blocks[block].endLine;
        // An end line of 0 means that no "<" closes the block in the file. Its lines must wait for
        // the loop over the open blocks below, where they are followed by the "<" they need.
        if (end == 0)
            atEnd = true;
        else
            AddScriptLines(before_[end], byBlock[block], indentation_.ForItem(block));
    }
    const std::vector<NewLine> outermostLines = OutermostLines(newScripts, outermost);
    if (blocks_.outermostEnd != 0) {
        std::vector<NewLine>& lines = before_[blocks_.outermostEnd];
        lines.insert(lines.end(), outermostLines.begin(), outermostLines.end());
        return;
    }
    if (!atEnd && outermostLines.empty())
        return;
    std::vector<NewLine>& lines = before_[kTextEnd];
    for (auto skipped = blocks_.skippedOpen.rbegin(); skipped != blocks_.skippedOpen.rend();
         ++skipped) {
        lines.push_back(NewLine{indentation_.OfLine(*skipped) + "<", kNoScript, false});
        update_.closedBlocks.push_back(*skipped);
    }
    // Every open block is closed, even one that gets no script, since otherwise the lines after it
    // would land inside it. A block's scripts go before its own "<" for the same reason.
    for (const size_t block : blocks_.OpenAtEnd()) {
        AddScriptLines(lines, byBlock[block], indentation_.ForItem(block));
        lines.push_back(
            NewLine{indentation_.OfLine(blocks_.blocks[block].startLine) + "<", kNoScript, false});
        // This is the number in the old file; NewLineNumber turns it into the new one.
        update_.closedBlocks.push_back(blocks_.blocks[block].startLine);
    }
    lines.insert(lines.end(), outermostLines.begin(), outermostLines.end());
}

// When the outermost level ends taking scripts from another menu, a MENUNAME line names the
// scripts' menu again for the lines after it, which are only these.
std::vector<NewLine> Writer::OutermostLines(const std::vector<size_t>& newScripts,
                                            const std::vector<size_t>& outermost) const {
    std::vector<NewLine> lines;
    if (newScripts.empty() && outermost.empty())
        return lines;
    const std::string blockIndentation =
        blocks_.lastOutermostStart ? indentation_.OfLine(blocks_.lastOutermostStart) : "";
    const std::vector<std::u16string>& choices = places_.scriptsChoices;
    // front() needs at least one choice, which PlaceNewScripts provides: without a line that
    // placed a script it puts in outermostChoice itself, and then no MENUNAME line is added.
    if (std::find(choices.begin(), choices.end(), blocks_.outermostChoice) == choices.end())
        lines.push_back(
            NewLine{blockIndentation + "MENUNAME " + Utf8(choices.front()), kNoScript, false});
    if (!newScripts.empty()) {
        lines.push_back(NewLine{blockIndentation + ">" + Utf8(kNewScriptsTitle), kNoScript, true});
        // The submenu is new and has no item line to copy, so the indentation comes from the
        // learnt unit, one level deep.
        AddScriptLines(lines, newScripts, indentation_.ForLevel(1));
        lines.push_back(NewLine{blockIndentation + "<", kNoScript, false});
    }
    AddScriptLines(lines, outermost, indentation_.ForItem(kOutermostLevel));
    return lines;
}

void Writer::AddScriptLines(std::vector<NewLine>& lines, const std::vector<size_t>& places,
                            const std::string& indentation) const {
    for (const size_t place : places)
        lines.push_back(NewLine{indentation + places_.places[place].line, place, false});
}

// `afterLastLine`: the lines follow a last line without a line end, which then gets one; the
// last new line has none, as the file's last line had none.
void Writer::Emit(const std::vector<NewLine>& lines, bool afterLastLine) {
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string encoded;
        // The loop goes on after a failure, so that unwritable collects every text that fails and
        // not just the first.
        if (!Encoded(lines[index], encoded))
            continue;
        // After a last line "b" without a line end, new lines x and y are written as line end, x,
        // line end, y. Otherwise each new line brings its line end after it.
        if (afterLastLine)
            written_ += file_.LineEnd();
        written_ += encoded;
        if (!afterLastLine)
            written_ += file_.LineEnd();
        ++lineNumber_;
        const NewLine& line = lines[index];
        if (line.startsNewScripts)
            update_.newScriptsLine = lineNumber_;
        // Fills in the 0 that UpdateLayout left here; the count was raised just above, so it is
        // this line's number.
        if (line.place != kNoScript)
            update_.added[line.place].line = lineNumber_;
    }
}

// On failure a script is reported by its menu text rather than by its line, which also carries
// indentation; a line around the scripts has only its own text to show.
bool Writer::Encoded(const NewLine& line, std::string& bytes) {
    if (file_.Encode(line.utf8, bytes))
        return true;
    update_.unwritable.push_back(line.place != kNoScript ? update_.added[line.place].text
                                                         : Utf16(line.utf8));
    return false;
}

std::string Quoted(const std::u16string& text) {
    return "\"" + Utf8(text) + "\"";
}

// Empties whatever describes a new file, so that a caller cannot take half a result for a whole
// one. The lists unnamed and unwritable are kept.
void Refuse(LayoutUpdate& update, const std::string& message) {
    update.refused = true;
    update.message = message;
    update.bytes.clear();
    update.added.clear();
    update.newScriptsLine = 0;
    update.closedBlocks.clear();
    update.newLineNumbers.clear();
}

// Needs at least one text. Only the first is quoted: two texts end in "and 1 more text", three in
// "and 2 more texts".
std::string UnwritableMessage(const std::vector<std::u16string>& unwritable) {
    std::ostringstream message;
    message << "the layout is saved in the ANSI code page, which cannot hold "
            << Quoted(unwritable.front());
    if (unwritable.size() > 1)
        message << " and " << unwritable.size() - 1 << " more text"
                << (unwritable.size() > 2 ? "s" : "");
    message << ": " << kSaveAsUtf8;
    return message.str();
}

} // namespace

uint64_t LayoutUpdate::NewLineNumber(uint64_t line) const {
    return line >= 1 && line <= newLineNumbers.size() ? newLineNumbers[line - 1] : line;
}

LayoutUpdate UpdateLayout(const std::string& layout, const std::vector<MenuScript>& scripts) {
    LayoutUpdate update;
    const LayoutFileLines file(layout);
    if (file.Encoding() == LayoutFileEncoding::Utf16WithoutMark) {
        Refuse(update, std::string("the layout looks like UTF-16 without a byte-order mark, of "
                                   "which KiteLuaMenu reads nothing: ") +
                           kSaveAsUtf8);
        return update;
    }
    const FinPIVarStringUtf16 startName(IDS_MENU_NAME);
    const LayoutBlocks blocks =
        ReadLayoutBlocks(ReadText(file), std::u16string(FinPIChars(startName.GetText())));
    const NewScriptPlaces places = PlaceNewScripts(blocks, scripts);
    for (const size_t script : places.unnamed)
        update.unnamed.push_back(scripts[script].text);
    // Set before the return below, so that a layout with nothing to add comes back as it was.
    // Write replaces it only when every line could be encoded.
    update.bytes = layout;
    if (places.places.empty())
        return update;

    for (const NewScriptPlace& place : places.places) {
        std::vector<std::u16string> submenus;
        if (place.kind == NewScriptPlace::Kind::Block)
            submenus = blocks.TitlePath(place.block);
        else if (place.kind == NewScriptPlace::Kind::NewScripts)
            submenus.push_back(kNewScriptsTitle);
        // One entry for each place, in the same order, with 0 as the line until Emit knows it.
        update.added.push_back(AddedScript{scripts[place.script].text, submenus, 0, place.title});
    }
    Writer writer(layout, file, blocks, places, update);
    writer.Write();
    if (!update.unwritable.empty())
        Refuse(update, UnwritableMessage(update.unwritable));
    return update;
}
