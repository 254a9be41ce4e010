// The "&" markers of menu texts, by the platform's convention for drawing them: an "&" is not
// shown and marks the unit after it as the access key, so "&&" shows one "&". Searches compare
// an item's text as it is shown, and a layout line's search text is the line as it would be
// shown; every part that applies the rule reads texts through here.
#pragma once

namespace MnemonicMarkers {

const unsigned short kMarker = u'&';

// The next unit of `text` as shown, with `text` moved past it: one "&" passed over and the unit
// after it taken as itself. 0 at the end, where `text` stays.
inline unsigned short NextShownUnit(const unsigned short*& text) {
    if (*text == kMarker)
        ++text;
    const unsigned short unit = *text;
    if (unit)
        ++text;
    return unit;
}

} // namespace MnemonicMarkers
