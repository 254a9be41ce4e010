#include "FinPIUtil.h"

// A folder of that name is no file; a file that cannot be read still exists.
bool FinPIUtil::FileExists(const unsigned short* path) {
    const DWORD attributes = GetFileAttributesW(FinPIWide(ExtendedLengthPath(path).GetText()));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
