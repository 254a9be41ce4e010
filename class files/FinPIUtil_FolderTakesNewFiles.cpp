// Whether a new file can be made in a folder is found by making one: what Windows allows there
// (the folder's access rights for this user, a drive that is read-only or full of names, a
// folder that is not there) is only known by asking it. The file goes when its handle closes.
#include "FinPIUtil.h"

#include <string>

namespace {

// Names taken by other files are passed over; so many in a row means something else is wrong.
const int kNameTries = 100;

} // namespace

bool FinPIUtil::FolderTakesNewFiles(const unsigned short* folder) {
    std::u16string base(FinPIChars(folder));
    // Without its trailing separators: the trial name adds one, below a drive's root too.
    while (!base.empty() && (base.back() == u'\\' || base.back() == u'/'))
        base.pop_back();
    unsigned number = FirstTemporaryNumber();
    for (int tries = 0; tries < kNameTries; ++tries, ++number) {
        const FinPIVarStringUtf16 trial =
            ExtendedLengthPath(FinPIUnits(TemporaryFileName(base + u"\\", number).c_str()));
        const HANDLE file =
            CreateFileW(FinPIWide(trial.GetText()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}
