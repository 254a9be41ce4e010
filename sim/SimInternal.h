// Shared between the parts of the simulation; not for product code, tests or hosts.
#pragma once

#include "SimControl.h"

namespace SimWin {

// Each part of the simulation forgets its state here; SimWin::Reset calls them all.
void ResetMenus();
void ResetWindows();
void ResetTimers();
void ResetDialogs();
void ResetStrings();
void ResetModules();
void ResetFailures();
void ResetLastError();

// The host program (the null handle) or a module that RegisterModule has named.
bool IsModule(HMODULE module);

// Counts a call of the API and tells whether an injected failure is due for it.
bool ShouldFail(Api api);

// The handle table that menus and windows share, as Wine's does: slots go up by 2 from
// 0x10044, and a freed slot is reused last-freed-first with its generation (upper 16 bits)
// one higher.
uintptr_t AllocateHandle();
void FreeHandle(uintptr_t handle);
// Forgets every slot: the next handle is 0x10044 again.
void ResetHandles();

} // namespace SimWin
