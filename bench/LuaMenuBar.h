// A Finale-like menu bar in a host window of its own: five menus in front, then "Plug-ins"
// holding the Lua plug-in's menu. The window, and with it the bar, goes with the object.
#pragma once

#include "FinPIPlatform.h"

class LuaMenuBar {
public:
    explicit LuaMenuBar(int scripts);
    ~LuaMenuBar();
    LuaMenuBar(const LuaMenuBar&) = delete;
    LuaMenuBar& operator=(const LuaMenuBar&) = delete;

    HWND Window() const { return window_; }
    HMENU Lua() const { return lua_; }

private:
    HWND window_;
    HMENU lua_;
};

// Each platform's host window for the benchmarks, set as the plug-in's host window.
namespace BenchWindow {
HWND Open();
void Close(HWND window);
} // namespace BenchWindow
