#include "FinPIUtil.h"

#include "FinPIVarStringUtf16.h"

short FinPIUtil::MessageFromString(HWND owner, short type, int stringId) {
    const FinPIVarStringUtf16 text(stringId);
    const int answer = MessageBoxW(owner, FinPIWide(text.GetText()),
                                   FinPIWide(reinterpret_cast<const unsigned short*>(u"Finale")),
                                   static_cast<UINT>(static_cast<unsigned short>(type)));
    return static_cast<short>(answer);
}
