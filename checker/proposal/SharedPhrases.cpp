#include "SharedPhrases.h"

#include "BareSearchText.h"
#include "FinPIPlatform.h"
#include "MnemonicMarkers.h"
#include "MusicVocabulary.h"
#include "ProposalRules.h"
#include "ScriptLine.h"
#include "ScriptWords.h"
#include "WordFolding.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace {

// An item that no submenu's lines place, or whose text stands in several places.
const size_t kNoSubmenu = SIZE_MAX;

void InFileOrder(std::vector<ProposedSubmenu>& menus, std::vector<ProposedSubmenu*>& order) {
    for (ProposedSubmenu& menu : menus) {
        order.push_back(&menu);
        InFileOrder(menu.submenus, order);
    }
}

// The items of the Lua menu in the order of their compared texts, each with the submenu whose
// lines place it, so that the items a phrase names are one range of them.
class MenuItems {
public:
    MenuItems(const std::vector<ProposedSubmenu*>& menus,
              const std::vector<std::u16string>& texts) {
        const std::unordered_map<std::u16string, size_t> holders = Holders(menus, texts);
        for (const std::u16string& text : texts) {
            const auto holder = holders.find(text);
            items_.push_back(
                Item{ComparedText(text), holder == holders.end() ? kNoSubmenu : holder->second});
        }
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return a.compared < b.compared || (a.compared == b.compared && a.holder < b.holder);
        });
        runEnds_.assign(items_.size(), items_.size());
        for (size_t index = items_.size(); index-- > 1;) {
            const bool same = items_[index - 1].holder == items_[index].holder;
            runEnds_[index - 1] = same ? runEnds_[index] : index;
        }
        textsBefore_.assign(items_.size() + 1, 0);
        for (size_t index = 0; index < items_.size(); ++index) {
            const bool first = index == 0 || items_[index].compared != items_[index - 1].compared;
            textsBefore_[index + 1] = textsBefore_[index] + (first ? 1 : 0);
        }
    }

    // The one submenu that places every item whose compared text begins with `shown`, kNoSubmenu
    // when there is none or more than one; and how many texts those items show between them.
    size_t Holder(const std::u16string& shown, size_t& texts) const {
        const auto first = std::lower_bound(
            items_.begin(), items_.end(), shown,
            [](const Item& item, const std::u16string& text) { return item.compared < text; });
        const auto end = std::partition_point(first, items_.end(), [&shown](const Item& item) {
            return item.compared.compare(0, shown.size(), shown) == 0;
        });
        const size_t begin = size_t(first - items_.begin());
        const size_t stop = size_t(end - items_.begin());
        texts = textsBefore_[stop] - textsBefore_[begin];
        if (begin == stop || runEnds_[begin] < stop)
            return kNoSubmenu;
        return items_[begin].holder;
    }

private:
    struct Item {
        std::u16string compared;
        size_t holder;
    };

    // For each text that the proposal places, the submenu that holds every item of that text.
    static std::unordered_map<std::u16string, size_t>
    Holders(const std::vector<ProposedSubmenu*>& menus, const std::vector<std::u16string>& texts) {
        std::unordered_map<std::u16string, size_t> inMenu;
        for (const std::u16string& text : texts)
            ++inMenu[text];
        std::unordered_map<std::u16string, size_t> holders;
        std::unordered_map<std::u16string, size_t> placed;
        for (size_t menu = 0; menu < menus.size(); ++menu) {
            for (const std::u16string& script : menus[menu]->scripts) {
                const auto holder = holders.emplace(script, menu).first;
                if (holder->second != menu)
                    holder->second = kNoSubmenu;
                ++placed[script];
            }
        }
        for (auto& holder : holders) {
            if (placed[holder.first] != inMenu[holder.first])
                holder.second = kNoSubmenu;
        }
        return holders;
    }

    std::vector<Item> items_;
    // The first item after each that another submenu, or none, places.
    std::vector<size_t> runEnds_;
    // How many texts the items before each show.
    std::vector<size_t> textsBefore_;
};

// The beginning of `text` that shows as its first `units` units, markers and all.
std::u16string RawBeginning(const std::u16string& text, size_t units) {
    const unsigned short* const start = FinPIUnits(text.c_str());
    const unsigned short* next = start;
    for (size_t unit = 0; unit < units; ++unit)
        MnemonicMarkers::NextShownUnit(next);
    return text.substr(0, size_t(next - start));
}

// A MOVEALL line can hold the phrase as it is, and reads no rename in it.
bool HeldByALine(const std::u16string& phrase) {
    return LineableBeginning(phrase.c_str()).size() == phrase.size() &&
           phrase.find(u"=>") == std::u16string::npos;
}

struct Phrase {
    std::u16string shown;
    std::u16string raw;
    // How many texts of the submenu's scripts it names.
    size_t texts;
};

bool Begins(const std::u16string& text, const std::u16string& beginning) {
    return text.compare(0, beginning.size(), beginning) == 0;
}

// The phrases of submenu `menu` that `text` begins with, by their shown text: its leading words
// up to the end of each word, once they name something, and its category with its mark. A
// longer beginning names fewer texts: once too few share one, none longer is looked at.
void AddPhrases(const std::u16string& text, size_t menu, const MenuItems& items,
                std::map<std::u16string, Phrase>& phrases) {
    const ScriptWords words = ReadScriptWords(text);
    std::vector<ConceptMatch> concepts;
    bool conceptsRead = false;
    const auto namesAConcept = [&](size_t word) {
        if (!conceptsRead)
            concepts = ConceptsIn(words);
        conceptsRead = true;
        return std::any_of(concepts.begin(), concepts.end(),
                           [word](const ConceptMatch& match) { return match.endWord == word + 1; });
    };
    // False once too few texts share the beginning.
    const auto add = [&](size_t end) {
        const std::u16string shown = words.shown.substr(0, end);
        size_t texts = 0;
        const size_t holder = items.Holder(shown, texts);
        if (texts < kFewestSharingAPhrase)
            return false;
        const std::u16string raw = RawBeginning(text, end);
        if (holder == menu && HeldByALine(raw))
            phrases.emplace(shown, Phrase{shown, raw, texts});
        return true;
    };
    bool names = false;
    for (size_t word = 0; word < words.words.size(); ++word) {
        names = names || words.words[word].role == WordRole::Noun || namesAConcept(word);
        if (names && !add(words.words[word].end))
            return;
        if (word + 1 == words.categoryWords && !add(words.categoryEnd))
            return;
    }
}

// `longer` is `phrase` and a mark: a ":" or dash with no word after it.
bool AddsOnlyAMark(const Phrase& longer, const Phrase& phrase) {
    if (longer.shown.size() <= phrase.shown.size() || !Begins(longer.shown, phrase.shown))
        return false;
    return std::none_of(longer.shown.begin() + long(phrase.shown.size()), longer.shown.end(),
                        WordFolding::IsWordUnit);
}

// The valid phrases by length, each kept unless a shorter one kept begins it; a kept one goes on
// to the mark after it where every script that it names goes on with that mark ("Meter -" where
// they are all "Meter - ..."), which then keeps a longer word ("Meterless") out. In the order of
// their texts.
std::vector<std::u16string> Shortest(std::vector<Phrase> valid) {
    std::stable_sort(valid.begin(), valid.end(), [](const Phrase& a, const Phrase& b) {
        return a.shown.size() < b.shown.size();
    });
    std::vector<Phrase> kept;
    for (const Phrase& phrase : valid) {
        const bool begun = std::any_of(kept.begin(), kept.end(), [&phrase](const Phrase& shorter) {
            return Begins(phrase.shown, shorter.shown);
        });
        if (!begun)
            kept.push_back(phrase);
    }
    for (Phrase& phrase : kept) {
        for (const Phrase& longer : valid) {
            if (longer.texts == phrase.texts && AddsOnlyAMark(longer, phrase))
                phrase = longer;
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const Phrase& a, const Phrase& b) { return a.shown < b.shown; });
    std::vector<std::u16string> raw;
    for (const Phrase& phrase : kept)
        raw.push_back(phrase.raw);
    return raw;
}

} // namespace

void ChooseSharedPhrases(ProposedTree& proposal, const std::vector<std::u16string>& menuItems) {
    std::vector<ProposedSubmenu*> menus;
    InFileOrder(proposal.submenus, menus);
    const MenuItems items(menus, menuItems);
    for (size_t menu = 0; menu < menus.size(); ++menu) {
        std::map<std::u16string, Phrase> phrases;
        for (const std::u16string& script : menus[menu]->scripts)
            AddPhrases(script, menu, items, phrases);
        std::vector<Phrase> valid;
        for (const auto& phrase : phrases)
            valid.push_back(phrase.second);
        menus[menu]->sharedPhrases = Shortest(std::move(valid));
    }
}
