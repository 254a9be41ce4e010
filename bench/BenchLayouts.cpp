#include "BenchLayouts.h"

#include "FinPIMenuUtil.h"
#include "KiteLuaMenu.h"
#include "ScriptMenu.h"

const char* BenchLayoutName(BenchLayout kind) {
    switch (kind) {
    case BenchLayout::Template:
        return "template";
    case BenchLayout::ReverseInPlace:
        return "reverse-in-place";
    default:
        return "renames";
    }
}

std::string MakeBenchLayout(BenchLayout kind, int scripts) {
    std::string layout = "MENUNAME    Kite Lua\n";
    if (kind != BenchLayout::ReverseInPlace)
        layout += "USEMAINMENU &Kite Lua\n";
    layout += "\n>Scripts\n";
    for (int line = 0; line < scripts; ++line) {
        const int index = kind == BenchLayout::ReverseInPlace ? scripts - 1 - line : line;
        layout += "\t" + ScriptMenu::ScriptText(index);
        if (kind == BenchLayout::Renames)
            layout += " => Renamed " + std::to_string(index);
        layout += "\n";
    }
    return layout + "<\n-\nKite Lua...\n";
}

void ApplyBenchLayout(HWND window, std::istream& layout) {
    const FinPIVarStringUtf16 name("Kite Lua");
    const HMENU source = FinPIMenuUtil::FindItemInMainMenu(window, name.GetText()).menu;
    KiteLuaMenu::ProcessLayout(layout, source, nullptr, name);
}
