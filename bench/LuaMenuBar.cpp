/*
 * Builds a menu bar around the scripts' popup and makes its window the host window while the
 * object lives. The window must open before the popup is built, because opening it resets the
 * simulation; the order of the members in the class ensures that.
 */
#include "LuaMenuBar.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "ScriptMenu.h"

namespace {

void AppendPopup(HMENU parent, HMENU popup, const char16_t* title) {
    AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), FinPIWide(title));
}

} // namespace

// Every bar is a new one, so the first search scans it as the plug-in's start does.
LuaMenuBar::LuaMenuBar(int scripts)
    : window_(BenchWindow::Open()), lua_(ScriptMenu::Build(scripts)) {
    FinPIMenuUtil::ForgetRememberedTopMenu();
    const HMENU bar = CreateMenu();
    for (const char16_t* name : {u"&File", u"&Edit", u"&Utilities", u"&View", u"&Document"}) {
        const HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1, FinPIWide(u"Item"));
        AppendPopup(bar, menu, name);
    }
    const HMENU plugins = CreatePopupMenu();
    AppendPopup(plugins, lua_, u"Kite Lua");
    AppendPopup(bar, plugins, u"Plug-ins");
    SetMenu(window_, bar);
    HostState::hostWindow = window_;
}

LuaMenuBar::~LuaMenuBar() {
    // Cleared first, so that the host window never names a closed window.
    HostState::hostWindow = nullptr;
    BenchWindow::Close(window_);
}
