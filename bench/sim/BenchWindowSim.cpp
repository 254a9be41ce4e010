// A fresh simulation for every bar, so no run pays for the menus of the runs before it.
#include "LuaMenuBar.h"

#include "SimControl.h"

HWND BenchWindow::Open() {
    SimWin::Reset();
    return SimWin::CreateHostWindow();
}

void BenchWindow::Close(HWND) {}
