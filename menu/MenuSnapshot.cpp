#include "MenuSnapshot.h"

#include "MenuItem.h"
#include "MenuWalk.h"

#include <exception>

namespace {

// The kept items, for the one walk.
class SnapshotItems {
public:
    explicit SnapshotItems(MenuSnapshot& snapshot) : snapshot_(snapshot) {}

    template <typename Step> bool ForEachItem(HMENU menu, Step& step) const {
        const MenuRecord* const record = snapshot_.Enter(menu);
        return record && record->ForEachItem(step);
    }

private:
    MenuSnapshot& snapshot_;
};

const unsigned short kNoText[] = {0};

} // namespace

MenuLocation MenuSnapshot::FindItem(HMENU menu, const unsigned short* search) {
    return FindBelow(menu, search);
}

// The first match among this menu's own items, unless a submenu before it holds one: the walk's
// answer, without passing the items before either.
MenuLocation MenuSnapshot::FindBelow(HMENU menu, const unsigned short* search) {
    MenuRecord* const record = Enter(menu);
    if (!record)
        return MenuLocationNotFound();
    const size_t leaf = record->FirstLeafMatch(search);
    for (const uint32_t index : record->SubmenuIndexes()) {
        if (index > leaf)
            break;
        const HMENU submenu = record->LiveSubmenu(index);
        if (!submenu)
            continue;
        const MenuLocation inner = FindBelow(submenu, search);
        if (inner.menu)
            return inner;
    }
    if (leaf == MenuRecord::kNone)
        return MenuLocationNotFound();
    const MenuLocation found = {menu, record->PositionOf(leaf)};
    return found;
}

uint64_t MenuSnapshot::CountLeafMatches(HMENU menu, const unsigned short* search) {
    MenuRecord* const record = Enter(menu);
    if (!record)
        return 0;
    uint64_t count = record->LeafMatchIndexes(search).size();
    for (const uint32_t index : record->SubmenuIndexes()) {
        if (const HMENU submenu = record->LiveSubmenu(index))
            count += CountLeafMatches(submenu, search);
    }
    return count;
}

std::vector<MenuLocation> MenuSnapshot::LeafMatches(HMENU menu, const unsigned short* search) {
    std::vector<MenuLocation> found;
    CollectMatches(menu, search, found);
    return found;
}

// The walk's order: a menu's own matches before each submenu, the submenu's where it stands.
void MenuSnapshot::CollectMatches(HMENU menu, const unsigned short* search,
                                  std::vector<MenuLocation>& found) {
    MenuRecord* const record = Enter(menu);
    if (!record)
        return;
    const std::vector<size_t> leaves = record->LeafMatchIndexes(search);
    size_t next = 0;
    const auto upTo = [&](size_t end) {
        for (; next < leaves.size() && leaves[next] < end; ++next)
            found.push_back(MenuLocation{menu, record->PositionOf(leaves[next])});
    };
    for (const uint32_t index : record->SubmenuIndexes()) {
        upTo(index);
        if (const HMENU submenu = record->LiveSubmenu(index))
            CollectMatches(submenu, search, found);
    }
    upTo(SIZE_MAX);
}

MenuLocation MenuSnapshot::WalkLeaves(HMENU menu, const LeafVisit& visit) {
    SnapshotItems items(*this);
    return MenuWalk::WalkLeaves(items, menu, visit);
}

bool MenuSnapshot::Append(HMENU menu, UINT flags, UINT_PTR id, const unsigned short* text) {
    if (!MenuAccess::Append(menu, flags, id, text)) {
        Forget();
        return false;
    }
    MenuRecord* const record = Kept(menu);
    if (!record)
        return true;
    // As the platform reads them back: a separator, or an item without text, has none, and the
    // text of any other is read back, since the platform may store another than it was given
    // (a leading backspace goes).
    Mirror([&] {
        if (flags & MF_POPUP) {
            record->Append(reinterpret_cast<HMENU>(id), nullptr);
        } else if ((flags & MF_SEPARATOR) || !text) {
            record->Append(nullptr, kNoText);
        } else {
            unsigned short stored[MenuItem::kTextBufferUnits];
            MenuItem::ReadText(menu, GetMenuItemCount(menu) - 1, stored);
            record->Append(nullptr, stored);
        }
    });
    NoteSize();
    return true;
}

bool MenuSnapshot::Insert(HMENU menu, int position, UINT flags, UINT_PTR id,
                          const unsigned short* text) {
    const bool inserted = MenuAccess::Insert(menu, position, flags, id, text);
    if (!inserted) {
        Forget();
        return false;
    }
    records_.erase(menu);
    NoteSize();
    return true;
}

// Deleting an item that opens a submenu destroys the submenu and every menu below it, whose
// handles the platform may hand out again. The record of `menu` is not below the submenu, so it
// stays.
bool MenuSnapshot::Delete(HMENU menu, int position) {
    MenuRecord* const record = Kept(menu);
    if (const HMENU submenu = record ? record->SubmenuAt(position) : GetSubMenu(menu, position))
        ForgetTree(submenu);
    if (!MenuAccess::Delete(menu, position)) {
        Forget();
        return false;
    }
    if (record)
        Mirror([&] {
            if (!record->Remove(position))
                Forget();
        });
    return true;
}

bool MenuSnapshot::Destroy(HMENU menu) {
    ForgetTree(menu);
    if (MenuAccess::Destroy(menu))
        return true;
    Forget();
    return false;
}

MenuRecord* MenuSnapshot::Enter(HMENU menu) {
    if (MenuRecord* const kept = Kept(menu))
        return kept;
    if (GetMenuItemCount(menu) < 0)
        return nullptr;
    std::unique_ptr<MenuRecord> record =
        std::make_unique<MenuRecord>(menu, searches_ == Searches::InTextOrder);
    MenuRecord* const entered = record.get();
    records_[menu] = std::move(record);
    NoteSize();
    return entered;
}

size_t MenuSnapshot::Bytes() const {
    size_t bytes = sizeof(*this);
    for (const auto& record : records_)
        bytes += sizeof(record) + record.second->Bytes();
    return bytes;
}

MenuRecord* MenuSnapshot::Kept(HMENU menu) const {
    const auto found = records_.find(menu);
    return found == records_.end() ? nullptr : found->second.get();
}

// The records of `menu` and of every menu below it, as the platform has them now.
void MenuSnapshot::ForgetTree(HMENU menu) {
    records_.erase(menu);
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position))
            ForgetTree(submenu);
    }
}

// The platform's change is made either way: a mirror that cannot be made for want of memory
// leaves nothing kept rather than something wrong, and no exception, since deletions run as the
// interpreter's levels end, also while an exception leaves them.
template <typename Change> void MenuSnapshot::Mirror(Change change) {
    try {
        change();
    } catch (const std::exception&) {
        Forget();
    }
}

void MenuSnapshot::Forget() {
    records_.clear();
}

void MenuSnapshot::NoteSize() {
    const size_t bytes = Bytes();
    if (bytes > peakBytes_)
        peakBytes_ = bytes;
}
