/*
 * Chooses access keys for menu titles, writes them into the titles as "&" and reads them back from
 * a menu text. ChooseAccessKeys gives positions in the unmarked titles, which is what MarkedTitle
 * expects. Keys are compared in lower case throughout.
 */
#include "AccessKeys.h"

#include "FinPIPlatform.h"
#include "MnemonicMarkers.h"
#include "WordFolding.h"

namespace {

bool IsWordStart(const std::u16string& title, size_t position) {
    return position == 0 || !WordFolding::IsWordUnit(title[position - 1]);
}

// A combining accent is no key of its own.
bool CanBeKey(char16_t unit) {
    return WordFolding::IsWordUnit(unit) && !WordFolding::IsCombiningAccent(unit);
}

// `wordStarts` selects the positions looked at: only the first units of words, or only the others.
size_t FreeUnit(const std::u16string& title, const std::u16string& taken, bool wordStarts) {
    for (size_t position = 0; position < title.size(); ++position) {
        const char16_t unit = title[position];
        if (!CanBeKey(unit) || IsWordStart(title, position) != wordStarts)
            continue;
        if (taken.find(WordFolding::LowerUnit(unit)) == std::u16string::npos)
            return position;
    }
    return std::u16string::npos;
}

} // namespace

std::vector<size_t> ChooseAccessKeys(const std::vector<std::u16string>& titles,
                                     std::u16string taken) {
    std::vector<size_t> keys;
    for (const std::u16string& title : titles) {
        size_t key = FreeUnit(title, taken, true);
        if (key == std::u16string::npos)
            key = FreeUnit(title, taken, false);
        // Each key is taken before the next title is looked at. With nothing taken, "Slurs" gets
        // its "S"; "Smart Shapes" then finds both initials used and gets the "m", at position 1.
        if (key != std::u16string::npos)
            taken += WordFolding::LowerUnit(title[key]);
        // npos is stored too, so that keys[i] belongs to titles[i].
        keys.push_back(key);
    }
    return keys;
}

std::u16string MarkedTitle(const std::u16string& title, size_t accessKey) {
    std::u16string marked;
    for (size_t position = 0; position < title.size(); ++position) {
        // An accessKey of npos equals no position, so the title gets no marker. "Slurs & Ties"
        // with key 0 becomes "&Slurs && Ties".
        if (position == accessKey)
            marked += u'&';
        marked += title[position];
        if (title[position] == u'&')
            marked += u'&';
    }
    return marked;
}

char16_t MarkedAccessKey(const std::u16string& menuText) {
    const unsigned short* next = FinPIUnits(menuText.c_str());
    while (*next) {
        // This must be read before NextShownUnit moves `next` on.
        const bool marked = *next == MnemonicMarkers::kMarker;
        const unsigned short unit = MnemonicMarkers::NextShownUnit(next);
        if (marked && unit && unit != MnemonicMarkers::kMarker)
            return WordFolding::LowerUnit(static_cast<char16_t>(unit));
    }
    return 0;
}
