/*
 * Records in HostState what the host hands over and leaves the real work to OrganizeMenu, which a
 * timer runs later. The version call has to come before initialisation, which compares the
 * recorded version.
 */
#include "PluginEntryPoints.h"

#include "DeferredStart.h"
#include "HostState.h"
#include "OrganizeMenu.h"

namespace {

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
    // Stored before the timer is armed, since OrganizeMenu reads it.
    HostState::hostWindow = window;
    if (HostState::hostVersion >= 0x0C010000u && flags)
        *flags |= 1u;
    try {
        DeferredStart::Arm(OrganizeMenu);
    } catch (...) {
    }
    // The answer is the same when the timer could not be started.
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
