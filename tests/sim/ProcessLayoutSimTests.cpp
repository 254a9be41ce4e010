// The layout interpreter where the simulation has to steer Windows: the not-found message
// box, and popups that the platform refuses to make or to append.
#include "KiteLuaMenu.h"
#include "LayoutObserver.h"
#include "MenuFixture.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace MenuFixture;

// Runs KiteLuaMenu::ProcessLayout on a simulated menu bar and compares a dump of the resulting
// menus, and the message boxes shown on the way, with what is expected. FinaleBar builds the
// starting bar, and PlugIns and NotFound compose the expected texts. The fixture records the boxes
// in messages_, and Apply feeds a layout to the interpreter. The table-driven tests call Restart
// for each case, then build the window, and only then arm a failure, so that building the menus
// does not use it up.
std::vector<Item> FinaleBar() {
    std::vector<Item> bar = FillerMenus();
    // Plug-ins follows the filler menus at position 5 of the bar, with the Kite Lua popup as its
    // first item; the path {5, 0} used by the tests depends on this order.
    bar.push_back(Popup(
        u"Plug-ins", {Popup(u"Kite Lua", {Leaf(101, u"Script A"), Leaf(102, u"Script B"),
                                          Leaf(100, u"Kite Lua...")}),
                      Popup(u"Tern Lua", {Leaf(201, u"Tern Script"), Leaf(200, u"Tern Lua...")})}));
    return bar;
}

// In the dump's notation a leaf is its text with its command identifier in parentheses, and a
// popup is its text with its items in braces. These two are the menus as FinaleBar makes them, for
// cases that must leave them alone.
const std::string kKiteLuaAsFound = "Kite Lua{Script A(101), Script B(102), Kite Lua...(100)}";
const std::string kTernLuaAsFound = "Tern Lua{Tern Script(201), Tern Lua...(200)}";

// `added` goes behind the closing brace, where a new top-level menu appears, and brings its own
// separator: ", New{}" yields "Plug-ins{...}, New{}".
std::string PlugIns(const std::string& kiteLua, const std::string& ternLua,
                    const std::string& added = "") {
    return "Plug-ins{" + kiteLua + ", " + ternLua + "}" + added;
}

std::u16string NotFound(const std::u16string& name) {
    return u"KiteLuaMenu was unable to find " + name +
           u". If it is installed, try placing KiteLuaMenu in the same folder as " + name + u".";
}

class ProcessLayoutSim : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { SimWin::Reset(); }

    // Besides SetUp, each pass of a table calls this, so that the messages of one case are not
    // counted in the next.
    void Restart() {
        SimWin::Reset();
        TestPlatform::UseTestModule();
        messages_.clear();
        SimWin::SetMessageBoxHandler([this](const SimWin::MessageBoxCall& call) {
            messages_.push_back(call);
            return IDOK;
        });
    }

    // A null `source` stands for a Lua menu that was not found; the name "Kite Lua" is passed all
    // the same, and is what the message then names.
    short Apply(HMENU source, const std::string& layout) {
        std::istringstream stream(layout);
        return KiteLuaMenu::ProcessLayout(stream, source, nullptr,
                                          FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")));
    }

    std::vector<std::u16string> MessageTexts() const {
        std::vector<std::u16string> texts;
        for (const SimWin::MessageBoxCall& call : messages_)
            texts.push_back(call.text);
        return texts;
    }

    std::vector<SimWin::MessageBoxCall> messages_;
};

TEST_F(ProcessLayoutSim, NotFoundMessageIsAnOkBoxOwnedByFinale) {
    // The window has to exist before the layout is applied, because the box is expected to be
    // owned by it.
    MenuBarWindow window(FinaleBar());
    Apply(nullptr, "Script A\n");
    ASSERT_EQ(1u, messages_.size());
    EXPECT_EQ(window.Window(), messages_[0].owner);
    EXPECT_EQ(u"Finale", messages_[0].caption);
    EXPECT_EQ(UINT(MB_OK), messages_[0].type);
    EXPECT_EQ(NotFound(u"Kite Lua"), messages_[0].text);
}

// A failed choice shows nothing by itself; the message waits for a line that needs the menu, and
// then stays silent until another choice fails. So "MENUNAME Nothing", "MENUNAME Nowhere", "Script
// A", "Script B" gives one box, naming Nowhere, while "Script A", "MENUNAME Nowhere", "Script B",
// "-" gives two: Kite Lua at the first line and Nowhere at the third.
TEST_F(ProcessLayoutSim, WithoutAMenuLinesArePassedOverAfterOneMessage) {
    const struct {
        const char* what;
        bool kiteLuaFound;
        std::string layout;
        std::vector<std::u16string> messages;
        std::string expected;
    } cases[] = {
        {"nothing found and no choice: one message, markers passed over",
         false,
         "Script A\n>Sub\n-\n<\nScript B\n",
         {NotFound(u"Kite Lua")},
         PlugIns(kKiteLuaAsFound, kTernLuaAsFound)},
        {"a passed-over < does not end the level; a later choice builds in place",
         false,
         "Script A\n<\nMENUNAME Kite Lua\nScript A\n",
         {NotFound(u"Kite Lua")},
         PlugIns("Kite Lua{Script B(102), Kite Lua...(100), Script A(101)}", kTernLuaAsFound)},
        {"a choice that finds the other plug-in: no message, built in its menu",
         false,
         "MENUNAME Tern Lua\nTern Script\n",
         {},
         PlugIns(kKiteLuaAsFound, "Tern Lua{Tern Lua...(200), Tern Script(201)}")},
        {"keyword lines show nothing; the new menu is still made",
         false,
         "USEMAINMENU New\nMENUNAME\n",
         {},
         PlugIns(kKiteLuaAsFound, kTernLuaAsFound, ", New{}")},
        {"two failed choices in a row: one message naming the second",
         false,
         "MENUNAME Nothing\nMENUNAME Nowhere\nScript A\nScript B\n",
         {NotFound(u"Nowhere")},
         PlugIns(kKiteLuaAsFound, kTernLuaAsFound)},
        {"a failed choice after the message arms it again",
         false,
         "Script A\nMENUNAME Nowhere\nScript B\n-\n",
         {NotFound(u"Kite Lua"), NotFound(u"Nowhere")},
         PlugIns(kKiteLuaAsFound, kTernLuaAsFound)},
        {"a menu name is compared with its &",
         true,
         "MENUNAME Tern &Lua\nTern Script\n",
         {NotFound(u"Tern &Lua")},
         PlugIns(kKiteLuaAsFound, kTernLuaAsFound)},
        {"a failed choice inside a block passes over its <",
         true,
         ">Sub\nMENUNAME Nowhere\nScript A\n<\nScript B\n",
         {NotFound(u"Nowhere")},
         PlugIns("Kite Lua{Script A(101), Script B(102), Kite Lua...(100), Sub{}}",
                 kTernLuaAsFound)},
        {"the name of the message is the level's own",
         true,
         ">Sub\nMENUNAME Nowhere\n<\n<\n<\nScript A\n",
         {NotFound(u"Nowhere")},
         PlugIns("Kite Lua{Script A(101), Script B(102), Kite Lua...(100), Sub{}}",
                 kTernLuaAsFound)},
    };
    // Where a < is passed over, the level stays open with its failed choice. After ">Sub",
    // "MENUNAME Nowhere", "Script A", "<", the line "Script B" is therefore still without a menu,
    // and both scripts keep their places beside an empty Sub.
    for (const auto& c : cases) {
        Restart();
        MenuBarWindow window(FinaleBar());
        Apply(c.kiteLuaFound ? window.Submenu({5, 0}) : nullptr, c.layout);
        EXPECT_EQ(c.messages, MessageTexts()) << c.what;
        EXPECT_EQ(c.expected, window.DumpSearched()) << c.what;
    }
}

TEST_F(ProcessLayoutSim, NotFoundMessageFollowsTheUserInterfaceLanguage) {
    MenuBarWindow window(FinaleBar());
    SimWin::SetUiLanguage(LANG_SPANISH);
    // The layout is bytes and the message UTF-16: C3 BA is the UTF-8 form of U+00FA, so this also
    // checks that the name is decoded before it is put into the message.
    Apply(nullptr, "MENUNAME Men\xC3\xBA\nScript A\n");
    EXPECT_EQ(std::vector<std::u16string>{u"KiteLuaMenu no pudo encontrar Men\u00fa. Si est\u00e1 "
                                          u"instalado, trate de colocar KiteLuaMenu en la misma "
                                          u"carpeta donde se encuentra Men\u00fa."},
              MessageTexts());
}

// A popup that the platform does not make, or makes but does not append, leaves the items of
// its block in the level's source menu: nothing moves into a menu that no menu bar shows.
TEST_F(ProcessLayoutSim, PopupsThatCannotBeAddedKeepTheirItemsVisible) {
    const struct {
        const char* what;
        SimWin::Api failing;
        std::string layout;
        std::string expected;
    } cases[] = {
        {"submenu not made", SimWin::Api::CreatePopupMenu, ">Sub\nScript A\n-\n<\nScript B\n",
         PlugIns("Kite Lua{Kite Lua...(100), Script A(101), -, Script B(102)}", kTernLuaAsFound)},
        {"submenu not appended", SimWin::Api::AppendMenuW, ">Sub\nScript A\n-\n<\nScript B\n",
         PlugIns("Kite Lua{Kite Lua...(100), Script A(101), -, Script B(102)}", kTernLuaAsFound)},
        {"top-level menu not made", SimWin::Api::CreatePopupMenu, "USEMAINMENU New\nScript A\n",
         PlugIns("Kite Lua{Script B(102), Kite Lua...(100), Script A(101)}", kTernLuaAsFound)},
        {"top-level menu not appended", SimWin::Api::AppendMenuW, "USEMAINMENU New\nScript A\n",
         PlugIns("Kite Lua{Script B(102), Kite Lua...(100), Script A(101)}", kTernLuaAsFound)},
    };
    for (const auto& c : cases) {
        Restart();
        MenuBarWindow window(FinaleBar());
        // Position 0 is the first such call from here on, which is the one for the popup, as the
        // popup's line opens each layout. With Sub refused, Script A, the separator and Script B
        // go one after another to the end of Kite Lua, behind "Kite Lua...".
        SimWin::FailCall(c.failing, 0);
        Apply(window.Submenu({5, 0}), c.layout);
        EXPECT_EQ(c.expected, window.DumpSearched()) << c.what;
        // The source menu was found, so a refused popup is no reason for the not-found message.
        EXPECT_TRUE(messages_.empty()) << c.what;
    }
}

// A USEMAINMENU whose menu cannot be made or appended gives up the level's destination for its
// source menu, whatever the destination was before: an earlier USEMAINMENU's menu, or the
// submenu of the block that the line stands in.
TEST_F(ProcessLayoutSim, AMainMenuThatCannotBeAddedMakesTheSourceMenuTheDestination) {
    const struct {
        const char* what;
        SimWin::Api failing;
        int position;
        std::string layout;
        std::string expected;
    } cases[] = {
        {"second top-level menu not made", SimWin::Api::CreatePopupMenu, 1,
         "USEMAINMENU One\nScript A\nUSEMAINMENU Two\nScript B\n",
         PlugIns("Kite Lua{Kite Lua...(100), Script B(102)}", kTernLuaAsFound,
                 ", One{Script A(101)}")},
        {"second top-level menu not appended", SimWin::Api::AppendMenuW, 2,
         "USEMAINMENU One\nScript A\nUSEMAINMENU Two\nScript B\n",
         PlugIns("Kite Lua{Kite Lua...(100), Script B(102)}", kTernLuaAsFound,
                 ", One{Script A(101)}")},
        {"top-level menu in a block not made", SimWin::Api::CreatePopupMenu, 1,
         ">Sub\nScript A\nUSEMAINMENU New\nScript B\n<\n",
         PlugIns("Kite Lua{Kite Lua...(100), Sub{Script A(101)}, Script B(102)}", kTernLuaAsFound)},
        {"top-level menu in a block not appended", SimWin::Api::AppendMenuW, 2,
         ">Sub\nScript A\nUSEMAINMENU New\nScript B\n<\n",
         PlugIns("Kite Lua{Kite Lua...(100), Sub{Script A(101)}, Script B(102)}", kTernLuaAsFound)},
    };
    for (const auto& c : cases) {
        Restart();
        MenuBarWindow window(FinaleBar());
        // Positions count from 0 after this call. Appends run: the first popup 0, Script A 1, the
        // second popup 2; popups are created as 0 and 1. The refused one is thus always the
        // second, and Script B then lands at the end of Kite Lua, not in One or Sub.
        SimWin::FailCall(c.failing, c.position);
        Apply(window.Submenu({5, 0}), c.layout);
        EXPECT_EQ(c.expected, window.DumpSearched()) << c.what;
        EXPECT_TRUE(messages_.empty()) << c.what;
    }
}

TEST_F(ProcessLayoutSim, APopupThatCannotBeAppendedIsDestroyed) {
    const struct {
        bool appendFails;
        BOOL popupLives;
    } cases[] = {{false, TRUE}, {true, FALSE}};
    for (const auto& c : cases) {
        Restart();
        MenuBarWindow window(FinaleBar());
        // Fresh handles go up by 2, so the interpreter's popup is the one after this.
        const HMENU before = CreatePopupMenu();
        // The handle is worked out beforehand because a destroyed popup appears in no menu from
        // which it could be read. It holds only if the interpreter makes no other menu first, so
        // the layout starts with >Sub.
        const HMENU popup = reinterpret_cast<HMENU>(reinterpret_cast<uintptr_t>(before) + 2);
        if (c.appendFails)
            SimWin::FailCall(SimWin::Api::AppendMenuW, 0);
        Apply(window.Submenu({5, 0}), ">Sub\n<\n");
        // When the append succeeds, the popup lives on as the Sub item of the Kite Lua menu; when
        // it fails, no menu owns it and the interpreter itself has to destroy it.
        EXPECT_EQ(c.popupLives, IsMenu(popup)) << c.appendFails;
        // This menu was never attached to another one, so nothing else destroys it.
        DestroyMenu(before);
    }
}

// A move whose old item and new one the platform both refuses to delete leaves the script in
// both menus; an observer is told which move did, and the Lua menu, which still holds the
// script, is not removed.
TEST_F(ProcessLayoutSim, AnObserverIsToldOfAMoveThatLeftTheOldItemStanding) {
    class Moves : public LayoutObserver {
    public:
        void ItemMoved(uint64_t line, const MovedItem& item) override {
            kept.push_back(std::to_string(line) + (item.oldItemKept ? " kept" : " moved"));
        }
        // Holds an entry for each reported move, in order, not just for those whose old item was
        // kept.
        std::vector<std::string> kept;
    } observer;
    MenuBarWindow window(FinaleBar());
    // Skips one deletion and fails the next two. The first removes the old Script A; the second
    // and third are the old Script B and the taking back of its new item; the fourth, for "Kite
    // Lua...", works again.
    SimWin::FailCall(SimWin::Api::DeleteMenu, 1, 2);
    std::istringstream stream("USEMAINMENU New\nScript A\nScript B\nKite Lua...\n");
    // Called directly because Apply passes no observer.
    KiteLuaMenu::ProcessLayout(stream, window.Submenu({5, 0}), nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")), &observer);
    EXPECT_EQ(observer.kept, (std::vector<std::string>{"2 moved", "3 kept", "4 moved"}));
    // Script B stands in both menus, and as the last item left in Kite Lua it is what keeps that
    // menu in the bar.
    EXPECT_EQ(PlugIns("Kite Lua{Script B(102)}", kTernLuaAsFound,
                      ", New{Script A(101), Script B(102), Kite Lua...(100)}"),
              window.DumpSearched());
}

} // namespace
