#include "LayoutReport.h"

#include "ClosestText.h"
#include "FinPIMenuUtil.h"
#include "FinPIVarStringUtf16.h"
#include "StringIds.h"

#include <algorithm>

namespace {

std::string Count(uint64_t count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// The text of a narrow piece as the interpreter converts it: UTF-8, else ANSI.
std::u16string Converted(const std::string& piece) {
    return MenuText::Units(FinPIVarStringUtf16(piece.c_str()).GetText());
}

// The message that KiteLuaMenu::ShowMenuNotFound puts in its box.
std::u16string MenuNotFoundMessage(const unsigned short* name) {
    const FinPIVarString utf8Name = FinPIVarStringUtf16(name).ToUtf8();
    return MenuText::Units(FinPIVarStringUtf16::FormatFromString(
                               IDS_MENU_NOT_FOUND, utf8Name.GetText(), utf8Name.GetText())
                               .GetText());
}

} // namespace

LayoutReport::LayoutReport(HWND window, HMENU scriptsMenu)
    : bar_(GetMenu(window)), scriptsKnown_(false), lastLine_(0) {
    for (const MenuText::Command& command : MenuText::Commands(bar_))
        originalTexts_.insert(std::make_pair(command.id, command.text));
    if (!scriptsMenu)
        return;
    roots_.push_back(scriptsMenu);
    TakeScripts(scriptsMenu);
}

void LayoutReport::LineRead(uint64_t line, const std::string&) {
    lastLine_ = line;
}

void LayoutReport::ByteOrderMarkSkipped(uint64_t line) {
    Add(line, "begins with a UTF-8 byte-order mark, which KiteLuaMenu passes over");
}

void LayoutReport::AnsiTextRead(uint64_t line, const unsigned short* text) {
    Add(line,
        "not UTF-8: read in the ANSI code page as " + MenuText::Quoted(MenuText::Units(text)));
}

void LayoutReport::LineWithoutText(uint64_t line) {
    Add(line, "holds no text that a menu can show; passed over");
}

void LayoutReport::KeywordWithoutText(uint64_t line, const LayoutLine& keyword) {
    const char* name = keyword.kind == LayoutLineKind::MenuName ? "MENUNAME" : "USEMAINMENU";
    Add(line, std::string(name) + " without a text does nothing");
}

void LayoutReport::MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) {
    if (!menu) {
        Add(line, "MENUNAME " + MenuText::Quoted(MenuText::Units(name)) +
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
}

void LayoutReport::LinePassedOver(uint64_t line) {
    Add(line, "passed over: no menu to organise is known");
}

bool LayoutReport::ReportsMenuNotFound(uint64_t line, const unsigned short* name) {
    const std::string message =
        "KiteLuaMenu shows the message " + MenuText::Quoted(MenuNotFoundMessage(name));
    if (!findings_.empty() && findings_.back().line == line)
        findings_.back().text += "; " + message;
    else
        Add(line, message);
    return true;
}

void LayoutReport::SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) {
    openBlocks_.push_back(OpenBlock{line, Converted(start.argument)});
    if (submenu)
        madeBy_[submenu] = line;
}

void LayoutReport::SubmenuClosed(uint64_t openLine, uint64_t closeLine, HMENU submenu) {
    const std::string title = MenuText::Quoted(openBlocks_.back().title);
    openBlocks_.pop_back();
    if (closeLine == 0)
        Add(openLine, "submenu " + title + " has no \"<\": it runs to the end of the file");
    if (submenu && GetMenuItemCount(submenu) == 0)
        Add(openLine, "submenu " + title + " stayed empty");
}

void LayoutReport::NestingCut(uint64_t firstLine, uint64_t lastLine) {
    Add(firstLine, "submenu nested deeper than " + Count(openBlocks_.size(), "level", "levels") +
                       ": lines " + std::to_string(firstLine) + " to " + std::to_string(lastLine) +
                       " are skipped");
}

void LayoutReport::ItemMoved(uint64_t line, const MovedItem& item) {
    unmatched_.erase(line);
    const std::string taken = MenuText::Quoted(CurrentText(item.id));
    if (item.othersNamed > 0) {
        Add(line, MenuText::Quoted(MenuText::Units(item.search)) + " begins the texts of " +
                      Count(item.othersNamed + 1, "item", "items") + " and took the first, " +
                      taken);
    }
    const uint64_t earlier = PlacedBy(item.id);
    if (earlier != 0)
        Add(line, "moves " + taken + " again: line " + std::to_string(earlier) + " had placed it");
    placedBy_[item.id] = line;
    movedTexts_[item.id] = MenuText::Units(item.newText);
}

// Said in place of what the whole line's search found, if that came first.
void LayoutReport::SearchOnlyMarkers(uint64_t line, const unsigned short* search) {
    unmatched_.erase(line);
    Add(line, MenuText::Quoted(MenuText::Units(search)) +
                  " is nothing but \"&\" markers: it names no item; the line does nothing");
}

void LayoutReport::NothingFound(uint64_t line, const unsigned short* search, HMENU source) {
    const std::u16string text = MenuText::Units(search);
    unmatched_[line] = MenuText::Quoted(text) + NotFoundExplanation(text, source);
}

void LayoutReport::NoteUnreadLines(uint64_t count) {
    if (count == 0)
        return;
    Add(lastLine_, "\"<\" outside any submenu ends the layout: " +
                       Count(count, "line after it is", "lines after it are") + " not read");
}

void LayoutReport::NoteUnplacedScripts() {
    for (const MenuText::Command& script : scripts_) {
        if (PlacedBy(script.id) != 0)
            continue;
        std::vector<std::u16string> path;
        const std::string where = MenuText::PathToCommand(bar_, script.id, path)
                                      ? "it stays in " + MenuText::QuotedPath(path)
                                      : "it is no longer in the menu bar";
        Add(0, "no line places " + MenuText::Quoted(script.text) + "; " + where);
    }
}

std::vector<LayoutReport::Finding> LayoutReport::Findings() const {
    std::vector<Finding> findings = findings_;
    for (const auto& entry : unmatched_)
        findings.push_back(Finding{entry.first, entry.second});
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return (a.line == 0 ? UINT64_MAX : a.line) < (b.line == 0 ? UINT64_MAX : b.line);
    });
    return findings;
}

uint64_t LayoutReport::MadeBy(HMENU menu) const {
    const auto found = madeBy_.find(menu);
    return found == madeBy_.end() ? 0 : found->second;
}

uint64_t LayoutReport::PlacedBy(UINT id) const {
    const auto found = placedBy_.find(id);
    return found == placedBy_.end() ? 0 : found->second;
}

std::u16string LayoutReport::OriginalText(UINT id) const {
    const auto found = originalTexts_.find(id);
    return found == originalTexts_.end() ? std::u16string() : found->second;
}

void LayoutReport::Add(uint64_t line, const std::string& text) {
    findings_.push_back(Finding{line, text});
}

void LayoutReport::TakeScripts(HMENU menu) {
    scripts_ = MenuText::Commands(menu);
    scriptsKnown_ = true;
}

std::u16string LayoutReport::CurrentText(UINT id) const {
    const auto moved = movedTexts_.find(id);
    return moved == movedTexts_.end() ? OriginalText(id) : moved->second;
}

// Why the search text found nothing: an earlier line took the item it names, or the menu it
// searched is gone, or it is a typo of an item text.
std::string LayoutReport::NotFoundExplanation(const std::u16string& search, HMENU source) const {
    const std::u16string bare = MenuText::WithoutMnemonics(search);
    uint64_t earliest = 0;
    UINT taken = 0;
    for (const auto& placed : placedBy_) {
        const bool names = FinPIMenuUtil::TextMatches(
            FinPIUnits(OriginalText(placed.first).c_str()), FinPIUnits(bare.c_str()));
        if (names && (earliest == 0 || placed.second < earliest)) {
            earliest = placed.second;
            taken = placed.first;
        }
    }
    if (earliest != 0)
        return " names no item left: line " + std::to_string(earliest) + " already moved " +
               MenuText::Quoted(OriginalText(taken));

    if (GetMenuItemCount(source) < 0)
        return " names no item: the menu it takes items from was removed once it was empty";

    std::vector<std::u16string> texts;
    std::vector<std::u16string> shown;
    for (const MenuText::Command& command : MenuText::Commands(source)) {
        if (command.text.empty())
            continue;
        texts.push_back(MenuText::WithoutMnemonics(command.text));
        shown.push_back(command.text);
    }
    std::vector<std::u16string> path;
    const std::string where =
        MenuText::PathToMenu(bar_, source, path) ? " in " + MenuText::Quoted(path.back()) : "";
    const int closest = ClosestText(bare, texts);
    if (closest < 0)
        return " names no item" + where;
    return " names no item" + where + "; closest: " + MenuText::Quoted(shown[closest]);
}
