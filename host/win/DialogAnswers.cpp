#include "DialogAnswers.h"

#include <cwchar>

namespace DialogAnswers {

namespace {

// cmb13: the Save-As dialog's file-name box.
const int kFileNameBox = 0x047C;
// Long enough for a dialog to finish setting up its controls after it became active.
const UINT kSettleMilliseconds = 300;

enum class Context { None, MessageBox, SaveAs };

struct State {
    HHOOK hook = nullptr;
    bool answerYes = false;
    Context context = Context::None;
    SaveAsScope::Outcome outcome = SaveAsScope::Cancel;
    std::wstring path;
    // The Save-As dialog once it has been answered, and whether it refused that answer with
    // a complaint of its own (then it is cancelled when it comes back).
    HWND saveDialog = nullptr;
    bool refused = false;
    // The dialog the pending timer will answer.
    HWND target = nullptr;
    UINT_PTR timer = 0;
};

State state;

bool IsDialog(HWND window) {
    wchar_t className[16];
    return GetClassNameW(window, className, 16) > 0 && std::wcscmp(className, L"#32770") == 0;
}

bool HasControl(HWND dialog, int id) {
    return GetDlgItem(dialog, id) != nullptr;
}

void Press(HWND dialog, int button) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

void AnswerSaveAs(HWND dialog) {
    if (dialog == state.saveDialog) {
        if (state.refused)
            Press(dialog, IDCANCEL);
        return;
    }
    state.saveDialog = dialog;
    if (state.outcome == SaveAsScope::Cancel) {
        Press(dialog, IDCANCEL);
        return;
    }
    if (state.outcome == SaveAsScope::TypePath)
        SetWindowTextW(GetDlgItem(dialog, kFileNameBox), state.path.c_str());
    Press(dialog, IDOK);
}

void AnswerBox(HWND box) {
    const bool yesNo = HasControl(box, IDYES);
    if (state.context == Context::SaveAs) {
        // The Save-As dialog's own box: replace the existing file, or accept its complaint.
        state.refused = !yesNo;
        Press(box, yesNo ? IDYES : IDOK);
        return;
    }
    Press(box, yesNo ? (state.answerYes ? IDYES : IDNO) : IDOK);
}

void CancelPendingAnswer() {
    if (state.timer)
        KillTimer(nullptr, state.timer);
    state.timer = 0;
    state.target = nullptr;
}

void CALLBACK AnswerTarget(HWND, UINT, UINT_PTR, DWORD) {
    const HWND target = state.target;
    CancelPendingAnswer();
    if (state.context == Context::None || !IsWindow(target))
        return;
    if (state.context == Context::SaveAs && HasControl(target, kFileNameBox))
        AnswerSaveAs(target);
    else
        AnswerBox(target);
}

LRESULT CALLBACK OnCbtEvent(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && state.context != Context::None && IsDialog(window)) {
        state.target = window;
        if (!state.timer)
            state.timer = SetTimer(nullptr, 0, kSettleMilliseconds, AnswerTarget);
    }
    return CallNextHookEx(state.hook, code, wParam, lParam);
}

void Enter(Context context) {
    CancelPendingAnswer();
    state.context = context;
}

void Leave() {
    CancelPendingAnswer();
    state.context = Context::None;
}

} // namespace

bool Install(bool answerYes) {
    state.answerYes = answerYes;
    state.hook = SetWindowsHookExW(WH_CBT, OnCbtEvent, nullptr, GetCurrentThreadId());
    return state.hook != nullptr;
}

MessageBoxScope::MessageBoxScope() {
    Enter(Context::MessageBox);
}

MessageBoxScope::~MessageBoxScope() {
    Leave();
}

SaveAsScope::SaveAsScope(Outcome outcome, const std::wstring& path) {
    Enter(Context::SaveAs);
    state.outcome = outcome;
    state.path = path;
    state.saveDialog = nullptr;
    state.refused = false;
}

SaveAsScope::~SaveAsScope() {
    Leave();
}

bool IsOwnTimer(const MSG& message) {
    return message.message == WM_TIMER && message.lParam == reinterpret_cast<LPARAM>(AnswerTarget);
}

} // namespace DialogAnswers
