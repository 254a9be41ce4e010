/*
 * Shows message boxes through one MessageBoxW call, which MessageFromString reaches by way of
 * MessageFromText.
 */
#include "FinPIUtil.h"

#include "FinPIVarStringUtf16.h"

int FinPIUtil::MessageFromText(HWND owner, UINT type, const unsigned short* text) {
    return MessageBoxW(owner, FinPIWide(text), FinPIWide(u"Finale"), type);
}

short FinPIUtil::MessageFromString(HWND owner, short type, int stringId) {
    const FinPIVarStringUtf16 text(stringId);
    // Passing through unsigned short prevents sign extension: -32768 becomes 0x8000, not
    // 0xFFFF8000.
    const int answer = MessageFromText(owner, static_cast<UINT>(static_cast<unsigned short>(type)),
                                       text.GetText());
    return static_cast<short>(answer);
}
