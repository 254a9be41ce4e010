#include "ScriptFamilies.h"

#include <map>
#include <numeric>

namespace {

// The words that a script's "Repeat" item ends with.
const char16_t* const kRepeatWords[] = {u"repeat", u"repetir", u"wiederholen"};

// Each word of opposite sense as the one it is the opposite of, both folded.
const char16_t* const kOpposites[][2] = {
    {u"unbeam", u"beam"},
    {u"untie", u"tie"},
    {u"remove", u"add"},
    {u"hide", u"show"},
    {u"down", u"up"},
    {u"unlock", u"lock"},
    {u"unmute", u"mute"},
    {u"disable", u"enable"},
    {u"deactivate", u"activate"},
    {u"decrease", u"increase"},
    {u"off", u"on"},
    {u"below", u"above"},
    {u"ocultar", u"mostrar"},
    {u"quitar", u"agregar"},
    {u"eliminar", u"agregar"},
    {u"anadir", u"agregar"},
    {u"abajo", u"arriba"},
    {u"desactivar", u"activar"},
    {u"ausblenden", u"einblenden"},
    {u"entfernen", u"hinzufugen"},
    {u"unten", u"oben"},
};

class Families {
public:
    explicit Families(size_t count) : parent_(count) {
        std::iota(parent_.begin(), parent_.end(), size_t(0));
    }

    size_t Root(size_t script) {
        while (parent_[script] != script)
            script = parent_[script] = parent_[parent_[script]];
        return script;
    }

    // The earlier script stays the root, so that a family's first script names it.
    void Join(size_t a, size_t b) {
        a = Root(a);
        b = Root(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<size_t> parent_;
};

std::u16string Joined(const std::vector<FamilyWord>& words, size_t count) {
    std::u16string joined;
    for (size_t word = 0; word < count; ++word)
        joined += words[word].key + u' ';
    return joined;
}

bool IsRepeatWord(const std::u16string& word) {
    for (const char16_t* repeat : kRepeatWords) {
        if (word == repeat)
            return true;
    }
    return false;
}

// The text with every word of opposite sense as its opposite; empty when it has none.
std::u16string WithoutOpposites(const std::vector<FamilyWord>& words) {
    std::u16string joined;
    bool opposite = false;
    for (const FamilyWord& word : words) {
        std::u16string key = word.key;
        for (const auto& pair : kOpposites) {
            if (key == pair[0] || key == pair[1]) {
                key = pair[1];
                opposite = true;
            }
        }
        joined += key + u' ';
    }
    return opposite ? joined : std::u16string();
}

// Whether two texts begin alike enough to be items of one script: the same category ("Meter -
// 4/4", "Meter - 1/2"), or two leading words or more, a noun among them ("Octave Doubling Up",
// "Octave Doubling Down"). One word alone is not enough: "Harp Gliss" and "Harp Pedal Wizard"
// are two scripts.
bool SameLead(const FamilyText& a, const FamilyText& b) {
    size_t shared = 0;
    bool noun = false;
    while (shared < a.words.size() && shared < b.words.size() &&
           a.words[shared].key == b.words[shared].key) {
        noun = noun || a.words[shared].noun;
        ++shared;
    }
    const bool sameCategory =
        a.categoryWords > 0 && a.categoryWords == b.categoryWords && shared >= a.categoryWords;
    return noun && (sameCategory || shared >= 2);
}

} // namespace

ScriptFamilies FindFamilies(const std::vector<FamilyText>& texts) {
    Families families(texts.size());
    std::map<std::u16string, size_t> wholeTexts;
    std::map<std::u16string, size_t> opposites;
    for (size_t script = 0; script < texts.size(); ++script)
        wholeTexts.emplace(Joined(texts[script].words, texts[script].words.size()), script);
    for (size_t script = 0; script < texts.size(); ++script) {
        const std::vector<FamilyWord>& text = texts[script].words;
        if (text.size() > 1 && IsRepeatWord(text.back().key)) {
            const auto dialog = wholeTexts.find(Joined(text, text.size() - 1));
            if (dialog != wholeTexts.end())
                families.Join(script, dialog->second);
        }
        const std::u16string opposite = WithoutOpposites(text);
        if (!opposite.empty()) {
            const auto known = opposites.emplace(opposite, script);
            families.Join(script, known.first->second);
        }
    }
    ScriptFamilies result;
    for (size_t script = 0; script < texts.size(); ++script)
        result.pair.push_back(families.Root(script));
    result.run.resize(texts.size());
    for (size_t script = 0; script < texts.size(); ++script) {
        const bool continues = script > 0 && SameLead(texts[script - 1], texts[script]);
        result.run[script] = continues ? result.run[script - 1] : script;
        if (continues)
            families.Join(script - 1, script);
    }
    for (size_t script = 0; script < texts.size(); ++script)
        result.family.push_back(families.Root(script));
    return result;
}
