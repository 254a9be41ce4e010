/*
 * Classifies single UTF-16 units and converts their case by fixed ranges, without regard to the
 * locale. LowerUnit and UpperUnit hold the case pairs, and the tests for capitals and small
 * letters are derived from them, so a change to a mapping also changes where camel-case words
 * split. Folded builds on LowerUnit to give the form used for comparing, while Lower and
 * Capitalised keep accents for text that is shown.
 */
#include "WordFolding.h"

namespace WordFolding {

namespace {

// The base letter of each unit from U+00C0 to U+017F, in lower case, from its Unicode
// decomposition; '*' for the letters that fold to two ("æ", "ß", "þ", "ĳ", "œ") and ' ' for
// the two signs among them ("×", "÷").
const char kLatinBase[] = "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y"
                          "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
                          "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// Meant for units marked '*' in kLatinBase; the default answers "oe" for whatever is not listed,
// so a new '*' entry needs its own case.
const char* TwoLetterBase(char16_t unit) {
    switch (unit) {
    case 0x00C6:
    case 0x00E6:
        return "ae";
    case 0x00DE:
    case 0x00FE:
        return "th";
    case 0x00DF:
        return "ss";
    case 0x0132:
    case 0x0133:
        return "ij";
    default:
        return "oe";
    }
}

bool In(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

// Latin Extended-A pairs its capitals and small letters: capital first, in three runs that
// start on an even, an odd and an even unit.
bool IsLatinExtendedCapital(char16_t unit) {
    if (In(unit, 0x0100, 0x012F) || In(unit, 0x0132, 0x0137) || In(unit, 0x014A, 0x0177))
        return unit % 2 == 0;
    if (In(unit, 0x0139, 0x0148) || In(unit, 0x0179, 0x017E))
        return unit % 2 == 1;
    return unit == 0x0130 || unit == 0x0178;
}

bool IsLatinExtendedSmall(char16_t unit) {
    // The ranges take in 0x0131, the dotless i, which must be left out: the unit before it is the
    // dotted capital, not its own.
    if (In(unit, 0x0100, 0x0137) || In(unit, 0x0139, 0x0148) || In(unit, 0x014A, 0x0177) ||
        In(unit, 0x0179, 0x017E))
        return !IsLatinExtendedCapital(unit) && unit != 0x0131;
    return false;
}

// Greek small letters without tonos, and the final sigma as the other.
char16_t GreekBase(char16_t small) {
    switch (small) {
    case 0x03AC:
        return 0x03B1;
    case 0x03AD:
        return 0x03B5;
    case 0x03AE:
        return 0x03B7;
    case 0x03AF:
        return 0x03B9;
    case 0x03CC:
        return 0x03BF;
    case 0x03CD:
        return 0x03C5;
    case 0x03CE:
        return 0x03C9;
    case 0x03C2:
        return 0x03C3;
    default:
        return small;
    }
}

} // namespace

bool IsDigitUnit(char16_t unit) {
    return In(unit, u'0', u'9') || In(unit, 0xFF10, 0xFF19);
}

bool IsCombiningAccent(char16_t unit) {
    return In(unit, 0x0300, 0x036F);
}

// Works by exclusion above 0xC0: what is not listed as punctuation or symbol counts as part of a
// word, so scripts without case, such as Hebrew or Chinese, form words too. Combining accents pass
// as well. Surrogates do not, so a character outside the basic plane separates words.
bool IsWordUnit(char16_t unit) {
    if (unit < 0x80)
        return In(unit, u'a', u'z') || In(unit, u'A', u'Z') || In(unit, u'0', u'9');
    if (unit < 0xC0)
        return unit == 0xAA || unit == 0xB5 || unit == 0xBA;
    if (unit == 0xD7 || unit == 0xF7)
        return false;
    // Greek's and Armenian's few punctuation marks, then the general punctuation, symbols,
    // arrows and shapes, CJK punctuation, surrogates, private use, variation selectors and
    // the full-width forms that are not letters or digits.
    if (unit == 0x037E || unit == 0x0387 || In(unit, 0x055A, 0x055F) || unit == 0x0589)
        return false;
    if (In(unit, 0x2000, 0x2BFF) || In(unit, 0x2E00, 0x2E7F) || In(unit, 0x3000, 0x3003) ||
        In(unit, 0x3008, 0x3020) || unit == 0x3030 || In(unit, 0xD800, 0xF8FF) ||
        In(unit, 0xFE00, 0xFE6F) || unit == 0xFEFF)
        return false;
    if (In(unit, 0xFF00, 0xFFEF))
        return IsDigitUnit(unit) || In(unit, 0xFF21, 0xFF3A) || In(unit, 0xFF41, 0xFF5A) ||
               In(unit, 0xFF66, 0xFFDC);
    return unit < 0xFFF0;
}

bool IsUpperUnit(char16_t unit) {
    // Units without case map to themselves and are neither capital nor small. That includes "ß",
    // which has no partner in these tables.
    return LowerUnit(unit) != unit;
}

bool IsLowerUnit(char16_t unit) {
    return UpperUnit(unit) != unit;
}

char16_t LowerUnit(char16_t unit) {
    if (In(unit, u'A', u'Z') || (In(unit, 0x00C0, 0x00DE) && unit != 0x00D7))
        return static_cast<char16_t>(unit + 0x20);
    // This and the next test must precede the Latin Extended rule, which counts both units as
    // capitals and would add 1, giving the dotless i and "Ź".
    if (unit == 0x0130)
        return u'i';
    if (unit == 0x0178)
        return 0x00FF;
    if (IsLatinExtendedCapital(unit))
        return static_cast<char16_t>(unit + 1);
    // 0x03A2 is unassigned in Unicode; it lies where a capital of the final sigma would stand,
    // which is why UpperUnit leaves out 0x03C2.
    if ((In(unit, 0x0391, 0x03A9) && unit != 0x03A2) || In(unit, 0x0410, 0x042F) ||
        In(unit, 0xFF21, 0xFF3A))
        return static_cast<char16_t>(unit + 0x20);
    if (In(unit, 0x0400, 0x040F))
        return static_cast<char16_t>(unit + 0x50);
    switch (unit) {
    case 0x0386:
        return 0x03AC;
    case 0x0388:
    case 0x0389:
    case 0x038A:
        return static_cast<char16_t>(unit + 0x25);
    case 0x038C:
        return 0x03CC;
    case 0x038E:
    case 0x038F:
        return static_cast<char16_t>(unit + 0x3F);
    default:
        return unit;
    }
}

char16_t UpperUnit(char16_t unit) {
    if (In(unit, u'a', u'z') || (In(unit, 0x00E0, 0x00FE) && unit != 0x00F7))
        return static_cast<char16_t>(unit - 0x20);
    if (unit == 0x00FF)
        return 0x0178;
    if (IsLatinExtendedSmall(unit))
        return static_cast<char16_t>(unit - 1);
    if ((In(unit, 0x03B1, 0x03C9) && unit != 0x03C2) || In(unit, 0x0430, 0x044F) ||
        In(unit, 0xFF41, 0xFF5A))
        return static_cast<char16_t>(unit - 0x20);
    if (In(unit, 0x0450, 0x045F))
        return static_cast<char16_t>(unit - 0x50);
    switch (unit) {
    case 0x03AC:
        return 0x0386;
    case 0x03AD:
    case 0x03AE:
    case 0x03AF:
        return static_cast<char16_t>(unit - 0x25);
    case 0x03CC:
        return 0x038C;
    case 0x03CD:
    case 0x03CE:
        return static_cast<char16_t>(unit - 0x3F);
    default:
        return unit;
    }
}

std::u16string Lower(const std::u16string& text) {
    std::u16string lower = text;
    for (char16_t& unit : lower)
        unit = LowerUnit(unit);
    return lower;
}

// Gives the form in which spellings compare equal. Its length can differ from the text's, since
// accents vanish and "Æ" becomes "ae", so positions in the result do not apply to the original.
std::u16string Folded(const std::u16string& text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (const char16_t unit : text) {
        if (IsCombiningAccent(unit))
            continue;
        if (In(unit, 0x00C0, 0x017F)) {
            const char base = kLatinBase[unit - 0x00C0];
            if (base == '*') {
                for (const char* letter = TwoLetterBase(unit); *letter; ++letter)
                    folded += static_cast<char16_t>(*letter);
            } else {
                // The signs marked ' ' are kept as they are.
                folded += base == ' ' ? unit : static_cast<char16_t>(base);
            }
            continue;
        }
        if (In(unit, 0xFF01, 0xFF5E)) {
            // Full-width forms lie at a fixed distance from ASCII: 0xFF21 becomes 0x41, "A", and
            // is then lowered to "a".
            folded += LowerUnit(static_cast<char16_t>(unit - 0xFF01 + 0x21));
            continue;
        }
        // Lowering comes first because GreekBase knows only small letters: 0x0386 becomes 0x03AC
        // and then 0x03B1.
        const char16_t lower = LowerUnit(unit);
        // Cyrillic "ё" is often written "е".
        folded += lower == 0x0451 ? char16_t(0x0435) : GreekBase(lower);
    }
    return folded;
}

std::u16string Capitalised(const std::u16string& text) {
    std::u16string capitalised = text;
    // Changes the first unit only, so capitals further on, as in "MIDI", survive; an empty text
    // stays empty.
    if (!capitalised.empty())
        capitalised[0] = UpperUnit(capitalised[0]);
    return capitalised;
}

} // namespace WordFolding
