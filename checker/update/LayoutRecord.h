// What one run of the interpreter did with a layout, level by level, as it tells its observer:
// the levels it opened (the whole file and each submenu block it read), the lines each level
// read and what each did, the menus its lines took scripts from, and where its lines went. An
// update of the layout puts its new lines where this says they will be read, so that the file is
// not read a second way beside the interpreter.
#pragma once

#include "LayoutObserver.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

const size_t kOutermostLevel = 0;

struct RecordedLine {
    enum class Kind {
        Item,
        Separator,
        Leave,
        SubmenuStart,
        MenuName,
        UseMainMenu,
        MoveAll,
        MoveRest
    };

    uint64_t number;
    Kind kind;
    // Item: the script it moved, 0 for none. Leave: the script it names, 0 for none.
    UINT id;
    // Item: the text its move searched by, as the line gives it ("&" markers and all), and the
    // text it gave the script; both empty when it moved nothing.
    std::u16string search;
    std::u16string newText;
    // MoveAll, and MoveRest (the first MOVEREST, whose scripts come once the file has been
    // read): the scripts it moved.
    std::vector<UINT> ids;
};

// A level's source menu from line `line` on (0: from the level's start), found by `name`.
struct RecordedSource {
    uint64_t line;
    HMENU menu;
    std::u16string name;
};

struct RecordedLevel {
    // kOutermostLevel's own parent is itself.
    size_t parent;
    // 0 for the outermost level.
    int depth;
    // As its ">" line writes it, "&" markers and all.
    std::u16string title;
    // The submenu its lines fill; null for the outermost level, and when none could be made.
    HMENU submenu;
    // Its ">" line; 0 for the outermost level.
    uint64_t openLine;
    // Its "<"; 0 when the text ends inside it. For the outermost level, the "<" that ended the
    // reading, 0 for none.
    uint64_t closeLine;
    // The lines it read itself, in order; those of the levels inside it are theirs.
    std::vector<RecordedLine> lines;
    // Its source menu at its start and after each MENUNAME line of its own, in order.
    std::vector<RecordedSource> sources;
    // Its first USEMAINMENU line, after which its lines go to another menu than its own; 0 for
    // none.
    uint64_t mainMenuLine;
};

class LayoutRecord : public LayoutObserver {
public:
    LayoutRecord();

    // Indexed by level; the outermost first, then the blocks in the order of their ">" lines.
    const std::vector<RecordedLevel>& Levels() const { return levels_; }
    // The menu of the scripts, as a check takes it: the start-up search's, else the first that
    // a MENUNAME line found; null for none.
    HMENU ScriptsMenu() const { return scriptsMenu_; }
    // The MENUNAME lines that found no menu.
    const std::vector<RecordedSource>& MenusNotFound() const { return notFound_; }
    // A block past the nesting bound that the file ends inside: its ">" line, and how many
    // submenu starts of it the file left open; 0 and 0 for none.
    uint64_t SkippedOpenLine() const { return skippedOpenLine_; }
    uint64_t SkippedLeftOpen() const { return skippedLeftOpen_; }
    // The levels that the text ends inside, innermost first.
    std::vector<size_t> OpenAtEnd() const;
    // The level that line `line` was read in; for a ">" line, the level around its block.
    // kOutermostLevel for a line no level read.
    size_t LevelOf(uint64_t line) const;
    // The source menu of `level` just before line `line` is read (0: at its end).
    const RecordedSource& SourceBefore(size_t level, uint64_t line) const;
    // Whether lines put just before line `line` of `level` (0: at its end) go into the level's
    // own menu: its submenu, or for the outermost level the menu it builds.
    bool FillsOwnMenu(size_t level, uint64_t line) const;

    void RunStarted(HMENU source, const unsigned short* name) override;
    void LineRead(uint64_t line, const std::string& text) override;
    void MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) override;
    void MainMenuAdded(uint64_t line, HMENU popup) override;
    void SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) override;
    void SubmenuClosed(uint64_t openLine, uint64_t closeLine, HMENU submenu) override;
    void NestingCut(uint64_t firstLine, uint64_t lastLine, uint64_t leftOpen) override;
    void ReadingEnded(uint64_t line) override;
    void SeparatorAppended(uint64_t line) override;
    void ItemMoved(uint64_t line, const MovedItem& item) override;
    void ItemLeft(uint64_t line, const LeftItem& item) override;
    void AllMoved(uint64_t line, const unsigned short* search, HMENU source,
                  uint64_t moved) override;
    void RestMarked(uint64_t line, bool counts) override;
    void NothingFound(uint64_t line, const unsigned short* search, HMENU source) override;

private:
    RecordedLevel& Current() { return levels_[open_.back()]; }
    RecordedLine& ItemLine(uint64_t line);
    RecordedLine& RuleLine(uint64_t line, RecordedLine::Kind kind);
    void Add(uint64_t line, RecordedLine::Kind kind, UINT id);

    std::vector<RecordedLevel> levels_;
    std::vector<size_t> open_;
    HMENU scriptsMenu_;
    std::vector<RecordedSource> notFound_;
    uint64_t skippedOpenLine_;
    uint64_t skippedLeftOpen_;
    // The level of each line read, from line 1 on.
    std::vector<size_t> levelOfLine_;
    // Where each rule's line is recorded: its level and its place among the level's lines.
    std::map<uint64_t, std::pair<size_t, size_t>> rules_;
};
