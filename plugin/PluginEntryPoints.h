// The plug-in's exported entry points, the whole of its interface with Finale.
//
// Finale loads the DLL at start-up (DllMain records the module handle), announces its version
// (FinaleExtensionVersion) and initialises the plug-in with its main window
// (FinaleExtensionInit). Initialisation only arms a 10 ms one-shot timer and returns; when
// Finale's message loop delivers it, the Lua plug-in has built its menu and the start routine,
// OrganizeMenu, rearranges that menu once. The plug-in offers no menu items of its own, so the
// enumeration, status and invocation entry points answer 0, and termination has nothing to
// release. Every entry point runs on Finale's user-interface thread, and none lets an exception
// reach Finale. The export names are listed in KiteLuaMenuWin.def.
#pragma once

#include "FinPIPlatform.h"

#include <cstdint>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
uint32_t FinaleExtensionVersion(uint32_t hostVersion);
uint32_t FinaleExtensionInit(HWND window, uint32_t* flags);
// Finale's argument lists for these are ignored: the plug-in only keeps the names and results.
uint32_t FinaleExtensionEnumerate();
uint32_t FinaleExtensionEnumerate_UTF16();
uint32_t FinaleExtensionGetMenuStatus();
uint32_t FinaleExtensionInvoke();
void FinaleExtensionTerminate();

} // extern "C"

// What a host that finds the entry points in the DLL by name calls them through.
typedef decltype(&FinaleExtensionVersion) FinaleExtensionVersionProc;
typedef decltype(&FinaleExtensionInit) FinaleExtensionInitProc;
