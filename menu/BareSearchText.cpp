/*
 * Copies a text only when it holds a marker, then squeezes the copy in place and searches with
 * that.
 */
#include "BareSearchText.h"

#include "MnemonicMarkers.h"

namespace {

bool HasMnemonicMarker(const unsigned short* text) {
    for (; *text; ++text) {
        if (*text == MnemonicMarkers::kMarker)
            return true;
    }
    return false;
}

// In place: the shown text is never longer than the text.
void KeepShownUnits(unsigned short* text) {
    const unsigned short* next = text;
    while (const unsigned short unit = MnemonicMarkers::NextShownUnit(next))
        *text++ = unit;
    *text = 0;
}

} // namespace

BareSearchText::BareSearchText(const unsigned short* text) : search_(text) {
    // Without a marker search_ stays the caller's pointer, so that text must outlive this object.
    if (!HasMnemonicMarker(text))
        return;
    copy_.Assign(text);
    KeepShownUnits(copy_.GetBlock());
    search_ = copy_.GetText();
}
