// Answers the real dialogs that the plug-in opens, as a user would: a thread-local CBT hook
// sees each dialog window become active, and a short thread timer later (once the dialog has
// finished setting itself up) presses the button the host's options call for.
#pragma once

#include <windows.h>

#include <string>

namespace DialogAnswers {

// False if the hook cannot be set.
bool Install(bool answerYes);

// While one lives, the dialogs that become active belong to the plug-in's message box.
class MessageBoxScope {
public:
    MessageBoxScope();
    ~MessageBoxScope();
    MessageBoxScope(const MessageBoxScope&) = delete;
    MessageBoxScope& operator=(const MessageBoxScope&) = delete;
};

// While one lives, the dialogs that become active belong to the plug-in's Save-As dialog: it
// gets `path` typed into its file-name box, or is confirmed as proposed, or is cancelled.
// Its "replace the existing file?" question is answered Yes.
class SaveAsScope {
public:
    enum Outcome { Cancel, TypePath, AcceptProposed };
    SaveAsScope(Outcome outcome, const std::wstring& path);
    ~SaveAsScope();
    SaveAsScope(const SaveAsScope&) = delete;
    SaveAsScope& operator=(const SaveAsScope&) = delete;
};

// The host's own timer messages, which are not the plug-in's.
bool IsOwnTimer(const MSG& message);

} // namespace DialogAnswers
