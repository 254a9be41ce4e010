// What one run of the layout interpreter knows of the menus it searches: each menu's items
// (submenu, text) read from the platform once, the first time a search enters the menu, and
// searched in memory from then on, with exactly the results that the platform's own search
// (MenuAccess) gives. Every change the run makes goes through here and is mirrored in what is
// kept; what is kept is dropped when a change fails and before a message loop runs, in which
// other code could change the menus, and the menus are read again as searches enter them.
// A snapshot lives only as long as the run that owns it.
#pragma once

#include "MenuAccess.h"
#include "MenuRecord.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

class MenuSnapshot : public MenuAccess {
public:
    // Every search the cheapest way, or through the texts in order (MenuRecord), for the tests
    // and the fuzz target, which try that way on small menus too.
    enum class Searches { Cheapest, InTextOrder };

    explicit MenuSnapshot(Searches searches = Searches::Cheapest)
        : searches_(searches), peakBytes_(0) {}

    MenuLocation FindItem(HMENU menu, const unsigned short* search) override;
    MenuLocation WalkLeaves(HMENU menu, const LeafVisit& visit) override;
    // Through the texts of each menu in order, so that only the items the text names are passed.
    uint64_t CountLeafMatches(HMENU menu, const unsigned short* search) override;
    std::vector<MenuLocation> LeafMatches(HMENU menu, const unsigned short* search) override;
    bool Append(HMENU menu, UINT flags, UINT_PTR id, const unsigned short* text) override;
    // What is kept of the menu is dropped, to be read again when a search enters it.
    bool Insert(HMENU menu, int position, UINT flags, UINT_PTR id,
                const unsigned short* text) override;
    bool Delete(HMENU menu, int position) override;
    bool Destroy(HMENU menu) override;
    void MessageLoopAhead() override { Forget(); }

    // The record of `menu`, read now when there is none; null for a menu that does not exist,
    // of which nothing is kept.
    MenuRecord* Enter(HMENU menu);
    // Bytes held now, and at most so far.
    size_t Bytes() const;
    size_t PeakBytes() const { return peakBytes_; }

private:
    MenuLocation FindBelow(HMENU menu, const unsigned short* search);
    void CollectMatches(HMENU menu, const unsigned short* search, std::vector<MenuLocation>& found);
    MenuRecord* Kept(HMENU menu) const;
    void ForgetTree(HMENU menu);
    template <typename Change> void Mirror(Change change);
    void Forget();
    void NoteSize();

    const Searches searches_;
    std::unordered_map<HMENU, std::unique_ptr<MenuRecord>> records_;
    size_t peakBytes_;
};
