#include "LayoutReport.h"

#include "BareSearchText.h"
#include "ClosestText.h"
#include "FinPIVarStringUtf16.h"
#include "KiteLuaMenu.h"
#include "LayoutLine.h"
#include "MenuItem.h"
#include "StringIds.h"
#include "Utf16Text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The message that KiteLuaMenu::ShowMenuNotFound puts in its box.
std::u16string MenuNotFoundMessage(const unsigned short* name) {
    const FinPIVarString utf8Name = FinPIVarStringUtf16(name).ToUtf8();
    return MenuText::Units(FinPIVarStringUtf16::FormatFromString(
                               IDS_MENU_NOT_FOUND, utf8Name.GetText(), utf8Name.GetText())
                               .GetText());
}

// The keyword that `line` begins with in other letter case, as a whole word; null for none.
// Keywords count only in capitals, so such a line is an item line.
const char* KeywordInOtherCase(const std::string& line) {
    for (const LayoutKeyword& keyword : kLayoutKeywords) {
        const size_t length = std::strlen(keyword.word);
        if (line.size() < length ||
            (line.size() > length && std::isalpha(static_cast<unsigned char>(line[length]))))
            continue;
        size_t same = 0;
        while (same < length &&
               std::toupper(static_cast<unsigned char>(line[same])) == keyword.word[same])
            ++same;
        if (same == length)
            return keyword.word;
    }
    return nullptr;
}

// True when `search`, "&" removed as a move removes it, is the whole of `text` and not only
// its beginning.
bool SpellsWholeText(const std::u16string& text, const unsigned short* search) {
    const unsigned short* const units = FinPIUnits(text.c_str());
    if (!MenuItem::TextMatches(units, search))
        return false;
    const BareSearchText bareText(units);
    return MenuText::Units(bareText.Get()) == MenuText::Units(search);
}

// The text, as the menu holds it, of the command in `source` that `bare` most likely misspells;
// empty when none comes close.
std::u16string ClosestItem(const std::u16string& bare, HMENU source) {
    std::vector<std::u16string> texts;
    std::vector<std::u16string> shown;
    for (const MenuText::Command& command : MenuText::Commands(source)) {
        if (command.text.empty())
            continue;
        texts.push_back(ShownText(command.text));
        shown.push_back(command.text);
    }
    const int closest = ClosestText(bare, texts);
    return closest < 0 ? std::u16string() : shown[closest];
}

// Scripts that no line placed, quoted, and the quoted path of the menu they stay in (empty:
// they are no longer in the menu bar).
struct UnplacedScripts {
    std::string path;
    std::vector<std::string> scripts;
};

CheckReport::Entry UnplacedNote(const std::string& layoutName, const UnplacedScripts& place,
                                bool listThem) {
    const bool one = place.scripts.size() == 1;
    CheckReport::Entry entry = {
        CheckReport::Kind::Note,
        layoutName,
        0,
        Counted(place.scripts.size(), "script that no line places", "scripts that no line places"),
        {}};
    if (place.path.empty())
        entry.text += one ? " is no longer in the menu bar" : " are no longer in the menu bar";
    else
        entry.text += (one ? " stays in " : " stay in ") + place.path;
    if (listThem) {
        entry.text += ":";
        entry.details = place.scripts;
    } else {
        entry.text += one ? "; --unplaced lists it" : "; --unplaced lists them";
    }
    return entry;
}

} // namespace

std::string AnsiLinesNote(const std::u16string& firstRead, uint64_t count) {
    std::string text = "not UTF-8: read in the ANSI code page as " + MenuText::Quoted(firstRead);
    if (count == 2)
        text += "; so is 1 more line";
    else if (count > 2)
        text += "; so are " + std::to_string(count - 1) + " more lines";
    return text;
}

LayoutReport::LayoutReport(HWND window, HMENU scriptsMenu, const std::string& layoutName)
    : bar_(GetMenu(window)), layoutName_(layoutName), firstAnsiLine_(0), ansiLines_(0),
      scriptsKnown_(false), lastLine_(0) {
    for (const MenuText::Command& command : MenuText::Commands(bar_)) {
        if (originalTexts_.insert(std::make_pair(command.id, command.text)).second)
            byShownText_[ShownText(command.text)].push_back(command.id);
    }
    if (!scriptsMenu)
        return;
    roots_.push_back(scriptsMenu);
    TakeScripts(scriptsMenu);
}

void LayoutReport::LineRead(uint64_t line, const std::string& text) {
    lastLine_ = line;
    lineText_ = text;
    KiteLuaMenu::TrimLayoutLine(lineText_);
}

void LayoutReport::ByteOrderMarkSkipped(uint64_t line) {
    const char mark[] = "\xEF\xBB\xBF";
    if (lineText_.compare(0, sizeof mark - 1, mark) == 0)
        lineText_.erase(0, sizeof mark - 1);
    KiteLuaMenu::TrimLayoutLine(lineText_);
    Note(line, "begins with a UTF-8 byte-order mark, which KiteLuaMenu passes over");
}

// Told once, at the first such line, so that the user can see whether the letters came
// through.
void LayoutReport::AnsiTextRead(uint64_t line, const unsigned short* text) {
    if (ansiLines_++ != 0)
        return;
    firstAnsiLine_ = line;
    firstAnsiText_ = MenuText::Units(text);
}

void LayoutReport::NoteAnsiLines() {
    if (ansiLines_ != 0)
        Note(firstAnsiLine_, AnsiLinesNote(firstAnsiText_, ansiLines_));
}

void LayoutReport::LineWithoutText(uint64_t line) {
    Finding(line, "holds no text that a menu can show; passed over");
}

void LayoutReport::KeywordWithoutText(uint64_t line, const LayoutLine& keyword) {
    for (const LayoutKeyword& word : kLayoutKeywords) {
        if (word.kind == keyword.kind)
            Finding(line, std::string(word.word) + " without a text does nothing");
    }
}

void LayoutReport::MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) {
    if (!menu) {
        Finding(line, "MENUNAME " + MenuText::Quoted(MenuText::Units(name)) +
                          " finds no menu: no item's text begins with it");
        return;
    }
    roots_.push_back(menu);
    if (!scriptsKnown_)
        TakeScripts(menu);
}

void LayoutReport::MainMenuAdded(uint64_t line, HMENU popup) {
    if (!popup)
        return;
    madeBy_[popup] = line;
    roots_.push_back(popup);
    mainMenus_.push_back(popup);
    std::vector<std::u16string> path;
    if (MenuText::PathToMenu(bar_, popup, path))
        NoteLeadingSpace(line, "menu", path.back());
}

void LayoutReport::LinePassedOver(uint64_t line) {
    std::string text = "passed over: no menu to organise is known";
    const std::string hint = KeywordHint();
    if (!hint.empty())
        text += "; " + hint;
    Finding(line, text);
}

bool LayoutReport::ReportsMenuNotFound(uint64_t line, const unsigned short* name) {
    const std::string message =
        "KiteLuaMenu shows the message " + MenuText::Quoted(MenuNotFoundMessage(name));
    if (!entries_.empty() && entries_.back().line == line)
        entries_.back().text += "; " + message;
    else
        Finding(line, message);
    return true;
}

void LayoutReport::SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) {
    openBlocks_.push_back(OpenBlock{line, Utf16(start.argument)});
    if (!submenu)
        return;
    madeBy_[submenu] = line;
    NoteLeadingSpace(line, "submenu", openBlocks_.back().title);
}

void LayoutReport::SubmenuClosed(uint64_t openLine, uint64_t closeLine, HMENU submenu) {
    const std::u16string title = openBlocks_.back().title;
    openBlocks_.pop_back();
    if (closeLine == 0)
        Finding(openLine, "submenu " + MenuText::Quoted(title) +
                              " has no \"<\": it runs to the end of the file");
    if (!submenu || GetMenuItemCount(submenu) != 0)
        return;
    if (restLine_ != 0 && openLine == restBlockLine_)
        restBlock_ = BlockMade{openLine, title, submenu};
    else
        Finding(openLine, "submenu " + MenuText::Quoted(title) + " stayed empty");
}

// The submenu of the MOVEREST is filled once the file has been read.
void LayoutReport::NoteEmptyRestSubmenu() {
    if (restBlock_.submenu && GetMenuItemCount(restBlock_.submenu) == 0)
        Finding(restBlock_.line, "submenu " + MenuText::Quoted(restBlock_.title) + " stayed empty");
}

void LayoutReport::NestingCut(uint64_t firstLine, uint64_t lastLine, uint64_t) {
    Finding(firstLine, "submenu nested deeper than " +
                           Counted(openBlocks_.size(), "level", "levels") + ": lines " +
                           std::to_string(firstLine) + " to " + std::to_string(lastLine) +
                           " are skipped");
}

void LayoutReport::ItemMoved(uint64_t line, const MovedItem& item) {
    if (item.byRule) {
        ruleLines_.insert(line);
        placedBy_[item.id] = line;
        movedTexts_[item.id] = MenuText::Units(item.newText);
        return;
    }
    unmatched_.erase(line);
    const std::u16string taken = CurrentText(item.id);
    const std::string other =
        OtherScriptMeant(taken, item.search, item.id, item.source, item.othersNamed, "took");
    if (!other.empty())
        Finding(line, other);
    const uint64_t earlier = PlacedBy(item.id);
    if (earlier != 0)
        Finding(line, "moves " + MenuText::Quoted(taken) + " again: line " +
                          std::to_string(earlier) + " had placed it");
    const uint64_t left = LeftBy(item.id);
    if (left != 0) {
        Finding(line, "moves " + MenuText::Quoted(taken) + ", which line " + std::to_string(left) +
                          " leaves where it stands; remove one of the two lines");
        leftBy_.erase(item.id);
    }
    placedBy_[item.id] = line;
    movedTexts_[item.id] = MenuText::Units(item.newText);
}

// A MOVEALL after the lines that place every script it names waits for the scripts added later,
// as a proposal's do: said is only one that names no script, or whose scripts another MOVEALL
// took first.
void LayoutReport::AllMoved(uint64_t line, const unsigned short* search, HMENU source,
                            uint64_t moved) {
    ruleLines_.insert(line);
    if (moved != 0)
        return;
    const std::u16string text = MenuText::Units(search);
    if (NamesOnlyScriptsOfLines(text))
        return;
    Finding(line, "MOVEALL " + MenuText::Quoted(text) + " takes nothing; it" +
                      NotFoundExplanation(text, source, std::string()));
}

void LayoutReport::MoveAllRenames(uint64_t line) {
    Finding(line, "MOVEALL renames nothing, so a line with \"=>\" does nothing: each script it "
                  "takes keeps its own text; remove \"=>\" and what follows it");
}

void LayoutReport::RestMarked(uint64_t line, bool counts) {
    if (!counts) {
        Finding(line, "only the first MOVEREST counts, on line " + std::to_string(restLine_) +
                          ": this one does nothing; remove it");
        return;
    }
    restLine_ = line;
    restBlockLine_ = openBlocks_.empty() ? 0 : openBlocks_.back().line;
    ruleLines_.insert(line);
    if (lineText_ != "MOVEREST")
        Note(line, "the text after MOVEREST does nothing: MOVEREST takes every script left");
}

// A LEAVE line names its script as an item line does, and the script then counts as placed
// where it stands.
void LayoutReport::ItemLeft(uint64_t line, const LeftItem& item) {
    const std::u16string search = MenuText::Units(item.search);
    if (item.id == 0) {
        Finding(line, "LEAVE " + MenuText::Quoted(search) +
                          NotFoundExplanation(search, item.source, std::string()));
        return;
    }
    const std::u16string text = CurrentText(item.id);
    const uint64_t earlier = PlacedBy(item.id);
    if (earlier != 0) {
        Finding(line, "LEAVE names " + MenuText::Quoted(text) + ", which line " +
                          std::to_string(earlier) + " moved: it does not stay where it stood");
        return;
    }
    const std::string other =
        OtherScriptMeant(text, item.search, item.id, item.source, item.othersNamed, "leaves");
    if (!other.empty())
        Finding(line, "LEAVE " + other);
    leftBy_[item.id] = line;
}

// Said in place of what the whole line's search found, if that came first.
void LayoutReport::SearchOnlyMarkers(uint64_t line, const unsigned short* search) {
    unmatched_.erase(line);
    Finding(line, MenuText::Quoted(MenuText::Units(search)) +
                      " is nothing but \"&\" markers: it names no item; the line does nothing");
}

void LayoutReport::NothingFound(uint64_t line, const unsigned short* search, HMENU source) {
    const std::u16string text = MenuText::Units(search);
    std::string hint = KeywordHint();
    if (hint.empty())
        hint = RenameHint();
    unmatched_[line] = MenuText::Quoted(text) + NotFoundExplanation(text, source, hint);
}

void LayoutReport::NoteUnreadLines(uint64_t count) {
    if (count == 0)
        return;
    Finding(lastLine_, "\"<\" outside any submenu ends the layout: " +
                           Counted(count, "line after it is", "lines after it are") + " not read");
}

// Finale shows such a menu on its bar, empty: the layout surely meant to fill it.
void LayoutReport::NoteEmptyMainMenus() {
    for (const HMENU popup : mainMenus_) {
        std::vector<std::u16string> path;
        if (GetMenuItemCount(popup) != 0 || !MenuText::PathToMenu(bar_, popup, path))
            continue;
        Finding(MadeBy(popup), "the menu " + MenuText::Quoted(path.back()) +
                                   " that USEMAINMENU adds stays empty on the menu bar: no line "
                                   "after it places anything in it; put the lines that place "
                                   "scripts after it, or remove it");
    }
}

// Scripts that no line places stay where they were, as a layout that names only some of them
// means: a note for each menu they stay in, in the order of the first script of each.
void LayoutReport::NoteUnplacedScripts(bool listThem) {
    std::vector<UnplacedScripts> places;
    const std::map<UINT, std::vector<std::u16string>> paths = MenuText::PathsToCommands(bar_);
    for (const MenuText::Command& script : scripts_) {
        if (PlacedBy(script.id) != 0 || LeftBy(script.id) != 0)
            continue;
        const auto found = paths.find(script.id);
        const std::string path =
            found == paths.end() ? std::string() : MenuText::QuotedPath(found->second);
        auto place = std::find_if(places.begin(), places.end(),
                                  [&path](const UnplacedScripts& p) { return p.path == path; });
        if (place == places.end())
            place = places.insert(places.end(), UnplacedScripts{path, {}});
        place->scripts.push_back(MenuText::Quoted(script.text));
    }
    for (const UnplacedScripts& place : places)
        entries_.push_back(UnplacedNote(layoutName_, place, listThem));
}

std::vector<CheckReport::Entry> LayoutReport::Entries() const {
    std::vector<CheckReport::Entry> entries = entries_;
    for (const auto& entry : unmatched_)
        entries.push_back(CheckReport::Entry{
            CheckReport::Kind::Finding, layoutName_, entry.first, entry.second, {}});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CheckReport::Entry& a, const CheckReport::Entry& b) {
                         return (a.line == 0 ? UINT64_MAX : a.line) <
                                (b.line == 0 ? UINT64_MAX : b.line);
                     });
    return entries;
}

uint64_t LayoutReport::MadeBy(HMENU menu) const {
    const auto found = madeBy_.find(menu);
    return found == madeBy_.end() ? 0 : found->second;
}

uint64_t LayoutReport::PlacedBy(UINT id) const {
    const auto found = placedBy_.find(id);
    return found == placedBy_.end() ? 0 : found->second;
}

// The command items of the menu as they stood when it was first asked for.
const std::set<UINT>& LayoutReport::IdsIn(HMENU menu) const {
    const auto known = idsIn_.find(menu);
    if (known != idsIn_.end())
        return known->second;
    std::set<UINT>& ids = idsIn_[menu];
    for (const MenuText::Command& command : MenuText::Commands(menu))
        ids.insert(command.id);
    return ids;
}

uint64_t LayoutReport::LeftBy(UINT id) const {
    const auto found = leftBy_.find(id);
    return found == leftBy_.end() ? 0 : found->second;
}

std::u16string LayoutReport::OriginalText(UINT id) const {
    const auto found = originalTexts_.find(id);
    return found == originalTexts_.end() ? std::u16string() : found->second;
}

void LayoutReport::Finding(uint64_t line, const std::string& text) {
    entries_.push_back(CheckReport::Entry{CheckReport::Kind::Finding, layoutName_, line, text, {}});
}

void LayoutReport::Note(uint64_t line, const std::string& text) {
    entries_.push_back(CheckReport::Entry{CheckReport::Kind::Note, layoutName_, line, text, {}});
}

void LayoutReport::TakeScripts(HMENU menu) {
    scripts_ = MenuText::Commands(menu);
    scriptsKnown_ = true;
}

// The template says that whitespace is ignored, so a space after ">" is mostly there by
// mistake; but the title may be meant to stand indented, so this is a note. `what`: "submenu"
// or "menu".
void LayoutReport::NoteLeadingSpace(uint64_t line, const char* what, const std::u16string& title) {
    const std::u16string shown = ShownText(title);
    if (shown.empty() || (shown[0] != u' ' && shown[0] != u'\t'))
        return;
    Note(line, std::string(what) + " " + MenuText::Quoted(title) + ": its title begins with " +
                   (shown[0] == u' ' ? "a space" : "a tab") +
                   ", which Finale shows; remove it unless it is meant");
}

std::u16string LayoutReport::CurrentText(UINT id) const {
    const auto moved = movedTexts_.find(id);
    return moved == movedTexts_.end() ? OriginalText(id) : moved->second;
}

// Said of a search text that took a script whose text only begins with it, when the line may
// well have meant another one. Nothing is said when it is the whole text of the script it
// took: no line could name that script more exactly.
// `took`: what the line did with it, "took" or "leaves".
std::string LayoutReport::OtherScriptMeant(const std::u16string& taken,
                                           const unsigned short* searchText, UINT id, HMENU source,
                                           uint64_t othersNamed, const char* took) const {
    const BareSearchText search(searchText);
    const auto spelled = [&search](const std::u16string& text) {
        return SpellsWholeText(text, search.Get());
    };
    if (spelled(taken))
        return std::string();
    const std::string line = MenuText::Quoted(MenuText::Units(searchText));
    const std::string quoted = MenuText::Quoted(taken);
    const std::string what = line + " " + took + " " + quoted;
    const auto sameText = byShownText_.find(MenuText::Units(search.Get()));
    const std::vector<UINT> none;
    const std::vector<UINT>& spelledItems =
        sameText == byShownText_.end() ? none : sameText->second;
    const std::set<UINT>& inSource = IdsIn(source);
    Placing earlier = {0, 0};
    for (const UINT other : spelledItems) {
        const uint64_t placed = PlacedBy(other);
        if (other == id || (placed == 0 && !inSource.count(other)))
            continue;
        if (placed == 0)
            return what + ", which comes first and begins with it too, not " +
                   MenuText::Quoted(OriginalText(other)) + ", whose whole text it is: place " +
                   quoted + " with a line before this one, or, if " + quoted +
                   " is the script meant, write more of its text here";
        if (earlier.line == 0 || placed < earlier.line)
            earlier = Placing{placed, other};
    }
    if (earlier.line != 0)
        return what + ", which begins with it: line " + std::to_string(earlier.line) +
               " already moved " + MenuText::Quoted(OriginalText(earlier.id)) +
               ", whose whole text it is; remove this line, or write the whole text of the "
               "script meant";
    if (othersNamed == 0)
        return std::string();
    return line + " begins the texts of " + Counted(othersNamed + 1, "item", "items") + " and " +
           took + " the first, " + quoted + "; write more of its text to name only that one";
}

// The items that `search` names are a range of the bar's texts in order, as a search compares
// them, which are sorted the first time they are asked for.
bool LayoutReport::NamesOnlyScriptsOfLines(const std::u16string& search) const {
    if (comparedTexts_.empty()) {
        for (const auto& item : originalTexts_)
            comparedTexts_.emplace_back(ComparedText(item.second), item.first);
        std::sort(comparedTexts_.begin(), comparedTexts_.end());
    }
    const std::u16string bare = ShownText(search);
    if (bare.empty())
        return false;
    bool named = false;
    for (auto item = std::lower_bound(comparedTexts_.begin(), comparedTexts_.end(),
                                      std::make_pair(bare, UINT(0)));
         item != comparedTexts_.end() && item->first.compare(0, bare.size(), bare) == 0; ++item) {
        const uint64_t placed = PlacedBy(item->second);
        if (placed != 0 && ruleLines_.count(placed))
            return false;
        named = named || placed != 0 || LeftBy(item->second) != 0;
    }
    return named;
}

LayoutReport::Placing
LayoutReport::EarliestPlacing(const std::function<bool(const std::u16string&)>& names) const {
    Placing earliest = {0, 0};
    for (const auto& placed : placedBy_) {
        if ((earliest.line == 0 || placed.second < earliest.line) &&
            names(OriginalText(placed.first)))
            earliest = Placing{placed.second, placed.first};
    }
    return earliest;
}

// A keyword written in other letter case, for a line that did nothing: surely meant as the
// keyword.
std::string LayoutReport::KeywordHint() const {
    const char* const keyword = KeywordInOtherCase(lineText_);
    if (!keyword)
        return std::string();
    const std::string meant = keyword + lineText_.substr(std::strlen(keyword));
    return "keywords count only in capitals: write " + MenuText::Quoted(Utf16(meant));
}

// An item line with "=>" that is no rename, since one side of it is empty.
std::string LayoutReport::RenameHint() const {
    std::string before;
    std::string after;
    if (!SplitItemRename(lineText_, before, after))
        return std::string();
    if (after.empty())
        return "nothing follows \"=>\", so the line renames nothing: write the new text after "
               "\"=>\", or leave \"=>\" out to keep the script's text";
    if (before.empty())
        return "nothing stands before \"=>\", so the line renames nothing: write the beginning "
               "of the script's text before \"=>\"";
    return std::string();
}

// Why the search text found nothing: an earlier line took the item it names, or the menu it
// searched is gone, or what the line surely meant (`hint`), or a typo of an item text.
std::string LayoutReport::NotFoundExplanation(const std::u16string& search, HMENU source,
                                              const std::string& hint) const {
    const Placing earlier = EarliestPlacing(
        [&search](const std::u16string& text) { return SearchNamesText(search, text); });
    if (earlier.line != 0 && ruleLines_.count(earlier.line))
        return " names no item left: the MOVEALL of line " + std::to_string(earlier.line) +
               " already took " + MenuText::Quoted(OriginalText(earlier.id)) +
               "; put this line before that one to place it here";
    if (earlier.line != 0)
        return " names no item left: line " + std::to_string(earlier.line) + " already moved " +
               MenuText::Quoted(OriginalText(earlier.id));

    if (GetMenuItemCount(source) < 0)
        return " names no item: the menu it takes items from was removed once it was empty";

    std::vector<std::u16string> path;
    const std::string where =
        MenuText::PathToMenu(bar_, source, path) ? " in " + MenuText::Quoted(path.back()) : "";
    if (!hint.empty())
        return " names no item" + where + "; " + hint;
    const std::u16string closest = ClosestItem(ShownText(search), source);
    if (closest.empty())
        return " names no item" + where;
    return " names no item" + where + "; closest: " + MenuText::Quoted(closest);
}
