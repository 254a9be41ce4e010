// What a layout did, line by line, as the interpreter tells its observer: the findings and notes
// for the layout's author, and where the items and menus that the layout placed came from.
#pragma once

#include "CheckReport.h"
#include "LayoutObserver.h"
#include "MenuText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// The note on lines that are not UTF-8, which the interpreter reads in the ANSI code page: what
// the first of them was read as, so that the user can see whether its letters came through, and
// how many more there are.
std::string AnsiLinesNote(const std::u16string& firstRead, uint64_t count);

class LayoutReport : public LayoutObserver {
public:
    // `scriptsMenu`: the Lua plug-in's menu as the start-up search found it, or null; then the
    // first menu that a MENUNAME line finds is taken for it. `layoutName` names the layout in
    // the entries.
    LayoutReport(HWND window, HMENU scriptsMenu, const std::string& layoutName);

    void LineRead(uint64_t line, const std::string& text) override;
    void ByteOrderMarkSkipped(uint64_t line) override;
    void AnsiTextRead(uint64_t line, const unsigned short* text) override;
    void LineWithoutText(uint64_t line) override;
    void KeywordWithoutText(uint64_t line, const LayoutLine& keyword) override;
    void MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) override;
    void MainMenuAdded(uint64_t line, HMENU popup) override;
    void LinePassedOver(uint64_t line) override;
    bool ReportsMenuNotFound(uint64_t line, const unsigned short* name) override;
    void SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) override;
    void SubmenuClosed(uint64_t openLine, uint64_t closeLine, HMENU submenu) override;
    void NestingCut(uint64_t firstLine, uint64_t lastLine, uint64_t leftOpen) override;
    void ItemMoved(uint64_t line, const MovedItem& item) override;
    void ItemLeft(uint64_t line, const LeftItem& item) override;
    void AllMoved(uint64_t line, const unsigned short* search, HMENU source,
                  uint64_t moved) override;
    void MoveAllRenames(uint64_t line) override;
    void RestMarked(uint64_t line, bool counts) override;
    void SearchOnlyMarkers(uint64_t line, const unsigned short* search) override;
    void NothingFound(uint64_t line, const unsigned short* search, HMENU source) override;

    // After the run: the lines that were not UTF-8, in one note; the lines that an outermost "<"
    // left unread (those that hold something), the new top-level menus that stayed empty, and
    // where the scripts that no line placed stay, with their texts when `listThem`.
    void NoteAnsiLines();
    // The submenu of the MOVEREST, when it stayed empty once the rest was placed.
    void NoteEmptyRestSubmenu();
    void NoteUnreadLines(uint64_t count);
    void NoteEmptyMainMenus();
    void NoteUnplacedScripts(bool listThem);

    // In line order, those about the whole layout last.
    std::vector<CheckReport::Entry> Entries() const;

    // The menus the layout organised: the scripts' menu, the menus that MENUNAME lines found and
    // the new top-level menus, in the order they came up.
    const std::vector<HMENU>& Roots() const { return roots_; }
    // The line that made the menu, 0 for none.
    uint64_t MadeBy(HMENU menu) const;
    // The line that last placed the item, 0 for none.
    uint64_t PlacedBy(UINT id) const;
    // The LEAVE line that names the item, which stays where it stands; 0 for none.
    uint64_t LeftBy(UINT id) const;
    std::u16string OriginalText(UINT id) const;
    // The items of the scripts' menu as they were before the run, in the order that the
    // interpreter's search walks them; empty when no menu to organise was known.
    const std::vector<MenuText::Command>& Scripts() const { return scripts_; }
    // The item lines whose searches found nothing, each with what the check says of it.
    const std::map<uint64_t, std::string>& UnmatchedLines() const { return unmatched_; }

private:
    void Finding(uint64_t line, const std::string& text);
    void Note(uint64_t line, const std::string& text);
    void TakeScripts(HMENU menu);
    void NoteLeadingSpace(uint64_t line, const char* what, const std::u16string& title);
    std::u16string CurrentText(UINT id) const;
    std::string OtherScriptMeant(const std::u16string& taken, const unsigned short* search, UINT id,
                                 HMENU source, uint64_t othersNamed, const char* took) const;
    struct Placing {
        // 0: none.
        uint64_t line;
        UINT id;
    };
    // True when items that `search` names were placed, or left where they stand, by lines
    // before, and none by a MOVEALL.
    bool NamesOnlyScriptsOfLines(const std::u16string& search) const;
    // The earliest line that placed an item whose text before the run `names` accepts.
    Placing EarliestPlacing(const std::function<bool(const std::u16string&)>& names) const;
    const std::set<UINT>& IdsIn(HMENU menu) const;
    std::string KeywordHint() const;
    std::string RenameHint() const;
    std::string NotFoundExplanation(const std::u16string& search, HMENU source,
                                    const std::string& hint) const;

    struct OpenBlock {
        uint64_t line;
        std::u16string title;
    };

    const HMENU bar_;
    const std::string layoutName_;
    std::map<UINT, std::u16string> originalTexts_;
    // The command items of the bar by their shown text before the run.
    std::unordered_map<std::u16string, std::vector<UINT>> byShownText_;
    mutable std::map<HMENU, std::set<UINT>> idsIn_;
    // The command items of the bar by their texts before the run as a search compares them, in
    // order; made when first needed.
    mutable std::vector<std::pair<std::u16string, UINT>> comparedTexts_;
    std::map<UINT, std::u16string> movedTexts_;
    std::map<UINT, uint64_t> placedBy_;
    std::map<UINT, uint64_t> leftBy_;
    // The lines of MOVEALL and MOVEREST, which place many scripts; the first MOVEREST's.
    std::set<uint64_t> ruleLines_;
    uint64_t restLine_ = 0;
    // The submenu that the counting MOVEREST stands in, by the line of its ">" (0: none), and,
    // when it was empty at its "<", the submenu, which the rest may fill.
    uint64_t restBlockLine_ = 0;
    struct BlockMade {
        uint64_t line;
        std::u16string title;
        HMENU submenu;
    };
    BlockMade restBlock_ = {0, std::u16string(), nullptr};
    // The first line that was not UTF-8, as it was read, and how many there were.
    uint64_t firstAnsiLine_;
    std::u16string firstAnsiText_;
    uint64_t ansiLines_;
    std::map<HMENU, uint64_t> madeBy_;
    std::vector<HMENU> roots_;
    std::vector<HMENU> mainMenus_;
    bool scriptsKnown_;
    std::vector<MenuText::Command> scripts_;
    std::vector<OpenBlock> openBlocks_;
    uint64_t lastLine_;
    // The line being read, normalised.
    std::string lineText_;
    std::vector<CheckReport::Entry> entries_;
    // The latest search of each item line that moved nothing; a later search of the same line
    // that moves something takes its entry back.
    std::map<uint64_t, std::string> unmatched_;
};
