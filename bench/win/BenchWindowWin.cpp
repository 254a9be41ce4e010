// A real top-level window; destroying it destroys its menu bar and every menu in it.
#include "LuaMenuBar.h"

HWND BenchWindow::Open() {
    return CreateWindowW(L"STATIC", L"Finale", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

void BenchWindow::Close(HWND window) {
    DestroyWindow(window);
}
