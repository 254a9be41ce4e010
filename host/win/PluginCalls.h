// The plug-in's calls that the host reports: every message box and Save-As dialog it opens and
// every redraw of the host's menu bar become event lines, and the real dialogs are answered.
#pragma once

#include "DialogAnswers.h"

#include <windows.h>

#include <string>

namespace PluginCalls {

// Routes the plug-in's MessageBoxW, GetSaveFileNameW and DrawMenuBar through the host. The
// Save-As dialog gets `saveAs` (with `path` when a path is to be typed). Returns the name of a
// function that could not be routed, or null.
const char* Observe(HMODULE plugin, HWND hostWindow, DialogAnswers::SaveAsScope::Outcome saveAs,
                    const std::wstring& path);

} // namespace PluginCalls
