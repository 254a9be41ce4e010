// What the checker needs from the platform it runs on: real Win32 (win/) or the simulation
// (sim/).
#pragma once

#include "FileSettle.h"
#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"

#include <functional>
#include <string>

namespace CheckerPlatform {

// Standard output and error written byte for byte, and the program's own string table; first
// thing, so that even a usage message ends its lines as on the other build.
void Start();
// The string table's language: Spanish or English.
void SetLanguage(bool spanish);
// A window to carry the menu bar, as Finale's main window does; null if none can be made.
HWND CreateHostWindow();
// Takes the menu bar down with the window, so that checking again and again leaves nothing.
void DestroyHostWindow(HWND window);
// The UTF-16 path by which the C runtime's text-mode streams open a file named on the command
// line.
FinPIVarStringUtf16 TextFilePath(const std::string& argument);
// Started by a double-click on Windows, with a console window of its own: waits for a key, so
// that the window stays open to be read.
void Finish();

// Watching: what a poll sees of a file named on the command line.
FileStamp StampFile(const std::string& path);
// Calls `tick` every `milliseconds` until it returns false or the user ends the program:
// Ctrl+C, closing the console window, or closing the preview window.
void RunTicks(unsigned milliseconds, const std::function<bool()>& tick);
// Before a report when watching; output that goes to a file or a pipe is left as it is, so
// that the reports follow one another there.
void ClearConsole();

} // namespace CheckerPlatform
