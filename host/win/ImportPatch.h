// Redirects one function that a loaded module imports: the host sees the plug-in's calls of
// the platform (its message boxes, dialogs and redraws) before the platform does.
#pragma once

#include <windows.h>

// Replaces the address through which `module` calls `function` of `dll` and returns the
// previous one; null when the module does not import that function by name.
void* ReplaceImport(HMODULE module, const char* dll, const char* function, void* replacement);
