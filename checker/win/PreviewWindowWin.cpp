// The preview window on real Win32: an ordinary top-level window whose menu bar is swapped for
// each new check, with a line of text that says what the menus are.
#include "PreviewWindow.h"

#include "FinPIVarStringUtf16.h"
#include "QuotedText.h"

namespace PreviewWindow {

namespace {

const wchar_t kClassName[] = L"KiteLuaMenuCheckPreview";
const wchar_t kHint[] = L"The menu bar above is the one KiteLuaMenu makes of the layout file.";

// Null while no window is open; PreviewProc clears it on WM_DESTROY, so a later Show creates a new
// window instead of using a dead handle.
HWND preview = nullptr;

void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    InflateRect(&area, -12, -8);
    SetBkMode(dc, TRANSPARENT);
    // At the foot of the window, where the menus that open leave it to be read.
    DrawTextW(dc, kHint, -1, &area, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
    // BeginPaint and EndPaint must pair on each WM_PAINT; they validate the window, without which
    // Windows would keep sending the message.
    EndPaint(window, &paint);
}

// Closing the window ends the checker's message loop.
LRESULT CALLBACK PreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // The hint is placed from the bottom edge, so a resize must erase and redraw the whole
        // client area or the old text would stay behind.
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_DESTROY:
        preview = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool Open(const std::string& title) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = PreviewProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    // The class outlives the window, so opening again after a close finds it registered, which
    // counts as success.
    if (!RegisterClassW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return false;
    preview = CreateWindowW(kClassName, FinPIWide(FinPIVarStringUtf16(title.c_str()).GetText()),
                            WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 860, 300, nullptr,
                            nullptr, windowClass.hInstance, nullptr);
    if (!preview)
        return false;
    ShowWindow(preview, SW_SHOW);
    SetForegroundWindow(preview);
    return true;
}

std::u16string ItemText(HMENU menu, int position) {
    // The count leaves out the terminator, hence the extra unit in the buffer below and the resize
    // that drops it.
    const int length = GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION);
    if (length <= 0)
        return std::u16string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetMenuStringW(menu, position, &text[0], length + 1, MF_BYPOSITION);
    text.resize(static_cast<size_t>(length));
    return std::u16string(text.begin(), text.end());
}

// Walks the menu tree depth first, indenting two spaces per level. A null menu counts as -1 items
// and prints nothing.
void PrintMenu(HMENU menu, int depth, std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        out.append(2 * static_cast<size_t>(depth), ' ');
        // Submenus are tested first because GetMenuState returns their item count in the high
        // byte, where 8 items would read as MF_SEPARATOR (0x800).
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu) {
            out += QuotedText::Quote(ItemText(menu, position)) + " >\n";
            PrintMenu(submenu, depth + 1, out);
        } else if (GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) {
            out += "---\n";
        } else {
            out += QuotedText::Quote(ItemText(menu, position)) + "\n";
        }
    }
}

} // namespace

bool Available() {
    return true;
}

// On success the window owns bar; on failure it stays with the caller. Passing the bar already
// shown would destroy it. The title matters only when a window is opened.
bool Show(HMENU bar, const std::string& title) {
    if (!preview && !Open(title))
        return false;
    const HMENU previous = GetMenu(preview);
    if (!SetMenu(preview, bar))
        return false;
    // SetMenu detaches the old bar without freeing it, so it is destroyed here, once it is no
    // longer in use.
    if (previous)
        DestroyMenu(previous);
    DrawMenuBar(preview);
    return true;
}

std::string MenuBarText() {
    std::string out;
    if (preview)
        PrintMenu(GetMenu(preview), 0, out);
    return out;
}

// DestroyWindow also frees the attached menu and sends WM_DESTROY, which clears preview and posts
// the quit message.
void Close() {
    if (preview)
        DestroyWindow(preview);
}

} // namespace PreviewWindow
