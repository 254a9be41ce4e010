// A text bare of its "&" markers: as the platform would show it, each single "&" removed and each
// "&&" made one "&" (MnemonicMarkers). It is what a move looks for when a line names an item, and
// the form in which the checker compares texts. A text without "&", as most are, is used as it
// stands, without a copy.
#pragma once

#include "FinPIVarStringUtf16.h"

class BareSearchText {
public:
    explicit BareSearchText(const unsigned short* text);
    BareSearchText(const BareSearchText&) = delete;
    BareSearchText& operator=(const BareSearchText&) = delete;

    const unsigned short* Get() const { return search_; }

private:
    FinPIVarStringUtf16 copy_;
    const unsigned short* search_;
};
