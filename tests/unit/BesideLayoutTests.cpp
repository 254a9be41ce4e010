// The template and the proposal are looked for and written in the layout's folder, named as the
// user named the layout.
#include "BesideLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(BesideLayout, TakesTheLayoutsFolderInTheFormGiven) {
    const struct {
        const char* layout;
        const char* beside;
    } cases[] = {
        {"KiteLuaMenuLayout.txt", "KiteLuaMenuTemplate.txt"},
        {"examples/KiteLuaMenuLayout.txt", "examples/KiteLuaMenuTemplate.txt"},
        {"C:\\Users\\Ana\\Documents\\Men\xC3\xBA\\mine.txt",
         "C:\\Users\\Ana\\Documents\\Men\xC3\xBA\\KiteLuaMenuTemplate.txt"},
        {"..\\layouts/mine.txt", "..\\layouts/KiteLuaMenuTemplate.txt"},
        {"C:mine.txt", "C:KiteLuaMenuTemplate.txt"},
        {"\\\\server\\share\\KiteLuaMenuLayout.txt", "\\\\server\\share\\KiteLuaMenuTemplate.txt"},
        {"/home/ana/KiteLuaMenuLayout.txt", "/home/ana/KiteLuaMenuTemplate.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesideLayout(c.layout, "KiteLuaMenuTemplate.txt"), c.beside) << c.layout;
}

} // namespace
