#include "NewScriptPlaces.h"

#include "BareSearchText.h"
#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutLine.h"
#include "ProposedTitles.h"
#include "ScriptLine.h"
#include "TrimLayoutLine.h"
#include "Utf16Text.h"

#include <algorithm>
#include <set>

namespace {

const uint64_t kTextEnd = UINT64_MAX;

// Where lines added at a place are read in the run: before line `line` (kTextEnd: at the end of
// the text, where the blocks left open are closed innermost first, then the outermost level
// ends, in the order of `rank`).
struct RunPosition {
    uint64_t line;
    size_t rank;
};

bool operator<(const RunPosition& a, const RunPosition& b) {
    return a.line != b.line ? a.line < b.line : a.rank < b.rank;
}

// What a script's line must come after.
struct Bounds {
    // Every line that placed an item the new line also names: it must stand above the place.
    uint64_t placedAt = 0;
    // Every new line that does: it must be read earlier, or in the same place, where it goes
    // first.
    RunPosition added = {0, 0};
};

// A title as a user tells it from others: "> Beams" is "Beams" with a space they did not mean.
std::u16string ComparedTitle(const std::u16string& title) {
    const size_t first = title.find_first_not_of(u" \t");
    return first == std::u16string::npos ? std::u16string() : title.substr(first);
}

// The keys of a title as SameTitle compares them: the whole title, and where it lists several
// ("Layers & Lyrics", "Measures, Meter & MIDI", as users and the proposal both title a submenu
// that holds more than one kind of script) each of them.
std::vector<std::u16string> TitleKeys(const std::u16string& title) {
    const std::u16string whole = TitleKey(ComparedTitle(title));
    std::vector<std::u16string> keys{whole};
    size_t part = 0;
    while (part < whole.size()) {
        const size_t comma = whole.find(u", ", part);
        const size_t ampersand = whole.find(u" & ", part);
        const size_t end = std::min(std::min(comma, ampersand), whole.size());
        if (end == whole.size() && part == 0)
            break;
        keys.push_back(whole.substr(part, end - part));
        part = end == whole.size() ? end : end + (end == comma ? 2 : 3);
    }
    return keys;
}

// The two searches that the interpreter makes for an item line: the whole line, and when that
// finds nothing, the side before its last "=>".
struct LineSearches {
    std::u16string whole;
    std::u16string renamed;
};

LineSearches SearchesOf(const std::string& line) {
    std::string read = line;
    KiteLuaMenu::TrimLayoutLine(read);
    LineSearches searches = {Utf16(read), std::u16string()};
    std::string search;
    std::string newText;
    if (SplitItemRename(read, search, newText) && !search.empty() && !newText.empty())
        searches.renamed = Utf16(search);
    return searches;
}

std::vector<std::u16string> Texts(const std::vector<MenuScript>& scripts) {
    std::vector<std::u16string> texts;
    texts.reserve(scripts.size());
    for (const MenuScript& script : scripts)
        texts.push_back(script.text);
    return texts;
}

class Placer {
public:
    Placer(const LayoutBlocks& blocks, const std::vector<MenuScript>& scripts);
    NewScriptPlaces Place();

private:
    void LearnScriptsChoices();
    bool Eligible(size_t block) const;
    RunPosition PositionOf(size_t block) const;
    bool Safe(size_t block, const Bounds& bounds) const;
    bool FindBounds(size_t script, const LineSearches& searches, Bounds& bounds) const;
    NewScriptPlace Choose(size_t script, const Bounds& bounds) const;

    const LayoutBlocks& blocks_;
    const std::vector<MenuScript>& scripts_;
    const ProposedTitles titles_;
    const std::vector<size_t> openAtEnd_;
    // Each block's title as SameTitle compares it, and each of the titles it lists.
    std::vector<std::vector<std::u16string>> titleKeys_;
    NewScriptPlaces result_;
    size_t reusedNewScripts_;
    // Where each script's new line is read; false for those that get none (yet).
    std::vector<bool> added_;
    std::vector<RunPosition> addedAt_;
};

Placer::Placer(const LayoutBlocks& blocks, const std::vector<MenuScript>& scripts)
    : blocks_(blocks), scripts_(scripts), titles_(Texts(scripts)), openAtEnd_(blocks.OpenAtEnd()),
      reusedNewScripts_(kOutermostLevel), added_(scripts.size(), false),
      addedAt_(scripts.size(), RunPosition{0, 0}) {
    LearnScriptsChoices();
    for (const LayoutBlock& block : blocks.blocks)
        titleKeys_.push_back(TitleKeys(block.title));
    const std::u16string newScripts = TitleKey(kNewScriptsTitle);
    for (size_t block = 0; block < blocks.blocks.size(); ++block) {
        if (blocks.blocks[block].depth == 1 && Eligible(block) &&
            titleKeys_[block].front() == newScripts) {
            reusedNewScripts_ = block;
            break;
        }
    }
}

NewScriptPlaces Placer::Place() {
    for (size_t script = 0; script < scripts_.size(); ++script) {
        if (scripts_[script].placedBy != 0)
            continue;
        const std::string line = ScriptLine(FinPIUnits(scripts_[script].text.c_str()));
        Bounds bounds;
        if (!FindBounds(script, SearchesOf(line), bounds)) {
            result_.unnamed.push_back(script);
            continue;
        }
        NewScriptPlace place = Choose(script, bounds);
        place.line = line;
        added_[script] = true;
        addedAt_[script] =
            PositionOf(place.kind == NewScriptPlace::Kind::Block ? place.block : kOutermostLevel);
        result_.places.push_back(place);
    }
    return result_;
}

// The menu choices in effect at the lines that placed scripts, in file order: those lines take
// their scripts from the scripts' menu. Without any, the outermost level's at its end.
void Placer::LearnScriptsChoices() {
    std::set<uint64_t> placing;
    for (const MenuScript& script : scripts_) {
        if (script.placedBy != 0)
            placing.insert(script.placedBy);
    }
    std::vector<std::u16string>& choices = result_.scriptsChoices;
    for (const LayoutItemLine& item : blocks_.items) {
        if (placing.count(item.line) &&
            std::find(choices.begin(), choices.end(), item.menuChoice) == choices.end())
            choices.push_back(item.menuChoice);
    }
    if (choices.empty())
        choices.push_back(blocks_.outermostChoice);
}

bool Placer::Eligible(size_t block) const {
    const LayoutBlock& found = blocks_.blocks[block];
    const std::vector<std::u16string>& choices = result_.scriptsChoices;
    return found.keepsDestination &&
           std::find(choices.begin(), choices.end(), found.menuChoice) != choices.end();
}

RunPosition Placer::PositionOf(size_t block) const {
    if (block == kOutermostLevel) {
        if (blocks_.outermostEnd != 0)
            return RunPosition{blocks_.outermostEnd, 0};
        return RunPosition{kTextEnd, openAtEnd_.size()};
    }
    const LayoutBlock& found = blocks_.blocks[block];
    if (found.endLine != 0)
        return RunPosition{found.endLine, 0};
    const auto open = std::find(openAtEnd_.begin(), openAtEnd_.end(), block);
    return RunPosition{kTextEnd, size_t(open - openAtEnd_.begin())};
}

bool Placer::Safe(size_t block, const Bounds& bounds) const {
    const RunPosition at = PositionOf(block);
    return at.line > bounds.placedAt && !(at < bounds.added);
}

// False when the line names not even its own script. The items before the script that the line
// names are its rivals; so is any item that the whole line names when the script is named by the
// side before "=>", since the interpreter tries the whole line first.
bool Placer::FindBounds(size_t script, const LineSearches& searches, Bounds& bounds) const {
    const std::u16string& text = scripts_[script].text;
    const bool byWhole = SearchNamesText(searches.whole, text);
    if (!byWhole && (searches.renamed.empty() || !SearchNamesText(searches.renamed, text)))
        return false;
    const std::u16string& search = byWhole ? searches.whole : searches.renamed;
    for (size_t other = 0; other < scripts_.size(); ++other) {
        const std::u16string& otherText = scripts_[other].text;
        const bool rival =
            other != script && ((other < script && SearchNamesText(search, otherText)) ||
                                (!byWhole && SearchNamesText(searches.whole, otherText)));
        if (!rival)
            continue;
        if (scripts_[other].placedBy != 0)
            bounds.placedAt = std::max(bounds.placedAt, scripts_[other].placedBy);
        else if (added_[other] && bounds.added < addedAt_[other])
            bounds.added = addedAt_[other];
    }
    return true;
}

// The first title of the rule that an eligible, safe block bears; among the blocks that bear it
// the shallowest, the first in the file among equals. Else "New scripts".
NewScriptPlace Placer::Choose(size_t script, const Bounds& bounds) const {
    std::vector<size_t> named;
    for (const std::u16string& title : titles_.For(scripts_[script].text)) {
        named.clear();
        const std::u16string key = TitleKey(title);
        for (size_t block = 0; block < blocks_.blocks.size(); ++block) {
            const std::vector<std::u16string>& keys = titleKeys_[block];
            if (std::find(keys.begin(), keys.end(), key) != keys.end() && Eligible(block))
                named.push_back(block);
        }
        std::stable_sort(named.begin(), named.end(), [&](size_t a, size_t b) {
            return blocks_.blocks[a].depth < blocks_.blocks[b].depth;
        });
        for (const size_t block : named) {
            if (Safe(block, bounds))
                return NewScriptPlace{script, NewScriptPlace::Kind::Block, block, title, ""};
        }
    }
    if (reusedNewScripts_ == kOutermostLevel)
        return NewScriptPlace{script, NewScriptPlace::Kind::NewScripts, kOutermostLevel, u"", ""};
    if (Safe(reusedNewScripts_, bounds))
        return NewScriptPlace{script, NewScriptPlace::Kind::Block, reusedNewScripts_, u"", ""};
    return NewScriptPlace{script, NewScriptPlace::Kind::Outermost, kOutermostLevel, u"", ""};
}

} // namespace

NewScriptPlaces PlaceNewScripts(const LayoutBlocks& blocks,
                                const std::vector<MenuScript>& scripts) {
    Placer placer(blocks, scripts);
    return placer.Place();
}
