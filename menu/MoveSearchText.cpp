/*
 * Searches the caller's own text, which must outlive the object, unless a marker in it calls for a
 * private copy.
 */
#include "MoveSearchText.h"

namespace {

const unsigned short kMnemonicMarker = u'&';

bool HasMnemonicMarker(const unsigned short* text) {
    for (; *text; ++text) {
        if (*text == kMnemonicMarker)
            return true;
    }
    return false;
}

void RemoveMnemonicMarkers(unsigned short* text) {
    // Never ahead of the read position, so no unit is overwritten before it is read.
    unsigned short* kept = text;
    for (; *text; ++text) {
        if (*text != kMnemonicMarker)
            *kept++ = *text;
    }
    *kept = 0;
}

} // namespace

MoveSearchText::MoveSearchText(const unsigned short* text) : search_(text) {
    if (!HasMnemonicMarker(text))
        return;
    copy_.Assign(text);
    RemoveMnemonicMarkers(copy_.GetBlock());
    search_ = copy_.GetText();
}
