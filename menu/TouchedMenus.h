// The source menus that one level of a layout moved items out of, in ascending handle order.
// When the level ends, however it ends, the ones left without any item are removed.
#pragma once

#include "FinPIPlatform.h"
#include "MenuAccess.h"

#include <cstdint>
#include <map>

struct HandleOrder {
    bool operator()(HMENU a, HMENU b) const {
        return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
    }
};

class TouchedMenus : public std::map<HMENU, bool, HandleOrder> {
public:
    // The removals are made directly on the platform's menus, or through `menus`.
    TouchedMenus() : menus_(direct_) {}
    explicit TouchedMenus(MenuAccess& menus) : menus_(menus) {}
    ~TouchedMenus();
    TouchedMenus(const TouchedMenus&) = delete;
    TouchedMenus& operator=(const TouchedMenus&) = delete;

    MenuAccess& Menus() const { return menus_; }

private:
    MenuAccess direct_;
    MenuAccess& menus_;
};
