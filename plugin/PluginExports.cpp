// The plug-in's exported entry points, the whole of its interface with Finale.
//
// Finale loads the DLL at start-up (DllMain records the module handle), announces its version
// (FinaleExtensionVersion) and initialises the plug-in with its main window
// (FinaleExtensionInit). Initialisation only arms a 10 ms one-shot timer and returns; when
// Finale's message loop delivers it, the Lua plug-in has built its menu and the start routine,
// KiteLuaMenu::OrganizeMenu, rearranges that menu once. The plug-in offers no menu items of its
// own, so the enumeration, status and invocation entry points answer 0, and termination has
// nothing to release. Every entry point runs on Finale's user-interface thread, and none lets an
// exception reach Finale. The export names are listed in KiteLuaMenuWin.def.

#include "DeferredStart.h"
#include "HostState.h"
#include "KiteLuaMenu.h"

#include <cstdint>

namespace {

// Finale's argument lists for these are ignored: the plug-in only keeps the names and results.
uint32_t NothingToOffer() {
    return 0;
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        HostState::moduleHandle = instance;
    return TRUE;
}

uint32_t FinaleExtensionVersion(uint32_t hostVersion) {
    HostState::hostVersion = hostVersion;
    return hostVersion;
}

uint32_t FinaleExtensionInit(HWND window, uint32_t* flags) {
    HostState::hostWindow = window;
    if (HostState::hostVersion >= 0x0C010000u && flags)
        *flags |= 1u;
    try {
        DeferredStart::Arm(KiteLuaMenu::OrganizeMenu);
    } catch (...) {
    }
    return 1;
}

uint32_t FinaleExtensionEnumerate() {
    return NothingToOffer();
}

uint32_t FinaleExtensionEnumerate_UTF16() {
    return NothingToOffer();
}

uint32_t FinaleExtensionGetMenuStatus() {
    return NothingToOffer();
}

uint32_t FinaleExtensionInvoke() {
    return NothingToOffer();
}

void FinaleExtensionTerminate() {}

} // extern "C"
