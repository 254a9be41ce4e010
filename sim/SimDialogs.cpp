// Message boxes and the Save-As dialog, answered by the handlers that tests and hosts install.
// Like the real ones they are modal: their message loop dispatches any timer still alive
// before the user answers.
#include "SimInternal.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const UINT kButtonsMask = 0x0000000F;
// The handler may choose a path this long whatever the caller's buffer holds, so that a
// choice that does not fit can be refused as the real dialog refuses it.
const size_t kLongestPath = 32767;

std::function<int(const SimWin::MessageBoxCall&)> messageBoxHandler;
std::function<BOOL(OPENFILENAMEW& record)> saveAsHandler;
int modalDepth = 0;

// The outermost modal loop dispatches the live timers once. Loops nested inside it do not, so
// a timer routine that re-enters itself through a dialog is caught after one re-entry instead
// of recursing without end.
class ModalLoop {
public:
    ModalLoop() {
        if (modalDepth++ == 0)
            SimWin::PumpTimers();
    }
    ~ModalLoop() { --modalDepth; }
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;
};

std::u16string TextOf(LPCWSTR text) {
    std::u16string units;
    for (; text && *text; ++text)
        units.push_back(char16_t(*text));
    return units;
}

size_t PathLength(const std::vector<WCHAR>& path) {
    return size_t(std::find(path.begin(), path.end(), WCHAR(0)) - path.begin());
}

// Offsets of the file name and of its extension, as the dialog reports them: the extension's
// offset is that of the terminator when the name has no dot, and 0 when it ends in one.
void SetPathOffsets(OPENFILENAMEW& record, const std::vector<WCHAR>& path, size_t length) {
    size_t nameStart = length;
    while (nameStart > 0 && path[nameStart - 1] != u'\\')
        --nameStart;
    size_t extensionStart = length;
    while (extensionStart > nameStart && path[extensionStart - 1] != u'.')
        --extensionStart;
    record.nFileOffset = WORD(nameStart);
    if (extensionStart == nameStart)
        record.nFileExtension = WORD(length);
    else
        record.nFileExtension = extensionStart == length ? 0 : WORD(extensionStart);
}

} // namespace

int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    const SimWin::MessageBoxCall call{owner, TextOf(text), caption ? TextOf(caption) : u"Error",
                                      type};
    ModalLoop loop;
    if (messageBoxHandler)
        return messageBoxHandler(call);
    return (type & kButtonsMask) == MB_YESNO ? IDNO : IDOK;
}

// The handler works on a copy of the record whose file buffer has room for any path; only a
// confirmed path that fits the caller's buffer reaches it.
BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW record) {
    if (!record || record->lStructSize != sizeof(OPENFILENAMEW) || !record->lpstrFile ||
        record->nMaxFile == 0)
        return FALSE;
    ModalLoop loop;
    if (!saveAsHandler)
        return FALSE;

    std::vector<WCHAR> path(std::max<size_t>(record->nMaxFile, kLongestPath + 1), 0);
    std::copy(record->lpstrFile, record->lpstrFile + record->nMaxFile, path.begin());
    OPENFILENAMEW dialog = *record;
    dialog.lpstrFile = path.data();
    if (!saveAsHandler(dialog))
        return FALSE;

    const size_t length = PathLength(path);
    if (length > record->nMaxFile - 1)
        return FALSE;
    std::copy(path.begin(), path.begin() + length + 1, record->lpstrFile);
    SetPathOffsets(*record, path, length);
    return TRUE;
}

namespace SimWin {

void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler) {
    messageBoxHandler = std::move(handler);
}

void SetSaveAsHandler(std::function<BOOL(OPENFILENAMEW& record)> handler) {
    saveAsHandler = std::move(handler);
}

void ResetDialogs() {
    messageBoxHandler = nullptr;
    saveAsHandler = nullptr;
    modalDepth = 0;
}

} // namespace SimWin
