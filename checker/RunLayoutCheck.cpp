#include "RunLayoutCheck.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutReport.h"
#include "MenuTree.h"
#include "StringIds.h"

namespace {

// The lines that hold something among those the interpreter left unread.
uint64_t CountUnreadLines(std::istream& layout) {
    // Starts where the interpreter stopped in the stream, so a layout read to its end gives 0.
    // Lines are trimmed first, and those with only blanks do not count.
    uint64_t count = 0;
    for (std::string line; std::getline(layout, line);) {
        KiteLuaMenu::TrimLayoutLine(line);
        if (!line.empty())
            ++count;
    }
    return count;
}

// The report, and another observer after it, hear every event of one run. The report alone
// reports the not-found message.
class BothObservers : public LayoutObserver {
public:
    BothObservers(LayoutReport& report, LayoutObserver& also) : report_(report), also_(also) {}

    void RunStarted(HMENU source, const unsigned short* name) override {
        report_.RunStarted(source, name);
        also_.RunStarted(source, name);
    }
    void LineRead(uint64_t line, const std::string& text) override {
        report_.LineRead(line, text);
        also_.LineRead(line, text);
    }
    void ByteOrderMarkSkipped(uint64_t line) override {
        report_.ByteOrderMarkSkipped(line);
        also_.ByteOrderMarkSkipped(line);
    }
    void AnsiTextRead(uint64_t line, const unsigned short* text) override {
        report_.AnsiTextRead(line, text);
        also_.AnsiTextRead(line, text);
    }
    void LineWithoutText(uint64_t line) override {
        report_.LineWithoutText(line);
        also_.LineWithoutText(line);
    }
    void KeywordWithoutText(uint64_t line, const LayoutLine& keyword) override {
        report_.KeywordWithoutText(line, keyword);
        also_.KeywordWithoutText(line, keyword);
    }
    void MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) override {
        report_.MenuChosen(line, name, menu);
        also_.MenuChosen(line, name, menu);
    }
    void MainMenuAdded(uint64_t line, HMENU popup) override {
        report_.MainMenuAdded(line, popup);
        also_.MainMenuAdded(line, popup);
    }
    void LinePassedOver(uint64_t line) override {
        report_.LinePassedOver(line);
        also_.LinePassedOver(line);
    }
    bool ReportsMenuNotFound(uint64_t line, const unsigned short* name) override {
        return report_.ReportsMenuNotFound(line, name);
    }
    void SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) override {
        report_.SubmenuOpened(line, start, submenu);
        also_.SubmenuOpened(line, start, submenu);
    }
    void SubmenuClosed(uint64_t openLine, uint64_t closeLine, HMENU submenu) override {
        report_.SubmenuClosed(openLine, closeLine, submenu);
        also_.SubmenuClosed(openLine, closeLine, submenu);
    }
    void NestingCut(uint64_t firstLine, uint64_t lastLine, uint64_t leftOpen) override {
        report_.NestingCut(firstLine, lastLine, leftOpen);
        also_.NestingCut(firstLine, lastLine, leftOpen);
    }
    void ReadingEnded(uint64_t line) override {
        report_.ReadingEnded(line);
        also_.ReadingEnded(line);
    }
    void SeparatorAppended(uint64_t line) override {
        report_.SeparatorAppended(line);
        also_.SeparatorAppended(line);
    }
    void ItemMoved(uint64_t line, const MovedItem& item) override {
        report_.ItemMoved(line, item);
        also_.ItemMoved(line, item);
    }
    void ItemLeft(uint64_t line, const LeftItem& item) override {
        report_.ItemLeft(line, item);
        also_.ItemLeft(line, item);
    }
    void AllMoved(uint64_t line, const unsigned short* search, HMENU source,
                  uint64_t moved) override {
        report_.AllMoved(line, search, source, moved);
        also_.AllMoved(line, search, source, moved);
    }
    void MoveAllRenames(uint64_t line) override {
        report_.MoveAllRenames(line);
        also_.MoveAllRenames(line);
    }
    void RestMarked(uint64_t line, bool counts) override {
        report_.RestMarked(line, counts);
        also_.RestMarked(line, counts);
    }
    void RestMoved(uint64_t line, uint64_t moved) override {
        report_.RestMoved(line, moved);
        also_.RestMoved(line, moved);
    }
    void SearchOnlyMarkers(uint64_t line, const unsigned short* search) override {
        report_.SearchOnlyMarkers(line, search);
        also_.SearchOnlyMarkers(line, search);
    }
    void NothingFound(uint64_t line, const unsigned short* search, HMENU source) override {
        report_.NothingFound(line, search, source);
        also_.NothingFound(line, search, source);
    }

private:
    LayoutReport& report_;
    LayoutObserver& also_;
};

void TakeRunScripts(const LayoutReport& layoutReport, LayoutRunScripts& scripts) {
    scripts.scripts.clear();
    for (const MenuText::Command& command : layoutReport.Scripts())
        scripts.scripts.push_back(MenuScript{command.id, command.text});
    scripts.unmatchedLines = layoutReport.UnmatchedLines().size();
}

} // namespace

std::string RunLayoutCheck(HWND window, std::istream& layout, const std::string& layoutName,
                           bool listUnplaced, CheckReport& report, LayoutRunScripts* scripts,
                           LayoutObserver* also) {
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();
    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    const MenuLocation luaItem = FinPIMenuUtil::FindItemInMainMenu(window, menuName.GetText());

    LayoutReport layoutReport(window, luaItem.menu, layoutName);
    if (also) {
        BothObservers both(layoutReport, *also);
        KiteLuaMenu::ProcessLayout(layout, luaItem.menu, nullptr, menuName, &both);
    } else {
        KiteLuaMenu::ProcessLayout(layout, luaItem.menu, nullptr, menuName, &layoutReport);
    }
    layoutReport.NoteEmptyRestSubmenu();
    layoutReport.NoteAnsiLines();
    layoutReport.NoteUnreadLines(CountUnreadLines(layout));
    layoutReport.NoteEmptyMainMenus();
    layoutReport.NoteUnplacedScripts(listUnplaced);
    for (const CheckReport::Entry& entry : layoutReport.Entries())
        report.Add(entry);
    if (scripts)
        TakeRunScripts(layoutReport, *scripts);
    return PrintMenuTree(GetMenu(window), layoutReport);
}
