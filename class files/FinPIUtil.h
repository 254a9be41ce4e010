// Small services of the framework: message boxes from the string table, the module's file
// name and folder, the form of a path that file calls take past MAX_PATH, whether a file is
// there and whether a folder takes new ones, the names of temporary files, and the Save-As
// dialog.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"

#include <cstdint>
#include <string>

class FinPIUtil {
public:
    // The capacity, in UTF-16 units, of the buffers that hold a path: the module's folder and the
    // file chosen in the Save-As dialog.
    enum { kPathUnits = 1024 };

    // Shows string `stringId` in a message box captioned "Finale"; the answer cut to 16 bits.
    static short MessageFromString(HWND owner, short type, int stringId);
    // Shows a composed text the same way: caption "Finale", no icon; the platform's answer.
    static int MessageFromText(HWND owner, UINT type, const unsigned short* text);
    // The full file name of this module, however long; the empty text when the platform
    // cannot give it.
    static FinPIVarStringUtf16 ModuleFileName();
    // Fills a caller's buffer of kPathUnits units with the folder of this module, without a
    // trailing backslash, and returns it. A folder that does not fit is left empty, as one that
    // cannot be found.
    static unsigned short* ModuleFolder(unsigned short* buffer);
    // The extended-length form ("\\?\C:\..." or "\\?\UNC\server\...") of the full path that
    // `path` names, relative to the current folder or not, by which Windows' file calls reach
    // the same file however long its path is. A path in that form, or a device's, comes back
    // unchanged.
    static FinPIVarStringUtf16 ExtendedLengthPath(const unsigned short* path);
    // Whether a file (not a folder) of that path is there, whether it can be read or not.
    static bool FileExists(const unsigned short* path);
    // Whether a new file can be made in the folder now; the file made to find out is gone again.
    static bool FolderTakesNewFiles(const unsigned short* folder);
    // A name for a file made for a moment in `folder`, which ends in its separator: "klm", eight
    // hexadecimal digits of `number` and ".tmp", short enough for any folder that a file's name
    // fits in. The first number to try comes from the clock, so that two writers seldom try the
    // same name; each try after it takes the next.
    static std::u16string TemporaryFileName(const std::u16string& folder, unsigned number);
    static unsigned FirstTemporaryNumber();
    static short WrenFX_SaveAsDialog(const unsigned short* defaultName,
                                     const unsigned short* extension,
                                     const unsigned short* initialFolder, unsigned short* result,
                                     const uint64_t capacity);
};
