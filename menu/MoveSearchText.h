// The text that a move looks for: the line's text as the platform would show it, each single
// "&" removed and each "&&" made one "&" (MnemonicMarkers). A text without "&", as most are, is
// searched for as it stands, without a copy.
#pragma once

#include "FinPIVarStringUtf16.h"

class MoveSearchText {
public:
    explicit MoveSearchText(const unsigned short* text);
    MoveSearchText(const MoveSearchText&) = delete;
    MoveSearchText& operator=(const MoveSearchText&) = delete;

    const unsigned short* Get() const { return search_; }

private:
    FinPIVarStringUtf16 copy_;
    const unsigned short* search_;
};
