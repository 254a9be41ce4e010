// The layout interpreter. Each level of the file (the whole file, and every submenu block in
// it) is one LayoutLevel with its own source menu, destination menu, menu name and touched
// menus; a submenu block runs as a nested level on the same reader. A level's touched menus
// are pruned when it ends, however it ends. All levels search and change the menus through
// one MenuAccess: the run's own MenuSnapshot, unless the caller gives another, in MarkedMenus;
// the lines that place many scripts at once share the run's LayoutRules.
#include "KiteLuaMenu.h"

#include "BareSearchText.h"
#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "ItemMatches.h"
#include "LayoutLine.h"
#include "LayoutObserver.h"
#include "LayoutReader.h"
#include "LayoutRules.h"
#include "MarkedMenus.h"
#include "MenuSnapshot.h"
#include "TouchedMenus.h"

#include <cstdint>
#include <utility>

namespace {

// Converts one piece of a line by itself (UTF-8, else ANSI); false when that gives no text.
bool ToMenuText(const std::string& piece, FinPIVarStringUtf16& text) {
    text = FinPIVarStringUtf16(piece.c_str());
    return text.GetText()[0] != 0;
}

// A new empty popup at the end of `parent`, or null. A popup that was made but could not be
// appended is destroyed: items moved into it would vanish with a menu that no menu bar shows.
HMENU AppendNewPopup(MenuAccess& menus, HMENU parent, const FinPIVarStringUtf16& title) {
    HMENU popup = CreatePopupMenu();
    if (!popup)
        return nullptr;
    if (menus.Append(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title.GetText()))
        return popup;
    menus.Destroy(popup);
    return nullptr;
}

class LayoutLevel {
public:
    LayoutLevel(LayoutReader& reader, MenuAccess& menus, LayoutRules& rules, HMENU source,
                HMENU destination, const FinPIVarStringUtf16& name, int depth)
        : reader_(reader), menus_(menus), rules_(rules), source_(source),
          destination_(destination ? destination : source), name_(name), alertArmed_(true),
          touched_(menus), result_(0), depth_(depth), closed_(false) {}
    LayoutLevel(const LayoutLevel&) = delete;
    LayoutLevel& operator=(const LayoutLevel&) = delete;

    // Reads the level's lines up to its "<" or the end of the stream. True when the level, or
    // one nested in it, met a separator or an item line.
    short Run();
    // True once the level has ended at its "<".
    bool Closed() const { return closed_; }

private:
    bool Apply(const LayoutLine& line);
    bool KeywordText(const LayoutLine& keyword, FinPIVarStringUtf16& text);
    void ChooseMenu(const LayoutLine& line);
    void UseMainMenu(const LayoutLine& line);
    void AlertOnce();
    void OpenSubmenu(const LayoutLine& start);
    uint64_t SkipBlock();
    void AppendSeparator();
    void MoveItem(const std::string& line);
    void LeaveItem(const LayoutLine& line);
    void MoveAll(const LayoutLine& line);
    void MarkRest();
    bool OnlyMarkers(const unsigned short* search);
    MoveResult MoveItemRenamed(const std::string& line, UINT& id);
    MoveResult MoveNamedItem(const unsigned short* search, const unsigned short* replacement,
                             UINT& id);
    MoveResult MoveObservedItem(LayoutObserver& observer, const unsigned short* search,
                                const unsigned short* replacement, UINT& id);

    LayoutReader& reader_;
    MenuAccess& menus_;
    LayoutRules& rules_;
    HMENU source_;
    HMENU destination_;
    FinPIVarStringUtf16 name_;
    bool alertArmed_;
    TouchedMenus touched_;
    short result_;
    const int depth_;
    bool closed_;
};

short LayoutLevel::Run() {
    while (reader_.Next()) {
        if (!Apply(ClassifyLayoutLine(reader_.Line()))) {
            closed_ = true;
            break;
        }
    }
    LayoutObserver* const observer = reader_.Observer();
    if (closed_ && depth_ == 0 && observer)
        observer->ReadingEnded(reader_.LineNumber());
    return result_;
}

// False when the line ends the level. The keywords count whether or not a source menu is
// known; everything else only while one is.
bool LayoutLevel::Apply(const LayoutLine& line) {
    if (line.kind == LayoutLineKind::MenuName) {
        ChooseMenu(line);
        return true;
    }
    if (line.kind == LayoutLineKind::UseMainMenu) {
        UseMainMenu(line);
        return true;
    }
    if (!source_) {
        if (LayoutObserver* const observer = reader_.Observer())
            observer->LinePassedOver(reader_.LineNumber());
        AlertOnce();
        return true;
    }
    switch (line.kind) {
    case LayoutLineKind::SubmenuStart:
        OpenSubmenu(line);
        return true;
    case LayoutLineKind::SubmenuEnd:
        return false;
    case LayoutLineKind::Separator:
        AppendSeparator();
        return true;
    case LayoutLineKind::Leave:
        LeaveItem(line);
        return true;
    case LayoutLineKind::MoveAll:
        MoveAll(line);
        return true;
    case LayoutLineKind::MoveRest:
        MarkRest();
        return true;
    default:
        MoveItem(reader_.Line());
        return true;
    }
}

// A keyword's argument as menu text; false, told to the observer, when it has none.
bool LayoutLevel::KeywordText(const LayoutLine& keyword, FinPIVarStringUtf16& text) {
    if (ToMenuText(keyword.argument, text))
        return true;
    if (LayoutObserver* const observer = reader_.Observer())
        observer->KeywordWithoutText(reader_.LineNumber(), keyword);
    return false;
}

void LayoutLevel::ChooseMenu(const LayoutLine& line) {
    FinPIVarStringUtf16 text;
    if (!KeywordText(line, text))
        return;
    name_ = std::move(text);
    source_ =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, name_.GetText(), menus_).menu;
    alertArmed_ = source_ == nullptr;
    if (!destination_)
        destination_ = source_;
    if (LayoutObserver* const observer = reader_.Observer())
        observer->MenuChosen(reader_.LineNumber(), name_.GetText(), source_);
}

void LayoutLevel::UseMainMenu(const LayoutLine& line) {
    FinPIVarStringUtf16 text;
    if (!KeywordText(line, text))
        return;
    HMENU popup = AppendNewPopup(menus_, GetMenu(HostState::hostWindow), text);
    destination_ = popup ? popup : source_;
    if (LayoutObserver* const observer = reader_.Observer())
        observer->MainMenuAdded(reader_.LineNumber(), popup);
}

// The observer may report the message in place of the message box.
void LayoutLevel::AlertOnce() {
    if (!alertArmed_)
        return;
    LayoutObserver* const observer = reader_.Observer();
    if (!observer || !observer->ReportsMenuNotFound(reader_.LineNumber(), name_.GetText())) {
        menus_.MessageLoopAhead();
        KiteLuaMenu::ShowMenuNotFound(name_);
    }
    alertArmed_ = false;
}

void LayoutLevel::OpenSubmenu(const LayoutLine& start) {
    LayoutObserver* const observer = reader_.Observer();
    const uint64_t line = reader_.LineNumber();
    if (depth_ == KiteLuaMenu::kMaxNestedLevels) {
        const uint64_t leftOpen = SkipBlock();
        if (observer)
            observer->NestingCut(line, reader_.LineNumber(), leftOpen);
        return;
    }
    HMENU submenu =
        AppendNewPopup(menus_, destination_, FinPIVarStringUtf16(start.argument.c_str()));
    if (observer)
        observer->SubmenuOpened(line, start, submenu);
    bool closed = false;
    {
        LayoutLevel nested(reader_, menus_, rules_, source_, submenu, name_, depth_ + 1);
        if (nested.Run())
            result_ = 1;
        closed = nested.Closed();
    }
    if (observer)
        observer->SubmenuClosed(line, closed ? reader_.LineNumber() : 0, submenu);
}

// The block of a submenu start beyond the nesting bound is read up to its matching "<" and has
// no effect. Its MENUNAME lines change nothing either, so the source menu stays known all
// through the block and every ">" and "<" in it counts. The submenu starts that the file ends
// inside are counted.
uint64_t LayoutLevel::SkipBlock() {
    uint64_t open = 1;
    while (open > 0 && reader_.Next()) {
        const char first = reader_.Line()[0];
        if (first == '>')
            ++open;
        else if (first == '<')
            --open;
    }
    return open;
}

void LayoutLevel::AppendSeparator() {
    menus_.Append(destination_, MF_SEPARATOR, 0, nullptr);
    if (LayoutObserver* const observer = reader_.Observer())
        observer->SeparatorAppended(reader_.LineNumber());
    result_ = 1;
}

// The whole line names the item and becomes its text; failing that, "search => new text".
void LayoutLevel::MoveItem(const std::string& line) {
    // The entry is made before the move: making it can fail for want of memory, and a move
    // that is not recorded would leave its emptied source menu in place.
    // The move is recorded as the level's first, and the run's after it: that can fail too.
    bool& touched = touched_[source_];
    UINT id = 0;
    MoveResult moved = MoveNamedItem(reader_.Text().GetText(), nullptr, id);
    if (moved == MoveResult::NotMoved)
        moved = MoveItemRenamed(line, id);
    result_ = 1;
    if (moved == MoveResult::NotMoved)
        return;
    touched = true;
    rules_.Placed(id);
}

// Both sides must hold text.
MoveResult LayoutLevel::MoveItemRenamed(const std::string& line, UINT& id) {
    std::string search;
    std::string replacement;
    if (!SplitItemRename(line, search, replacement))
        return MoveResult::NotMoved;

    FinPIVarStringUtf16 searchText;
    FinPIVarStringUtf16 replacementText;
    if (!ToMenuText(search, searchText) || !ToMenuText(replacement, replacementText))
        return MoveResult::NotMoved;
    return MoveNamedItem(searchText.GetText(), replacementText.GetText(), id);
}

// A text of nothing but "&" markers leaves an empty search text, which would name the first
// item of the menu.
bool LayoutLevel::OnlyMarkers(const unsigned short* search) {
    if (BareSearchText(search).Get()[0] != 0)
        return false;
    if (LayoutObserver* const observer = reader_.Observer())
        observer->SearchOnlyMarkers(reader_.LineNumber(), search);
    return true;
}

// The script stays where it stands: nothing is moved, and no rule takes it later.
void LayoutLevel::LeaveItem(const LayoutLine& line) {
    FinPIVarStringUtf16 search;
    if (!KeywordText(line, search) || OnlyMarkers(search.GetText()))
        return;
    LayoutObserver* const observer = reader_.Observer();
    const ItemMatches matches =
        observer ? FindItemMatches(menus_, source_, search.GetText())
                 : ItemMatches{menus_.FindItem(source_, BareSearchText(search.GetText()).Get()), 0};
    const UINT id =
        matches.first.menu ? GetMenuItemID(matches.first.menu, matches.first.position) : 0;
    if (id != 0)
        rules_.Left(id);
    if (observer)
        observer->ItemLeft(reader_.LineNumber(), LeftItem{id, matches.first.menu, search.GetText(),
                                                          matches.others, source_});
}

// A MOVEALL renames nothing: one that holds "=>" does nothing.
void LayoutLevel::MoveAll(const LayoutLine& line) {
    result_ = 1;
    FinPIVarStringUtf16 search;
    LayoutObserver* const observer = reader_.Observer();
    if (line.argument.find("=>") != std::string::npos) {
        if (observer)
            observer->MoveAllRenames(reader_.LineNumber());
        return;
    }
    if (!KeywordText(line, search) || OnlyMarkers(search.GetText()))
        return;
    const BareSearchText bare(search.GetText());
    const uint64_t moved = rules_.MoveAll(source_, destination_, search.GetText(), bare.Get(),
                                          reader_.LineNumber(), touched_[source_], observer);
    if (observer)
        observer->AllMoved(reader_.LineNumber(), search.GetText(), source_, moved);
}

void LayoutLevel::MarkRest() {
    result_ = 1;
    const bool counts = rules_.MarkRest(source_, destination_, reader_.LineNumber());
    if (LayoutObserver* const observer = reader_.Observer())
        observer->RestMarked(reader_.LineNumber(), counts);
}

// `id`: the moved item's command identifier.
MoveResult LayoutLevel::MoveNamedItem(const unsigned short* search,
                                      const unsigned short* replacement, UINT& id) {
    if (OnlyMarkers(search))
        return MoveResult::NotMoved;
    LayoutObserver* const observer = reader_.Observer();
    if (observer)
        return MoveObservedItem(*observer, search, replacement, id);
    return FinPIMenuUtil::MoveItemByText(destination_, search, source_, replacement, menus_, &id);
}

// The same move, with a search of its own beforehand: what it will take, and what else the
// text names.
MoveResult LayoutLevel::MoveObservedItem(LayoutObserver& observer, const unsigned short* search,
                                         const unsigned short* replacement, UINT& id) {
    const ItemMatches matches = FindItemMatches(menus_, source_, search);
    id = matches.first.menu ? GetMenuItemID(matches.first.menu, matches.first.position) : 0;
    const HMENU from = matches.first.menu;
    const MoveResult moved =
        FinPIMenuUtil::MoveItemByText(destination_, search, source_, replacement, menus_);
    if (moved == MoveResult::NotMoved) {
        observer.NothingFound(reader_.LineNumber(), search, source_);
        return moved;
    }
    const unsigned short* const newText = replacement ? replacement : search;
    const MovedItem item = {id,      from,           destination_, search,
                            newText, matches.others, source_,      moved == MoveResult::OldItemKept,
                            false};
    observer.ItemMoved(reader_.LineNumber(), item);
    return moved;
}

} // namespace

// The snapshot lives for this one run: each menu is read once, when a search first enters it.
short KiteLuaMenu::ProcessLayout(std::istream& stream, HMENU sourceMenu, HMENU destinationMenu,
                                 const FinPIVarStringUtf16& name, LayoutObserver* observer) {
    MenuSnapshot snapshot;
    return ProcessLayout(stream, sourceMenu, destinationMenu, name, snapshot, observer);
}

short KiteLuaMenu::ProcessLayout(std::istream& stream, HMENU sourceMenu, HMENU destinationMenu,
                                 const FinPIVarStringUtf16& name, MenuAccess& menus,
                                 LayoutObserver* observer) {
    MarkedMenus marked(menus);
    LayoutRules rules(marked);
    LayoutReader reader(stream, observer);
    if (observer)
        observer->RunStarted(sourceMenu, name.GetText());
    short result = 0;
    {
        LayoutLevel outermost(reader, marked, rules, sourceMenu, destinationMenu, name, 0);
        result = outermost.Run();
    }
    rules.MoveRest(observer);
    return result;
}
