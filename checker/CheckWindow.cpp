/*
 * Hands a bar to a new window; a bar that no window took must be destroyed by itself.
 */
#include "CheckWindow.h"

HWND WindowWithMenuBar(HMENU bar, const std::function<HWND()>& createWindow,
                       const std::function<void(HWND)>& destroyWindow) {
    const HWND window = createWindow();
    if (window && SetMenu(window, bar))
        return window;
    if (window)
        destroyWindow(window);
    DestroyMenu(bar);
    return nullptr;
}
