#include "NewScriptPlaces.h"

#include "BareSearchText.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutLine.h"
#include "ProposalPlan.h"
#include "ProposedTitles.h"
#include "ScriptLine.h"
#include "StringIds.h"
#include "TrimLayoutLine.h"
#include "Utf16Text.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <unordered_map>

namespace {

const uint64_t kTextEnd = UINT64_MAX;
const uint64_t kNoBound = UINT64_MAX;
const size_t kNone = SIZE_MAX;

// Where lines put at a place are read in the run: before line `line` (kTextEnd: at the end of
// the text, where the levels left open are closed innermost first, then the outermost level
// ends, in the order of `rank`).
struct RunPosition {
    uint64_t line;
    size_t rank;
};

bool operator<(const RunPosition& a, const RunPosition& b) {
    return a.line != b.line ? a.line < b.line : a.rank < b.rank;
}

// A place for new lines: just before line `before` of the level, or at its end (0).
struct Spot {
    size_t level;
    uint64_t before;
};

// An item line of the layout as the run read it.
struct ItemLine {
    uint64_t number;
    size_t level;
    // The script it took, kNone for none, and the one it is meant for: the same, or the one
    // whose whole text it spells and that it takes back.
    size_t took;
    size_t meant;
    std::u16string search;
    // What it shows: the text it gave its script, as the menu shows it.
    std::u16string shown;
};

// The order that a level's item lines stand in, which a new line keeps.
enum class LineOrder { Texts, Menu, None };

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

// The Lua plug-in's own command ("Kite Lua...", "Tern Lua..."), which the template keeps apart
// from the scripts: where no line places it, it stays at the end of its menu.
bool IsOwnCommand(const std::u16string& text) {
    for (const int name : {IDS_MENU_NAME, IDS_ALTERNATIVE_MENU_NAME}) {
        const FinPIVarStringUtf16 menuName(name);
        if (text == std::u16string(FinPIChars(menuName.GetText())) + u"...")
            return true;
    }
    return false;
}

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

std::vector<std::u16string> Texts(const std::vector<MenuScript>& scripts) {
    std::vector<std::u16string> texts;
    texts.reserve(scripts.size());
    for (const MenuScript& script : scripts)
        texts.push_back(script.text);
    return texts;
}

// The scripts by their texts as a search compares them, so that the scripts a search text names,
// those whose shown text begins with it, are found without passing the others.
class ScriptsByText {
public:
    explicit ScriptsByText(const std::vector<MenuScript>& scripts) : scripts_(scripts) {
        for (const MenuScript& script : scripts)
            shown_.push_back(ComparedText(script.text));
        for (size_t index = 0; index < scripts.size(); ++index)
            order_.push_back(index);
        std::stable_sort(order_.begin(), order_.end(),
                         [this](size_t a, size_t b) { return shown_[a] < shown_[b]; });
    }

    // The script's text as a search compares it, shown.
    const std::u16string& Shown(size_t script) const { return shown_[script]; }

    // Every script that `search` names, in menu order.
    std::vector<size_t> Named(const std::u16string& search) const {
        const std::u16string bare = ShownText(search);
        std::vector<size_t> named;
        auto at = std::lower_bound(
            order_.begin(), order_.end(), bare,
            [this](size_t index, const std::u16string& text) { return shown_[index] < text; });
        for (; at != order_.end() && shown_[*at].compare(0, bare.size(), bare) == 0; ++at) {
            if (SearchNamesText(search, scripts_[*at].text))
                named.push_back(*at);
        }
        std::sort(named.begin(), named.end());
        return named;
    }

private:
    const std::vector<MenuScript>& scripts_;
    std::vector<std::u16string> shown_;
    std::vector<size_t> order_;
};

class Placer {
public:
    Placer(const LayoutRecord& record, const std::vector<MenuScript>& scripts);
    NewScriptPlaces Place();

private:
    void ReadLines();
    void TakeBack(const std::vector<uint64_t>& refused);
    bool TakeBack(ItemLine& line);
    void FindNewScripts();
    void FindRivals(size_t script, const LineSearches& searches, bool byWhole);
    void Bound();
    bool PlaceAll();
    bool Choose(size_t script, NewScriptPlace& place);
    bool BestIn(size_t level, size_t script, uint64_t& before);
    void OrderWithinSpots();
    void RivalsFirst(std::vector<size_t>& order, const std::vector<size_t>& placeOf) const;

    const std::vector<uint64_t>& SpotsOf(size_t level);
    LineOrder OrderOf(size_t level);
    size_t Preferred(size_t level, size_t script);
    size_t TailOf(size_t level);
    RunPosition PositionOf(const Spot& spot) const;
    bool Eligible(const Spot& spot) const;
    bool Valid(size_t script, const Spot& spot) const;
    bool FitsBounds(size_t script, const RunPosition& at) const;
    bool IsOwnCommandLine(const RecordedLine& line) const;

    const LayoutRecord& record_;
    const std::vector<RecordedLevel>& levels_;
    const std::vector<MenuScript>& scripts_;
    const ScriptsByText byText_;
    const ProposedTitles titles_;
    std::unordered_map<UINT, size_t> indexOf_;
    std::vector<ItemLine> items_;
    // Each level's item lines that took a script, by their index in items_, in order.
    std::map<size_t, std::vector<size_t>> levelItems_;
    // The blocks that bear each title key, shallowest first, in file order among equals.
    std::map<std::u16string, std::vector<size_t>> blocksByKey_;
    size_t reusedNewScripts_;
    // The levels left open at the end of the text, innermost first.
    const std::vector<size_t> openAtEnd_;
    Spot newScriptsSpot_;
    std::u16string newScriptsMenuName_;
    std::map<size_t, std::vector<uint64_t>> spots_;
    std::map<size_t, LineOrder> orders_;

    // By script: the line that places it (0 for none), whether that is a rule, the line after
    // which it is gone from its menu (kTextEnd for the rest, which goes once the file has been
    // read), whether a LEAVE line names it, whether it is new, the lines of its new line, what
    // that line must come after and before, and where it is read.
    std::vector<uint64_t> placer_;
    std::vector<bool> byRule_;
    std::vector<uint64_t> goneAfter_;
    std::vector<bool> left_;
    std::vector<bool> new_;
    std::vector<std::string> lines_;
    std::vector<uint64_t> lowerLine_;
    std::vector<std::vector<size_t>> newRivals_;
    std::vector<uint64_t> upper_;
    std::vector<bool> placed_;
    std::vector<RunPosition> at_;
    NewScriptPlaces result_;
};

Placer::Placer(const LayoutRecord& record, const std::vector<MenuScript>& scripts)
    : record_(record), levels_(record.Levels()), scripts_(scripts), byText_(scripts),
      titles_(Texts(scripts)), reusedNewScripts_(kNone), openAtEnd_(record.OpenAtEnd()) {
    for (size_t index = scripts.size(); index-- > 0;)
        indexOf_[scripts[index].id] = index;
    std::vector<size_t> blocks;
    for (size_t level = 1; level < levels_.size(); ++level) {
        if (levels_[level].submenu)
            blocks.push_back(level);
    }
    std::stable_sort(blocks.begin(), blocks.end(),
                     [this](size_t a, size_t b) { return levels_[a].depth < levels_[b].depth; });
    // A block titled by the title itself comes before one whose title lists it among others.
    const std::u16string newScripts = TitleKey(kNewScriptsTitle);
    std::vector<std::vector<std::u16string>> keys;
    for (const size_t block : blocks) {
        keys.push_back(TitleKeys(levels_[block].title));
        blocksByKey_[keys.back().front()].push_back(block);
        if (reusedNewScripts_ == kNone && levels_[block].depth == 1 &&
            keys.back().front() == newScripts)
            reusedNewScripts_ = block;
    }
    for (size_t index = 0; index < blocks.size(); ++index) {
        for (size_t part = 1; part < keys[index].size(); ++part)
            blocksByKey_[keys[index][part]].push_back(blocks[index]);
    }
}

NewScriptPlaces Placer::Place() {
    ReadLines();
    std::vector<uint64_t> refused;
    for (;;) {
        result_ = NewScriptPlaces();
        TakeBack(refused);
        FindNewScripts();
        Bound();
        if (PlaceAll())
            break;
        // A line that was to take its own script back cannot: a script that must be gone
        // before it has no place. It keeps the script it takes, and all is placed again.
        for (const LineTakenBack& back : result_.takenBack) {
            const size_t took = back.took;
            if (!placed_[took])
                refused.push_back(back.line);
        }
    }
    OrderWithinSpots();
    return result_;
}

void Placer::ReadLines() {
    for (size_t level = 0; level < levels_.size(); ++level) {
        for (const RecordedLine& line : levels_[level].lines) {
            if (line.kind != RecordedLine::Kind::Item)
                continue;
            const auto found = indexOf_.find(line.id);
            const size_t took = line.id != 0 && found != indexOf_.end() ? found->second : kNone;
            items_.push_back(
                ItemLine{line.number, level, took, took, line.search, ShownText(line.newText)});
        }
    }
    std::sort(items_.begin(), items_.end(),
              [](const ItemLine& a, const ItemLine& b) { return a.number < b.number; });
    for (size_t index = 0; index < items_.size(); ++index) {
        if (items_[index].took != kNone)
            levelItems_[items_[index].level].push_back(index);
    }
}

// Which line places which script: the first that moved it, or the line that spells its whole
// text and takes it back.
void Placer::TakeBack(const std::vector<uint64_t>& refused) {
    const size_t count = scripts_.size();
    placer_.assign(count, 0);
    byRule_.assign(count, false);
    goneAfter_.assign(count, 0);
    left_.assign(count, false);
    upper_.assign(count, kNoBound);
    // A rule places every script it took; a LEAVE line keeps its script where it stands.
    for (const RecordedLevel& level : levels_) {
        for (const RecordedLine& line : level.lines) {
            const auto found = indexOf_.find(line.id);
            if (line.kind == RecordedLine::Kind::Leave && line.id != 0 && found != indexOf_.end())
                left_[found->second] = true;
            for (const UINT id : line.ids) {
                const auto taken = indexOf_.find(id);
                if (taken == indexOf_.end() || placer_[taken->second] != 0)
                    continue;
                placer_[taken->second] = line.number;
                byRule_[taken->second] = true;
                goneAfter_[taken->second] =
                    line.kind == RecordedLine::Kind::MoveRest ? kTextEnd : line.number;
            }
        }
    }
    for (ItemLine& line : items_) {
        line.meant = line.took;
        if (line.took != kNone && placer_[line.took] == 0) {
            placer_[line.took] = line.number;
            goneAfter_[line.took] = line.number;
        }
    }
    for (ItemLine& line : items_) {
        if (line.took == kNone || placer_[line.took] != line.number)
            continue;
        if (std::find(refused.begin(), refused.end(), line.number) == refused.end())
            TakeBack(line);
    }
}

// A line that spells the whole text of a later script that no line places, but took an earlier
// one whose text begins with it too, is meant for the later one: it takes it once every script
// before that one that it names is gone, the one it took by a new line before it. A script that
// a rule after the line places is the line's to take back too, since the line then comes first.
// Scripts that stay in the menu, or that a line after it places, would still come first: then it
// is left as it is.
bool Placer::TakeBack(ItemLine& line) {
    const std::u16string bare = ShownText(line.search);
    if (byText_.Shown(line.took) == bare)
        return false;
    const std::vector<size_t> named = byText_.Named(line.search);
    size_t meant = kNone;
    for (const size_t script : named) {
        const bool unplaced =
            placer_[script] == 0 || (byRule_[script] && goneAfter_[script] > line.number);
        if (script > line.took && byText_.Shown(script) == bare && unplaced && !left_[script]) {
            meant = script;
            break;
        }
    }
    if (meant == kNone)
        return false;
    std::vector<size_t> gone;
    for (const size_t script : named) {
        if (script >= meant)
            break;
        if (placer_[script] != 0 && goneAfter_[script] < line.number)
            continue;
        const bool canBeNew =
            placer_[script] == 0 && !left_[script] && !IsOwnCommand(scripts_[script].text);
        if (script != line.took && !canBeNew)
            return false;
        gone.push_back(script);
    }
    placer_[meant] = line.number;
    byRule_[meant] = false;
    goneAfter_[meant] = line.number;
    placer_[line.took] = 0;
    line.meant = meant;
    for (const size_t script : gone)
        upper_[script] = std::min(upper_[script], line.number);
    result_.takenBack.push_back(LineTakenBack{line.number, meant, line.took});
    return true;
}

void Placer::FindNewScripts() {
    const size_t count = scripts_.size();
    new_.assign(count, false);
    lines_.assign(count, std::string());
    lowerLine_.assign(count, 0);
    newRivals_.assign(count, std::vector<size_t>());
    std::vector<LineSearches> searches(count);
    std::vector<bool> byWhole(count, false);
    for (size_t script = 0; script < count; ++script) {
        const std::u16string& text = scripts_[script].text;
        if (placer_[script] != 0 || left_[script] || IsOwnCommand(text))
            continue;
        lines_[script] = ScriptLine(FinPIUnits(text.c_str()));
        searches[script] = SearchesOf(lines_[script]);
        byWhole[script] = SearchNamesText(searches[script].whole, text);
        if (!byWhole[script] && !SearchNamesText(searches[script].renamed, text)) {
            result_.unnamed.push_back(script);
            continue;
        }
        new_[script] = true;
    }
    for (size_t script = 0; script < count; ++script) {
        if (new_[script])
            FindRivals(script, searches[script], byWhole[script]);
    }
}

// The items that the script's line would take before it: those before it in the menu that its
// search names, and any that the whole line names when its script is named by the side before
// "=>", since the interpreter tries the whole line first. A placed one must be gone first, a new
// one must get its line first; one that stays in the menu leaves the script no line.
void Placer::FindRivals(size_t script, const LineSearches& searches, bool byWhole) {
    std::vector<size_t> rivals;
    for (const size_t other : byText_.Named(byWhole ? searches.whole : searches.renamed)) {
        if (other < script)
            rivals.push_back(other);
    }
    if (!byWhole) {
        for (const size_t other : byText_.Named(searches.whole)) {
            if (other != script)
                rivals.push_back(other);
        }
    }
    for (const size_t rival : rivals) {
        if (placer_[rival] != 0) {
            lowerLine_[script] = std::max(lowerLine_[script], goneAfter_[rival]);
        } else if (new_[rival] && rival < script) {
            newRivals_[script].push_back(rival);
        } else {
            new_[script] = false;
            result_.unplaceable.push_back(script);
            return;
        }
    }
}

// A new line that must come before a line must have the new lines of its own rivals before that
// line too.
void Placer::Bound() {
    for (size_t script = scripts_.size(); script-- > 0;) {
        if (!new_[script])
            continue;
        for (const size_t rival : newRivals_[script])
            upper_[rival] = std::min(upper_[rival], upper_[script]);
    }
}

// False when a line to take its own script back lost a script that must go before it.
bool Placer::PlaceAll() {
    const size_t count = scripts_.size();
    placed_.assign(count, false);
    at_.assign(count, RunPosition{0, 0});
    newScriptsSpot_ = Spot{kOutermostLevel, SpotsOf(kOutermostLevel)[TailOf(kOutermostLevel)]};
    newScriptsMenuName_.clear();
    const RecordedSource& source = record_.SourceBefore(kOutermostLevel, newScriptsSpot_.before);
    if (source.menu != record_.ScriptsMenu()) {
        newScriptsSpot_.before = levels_[kOutermostLevel].closeLine;
        for (const RecordedLevel& level : levels_) {
            for (const RecordedSource& known : level.sources) {
                if (known.menu == record_.ScriptsMenu() && newScriptsMenuName_.empty())
                    newScriptsMenuName_ = known.name;
            }
        }
    }
    for (size_t script = 0; script < count; ++script) {
        if (!new_[script])
            continue;
        NewScriptPlace place;
        if (!Choose(script, place)) {
            result_.unplaceable.push_back(script);
            continue;
        }
        place.line = lines_[script];
        placed_[script] = true;
        at_[script] = PositionOf(Spot{place.level, place.before});
        result_.places.push_back(place);
    }
    std::sort(result_.unplaceable.begin(), result_.unplaceable.end());
    result_.newScriptsBefore = newScriptsSpot_.before;
    result_.newScriptsMenuName = newScriptsMenuName_;
    for (const LineTakenBack& back : result_.takenBack) {
        if (!placed_[back.took])
            return false;
    }
    return true;
}

// The first title of the rule that a block bears and that has a right place for the line; else
// "New scripts"; else just before the line that needs the script gone.
bool Placer::Choose(size_t script, NewScriptPlace& place) {
    for (const size_t rival : newRivals_[script]) {
        if (!placed_[rival])
            return false;
    }
    uint64_t before = 0;
    for (const std::u16string& title : titles_.For(scripts_[script].text)) {
        const auto found = blocksByKey_.find(TitleKey(title));
        if (found == blocksByKey_.end())
            continue;
        for (const size_t block : found->second) {
            if (BestIn(block, script, before)) {
                place =
                    NewScriptPlace{script, NewScriptPlace::Kind::Level, block, before, title, ""};
                return true;
            }
        }
    }
    if (reusedNewScripts_ != kNone && BestIn(reusedNewScripts_, script, before)) {
        place =
            NewScriptPlace{script, NewScriptPlace::Kind::Level, reusedNewScripts_, before, u"", ""};
        return true;
    }
    if (FitsBounds(script, PositionOf(newScriptsSpot_))) {
        const NewScriptPlace::Kind kind = reusedNewScripts_ == kNone
                                              ? NewScriptPlace::Kind::NewScripts
                                              : NewScriptPlace::Kind::Level;
        place = NewScriptPlace{script, kind, kOutermostLevel, newScriptsSpot_.before, u"", ""};
        return true;
    }
    const uint64_t upper = upper_[script];
    if (upper == kNoBound)
        return false;
    const Spot last = {record_.LevelOf(upper), upper};
    if (!Valid(script, last))
        return false;
    place = NewScriptPlace{script, NewScriptPlace::Kind::Level, last.level, upper, u"", ""};
    return true;
}

// The level's place that its order gives the line, if the line takes its script there; else
// the nearest place in the level where it does.
bool Placer::BestIn(size_t level, size_t script, uint64_t& before) {
    const std::vector<uint64_t>& spots = SpotsOf(level);
    const size_t preferred = Preferred(level, script);
    for (size_t distance = 0; distance < spots.size(); ++distance) {
        for (const size_t index : {preferred - distance, preferred + distance}) {
            if (index < spots.size() && Valid(script, Spot{level, spots[index]})) {
                before = spots[index];
                return true;
            }
        }
    }
    return false;
}

// In each place, the new lines stand in the level's order (menu order where it has none), each
// after the new lines of the items it would take before its own.
void Placer::OrderWithinSpots() {
    std::map<std::pair<size_t, uint64_t>, std::vector<size_t>> bySpot;
    for (size_t index = 0; index < result_.places.size(); ++index) {
        const NewScriptPlace& place = result_.places[index];
        bySpot[std::make_pair(place.kind == NewScriptPlace::Kind::NewScripts ? kNone : place.level,
                              place.before)]
            .push_back(index);
    }
    std::vector<size_t> placeOf(scripts_.size(), kNone);
    for (size_t index = 0; index < result_.places.size(); ++index)
        placeOf[result_.places[index].script] = index;
    for (auto& spot : bySpot) {
        std::vector<size_t>& order = spot.second;
        const size_t level = result_.places[order.front()].level;
        if (spot.first.first != kNone && OrderOf(level) == LineOrder::Texts) {
            std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
                return ScriptBefore(titles_.Index(), result_.places[a].script,
                                    result_.places[b].script);
            });
        }
        RivalsFirst(order, placeOf);
        result_.written.insert(result_.written.end(), order.begin(), order.end());
    }
}

// Kahn's order of the places of one spot: of the lines whose rivals are all written, the first
// in the order they stand in.
void Placer::RivalsFirst(std::vector<size_t>& order, const std::vector<size_t>& placeOf) const {
    std::unordered_map<size_t, size_t> at;
    for (size_t index = 0; index < order.size(); ++index)
        at[order[index]] = index;
    std::vector<size_t> waiting(order.size(), 0);
    std::vector<std::vector<size_t>> after(order.size());
    for (size_t index = 0; index < order.size(); ++index) {
        for (const size_t rival : newRivals_[result_.places[order[index]].script]) {
            const auto in = at.find(placeOf[rival]);
            if (in == at.end())
                continue;
            ++waiting[index];
            after[in->second].push_back(index);
        }
    }
    std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> ready;
    for (size_t index = 0; index < order.size(); ++index) {
        if (waiting[index] == 0)
            ready.push(index);
    }
    std::vector<size_t> written;
    while (!ready.empty()) {
        const size_t next = ready.top();
        ready.pop();
        written.push_back(order[next]);
        for (const size_t later : after[next]) {
            if (--waiting[later] == 0)
                ready.push(later);
        }
    }
    order.swap(written);
}

// Every place of the level in reading order: before each line it reads, then at its end.
const std::vector<uint64_t>& Placer::SpotsOf(size_t level) {
    std::vector<uint64_t>& spots = spots_[level];
    if (!spots.empty())
        return spots;
    for (const RecordedLine& line : levels_[level].lines)
        spots.push_back(line.number);
    spots.push_back(levels_[level].closeLine);
    return spots;
}

LineOrder Placer::OrderOf(size_t level) {
    const auto known = orders_.find(level);
    if (known != orders_.end())
        return known->second;
    // One line shows no order.
    const std::vector<size_t>& lines = levelItems_[level];
    bool texts = lines.size() >= 2;
    bool menu = texts;
    for (size_t index = 1; index < lines.size(); ++index) {
        const ItemLine& before = items_[lines[index - 1]];
        const ItemLine& after = items_[lines[index]];
        // A longer text before one it begins is in order: its line must come first.
        if (ScriptBefore(titles_.Index(), after.meant, before.meant) &&
            before.shown.compare(0, after.shown.size(), after.shown) != 0)
            texts = false;
        if (after.meant < before.meant)
            menu = false;
    }
    const LineOrder order = texts ? LineOrder::Texts : menu ? LineOrder::Menu : LineOrder::None;
    orders_[level] = order;
    return order;
}

// The index, among the level's places, of the one its order gives the script: before the first
// of its item lines that the script comes before, else at the end, before its tail.
size_t Placer::Preferred(size_t level, size_t script) {
    const LineOrder order = OrderOf(level);
    if (order == LineOrder::None)
        return TailOf(level);
    const std::vector<size_t>& lines = levelItems_[level];
    const auto next = std::partition_point(lines.begin(), lines.end(), [&](size_t index) {
        const ItemLine& line = items_[index];
        return order == LineOrder::Texts ? !ScriptBefore(titles_.Index(), script, line.meant)
                                         : line.meant < script;
    });
    if (next == lines.end())
        return TailOf(level);
    const std::vector<uint64_t>& spots = SpotsOf(level);
    return size_t(std::lower_bound(spots.begin(), spots.end() - 1, items_[*next].number) -
                  spots.begin());
}

// The place before the separators that end the level, and at the outermost level the Lua
// plug-in's own command among them; the level's end when it ends otherwise.
size_t Placer::TailOf(size_t level) {
    const std::vector<RecordedLine>& lines = levels_[level].lines;
    size_t tail = lines.size();
    while (tail > 0) {
        const RecordedLine& line = lines[tail - 1];
        const bool separator = line.kind == RecordedLine::Kind::Separator;
        if (!separator && !(level == kOutermostLevel && IsOwnCommandLine(line)))
            break;
        --tail;
    }
    return tail;
}

bool Placer::IsOwnCommandLine(const RecordedLine& line) const {
    if (line.kind != RecordedLine::Kind::Item)
        return false;
    const auto found = indexOf_.find(line.id);
    return (line.id != 0 && found != indexOf_.end() &&
            IsOwnCommand(scripts_[found->second].text)) ||
           IsOwnCommand(ShownText(line.search));
}

RunPosition Placer::PositionOf(const Spot& spot) const {
    if (spot.before != 0)
        return RunPosition{spot.before, 0};
    const auto open = std::find(openAtEnd_.begin(), openAtEnd_.end(), spot.level);
    return RunPosition{kTextEnd, size_t(open - openAtEnd_.begin())};
}

// Lines put there land in the level's own menu and take scripts from the scripts' menu.
bool Placer::Eligible(const Spot& spot) const {
    return record_.FillsOwnMenu(spot.level, spot.before) &&
           record_.SourceBefore(spot.level, spot.before).menu == record_.ScriptsMenu();
}

bool Placer::Valid(size_t script, const Spot& spot) const {
    return Eligible(spot) && FitsBounds(script, PositionOf(spot));
}

// After the lines that place its rivals and the new lines of its new rivals; before the lines
// that need it gone.
bool Placer::FitsBounds(size_t script, const RunPosition& at) const {
    if (at.line <= lowerLine_[script])
        return false;
    for (const size_t rival : newRivals_[script]) {
        if (at < at_[rival])
            return false;
    }
    return upper_[script] == kNoBound || at.line <= upper_[script];
}

} // namespace

NewScriptPlaces PlaceNewScripts(const LayoutRecord& record,
                                const std::vector<MenuScript>& scripts) {
    Placer placer(record, scripts);
    return placer.Place();
}
