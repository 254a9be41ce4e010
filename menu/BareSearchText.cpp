#include "BareSearchText.h"

#include "MenuItem.h"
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

std::u16string ShownText(const std::u16string& text) {
    std::u16string shown;
    shown.reserve(text.size());
    const unsigned short* next = FinPIUnits(text.c_str());
    while (const unsigned short unit = MnemonicMarkers::NextShownUnit(next))
        shown += static_cast<char16_t>(unit);
    return shown;
}

std::u16string ComparedText(const std::u16string& itemText) {
    return ShownText(itemText.substr(0, size_t(MenuItem::kComparedUnits)));
}

bool SearchNamesText(const std::u16string& search, const std::u16string& itemText) {
    const BareSearchText bare(FinPIUnits(search.c_str()));
    if (bare.Get()[0] == 0)
        return false;
    if (itemText.size() <= size_t(MenuItem::kComparedUnits))
        return MenuItem::TextMatches(FinPIUnits(itemText.c_str()), bare.Get());
    const std::u16string compared = itemText.substr(0, MenuItem::kComparedUnits);
    return MenuItem::TextMatches(FinPIUnits(compared.c_str()), bare.Get());
}
