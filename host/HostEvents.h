// The host's standard-error lines, one per event the plug-in causes: its message boxes, its
// Save-As dialogs, the result of initialisation and the redraws of the host's menu bar; with
// --time also the duration of the deferred start.
#pragma once

#include "FinPIPlatform.h"

#include <cstdint>
#include <string>

namespace HostEvents {

// MB_YESNO boxes get the answer of --answer; every other box is an OK box.
bool IsYesNoBox(UINT type);

// message ok|yesno "CAPTION" "TEXT"
std::string MessageBoxLine(UINT type, LPCWSTR caption, LPCWSTR text);
// save-as "TITLE" "FOLDER" "NAME" "EXT" "FILTER", the filter's parts joined by "|".
std::string SaveAsLine(const OPENFILENAMEW& record);
// init RESULT flags 0xXXXXXXXX
std::string InitLine(uint32_t result, uint32_t flags);
std::string RedrawLine();
// time-ms N.NNN: how long the deferred start took, in milliseconds to the microsecond.
std::string TimeLine(double milliseconds);

} // namespace HostEvents
