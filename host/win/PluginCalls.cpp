/*
 * Exchanges three of the plug-in's imported functions for observers that write an event line and
 * then call the real function. Observe stores the window and the Save-As answer in namespace
 * variables, because the Windows signatures leave the observers no parameter for them. There is
 * one set of these variables, so a later Observe call replaces what an earlier one stored.
 */
#include "PluginCalls.h"

#include "HostEvents.h"
#include "HostOutput.h"
#include "ImportPatch.h"

#include <commdlg.h>

namespace PluginCalls {

namespace {

typedef int(WINAPI* MessageBoxProc)(HWND, LPCWSTR, LPCWSTR, UINT);
typedef BOOL(WINAPI* SaveAsProc)(LPOPENFILENAMEW);
typedef BOOL(WINAPI* DrawMenuBarProc)(HWND);

HWND hostWindow = nullptr;
DialogAnswers::SaveAsScope::Outcome saveAsOutcome = DialogAnswers::SaveAsScope::Cancel;
std::wstring saveAsPath;
MessageBoxProc realMessageBox = nullptr;
SaveAsProc realSaveAs = nullptr;
DrawMenuBarProc realDrawMenuBar = nullptr;

int WINAPI ObservedMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    HostOutput::WriteEvent(HostEvents::MessageBoxLine(type, caption, text));
    // Lives until the real call has returned, so it spans the whole time the box is open.
    const DialogAnswers::MessageBoxScope answering;
    return realMessageBox(owner, text, caption, type);
}

BOOL WINAPI ObservedSaveAs(LPOPENFILENAMEW record) {
    // Written before the real call, so the line shows the record as the plug-in filled it in, not
    // the dialog's result.
    HostOutput::WriteEvent(HostEvents::SaveAsLine(*record));
    const DialogAnswers::SaveAsScope answering(saveAsOutcome, saveAsPath);
    return realSaveAs(record);
}

BOOL WINAPI ObservedDrawMenuBar(HWND window) {
    if (window == hostWindow)
        HostOutput::WriteEvent(HostEvents::RedrawLine());
    return realDrawMenuBar(window);
}

template <typename Proc>
bool Route(HMODULE plugin, const char* dll, const char* function, Proc replacement,
           Proc& original) {
    original = reinterpret_cast<Proc>(
        ReplaceImport(plugin, dll, function, reinterpret_cast<void*>(replacement)));
    return original != nullptr;
}

} // namespace

const char* Observe(HMODULE plugin, HWND window, DialogAnswers::SaveAsScope::Outcome saveAs,
                    const std::wstring& path) {
    // Stored before the first import is replaced, since the observers read these values. Routing
    // stops at the first failure and undoes nothing: when "GetSaveFileNameW" is returned,
    // MessageBoxW stays routed.
    hostWindow = window;
    saveAsOutcome = saveAs;
    saveAsPath = path;
    if (!Route(plugin, "user32.dll", "MessageBoxW", ObservedMessageBox, realMessageBox))
        return "MessageBoxW";
    if (!Route(plugin, "comdlg32.dll", "GetSaveFileNameW", ObservedSaveAs, realSaveAs))
        return "GetSaveFileNameW";
    if (!Route(plugin, "user32.dll", "DrawMenuBar", ObservedDrawMenuBar, realDrawMenuBar))
        return "DrawMenuBar";
    return nullptr;
}

} // namespace PluginCalls
