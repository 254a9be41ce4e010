// What the checker needs from the platform it runs on: real Win32 (win/) or the simulation
// (sim/).
#pragma once

#include "FileSettle.h"
#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace CheckerPlatform {

// Standard output and error written byte for byte, and the program's own string table; first
// thing, so that even a usage message ends its lines as on the other build.
void Start();
// Writes UTF-8 text to standard output or error and flushes it: to a file or a pipe as its
// bytes, to a console window as the characters they stand for, whatever the console's code page,
// which stays as the user had it.
void Write(std::FILE* stream, const std::string& text);
// The command line's arguments, as UTF-8: on Windows read as UTF-16, so that a file name
// outside the ANSI code page arrives whole.
std::vector<std::string> Arguments(int argc, char** argv);
// The string table's language: Spanish or English.
void SetLanguage(bool spanish);
// A window to carry the menu bar, as Finale's main window does; null if none can be made.
HWND CreateHostWindow();
// Takes the menu bar down with the window, so that checking again and again leaves nothing.
void DestroyHostWindow(HWND window);
// The UTF-16 path by which the C runtime's text-mode streams open a file named on the command
// line (UTF-8, as Arguments gives it).
FinPIVarStringUtf16 TextFilePath(const std::string& argument);
// The bytes of a file named on the command line; false if it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);
// A path that the platform gives (UTF-16, as Windows writes it) in the form of a path named on
// the command line, for the functions here; empty when it names no file of this machine.
std::string ArgumentPath(const unsigned short* platformPath);

struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
};
// When a file named on the command line was last written, in local time as it was on that day
// (summer time included); false when the file is not there.
bool LocalWriteTime(const std::string& path, LocalTime& time);
// The LOCALAPPDATA that the plug-in's own functions read in this process: `folder`, or none
// when it is empty. The simulation also takes a path of this machine ("/a/b") as Wine shows it.
void SetLocalAppData(const std::string& folder);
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
