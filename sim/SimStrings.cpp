// LoadStringW over the generated string table, choosing the language as Wine does: from the
// thread locale, not the thread's user-interface language.
#include "SimInternal.h"
#include "SimStringTable.h"

#include <algorithm>

namespace {

const DWORD kErrorResourceDataNotFound = 1812;
const LANGID kUserLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
const LANGID kSpanishSpain = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN);
const WORD kSublanguageDefault = 0x01;

LCID threadLocale = MAKELCID(kUserLanguage, SORT_DEFAULT);

WORD PrimaryLanguage(LANGID language) {
    return language & 0x3FF;
}

WORD Sublanguage(LANGID language) {
    return language >> 10;
}

// A neutral sublanguage stands for the language's main country, as in SetThreadLocale.
LANGID SpecificLanguage(LANGID language) {
    if (PrimaryLanguage(language) == LANG_NEUTRAL || Sublanguage(language) != SUBLANG_NEUTRAL)
        return language;
    if (PrimaryLanguage(language) == LANG_SPANISH)
        return kSpanishSpain;
    return MAKELANGID(PrimaryLanguage(language), kSublanguageDefault);
}

// Strings come in bundles of 16 consecutive identifiers, each stored per language.
UINT Bundle(UINT id) {
    return id / 16 + 1;
}

bool HasBundle(LANGID language, UINT bundle) {
    const SimWin::StringResource* const end = SimWin::kModuleStrings + SimWin::kModuleStringCount;
    return std::any_of(SimWin::kModuleStrings, end, [&](const SimWin::StringResource& entry) {
        return entry.language == language && Bundle(entry.id) == bundle;
    });
}

// The order in which Wine looks for a resource of no particular language: neutral, the thread
// locale's language, the user's language and its neutral form, and else the lowest language
// that has the bundle. False when no language has it.
bool FindBundleLanguage(UINT bundle, LANGID& language) {
    const LANGID threadLanguage = static_cast<LANGID>(threadLocale & 0xFFFF);
    for (const LANGID candidate : {LANGID(LANG_NEUTRAL), threadLanguage, kUserLanguage,
                                   LANGID(MAKELANGID(LANG_ENGLISH, SUBLANG_NEUTRAL))}) {
        if (HasBundle(candidate, bundle)) {
            language = candidate;
            return true;
        }
    }
    bool found = false;
    for (unsigned i = 0; i < SimWin::kModuleStringCount; ++i) {
        const SimWin::StringResource& entry = SimWin::kModuleStrings[i];
        if (Bundle(entry.id) == bundle && (!found || entry.language < language)) {
            language = entry.language;
            found = true;
        }
    }
    return found;
}

// The bundle's entry for the identifier, or null when the bundle leaves it empty.
const SimWin::StringResource* FindString(LANGID language, UINT id) {
    const SimWin::StringResource* const end = SimWin::kModuleStrings + SimWin::kModuleStringCount;
    const SimWin::StringResource* const found =
        std::find_if(SimWin::kModuleStrings, end, [&](const SimWin::StringResource& entry) {
            return entry.language == language && entry.id == id;
        });
    return found == end ? nullptr : found;
}

} // namespace

// As Wine's: capacity 0 hands out a read-only pointer to the text, a capacity of 1 leaves the
// buffer alone, and an identifier missing from an existing bundle is the empty text.
int WINAPI LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
    if (!buffer)
        return 0;
    if (!SimWin::IsModule(instance)) {
        SetLastError(kErrorResourceDataNotFound);
        return 0;
    }
    LANGID language = LANG_NEUTRAL;
    if (!FindBundleLanguage(Bundle(id), language)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    const SimWin::StringResource* const entry = FindString(language, id);
    const char16_t* const text = entry ? entry->text : u"";
    const int length = entry ? static_cast<int>(entry->length) : 0;
    if (bufferMax == 0) {
        *reinterpret_cast<const WCHAR**>(buffer) = reinterpret_cast<const WCHAR*>(text);
        return length;
    }
    if (bufferMax < 0)
        return 0;
    const int copied = std::min(bufferMax - 1, length);
    if (copied == 0) {
        if (bufferMax > 1)
            buffer[0] = 0;
        return 0;
    }
    std::copy_n(text, copied, buffer);
    buffer[copied] = 0;
    return copied;
}

BOOL WINAPI SetThreadLocale(LCID locale) {
    const LANGID language = SpecificLanguage(static_cast<LANGID>(locale & 0xFFFF));
    threadLocale = MAKELCID(language, locale >> 16);
    return TRUE;
}

// Wine answers with the language asked for but keeps the user's, and strings follow the thread
// locale anyway; 0 asks for the language in force.
LANGID WINAPI SetThreadUILanguage(LANGID language) {
    return language != 0 ? language : kUserLanguage;
}

namespace SimWin {

void SetUiLanguage(LANGID primaryLanguage) {
    const LANGID language = SpecificLanguage(MAKELANGID(primaryLanguage, SUBLANG_NEUTRAL));
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    SetThreadUILanguage(language);
}

void ResetStrings() {
    threadLocale = MAKELCID(kUserLanguage, SORT_DEFAULT);
}

} // namespace SimWin
