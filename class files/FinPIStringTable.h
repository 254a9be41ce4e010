// Loading a text of the module's string table into a fixed buffer of 4096 UTF-16 units.
#pragma once

class FinPIStringTable {
public:
    static const int bufferUnits = 4096;

    // Loads with a capacity of 4095 units, so at most 4094 units of text, and terminates the
    // text. An identifier without text gives the empty text.
    static unsigned short* Load(int stringId, unsigned short* buffer);
};
