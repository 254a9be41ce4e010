// The host's top-level windows: each may carry a menu bar and counts its menu-bar redraws.
// Window handles come from the table that menus use too.
#include "SimInternal.h"

#include <functional>
#include <map>

namespace {

const DWORD kErrorInvalidWindowHandle = 1400;

struct Window {
    HMENU menu; // kept when the menu is destroyed, as Windows keeps it
    int redraws;
};

std::map<uintptr_t, Window> windows;
std::function<void(HWND)> drawMenuBarHandler;

Window* FindWindow(HWND handle) {
    const auto found = windows.find(reinterpret_cast<uintptr_t>(handle));
    return found == windows.end() ? nullptr : &found->second;
}

// The window, or null with the last error that a handle naming no window gets.
Window* WindowOrError(HWND handle) {
    Window* const window = FindWindow(handle);
    if (!window)
        SetLastError(kErrorInvalidWindowHandle);
    return window;
}

} // namespace

HMENU WINAPI GetMenu(HWND window) {
    const Window* const found = WindowOrError(window);
    return found ? found->menu : nullptr;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu) {
    Window* const found = WindowOrError(window);
    if (!found)
        return FALSE;
    if (menu && !IsMenu(menu))
        return FALSE;
    found->menu = menu;
    return TRUE;
}

// As on Windows, the window's menu bar goes with it, and its handle names no window after.
BOOL WINAPI DestroyWindow(HWND window) {
    const auto found = windows.find(reinterpret_cast<uintptr_t>(window));
    if (found == windows.end()) {
        SetLastError(kErrorInvalidWindowHandle);
        return FALSE;
    }
    const HMENU menu = found->second.menu;
    windows.erase(found);
    SimWin::FreeHandle(reinterpret_cast<uintptr_t>(window));
    if (menu)
        DestroyMenu(menu);
    return TRUE;
}

BOOL WINAPI DrawMenuBar(HWND window) {
    if (!window)
        return FALSE;
    Window* const found = WindowOrError(window);
    if (!found)
        return FALSE;
    ++found->redraws;
    if (drawMenuBarHandler)
        drawMenuBarHandler(window);
    return TRUE;
}

namespace SimWin {

HWND CreateHostWindow() {
    const uintptr_t handle = AllocateHandle();
    if (!handle)
        return nullptr;
    windows[handle] = Window{nullptr, 0};
    return reinterpret_cast<HWND>(handle);
}

int RedrawCount(HWND window) {
    const Window* const found = FindWindow(window);
    return found ? found->redraws : 0;
}

void SetDrawMenuBarHandler(std::function<void(HWND)> handler) {
    drawMenuBarHandler = std::move(handler);
}

void ResetWindows() {
    windows.clear();
    drawMenuBarHandler = nullptr;
}

} // namespace SimWin
