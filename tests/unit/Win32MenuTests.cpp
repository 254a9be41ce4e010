// Windows menus, menu bars and thread timers as the plug-in relies on them, checked against
// what Windows (Wine) does: item counts, texts and their truncation, item state, lookup by
// command identifier, deletion and destruction. Both builds run these same cases, so the
// simulated menus cannot drift from the real ones.
#include "FinPIPlatform.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Set as the last error just before a call: finding it unchanged afterwards proves that the call
// did not touch the last error, on success or on failure.
const DWORD kUntouchedError = 0xBEEF;
// Buffers are filled with this unit before a call, so the first one still in place shows where the
// writing stopped. That works only as long as no text in the cases contains it.
const WCHAR kUntouchedUnit = 0x2323;
const unsigned char kUntouchedByte = 0x23;
// GetMenuState and GetMenuItemID answer this, -1 as a UINT, when they find no item. GetMenuItemID
// answers it for a popup item as well.
const UINT kNoItem = 0xFFFFFFFF;
// A handle value that no menu call returned. The tests take it for granted that no live menu
// happens to bear it.
const HMENU kBogusMenu = reinterpret_cast<HMENU>(0x12345);

// Copies unit by unit, which converts each WCHAR to char16_t and needs no cast between pointers to
// the two types.
std::u16string Text(const WCHAR* units, size_t count) {
    return std::u16string(units, units + count);
}

// DestroyMenu takes the submenus along, so a popup that has been appended to an owned menu needs
// no owner of its own. One that was never appended, or was removed again, is not reached this way.
struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
// unique_ptr wants the type pointed to, while HMENU is itself the pointer, hence remove_pointer. A
// null handle is not passed to the deleter.
typedef std::unique_ptr<std::remove_pointer<HMENU>::type, MenuDestroyer> OwnedMenu;

OwnedMenu NewPopup() {
    return OwnedMenu(CreatePopupMenu());
}

// A destroyed menu's handle, for calls that must refuse it.
HMENU DestroyedMenu() {
    // The handle was a real one until the next line, which makes it a different case from
    // kBogusMenu, a value that was never handed out.
    const HMENU menu = CreatePopupMenu();
    DestroyMenu(menu);
    return menu;
}

// Reads at most 255 units and the terminator. A missing item and an item with an empty text both
// come back as an empty string, so a test that must tell them apart uses ReadMenuString instead.
std::u16string MenuString(HMENU menu, UINT item, UINT flags) {
    WCHAR text[256] = {};
    const int length = GetMenuStringW(menu, item, text, 256, flags);
    return Text(text, size_t(length > 0 ? length : 0));
}

// ---- Item counts ----

TEST(Win32MenuCount, CountsItemsAndAnswersMinusOneForWhatIsNoMenu) {
    const OwnedMenu filled = NewPopup();
    for (UINT id = 1; id <= 3; ++id)
        AppendMenuW(filled.get(), MF_STRING, id, FinPIWide(u"item"));
    const OwnedMenu empty = NewPopup();
    const HWND window = TestPlatform::CreateTestWindow();
    const struct {
        const char* name;
        HMENU menu;
        int count;
    } cases[] = {
        {"empty popup", empty.get(), 0},
        {"three items", filled.get(), 3},
        {"null handle", nullptr, -1},
        {"destroyed menu", DestroyedMenu(), -1},
        {"bogus handle", kBogusMenu, -1},
        {"a window's handle", reinterpret_cast<HMENU>(window), -1},
    };
    for (const auto& c : cases) {
        // Set anew for each case. Even the calls that answer -1 are expected to leave the last
        // error alone, so the count is the only sign of a bad handle; IsMenu, tested next, does
        // set an error.
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetMenuItemCount(c.menu), c.count) << c.name;
        EXPECT_EQ(GetLastError(), kUntouchedError) << c.name;
    }
    TestPlatform::DestroyTestWindow(window);
}

TEST(Win32MenuCount, IsMenuFailsWithInvalidMenuHandleForWhatIsNoMenu) {
    const OwnedMenu menu = NewPopup();
    const HWND window = TestPlatform::CreateTestWindow();
    const struct {
        const char* name;
        HMENU menu;
        BOOL isMenu;
        DWORD error;
    } cases[] = {
        {"live menu", menu.get(), TRUE, kUntouchedError},
        {"null handle", nullptr, FALSE, ERROR_INVALID_MENU_HANDLE},
        {"destroyed menu", DestroyedMenu(), FALSE, ERROR_INVALID_MENU_HANDLE},
        {"a window's handle", reinterpret_cast<HMENU>(window), FALSE, ERROR_INVALID_MENU_HANDLE},
    };
    for (const auto& c : cases) {
        SetLastError(kUntouchedError);
        EXPECT_EQ(IsMenu(c.menu), c.isMenu) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    TestPlatform::DestroyTestWindow(window);
}

// ---- Popup items ----

TEST(Win32MenuPopup, APopupItemBearsItsSubmenuHandleCutTo32BitsAsIdentifier) {
    const OwnedMenu bar(CreateMenu());
    // The popup has no owner until it is appended below; from then on it goes when the bar does.
    const HMENU popup = CreatePopupMenu();
    ASSERT_TRUE(
        AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), FinPIWide(u"&Sub")));

    // The identifier field of an item has 32 bits, so a handle can serve as identifier without
    // loss only if its upper half is zero. The shift needs a 64-bit UINT_PTR.
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(popup) >> 32, 0u) << "menu handles fit in 32 bits";
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    ASSERT_TRUE(GetMenuItemInfoW(bar.get(), 0, TRUE, &info));
    EXPECT_EQ(info.wID, UINT(reinterpret_cast<UINT_PTR>(popup)));
    EXPECT_EQ(info.hSubMenu, popup);
    EXPECT_EQ(GetSubMenu(bar.get(), 0), popup);
    // Although wID holds the handle, GetMenuItemID does not give it away for a popup item: it
    // answers as if there were no item. Only GetMenuItemInfoW shows the identifier.
    EXPECT_EQ(GetMenuItemID(bar.get(), 0), kNoItem);
    EXPECT_EQ(MenuString(bar.get(), 0, MF_BYPOSITION), u"&Sub");
}

TEST(Win32MenuPopup, TheSamePopupMayBeAppendedTwice) {
    // Both items hold the same handle, not a copy of the menu, so destroying the popup through one
    // item leaves the other with a dead handle. The lookup cases below show this as "first{gone}".
    const OwnedMenu bar(CreateMenu());
    const HMENU popup = CreatePopupMenu();
    const UINT_PTR id = reinterpret_cast<UINT_PTR>(popup);
    EXPECT_TRUE(AppendMenuW(bar.get(), MF_POPUP, id, FinPIWide(u"first")));
    EXPECT_TRUE(AppendMenuW(bar.get(), MF_POPUP, id, FinPIWide(u"second")));
    EXPECT_EQ(GetMenuItemCount(bar.get()), 2);
    EXPECT_EQ(GetSubMenu(bar.get(), 0), popup);
    EXPECT_EQ(GetSubMenu(bar.get(), 1), popup);
}

TEST(Win32MenuPopup, SubmenuAndIdentifierByPosition) {
    const OwnedMenu menu = NewPopup();
    const HMENU popup = CreatePopupMenu();
    AppendMenuW(menu.get(), MF_STRING, 42, FinPIWide(u"leaf"));
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), FinPIWide(u"popup"));
    AppendMenuW(menu.get(), MF_SEPARATOR, 77, nullptr);
    // The append order above fixes the positions 0 to 3. Position 2 and the missing positions
    // share the identifier kNoItem, so GetMenuItemID alone cannot tell a popup item from no item;
    // GetSubMenu can.
    const struct {
        const char* name;
        HMENU menu;
        int position;
        HMENU submenu;
        UINT id;
    } cases[] = {
        {"leaf", menu.get(), 0, nullptr, 42},
        {"separator", menu.get(), 1, nullptr, 0},
        {"popup item", menu.get(), 2, popup, kNoItem},
        {"separator with an identifier", menu.get(), 3, nullptr, 77},
        {"past the end", menu.get(), 4, nullptr, kNoItem},
        {"negative position", menu.get(), -1, nullptr, kNoItem},
        {"null menu", nullptr, 0, nullptr, kNoItem},
    };
    for (const auto& c : cases) {
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetSubMenu(c.menu, c.position), c.submenu) << c.name;
        EXPECT_EQ(GetMenuItemID(c.menu, c.position), c.id) << c.name;
        EXPECT_EQ(GetLastError(), kUntouchedError) << c.name;
    }
}

// ---- Item type and state ----

// How an item was appended: a text item, or a popup item opening a submenu of `submenuItems`.
struct AppendCase {
    const char* name;
    UINT flags;
    const char16_t* text; // null: no text
    UINT id;
    int submenuItems; // -1: no submenu
    // What MIIM_FTYPE reports. An item appended with a null text becomes a separator, 0x800,
    // whatever its flags say, while an empty text leaves it a text item of type 0.
    UINT type;
    // What MIIM_STATE reports. A separator is stored as disabled and grayed, 0x3, without being
    // asked to; a check mark is added to that, which gives 0xB.
    UINT state;
    // GetMenuState packs type and state into one word, and for a popup item also the submenu's
    // item count from bit 8 up. A checked popup of two items gives 0x218: 0x200 for the count,
    // 0x10 for MF_POPUP, 0x8 for the check mark. The popup without text gives 0x113, where the
    // separator bit 0x800 of its type no longer shows.
    UINT menuState;
    UINT itemId; // GetMenuItemID
};

TEST(Win32MenuState, TypeAndStateAsAppended) {
    const AppendCase cases[] = {
        {"plain text", MF_STRING, u"x", 5, -1, 0, 0, 0, 5},
        {"checked and grayed", MF_CHECKED | MF_GRAYED, u"x", 5, -1, 0, 0x9, 0x9, 5},
        {"disabled", MF_DISABLED, u"x", 5, -1, 0, 0x2, 0x2, 5},
        {"grayed", MF_GRAYED, u"x", 5, -1, 0, 0x1, 0x1, 5},
        {"disabled and grayed", MF_DISABLED | MF_GRAYED, u"x", 5, -1, 0, 0x3, 0x3, 5},
        {"checked", MF_CHECKED, u"x", 5, -1, 0, 0x8, 0x8, 5},
        {"empty text", MF_STRING, u"", 6, -1, 0, 0, 0, 6},
        {"separator", MF_SEPARATOR, nullptr, 0, -1, 0x800, 0x3, 0x803, 0},
        {"separator with an identifier", MF_SEPARATOR, nullptr, 77, -1, 0x800, 0x3, 0x803, 77},
        {"separator with a text", MF_SEPARATOR, u"septext", 0, -1, 0x800, 0x3, 0x803, 0},
        {"checked separator", MF_SEPARATOR | MF_CHECKED, nullptr, 0, -1, 0x800, 0xB, 0x80B, 0},
        {"text item without text", MF_STRING, nullptr, 8, -1, 0x800, 0x3, 0x803, 8},
        {"grayed text item without text", MF_GRAYED, nullptr, 8, -1, 0x800, 0x3, 0x803, 8},
        {"checked text item without text", MF_CHECKED, nullptr, 8, -1, 0x800, 0xB, 0x80B, 8},
        {"grayed popup of one item", MF_POPUP | MF_GRAYED, u"p", 0, 1, 0, 0x1, 0x111, kNoItem},
        {"checked popup of two items", MF_POPUP | MF_CHECKED, u"p", 0, 2, 0, 0x8, 0x218, kNoItem},
        {"empty popup", MF_POPUP, u"p", 0, 0, 0, 0, 0x10, kNoItem},
        {"popup without text", MF_POPUP, nullptr, 0, 1, 0x800, 0x3, 0x113, kNoItem},
    };
    for (const AppendCase& c : cases) {
        const OwnedMenu menu = NewPopup();
        // UINT_PTR rather than UINT, because for a popup case the submenu's handle takes the place
        // of c.id, as AppendMenuW expects with MF_POPUP.
        UINT_PTR id = c.id;
        if (c.submenuItems >= 0) {
            const HMENU submenu = CreatePopupMenu();
            for (int index = 0; index < c.submenuItems; ++index)
                AppendMenuW(submenu, MF_STRING, 100 + index, FinPIWide(u"inner"));
            id = reinterpret_cast<UINT_PTR>(submenu);
        }
        // A std::u16string must not be built from a null pointer, so a missing text becomes an
        // empty one here; the call below tests c.text again and passes the null itself.
        const std::u16string text = c.text ? c.text : u"";
        ASSERT_TRUE(
            AppendMenuW(menu.get(), c.flags, id, c.text ? FinPIWide(text.c_str()) : nullptr))
            << c.name;

        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        ASSERT_TRUE(GetMenuItemInfoW(menu.get(), 0, TRUE, &info)) << c.name;
        EXPECT_EQ(info.fType, c.type) << c.name;
        EXPECT_EQ(info.fState, c.state) << c.name;
        EXPECT_EQ(GetMenuState(menu.get(), 0, MF_BYPOSITION), c.menuState) << c.name;
        EXPECT_EQ(GetMenuItemID(menu.get(), 0), c.itemId) << c.name;
    }
}

TEST(Win32MenuState, APopupWhoseSubmenuIsDestroyedHasNoStateButKeepsItsHandle) {
    const OwnedMenu menu = NewPopup();
    const HMENU submenu = CreatePopupMenu();
    AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), FinPIWide(u"p"));
    // Destroys the submenu behind the item's back. The item is not told: it keeps the stale
    // handle, which GetSubMenu goes on returning, so code that follows a submenu has to ask IsMenu
    // first, as MenuTree::DumpItem does.
    DestroyMenu(submenu);
    SetLastError(kUntouchedError);
    EXPECT_EQ(GetMenuState(menu.get(), 0, MF_BYPOSITION), kNoItem);
    EXPECT_EQ(GetSubMenu(menu.get(), 0), submenu);
    EXPECT_EQ(GetMenuItemID(menu.get(), 0), kNoItem);
    EXPECT_EQ(GetLastError(), kUntouchedError);
}

TEST(Win32MenuState, StateOfWhatCannotBeFoundIsMinusOne) {
    const OwnedMenu menu = NewPopup();
    AppendMenuW(menu.get(), MF_STRING, 5, FinPIWide(u"x"));
    // The one item has position 0 and command 5, so position 1 and command 6 are the nearest
    // misses. The last error stays as it was, which leaves the returned -1 as the only sign of
    // failure.
    const struct {
        const char* name;
        HMENU menu;
        UINT item;
        UINT flags;
    } cases[] = {
        {"position past the end", menu.get(), 1, MF_BYPOSITION},
        {"missing command", menu.get(), 6, MF_BYCOMMAND},
        {"null menu", nullptr, 0, MF_BYPOSITION},
        {"bogus menu", kBogusMenu, 0, MF_BYPOSITION},
    };
    for (const auto& c : cases) {
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetMenuState(c.menu, c.item, c.flags), kNoItem) << c.name;
        EXPECT_EQ(GetLastError(), kUntouchedError) << c.name;
    }
}

// ---- GetMenuStringW ----

// What GetMenuStringW left in a buffer prefilled with '#': the text up to the first NUL, and
// the index of the first unit left untouched.
struct StringResult {
    int returned;
    std::u16string text;
    // One past the last unit that changed, terminator included: "Hell" with its NUL gives 5. It is
    // 0 when nothing was written, which tells an untouched buffer from one that received an empty
    // text.
    size_t firstUntouched;
    DWORD error;
};

bool operator==(const StringResult& a, const StringResult& b) {
    return a.returned == b.returned && a.text == b.text && a.firstUntouched == b.firstUntouched &&
           a.error == b.error;
}

// Used by EXPECT_EQ to describe a mismatch. It prints the length of the text instead of the text,
// which may have 2,000 units.
std::ostream& operator<<(std::ostream& out, const StringResult& r) {
    return out << "returned " << r.returned << ", " << r.text.size() << " units, untouched from "
               << r.firstUntouched << ", error " << r.error;
}

// More than the largest maximum in the cases, 2001, so that a write past the maximum would still
// land inside the buffer and show up in firstUntouched.
const size_t kStringBufferUnits = 2100;

StringResult ReadMenuString(HMENU menu, UINT item, int maxCount, bool nullBuffer, UINT flags) {
    std::vector<WCHAR> buffer(kStringBufferUnits, kUntouchedUnit);
    // Set directly before the call and read directly after it, so that nothing in between can
    // change the value that is compared.
    SetLastError(kUntouchedError);
    StringResult result;
    result.returned =
        GetMenuStringW(menu, item, nullBuffer ? nullptr : buffer.data(), maxCount, flags);
    result.error = GetLastError();
    size_t end = 0;
    // Ends at the terminator or at the first fill unit. If the call wrote nothing, the very first
    // unit is a fill unit and the text is empty.
    while (end < buffer.size() && buffer[end] != 0 && buffer[end] != kUntouchedUnit)
        ++end;
    result.text = Text(buffer.data(), end);
    result.firstUntouched = 0;
    // Looks through the whole buffer instead of stopping at the first fill unit, so a stray write
    // further on, beyond a gap, also moves firstUntouched and fails the comparison.
    for (size_t index = 0; index < buffer.size(); ++index) {
        if (buffer[index] != kUntouchedUnit)
            result.firstUntouched = index + 1;
    }
    return result;
}

TEST(Win32MenuString, CutsTheTextToTheBufferAndAlwaysTerminatesIt) {
    const std::u16string longText(2000, u'L');
    const struct {
        const char* name;
        std::u16string text;
        // The maximum counts the terminator. "Hello" needs 6; with 5 the call writes "Hell" and a
        // NUL and returns 4, without an error to show the cut. With 0, or with a null buffer, it
        // returns the full length 5, so length plus one is the maximum to ask with.
        int maxCount;
        bool nullBuffer;
        StringResult expected;
    } cases[] = {
        {"mnemonic and tab kept",
         u"&Open\tCtrl+O",
         64,
         false,
         {12, u"&Open\tCtrl+O", 13, kUntouchedError}},
        {"&& not collapsed", u"a&&b", 64, false, {4, u"a&&b", 5, kUntouchedError}},
        {"one unit short", u"Hello", 5, false, {4, u"Hell", 5, kUntouchedError}},
        {"just fits", u"Hello", 6, false, {5, u"Hello", 6, kUntouchedError}},
        {"room for the terminator only", u"Hello", 1, false, {0, u"", 1, kUntouchedError}},
        {"maximum 0: length, nothing written", u"Hello", 0, false, {5, u"", 0, kUntouchedError}},
        {"null buffer: length", u"Hello", 64, true, {5, u"", 0, kUntouchedError}},
        {"null buffer, long text", longText, 0, true, {2000, u"", 0, kUntouchedError}},
        {"long text, maximum 1023",
         longText,
         1023,
         false,
         {1022, longText.substr(0, 1022), 1023, kUntouchedError}},
        {"long text, maximum 2000",
         longText,
         2000,
         false,
         {1999, longText.substr(0, 1999), 2000, kUntouchedError}},
        {"long text, maximum 2001", longText, 2001, false, {2000, longText, 2001, kUntouchedError}},
        {"empty text", u"", 64, false, {0, u"", 1, kUntouchedError}},
    };
    for (const auto& c : cases) {
        const OwnedMenu menu = NewPopup();
        AppendMenuW(menu.get(), MF_STRING, 1, FinPIWide(c.text.c_str()));
        EXPECT_EQ(ReadMenuString(menu.get(), 0, c.maxCount, c.nullBuffer, MF_BYPOSITION),
                  c.expected)
            << c.name;
    }
}

// Of every text an item is appended with, only a leading backspace is taken away, and it makes
// the item right-justified: one backspace only, at the start only, for popups as for commands.
// Every other control character, a tab among them, stays in the text as it was given.
TEST(Win32MenuString, OnlyALeadingBackspaceIsTakenFromAnAppendedText) {
    const struct {
        const char* name;
        UINT flags;
        std::u16string text;
        // The text as MenuString reads it back. "\b\bTwo" is stored as "\bTwo": the first
        // backspace turns into the item type below, the second is ordinary text.
        std::u16string stored;
        UINT type;
    } cases[] = {
        {"leading backspace", MF_STRING, u"\bRight", u"Right", MFT_RIGHTJUSTIFY},
        {"two leading backspaces", MF_STRING, u"\b\bTwo", u"\bTwo", MFT_RIGHTJUSTIFY},
        {"nothing but a backspace", MF_STRING, u"\b", u"", MFT_RIGHTJUSTIFY},
        {"backspace inside", MF_STRING, u"A\bB", u"A\bB", 0},
        {"backspace after a mnemonic marker", MF_STRING, u"&\bX", u"&\bX", 0},
        {"backspace after a space", MF_STRING, u" \bX", u" \bX", 0},
        {"leading tab", MF_STRING, u"\tTab", u"\tTab", 0},
        {"leading bell", MF_STRING, u"\aBell", u"\aBell", 0},
        {"other control characters", MF_STRING, u"\x01\x1F\x7F\u0085X", u"\x01\x1F\x7F\u0085X", 0},
        {"checked, leading backspace", MF_CHECKED, u"\bChecked", u"Checked", MFT_RIGHTJUSTIFY},
        {"popup, leading backspace", MF_POPUP, u"\bSub", u"Sub", MFT_RIGHTJUSTIFY},
    };
    for (const auto& c : cases) {
        const OwnedMenu menu = NewPopup();
        // With MF_POPUP the argument is a menu handle, so a new popup is made for it, which then
        // belongs to the menu. For a command any identifier would do, as the item is read by
        // position.
        const UINT_PTR id =
            (c.flags & MF_POPUP) ? reinterpret_cast<UINT_PTR>(CreatePopupMenu()) : 7;
        ASSERT_TRUE(AppendMenuW(menu.get(), c.flags, id, FinPIWide(c.text.c_str()))) << c.name;
        EXPECT_EQ(MenuString(menu.get(), 0, MF_BYPOSITION), c.stored) << c.name;
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        ASSERT_TRUE(GetMenuItemInfoW(menu.get(), 0, TRUE, &info)) << c.name;
        EXPECT_EQ(info.fType, c.type) << c.name;
    }
}

TEST(Win32MenuString, SeparatorsHaveNoTextAndMissingItemsFailWithItemNotFound) {
    const OwnedMenu menu = NewPopup();
    // These three items are the positions 0 to 2 of the cases. The text given to the second
    // separator cannot be read back, and the third item, having no text, reads like a separator.
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, FinPIWide(u"septext"));
    AppendMenuW(menu.get(), MF_STRING, 9, nullptr);
    const struct {
        const char* name;
        HMENU menu;
        UINT item;
        int maxCount;
        UINT flags;
        // A separator and a missing item both return 0. They differ in the rest: a separator gets
        // a terminator written, if there is room, and leaves the last error alone, whereas a
        // missing item leaves the buffer untouched and sets the error.
        StringResult expected;
    } cases[] = {
        {"separator", menu.get(), 0, 64, MF_BYPOSITION, {0, u"", 1, kUntouchedError}},
        {"separator, maximum 0", menu.get(), 0, 0, MF_BYPOSITION, {0, u"", 0, kUntouchedError}},
        {"separator given a text", menu.get(), 1, 64, MF_BYPOSITION, {0, u"", 1, kUntouchedError}},
        {"text item without text", menu.get(), 2, 64, MF_BYPOSITION, {0, u"", 1, kUntouchedError}},
        {"past the end", menu.get(), 3, 64, MF_BYPOSITION, {0, u"", 0, ERROR_MENU_ITEM_NOT_FOUND}},
        {"missing command",
         menu.get(),
         10,
         64,
         MF_BYCOMMAND,
         {0, u"", 0, ERROR_MENU_ITEM_NOT_FOUND}},
        {"null menu", nullptr, 0, 64, MF_BYPOSITION, {0, u"", 0, ERROR_MENU_ITEM_NOT_FOUND}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadMenuString(c.menu, c.item, c.maxCount, false, c.flags), c.expected) << c.name;
}

// ---- GetMenuItemInfoA/W ----

TEST(Win32MenuItemInfo, AcceptsOnlyTheRecordSizesWithAndWithoutTheBitmapField) {
    const OwnedMenu menu = NewPopup();
    AppendMenuW(menu.get(), MF_STRING, 7, FinPIWide(u"x"));
    const struct {
        // In a 64-bit build the record has 80 bytes with the bitmap handle at its end and 72
        // without it. The size has to match one of the two exactly: 79 and 88 are refused like 0.
        UINT size;
        BOOL accepted;
    } cases[] = {{0, FALSE},  {44, FALSE}, {48, FALSE}, {72, TRUE},
                 {79, FALSE}, {80, TRUE},  {88, FALSE}};
    for (const auto& c : cases) {
        // Both records start zeroed, so the identifier 0 expected after a refused size means that
        // the call wrote nothing there.
        MENUITEMINFOW wide = {};
        wide.cbSize = c.size;
        wide.fMask = MIIM_ID;
        MENUITEMINFOA ansi = {};
        ansi.cbSize = c.size;
        ansi.fMask = MIIM_ID;
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetMenuItemInfoW(menu.get(), 0, TRUE, &wide), c.accepted) << c.size;
        EXPECT_EQ(GetLastError(), c.accepted ? kUntouchedError : ERROR_INVALID_PARAMETER) << c.size;
        // Set again, because the wide call before may have left its own error, which would hide
        // whether the ANSI call sets one.
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetMenuItemInfoA(menu.get(), 0, TRUE, &ansi), c.accepted) << c.size;
        EXPECT_EQ(GetLastError(), c.accepted ? kUntouchedError : ERROR_INVALID_PARAMETER) << c.size;
        EXPECT_EQ(wide.wID, c.accepted ? 7u : 0u) << c.size;
        EXPECT_EQ(ansi.wID, c.accepted ? 7u : 0u) << c.size;
    }
}

TEST(Win32MenuItemInfo, TheOldTypeMaskMayNotBeMixedWithTheMasksThatSplitItUp) {
    const OwnedMenu menu = NewPopup();
    AppendMenuW(menu.get(), MF_STRING, 7, FinPIWide(u"x"));
    const struct {
        const char* name;
        // MIIM_TYPE asks for type and text at once; MIIM_FTYPE, MIIM_STRING and MIIM_BITMAP ask
        // for the parts. A mask with both ways of asking is refused, while MIIM_ID goes with
        // either.
        UINT mask;
        BOOL accepted;
    } cases[] = {
        {"type with string", MIIM_TYPE | MIIM_STRING, FALSE},
        {"type with ftype", MIIM_TYPE | MIIM_FTYPE, FALSE},
        {"type with bitmap", MIIM_TYPE | MIIM_BITMAP, FALSE},
        {"type with id", MIIM_TYPE | MIIM_ID, TRUE},
        {"ftype with string", MIIM_FTYPE | MIIM_STRING, TRUE},
    };
    for (const auto& c : cases) {
        WCHAR text[8];
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = c.mask;
        // The masks with MIIM_TYPE or MIIM_STRING let the call write the text, so a real buffer
        // with its size has to be there.
        info.dwTypeData = text;
        info.cch = 8;
        SetLastError(kUntouchedError);
        EXPECT_EQ(GetMenuItemInfoW(menu.get(), 0, TRUE, &info), c.accepted) << c.name;
        EXPECT_EQ(GetLastError(), c.accepted ? kUntouchedError : ERROR_INVALID_PARAMETER) << c.name;
    }
}

TEST(Win32MenuItemInfo, FillsOnlyWhatTheMaskAsksForAndAlwaysClearsTheSubmenu) {
    const OwnedMenu menu = NewPopup();
    const HMENU submenu = CreatePopupMenu();
    AppendMenuW(menu.get(), MF_POPUP | MF_CHECKED, reinterpret_cast<UINT_PTR>(submenu),
                FinPIWide(u"p"));
    const UINT submenuId = UINT(reinterpret_cast<UINT_PTR>(submenu));
    const struct {
        const char* name;
        UINT mask;
        UINT type;
        UINT state;
        UINT id;
        HMENU submenu;
    } cases[] = {
        {"id", MIIM_ID, 0x55555555, 0x55555555, submenuId, nullptr},
        {"state", MIIM_STATE, 0x55555555, MF_CHECKED, 0x55555555, nullptr},
        {"ftype", MIIM_FTYPE, 0, 0x55555555, 0x55555555, nullptr},
        {"submenu", MIIM_SUBMENU, 0x55555555, 0x55555555, 0x55555555, submenu},
        {"nothing", 0, 0x55555555, 0x55555555, 0x55555555, nullptr},
    };
    for (const auto& c : cases) {
        MENUITEMINFOW info;
        // Every field starts as 0x55 bytes, so a field that the mask does not ask for must still
        // read 0x55555555. The exception is hSubMenu, expected null even then. dwTypeData becomes
        // a wild pointer as well: a case with MIIM_STRING or MIIM_TYPE would make the call write
        // through it, so such masks do not belong in this table.
        std::memset(&info, 0x55, sizeof info);
        info.cbSize = sizeof info;
        info.fMask = c.mask;
        ASSERT_TRUE(GetMenuItemInfoW(menu.get(), 0, TRUE, &info)) << c.name;
        EXPECT_EQ(info.fType, c.type) << c.name;
        EXPECT_EQ(info.fState, c.state) << c.name;
        EXPECT_EQ(info.wID, c.id) << c.name;
        EXPECT_EQ(info.hSubMenu, c.submenu) << c.name;
        EXPECT_EQ(info.dwItemData, ULONG_PTR(0x5555555555555555ull)) << c.name;
    }
}

TEST(Win32MenuItemInfo, AMissingItemFailsWithItemNotFoundAndLeavesTheRecordAlone) {
    const OwnedMenu menu = NewPopup();
    AppendMenuW(menu.get(), MF_STRING, 7, FinPIWide(u"x"));
    const struct {
        const char* name;
        HMENU menu;
        UINT item;
        BOOL byPosition;
    } cases[] = {
        {"past the end", menu.get(), 1, TRUE},
        {"missing command", menu.get(), 8, FALSE},
        {"null menu", nullptr, 0, TRUE},
        {"destroyed menu", DestroyedMenu(), 0, TRUE},
    };
    for (const auto& c : cases) {
        MENUITEMINFOW info;
        std::memset(&info, 0x55, sizeof info);
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STATE;
        // Taken after size and mask are set, since the comparison below covers the whole record
        // byte by byte. Even hSubMenu, which a successful call clears whether asked or not, must
        // be unchanged after a failed one.
        const MENUITEMINFOW before = info;
        SetLastError(kUntouchedError);
        EXPECT_FALSE(GetMenuItemInfoW(c.menu, c.item, c.byPosition, &info)) << c.name;
        EXPECT_EQ(GetLastError(), ERROR_MENU_ITEM_NOT_FOUND) << c.name;
        EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0) << c.name;
    }
}

// What a MIIM_STRING or MIIM_TYPE query left: cch, whether dwTypeData is still set, and the
// buffer up to its first untouched unit.
struct TextQuery {
    UINT cch;
    // Whether dwTypeData was non-null after the call: a query by MIIM_TYPE sets it to null for a
    // separator.
    bool typeDataSet;
    std::u16string written;
};

bool operator==(const TextQuery& a, const TextQuery& b) {
    return a.cch == b.cch && a.typeDataSet == b.typeDataSet && a.written == b.written;
}

// Prints the units as hexadecimal numbers, because the terminator counts as written here and would
// not be visible as a character. std::dec puts the stream back for what follows.
std::ostream& operator<<(std::ostream& out, const TextQuery& q) {
    out << "cch " << q.cch << (q.typeDataSet ? "" : ", no type data") << ", wrote";
    for (char16_t unit : q.written)
        out << ' ' << std::hex << unsigned(unit) << std::dec;
    return out;
}

TEST(Win32MenuItemInfo, TheWideTextQueryReportsTheLengthInCch) {
    const std::u16string longText(2000, u'L');
    const OwnedMenu menu = NewPopup();
    AppendMenuW(menu.get(), MF_STRING, 1, FinPIWide(u"Hello"));
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_STRING, 2, FinPIWide(u""));
    AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()),
                FinPIWide(u"Sub"));
    AppendMenuW(menu.get(), MF_STRING, 3, FinPIWide(longText.c_str()));
    // Appended to the expected texts explicitly: a string built from a literal ends at its first
    // NUL, so a "\0" inside the literal would be lost.
    const std::u16string nul(1, u'\0');
    const struct {
        const char* name;
        UINT position;
        UINT mask;
        bool nullBuffer;
        // On the way in, cch is the room in units with the terminator; on the way out, the length
        // without it. With 3 for "Hello" the call writes "He" and a NUL and leaves 2; without a
        // buffer, or with 0, it leaves the full length 5. A cut text still counts as success, so
        // the length has to be asked for first.
        UINT cch;
        TextQuery expected;
    } cases[] = {
        {"no buffer: length", 0, MIIM_STRING, true, 12, {5, false, u""}},
        {"cch 0: length, nothing written", 0, MIIM_STRING, false, 0, {5, true, u""}},
        {"cut to cch - 1", 0, MIIM_STRING, false, 3, {2, true, u"He" + nul}},
        {"fits", 0, MIIM_STRING, false, 12, {5, true, u"Hello" + nul}},
        {"type mask cuts alike", 0, MIIM_TYPE, false, 3, {2, true, u"He" + nul}},
        {"separator", 1, MIIM_STRING, false, 12, {0, true, nul}},
        {"separator, cch 0", 1, MIIM_STRING, false, 0, {0, true, u""}},
        {"separator by type mask: type data cleared", 1, MIIM_TYPE, false, 12, {0, false, u""}},
        {"empty text", 2, MIIM_STRING, false, 3, {0, true, nul}},
        {"popup item", 3, MIIM_STRING, false, 12, {3, true, u"Sub" + nul}},
        {"long text, no buffer", 4, MIIM_STRING, true, 0, {2000, false, u""}},
    };
    for (const auto& c : cases) {
        WCHAR buffer[16];
        std::fill(buffer, buffer + 16, kUntouchedUnit);
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = c.mask;
        info.dwTypeData = c.nullBuffer ? nullptr : buffer;
        info.cch = c.cch;
        ASSERT_TRUE(GetMenuItemInfoW(menu.get(), c.position, TRUE, &info)) << c.name;
        size_t written = 0;
        // The buffer is larger than the largest cch given with it, 12, so a write past cch would
        // lengthen the result and fail the comparison.
        while (written < 16 && buffer[written] != kUntouchedUnit)
            ++written;
        const TextQuery actual{info.cch, info.dwTypeData != nullptr, Text(buffer, written)};
        EXPECT_EQ(actual, c.expected) << c.name;
    }
}

TEST(Win32MenuItemInfo, TheAnsiTextQueryConvertsWithBestFitAndFillsTheBufferWhenCut) {
    const OwnedMenu menu = NewPopup();
    AppendMenuW(menu.get(), MF_STRING, 1, FinPIWide(u"men\u00FAs \u0141 \u4E2D"));
    // The 9 units become 9 bytes: the accented u has a byte of its own, the barred L is replaced
    // by the similar plain L, and the Chinese character, which has no counterpart, by a question
    // mark. This expects a Western ANSI code page such as 1252.
    const std::string converted = "men\xFAs L ?";
    const struct {
        const char* name;
        bool nullBuffer;
        UINT cch;
        // When the text is cut, the ANSI call differs from the wide one: it fills all cch bytes
        // and writes no terminator, yet reports one less. With 3 it writes "men" and reports 2;
        // with 9 it writes all 9 bytes and reports 8. Only from 10 on is there a terminator.
        UINT cchAfter;
        std::string written;
    } cases[] = {
        {"no buffer: length", true, 16, 9, ""},
        {"cch 0: length, nothing written", false, 0, 9, ""},
        {"room to spare", false, 16, 9, converted + '\0'},
        {"just fits", false, 10, 9, converted + '\0'},
        {"one byte short: no terminator", false, 9, 8, converted},
        {"cut short: no terminator", false, 3, 2, "men"},
    };
    for (const auto& c : cases) {
        char buffer[16];
        std::memset(buffer, kUntouchedByte, sizeof buffer);
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = c.nullBuffer ? nullptr : buffer;
        info.cch = c.cch;
        ASSERT_TRUE(GetMenuItemInfoA(menu.get(), 0, TRUE, &info)) << c.name;
        EXPECT_EQ(info.cch, c.cchAfter) << c.name;
        size_t written = 0;
        while (written < sizeof buffer && (unsigned char)buffer[written] != kUntouchedByte)
            ++written;
        EXPECT_EQ(std::string(buffer, written), c.written) << c.name;
    }
}

// ---- Lookup by command identifier ----

// A menu tree for the lookup cases. A leaf's identifier is a number, or the identifier of the
// popup item with the text `idOf` (its submenu's handle); `opens` makes an item that opens the
// submenu of an earlier popup again.
struct Node {
    enum Kind { kLeaf, kSeparator, kPopup, kPopupAgain };
    Kind kind;
    // For a popup this is also its key in MenuTree, so no two popups of one tree may have the same
    // text: the later one would replace the earlier one's handle.
    std::string text;
    // Used for separators, and for leaves whose idOf is empty.
    UINT id;
    // The text of a popup in the same tree. Its submenu's handle serves as the identifier of a
    // leaf, or as the submenu that a kPopupAgain item opens. Handles are known only at run time,
    // so the tables name the popup instead.
    std::string idOf;
    std::vector<Node> items;
};

Node Leaf(const std::string& text, UINT id) {
    return Node{Node::kLeaf, text, id, "", {}};
}
Node LeafWithIdOf(const std::string& text, const std::string& popup) {
    return Node{Node::kLeaf, text, 0, popup, {}};
}
Node Sep() {
    return Node{Node::kSeparator, "", 0, "", {}};
}
Node Popup(const std::string& text, std::vector<Node> items) {
    return Node{Node::kPopup, text, 0, "", std::move(items)};
}
Node PopupAgain(const std::string& text, const std::string& popup) {
    return Node{Node::kPopupAgain, text, 0, popup, {}};
}

// Each char becomes one UTF-16 unit, which is right for ASCII only; Ascii below is its inverse
// under the same condition.
std::u16string Utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::string Ascii(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// Builds real menus from a list of nodes and writes a menu back as a short text. The popups are
// all created before a single item is appended, so a leaf can bear the handle of a popup wherever
// that stands in the tree. The bar owns the whole tree, since each popup gets appended somewhere
// below it.
class MenuTree {
public:
    explicit MenuTree(const std::vector<Node>& items) : bar_(CreateMenu()) {
        CreatePopups(items);
        Append(bar_.get(), items);
    }

    HMENU Bar() const { return bar_.get(); }
    // Cut to 32 bits in the same way as the identifier that Windows gives a popup item. A name
    // that is not in the tree makes at() throw, and a popup's identifier can still be asked for
    // after its menu is destroyed.
    UINT IdOf(const std::string& popup) const {
        return UINT(reinterpret_cast<UINT_PTR>(popups_.at(popup)));
    }

    // "text" for a leaf, "-" for a separator, "text{...}" for a popup item, "text{gone}" for
    // one whose submenu was destroyed.
    static std::string Dump(HMENU menu) {
        std::string dump;
        // A handle that is no menu counts -1 items, which ends the loop at once and would look
        // just like an empty menu. DumpItem therefore asks IsMenu before it comes here for a
        // submenu.
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            if (position > 0)
                dump += ",";
            dump += DumpItem(menu, position);
        }
        return dump;
    }

private:
    static std::string DumpItem(HMENU menu, int position) {
        const HMENU submenu = GetSubMenu(menu, position);
        const std::string text = Ascii(MenuString(menu, position, MF_BYPOSITION));
        // The submenu is looked at before the separator bit below: a popup item's state word
        // carries the submenu's item count from bit 8 up, so a submenu of 8 items would set 0x800,
        // the bit of MF_SEPARATOR.
        if (submenu)
            return text + "{" + (IsMenu(submenu) ? Dump(submenu) : "gone") + "}";
        return GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR ? "-" : text;
    }

    void CreatePopups(const std::vector<Node>& items) {
        for (const Node& node : items) {
            // A kPopupAgain node is passed over as well: it opens a popup that another node
            // creates.
            if (node.kind != Node::kPopup)
                continue;
            popups_[node.text] = CreatePopupMenu();
            CreatePopups(node.items);
        }
    }

    void Append(HMENU menu, const std::vector<Node>& items) {
        for (const Node& node : items) {
            const std::u16string text = Utf16(node.text);
            switch (node.kind) {
            case Node::kLeaf:
                AppendMenuW(menu, MF_STRING, node.idOf.empty() ? node.id : IdOf(node.idOf),
                            FinPIWide(text.c_str()));
                break;
            case Node::kSeparator:
                AppendMenuW(menu, MF_SEPARATOR, node.id, nullptr);
                break;
            case Node::kPopup:
                // The handle exists since CreatePopups, so this fills the submenu itself;
                // appending it to its parent afterwards hands over ownership.
                Append(popups_.at(node.text), node.items);
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popups_.at(node.text)),
                            FinPIWide(text.c_str()));
                break;
            case Node::kPopupAgain:
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popups_.at(node.idOf)),
                            FinPIWide(text.c_str()));
                break;
            }
        }
    }

    OwnedMenu bar_;
    // Handles by popup text, not owned. They are not updated when a test deletes a popup, so an
    // entry may name a menu that is gone.
    std::map<std::string, HMENU> popups_;
};

// What the by-command calls find: the item's text, "-" for a separator, "" for nothing.
std::string FoundByCommand(HMENU bar, UINT id) {
    const UINT state = GetMenuState(bar, id, MF_BYCOMMAND);
    // Has to come first: -1 has all bits set, so it would pass the tests for MF_POPUP and
    // MF_SEPARATOR below.
    if (state == kNoItem)
        return "";
    // MF_POPUP is ruled out before the separator bit is believed, because in a popup item's state
    // that bit belongs to the submenu's item count.
    if (!(state & MF_POPUP) && (state & MF_SEPARATOR))
        return "-";
    return Ascii(MenuString(bar, id, MF_BYCOMMAND));
}

// Each identifier stands in several places: 400 in both popups and on the bar, 500 two levels down
// and in a later popup, 600 in a popup and on the bar. The texts all differ, so the text found
// tells which place the search reached first.
std::vector<Node> DuplicateIdTree() {
    return {
        Popup("pa", {Leaf("pa400", 400), Popup("pc", {Leaf("deep500", 500)})}),
        Popup("pb", {Leaf("pb500", 500), Leaf("pb400", 400), Leaf("pb600", 600)}),
        Leaf("bar400", 400),
        Leaf("bar600", 600),
    };
}

// The order that the cases pin down: the items of a level are taken in turn, a matching leaf ends
// the search, and a popup item has its submenu searched on the spot. If the popup item itself
// matches, it is only remembered, a later one replacing an earlier, and counts if its level ends
// without another match. With bar-D after C{D}, the level inside C ends first, so D wins over
// bar-D.
TEST(Win32MenuByCommand, SearchesDepthFirstWithPopupItemsOnlyAsTheirLevelsFallback) {
    const struct {
        const char* name;
        std::vector<Node> tree;
        UINT id;
        std::string idOf;
        std::string found;
        // The bar's dump after one DeleteMenu with the same identifier. It shows that deletion
        // picks the item that the lookup found and leaves the other bearers: for 600, pb600 goes
        // and bar600 stays.
        std::string afterDelete;
    } cases[] = {
        {"a deeper match in an earlier popup beats a later popup's", DuplicateIdTree(), 500, "",
         "deep500", "pa{pa400,pc{}},pb{pb500,pb400,pb600},bar400,bar600"},
        {"a popup's leaf beats a later leaf of the bar", DuplicateIdTree(), 400, "", "pa400",
         "pa{pc{deep500}},pb{pb500,pb400,pb600},bar400,bar600"},
        {"the bar's own leaf has no priority", DuplicateIdTree(), 600, "", "pb600",
         "pa{pa400,pc{deep500}},pb{pb500,pb400},bar400,bar600"},
        {"a bar leaf before the popup wins",
         {Leaf("bar700-first", 700), Popup("p", {Leaf("p700", 700)})},
         700,
         "",
         "bar700-first",
         "p{p700}"},
        {"of two leaves in one popup the first wins",
         {Popup("m", {Leaf("first", 5), Leaf("second", 5)})},
         5,
         "",
         "first",
         "m{second}"},
        {"a later popup's leaf beats a popup item bearing the id",
         {Popup("P", {}), Popup("Q", {LeafWithIdOf("Q-leaf", "P")}), LeafWithIdOf("bar-leaf", "P")},
         0,
         "P",
         "Q-leaf",
         "P{},Q{},bar-leaf"},
        {"a later leaf of the level beats the popup item",
         {Popup("A", {Leaf("A1", 1)}), LeafWithIdOf("bar-A", "A")},
         0,
         "A",
         "bar-A",
         "A{A1}"},
        {"a popup item alone is found, and deleted with its submenu",
         {Popup("P", {Leaf("x", 1)}), Leaf("after", 2)},
         0,
         "P",
         "P",
         "after"},
        {"a nested popup item beats a later leaf of the bar",
         {Popup("C", {Popup("D", {Leaf("d1", 1)})}), LeafWithIdOf("bar-D", "D")},
         0,
         "D",
         "D",
         "C{},bar-D"},
        {"of two popup items of a level the last is the fallback",
         {Popup("first", {Leaf("s1", 1)}), PopupAgain("second", "first")},
         0,
         "first",
         "second",
         "first{gone}"},
        {"separators take part for id 0",
         {Popup("m", {Sep(), Leaf("zero", 0)})},
         0,
         "",
         "-",
         "m{zero}"},
        {"a missing id finds nothing", DuplicateIdTree(), 999, "", "",
         "pa{pa400,pc{deep500}},pb{pb500,pb400,pb600},bar400,bar600"},
    };
    for (const auto& c : cases) {
        // A new tree for each case, because the deletion at the end of the loop changes it. The
        // lookups have to come before that deletion.
        const MenuTree tree(c.tree);
        const UINT id = c.idOf.empty() ? c.id : tree.IdOf(c.idOf);
        EXPECT_EQ(FoundByCommand(tree.Bar(), id), c.found) << c.name;

        WCHAR text[64] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 64;
        // FALSE makes the second argument an identifier instead of a position. This call must find
        // the same item as GetMenuState and GetMenuStringW did in FoundByCommand.
        const BOOL got = GetMenuItemInfoW(tree.Bar(), id, FALSE, &info);
        EXPECT_EQ(got, c.found.empty() ? FALSE : TRUE) << c.name;
        // The "-" is only FoundByCommand's sign for a separator; this call succeeds for one and
        // reports an empty text, so the expected text is translated here.
        const std::string separatorText = "";
        EXPECT_EQ(got ? Ascii(Text(text, info.cch)) : "", c.found == "-" ? separatorText : c.found)
            << c.name;

        EXPECT_EQ(DeleteMenu(tree.Bar(), id, MF_BYCOMMAND), c.found.empty() ? FALSE : TRUE)
            << c.name;
        EXPECT_EQ(MenuTree::Dump(tree.Bar()), c.afterDelete) << c.name;
    }
}

// ---- Deleting, removing and destroying ----

TEST(Win32MenuDelete, DeletingAPopupItemDestroysItsSubmenuAndRemovingKeepsIt) {
    const struct {
        const char* name;
        std::function<BOOL(HMENU bar, HMENU submenu)> call;
        BOOL result;
        // Whether the submenu is still a menu after the call. DeleteMenu destroys the submenu of
        // the popup item it deletes; RemoveMenu only detaches it, and a failed call leaves it in
        // place.
        bool submenuLives;
        std::string barAfter;
    } cases[] = {
        {"delete by position", [](HMENU bar, HMENU) { return DeleteMenu(bar, 0, MF_BYPOSITION); },
         TRUE, false, "last"},
        {"remove by position", [](HMENU bar, HMENU) { return RemoveMenu(bar, 0, MF_BYPOSITION); },
         TRUE, true, "last"},
        {"delete by the popup's handle as command",
         [](HMENU bar, HMENU submenu) {
             return DeleteMenu(bar, UINT(reinterpret_cast<UINT_PTR>(submenu)), MF_BYCOMMAND);
         },
         TRUE, false, "last"},
        {"delete a nested leaf by command",
         [](HMENU bar, HMENU) { return DeleteMenu(bar, 500, MF_BYCOMMAND); }, TRUE, true,
         "sub{},last"},
        {"delete past the end", [](HMENU bar, HMENU) { return DeleteMenu(bar, 2, MF_BYPOSITION); },
         FALSE, true, "sub{inner},last"},
        {"remove past the end", [](HMENU bar, HMENU) { return RemoveMenu(bar, 2, MF_BYPOSITION); },
         FALSE, true, "sub{inner},last"},
        {"delete a missing command",
         [](HMENU bar, HMENU) { return DeleteMenu(bar, 501, MF_BYCOMMAND); }, FALSE, true,
         "sub{inner},last"},
        {"delete in a null menu",
         [](HMENU, HMENU) { return DeleteMenu(nullptr, 0, MF_BYPOSITION); }, FALSE, true,
         "sub{inner},last"},
    };
    for (const auto& c : cases) {
        // Each case starts from "sub{inner},last", with positions 0 and 1 and the commands 500 and
        // 600, so position 2 and command 501 are misses.
        const OwnedMenu bar(CreateMenu());
        const HMENU submenu = CreatePopupMenu();
        AppendMenuW(submenu, MF_STRING, 500, FinPIWide(u"inner"));
        AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), FinPIWide(u"sub"));
        AppendMenuW(bar.get(), MF_STRING, 600, FinPIWide(u"last"));
        SetLastError(kUntouchedError);
        EXPECT_EQ(c.call(bar.get(), submenu), c.result) << c.name;
        EXPECT_EQ(GetLastError(), kUntouchedError) << c.name;
        EXPECT_EQ(IsMenu(submenu), c.submenuLives ? TRUE : FALSE) << c.name;
        EXPECT_EQ(MenuTree::Dump(bar.get()), c.barAfter) << c.name;
        // True only after RemoveMenu: the submenu lives and the bar has lost an item. The detached
        // submenu must still hold its own item and be usable. Appending it again also gives it
        // back to the bar, which then destroys it; otherwise nothing would.
        if (c.submenuLives && GetMenuItemCount(bar.get()) == 1) {
            EXPECT_EQ(GetMenuItemCount(submenu), 1) << c.name;
            EXPECT_TRUE(AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu),
                                    FinPIWide(u"again")))
                << c.name;
        }
    }
}

TEST(Win32MenuDelete, DestroyingAMenuDestroysItsSubmenusAndOnlyOnce) {
    // Plain handles instead of OwnedMenu, because the test destroys the parent itself and an owner
    // would do so a second time.
    const HMENU parent = CreatePopupMenu();
    const HMENU child = CreatePopupMenu();
    const HMENU grandchild = CreatePopupMenu();
    AppendMenuW(grandchild, MF_STRING, 1, FinPIWide(u"g"));
    AppendMenuW(child, MF_POPUP, reinterpret_cast<UINT_PTR>(grandchild), FinPIWide(u"grandchild"));
    AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(child), FinPIWide(u"child"));

    EXPECT_TRUE(DestroyMenu(parent));
    for (HMENU menu : {parent, child, grandchild})
        EXPECT_EQ(GetMenuItemCount(menu), -1);
    SetLastError(kUntouchedError);
    // A second call finds no menu and returns FALSE, as does a null handle, and neither sets the
    // last error.
    EXPECT_FALSE(DestroyMenu(parent));
    EXPECT_FALSE(DestroyMenu(nullptr));
    EXPECT_EQ(GetLastError(), kUntouchedError);
}

TEST(Win32MenuDelete, AppendingToWhatIsNoMenuFailsQuietly) {
    // The explicit HMENU gives all three elements of the list one type, without which the loop
    // would not compile.
    for (HMENU menu : {HMENU(nullptr), kBogusMenu, DestroyedMenu()}) {
        SetLastError(kUntouchedError);
        EXPECT_FALSE(AppendMenuW(menu, MF_STRING, 1, FinPIWide(u"x")));
        EXPECT_EQ(GetLastError(), kUntouchedError);
    }
}

// ---- Inserting ----

// Texts and identifiers of the items of `menu`, "text:id" joined by spaces; "-" for a separator.
std::string Items(HMENU menu) {
    std::string items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (!items.empty())
            items += ' ';
        const std::u16string text = MenuString(menu, UINT(position), MF_BYPOSITION);
        if (GetMenuState(menu, UINT(position), MF_BYPOSITION) & MF_SEPARATOR) {
            items += '-';
            continue;
        }
        items += std::string(text.begin(), text.end()) + ":" +
                 std::to_string(GetMenuItemID(menu, position));
    }
    return items;
}

TEST(Win32MenuInsert, AnItemGoesBeforeThePositionAndPastTheLastOneAtTheEnd) {
    const struct {
        const char* what;
        UINT position;
        UINT flags;
        const char16_t* text;
        std::string items;
    } cases[] = {
        {"before the first", 0, MF_STRING, u"new", "new:9 one:1 two:2"},
        {"between two", 1, MF_STRING, u"new", "one:1 new:9 two:2"},
        {"at the count: the end", 2, MF_STRING, u"new", "one:1 two:2 new:9"},
        {"far past the end", 99, MF_STRING, u"new", "one:1 two:2 new:9"},
        {"(UINT)-1", kNoItem, MF_STRING, u"new", "one:1 two:2 new:9"},
        {"a separator", 1, MF_SEPARATOR, nullptr, "one:1 - two:2"},
        {"a leading backspace goes, as when appended", 1, MF_STRING, u"\bnew", "one:1 new:9 two:2"},
    };
    for (const auto& c : cases) {
        const OwnedMenu menu = NewPopup();
        AppendMenuW(menu.get(), MF_STRING, 1, FinPIWide(u"one"));
        AppendMenuW(menu.get(), MF_STRING, 2, FinPIWide(u"two"));
        EXPECT_TRUE(InsertMenuW(menu.get(), c.position, MF_BYPOSITION | c.flags, 9,
                                c.text ? FinPIWide(c.text) : nullptr))
            << c.what;
        EXPECT_EQ(c.items, Items(menu.get())) << c.what;
    }
}

TEST(Win32MenuInsert, InsertingIntoWhatIsNoMenuFails) {
    for (HMENU menu : {HMENU(nullptr), kBogusMenu, DestroyedMenu()})
        EXPECT_FALSE(InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 1, FinPIWide(u"x")));
}

// ---- Menu bars ----

TEST(Win32MenuBar, AWindowCarriesTheMenuBarThatSetMenuGivesIt) {
    const HWND window = TestPlatform::CreateTestWindow();
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, 1, FinPIWide(u"&File"));

    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_TRUE(DrawMenuBar(window)) << "a window without a menu bar";
    EXPECT_TRUE(SetMenu(window, bar));
    EXPECT_EQ(GetMenu(window), bar);
    EXPECT_TRUE(DrawMenuBar(window));

    // Unlike AppendMenuW, SetMenu does set an error for a bad handle. The refused call must also
    // leave the bar that the window already had.
    SetLastError(kUntouchedError);
    EXPECT_FALSE(SetMenu(window, kBogusMenu));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
    EXPECT_EQ(GetMenu(window), bar);

    // A bar taken off its window is no longer destroyed with it, so the test has to destroy it by
    // itself, and only after the window has let go of it.
    EXPECT_TRUE(SetMenu(window, nullptr));
    EXPECT_EQ(GetMenu(window), nullptr);
    DestroyMenu(bar);
    TestPlatform::DestroyTestWindow(window);
}

// Destroying a window destroys its menu bar and every menu below it.
TEST(Win32MenuBar, ADestroyedWindowTakesItsMenuBarWithIt) {
    const HWND window = TestPlatform::CreateTestWindow();
    const HMENU bar = CreateMenu();
    const HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, 1, FinPIWide(u"&New"));
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), FinPIWide(u"&File"));
    // If the window did not take the bar, its end could not destroy the menus and the checks below
    // would mean nothing, hence ASSERT.
    ASSERT_TRUE(SetMenu(window, bar));

    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_FALSE(DestroyWindow(window)) << "a window is destroyed once";
}

TEST(Win32MenuBar, ADestroyedBarStaysTheWindowsMenuHandle) {
    const HWND window = TestPlatform::CreateTestWindow();
    const HMENU bar = CreateMenu();
    SetMenu(window, bar);
    DestroyMenu(bar);
    // The window is not told that its bar was destroyed and goes on returning the stale handle. A
    // non-null GetMenu is thus no proof of a live bar; the item count of -1 is what gives it away.
    EXPECT_EQ(GetMenu(window), bar);
    EXPECT_EQ(GetMenuItemCount(GetMenu(window)), -1);
    EXPECT_TRUE(DrawMenuBar(window));
    // Takes the stale handle off the window before the window is destroyed, which would otherwise
    // try to destroy that menu too.
    SetMenu(window, nullptr);
    TestPlatform::DestroyTestWindow(window);
}

// ---- Thread timers ----

void CALLBACK IgnoreTimer(HWND, UINT, UINT_PTR, DWORD) {}

TEST(Win32Timer, ThreadTimerIdentifiersCountDownAndSettingOneAgainKeepsIt) {
    // Without a window, the system chooses the identifier and the returned value is the one that
    // KillTimer needs. The period of 60,000 ms is a minute, far longer than the test keeps the
    // timers.
    const UINT_PTR first = SetTimer(nullptr, 0, 60000, IgnoreTimer);
    const UINT_PTR second = SetTimer(nullptr, 0, 60000, IgnoreTimer);
    const UINT_PTR again = SetTimer(nullptr, first, 60000, IgnoreTimer);
    const UINT_PTR ignoredId = SetTimer(nullptr, 1234, 60000, IgnoreTimer);

    EXPECT_GE(first, 0x100u);
    EXPECT_LE(first, 0x7FFFu);
    EXPECT_EQ(second, first - 1);
    EXPECT_EQ(again, first) << "an existing timer is replaced";
    // Replacing the first timer used up no number, so the next new one follows directly on the
    // second. If first were 0x7FFF, second would be 0x7FFE, again 0x7FFF and ignoredId 0x7FFD.
    EXPECT_EQ(ignoredId, second - 1) << "an identifier that names no timer is ignored";
    // The value of again is left out, since it equals first: killing it a second time would fail.
    for (UINT_PTR id : {first, second, ignoredId})
        EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST(Win32Timer, KillingATimerThatDoesNotExistFailsWithInvalidParameter) {
    const UINT_PTR id = SetTimer(nullptr, 0, 60000, IgnoreTimer);
    ASSERT_TRUE(KillTimer(nullptr, id));
    // The identifier of a timer that was just killed, and 0, which no timer bears. Unlike most of
    // the menu calls above, a failing KillTimer sets the last error.
    for (UINT_PTR missing : {id, UINT_PTR(0)}) {
        SetLastError(kUntouchedError);
        EXPECT_FALSE(KillTimer(nullptr, missing)) << missing;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << missing;
    }
}

} // namespace
