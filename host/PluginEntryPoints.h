// The plug-in's entry points as Finale calls them. The native host links the plug-in in and
// calls these directly; menuhost.exe finds them in the DLL by name.
#pragma once

#include "FinPIPlatform.h"

#include <cstdint>

extern "C" {
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
uint32_t FinaleExtensionVersion(uint32_t hostVersion);
uint32_t FinaleExtensionInit(HWND window, uint32_t* flags);
}

typedef uint32_t (*FinaleExtensionVersionProc)(uint32_t hostVersion);
typedef uint32_t (*FinaleExtensionInitProc)(HWND window, uint32_t* flags);
