#include "MusicVocabulary.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// One concept: its section, its title in each language, and the forms that name it in each,
// folded (WordFolding::Folded), words between single spaces. A form of several words names the
// concept only as a whole: "grace note" is a grace note, "note" alone a note.
struct Concept {
    int section;
    const char16_t* titles[3];
    const char* forms[3];
};

enum Section {
    kSigns,
    kMeasures,
    kStaves,
    kPage,
    kRhythm,
    kNoteheads,
    kPitch,
    kChords,
    kLyrics,
    kExpressions,
    kShapes,
    kPlayback,
    kDocument,
    kLayers = kRhythm,
    kMarkings = kExpressions,
    kText = kLyrics,
};

// Each section's kin, whose submenu its scripts join when they are too few for one of their own.
const int kKin[] = {
    kMeasures, kSigns,       kPage,   kStaves,      kNoteheads,   kRhythm, kNoteheads,
    kPitch,    kExpressions, kShapes, kExpressions, kExpressions, kPage,
};

const char16_t* const kSectionTitles[][3] = {
    {u"Clefs, Keys & Meters", u"Claves, armaduras y compases",
     u"Schl\u00fcssel, Tonarten & Taktarten"},
    {u"Measures & Repeats", u"Compases y repeticiones", u"Takte & Wiederholungen"},
    {u"Staves & Groups", u"Pentagramas y grupos", u"Notenzeilen & Gruppen"},
    {u"Page Layout & Parts", u"Dise\u00f1o y partes", u"Layout & Stimmen"},
    {u"Notes & Rhythm", u"Notas y ritmo", u"Noten & Rhythmus"},
    {u"Noteheads & Accidentals", u"Cabezas y alteraciones", u"Notenk\u00f6pfe & Vorzeichen"},
    {u"Pitch & Transposition", u"Altura y transposici\u00f3n", u"Tonh\u00f6he & Transposition"},
    {u"Chords & Fretboards", u"Acordes y diagramas", u"Akkorde & Griffbilder"},
    {u"Lyrics & Text", u"Letra y texto", u"Liedtext & Text"},
    {u"Articulations & Expressions", u"Articulaciones y expresiones",
     u"Artikulationen & Ausdr\u00fccke"},
    {u"Slurs & Smart Shapes", u"Ligaduras y formas", u"B\u00f6gen & Linien"},
    {u"Playback", u"Reproducci\u00f3n", u"Wiedergabe"},
    {u"Documents", u"Documentos", u"Dokumente"},
};

// In the order of the sections, but for Text and Fonts, which belong to the section of lyrics
// (ConceptBefore, ProposalPlan.cpp, orders by section first); within a section, the order in
// which a title names them.
const Concept kConcepts[] = {
    {kSigns,
     {u"Clefs", u"Claves", u"Schl\u00fcssel"},
     {"clef|clefs|treble clef|bass clef|alto clef|tenor clef",
      "clave|claves|clave de sol|clave de fa",
      "schlussel|notenschlussel|violinschlussel|bassschlussel|schlusselwechsel"}},
    {kSigns,
     {u"Key Signatures", u"Armaduras", u"Tonarten"},
     {"key signature|key signatures|key|keys|keysig|keysigs",
      "armadura|armaduras|tonalidad|tonalidades", "tonart|tonarten|vorzeichnung|vorzeichnungen"}},
    {kSigns,
     {u"Meters", u"M\u00e9tricas", u"Taktarten"},
     {"meter|meters|metre|metres|time signature|time signatures|timesig|timesigs",
      "metrica|metricas|cifra de compas|cifras de compas|indicacion de compas",
      "taktart|taktarten|taktangabe|taktangaben"}},
    {kMeasures,
     {u"Measures", u"Compases", u"Takte"},
     {"measure|measures|bar|bars|measure number|measure numbers", "compas|compases",
      "takt|takte|taktnummer|taktnummern|taktzahl|taktzahlen"}},
    {kMeasures,
     {u"Barlines", u"Barras de comp\u00e1s", u"Taktstriche"},
     {"barline|barlines|bar line|bar lines", "barra de compas|barras de compas|barra|barras",
      "taktstrich|taktstriche"}},
    {kMeasures,
     {u"Repeats", u"Repeticiones", u"Wiederholungen"},
     {"repeats|repeat sign|repeat signs|repeat bracket|repeat "
      "brackets|ending|endings|coda|codas|segno|da capo|dal "
      "segno|volta|voltas",
      "repeticion|repeticiones|casilla|casillas",
      "wiederholung|wiederholungen|wiederholungszeichen|voltaklammer|voltaklammern"}},
    {kStaves,
     {u"Staves", u"Pentagramas", u"Notenzeilen"},
     {"staff|staves|stave|cross staff", "pentagrama|pentagramas", "notenzeile|notenzeilen"}},
    {kStaves,
     {u"Groups", u"Grupos", u"Gruppen"},
     {"group|groups|staff group|staff groups", "grupo|grupos", "gruppe|gruppen|klammer|klammern"}},
    {kPage,
     {u"Systems", u"Sistemas", u"Systeme"},
     {"system|systems", "sistema|sistemas", "system|systeme|akkolade|akkoladen"}},
    {kPage,
     {u"Page Layout", u"Dise\u00f1o de p\u00e1gina", u"Seitenlayout"},
     {"page|pages|layout|layouts|spacing|margin|margins|page layout|note spacing|music "
      "spacing|staff spacing",
      "pagina|paginas|espaciado|margen|margenes|diseno",
      "seite|seiten|seitenlayout|abstand|abstande|notenabstand|rand|seitenrand"}},
    {kPage,
     {u"Score", u"Partitura", u"Partitur"},
     {"score|scores|full score", "partitura|partituras", "partitur|partituren"}},
    {kPage,
     {u"Parts", u"Partes", u"Stimmen"},
     {"part|parts|linked part|linked parts",
      "parte|partes|particella|particellas|particela|particelas",
      "stimme|stimmen|auszug|auszuge|stimmauszug|stimmauszuge"}},
    {kLayers,
     {u"Layers", u"Capas", u"Ebenen"},
     {"layer|layers|voice|voices", "capa|capas|voz|voces", "ebene|ebenen"}},
    {kRhythm,
     {u"Notes", u"Notas", u"Noten"},
     {"note|notes|cue note|cue notes|dot|dots|augmentation dot|augmentation "
      "dots|duration|durations|rhythm|rhythms",
      "nota|notas|puntillo|puntillos|duracion|duraciones|ritmo|ritmos",
      "note|noten|notenwert|notenwerte|rhythmus|stichnote|stichnoten"}},
    {kRhythm,
     {u"Rests", u"Silencios", u"Pausen"},
     {"rest|rests|multimeasure|multimeasure rest|multimeasure rests|multi measure rest|multi "
      "measure rests|tacet",
      "silencio|silencios|silencio multiple|silencios multiples",
      "pause|pausen|mehrtaktpause|mehrtaktpausen"}},
    {kRhythm,
     {u"Tuplets", u"Grupos irregulares", u"Tolen"},
     {"tuplet|tuplets|triplet|triplets",
      "grupo irregular|grupos irregulares|grupillo|grupillos|tresillo|tresillos",
      "tole|tolen|triole|triolen"}},
    {kRhythm,
     {u"Grace Notes", u"Notas de adorno", u"Vorschl\u00e4ge"},
     {"grace note|grace "
      "notes|grace|gracenote|gracenotes|appoggiatura|appoggiaturas|acciaccatura|acciaccaturas",
      "nota de adorno|notas de adorno|apoyatura|apoyaturas",
      "vorschlag|vorschlage|vorschlagsnote|vorschlagsnoten"}},
    {kRhythm,
     {u"Beams", u"Barras de uni\u00f3n", u"Balken"},
     {"beam|beams|unbeam|rebeam|beamed|unbeamed|beaming", "barra de union|barras de union",
      "balken|balkung"}},
    {kNoteheads,
     {u"Noteheads", u"Cabezas de nota", u"Notenk\u00f6pfe"},
     {"notehead|noteheads|note head|note heads", "cabeza|cabezas|cabeza de nota|cabezas de nota",
      "notenkopf|notenkopfe"}},
    {kNoteheads,
     {u"Percussion", u"Percusi\u00f3n", u"Schlagzeug"},
     {"percussion|drum|drums|drum set|drumset|drum kit", "percusion|bateria",
      "schlagzeug|perkussion|trommel"}},
    {kNoteheads,
     {u"Stems", u"Plicas", u"Notenh\u00e4lse"},
     {"stem|stems", "plica|plicas", "hals|halse|notenhals|notenhalse"}},
    {kNoteheads,
     {u"Accidentals", u"Alteraciones", u"Versetzungszeichen"},
     {"accidental|accidentals|sharp|sharps|flats",
      "alteracion|alteraciones|accidente|accidentes|sostenido|sostenidos|bemol|bemoles",
      "vorzeichen|versetzungszeichen|kreuz|kreuze"}},
    {kPitch,
     {u"Pitch", u"Altura", u"Tonh\u00f6he"},
     {"pitch|pitches|enharmonic|enharmonically|respell|spelling",
      "altura|alturas|enarmonico|enarmonica|enarmonia",
      "tonhohe|tonhohen|enharmonisch|enharmonische|verwechslung"}},
    {kPitch,
     {u"Transposition", u"Transposici\u00f3n", u"Transposition"},
     {"transpose|transposed|transposing|transposition|octave|octaves|interval|intervals|third|"
      "thirds|fourth|fourths|fifth|fifths|sixth|sixths|seventh|sevenths|unison",
      "transponer|transportar|transposicion|transporte|octava|octavas|intervalo|intervalos|tercera|"
      "terceras|quinta|quintas|sexta|sextas",
      "transponieren|transponiere|oktave|oktaven|intervall|intervalle|terz|terzen|quarte|quinte|"
      "quinten|sexte|septime"}},
    {kChords,
     {u"Chords", u"Acordes", u"Akkorde"},
     {"chord|chords|chord symbol|chord symbols|cluster|clusters", "acorde|acordes|cifrado|cifrados",
      "akkord|akkorde|akkordsymbol|akkordsymbole"}},
    {kChords,
     {u"Fretboards", u"Diagramas", u"Griffbilder"},
     {"fretboard|fretboards|fret|frets|fret diagram|fret diagrams|tablature|guitar",
      "diagrama|diagramas|tablatura|traste|trastes|guitarra",
      "griffbild|griffbilder|griffbrett|tabulatur|gitarre"}},
    {kLyrics,
     {u"Baselines", u"L\u00edneas base", u"Grundlinien"},
     {"baseline|baselines", "linea base|lineas base|linea de base|lineas de base",
      "grundlinie|grundlinien"}},
    {kLyrics,
     {u"Lyrics", u"Letra", u"Liedtext"},
     {"lyric|lyrics|syllable|syllables|verse|verses", "letra|letras|silaba|silabas|verso|versos",
      "liedtext|liedtexte|gesangstext|silbe|silben|strophe|strophen"}},
    {kMarkings,
     {u"Articulations", u"Articulaciones", u"Artikulationen"},
     {"articulation|articulations|accent|accents|staccato|staccatos|tenuto|tenutos|marcato|fermata|"
      "fermatas",
      "articulacion|articulaciones|acento|acentos|calderon|calderones",
      "artikulation|artikulationen|akzent|akzente|fermate|fermaten"}},
    {kMarkings,
     {u"Ornaments", u"Ornamentos", u"Verzierungen"},
     {"ornament|ornaments|trill|trills|mordent|mordents|tremolo|tremolos|arpeggio|arpeggios",
      "ornamento|ornamentos|trino|trinos|mordente|mordentes|tremolo|tremolos|arpegio|arpegios",
      "verzierung|verzierungen|triller|mordent|mordente|tremolo|tremolos|arpeggio"}},
    {kExpressions,
     {u"Expressions", u"Expresiones", u"Ausdr\u00fccke"},
     {"expression|expressions|text expression|text expressions", "expresion|expresiones",
      "ausdruck|ausdrucke|vortragsbezeichnung|vortragsbezeichnungen"}},
    {kExpressions,
     {u"Dynamics", u"Din\u00e1micas", u"Dynamik"},
     {"dynamic|dynamics", "dinamica|dinamicas|matiz|matices", "dynamik|dynamiken|lautstarke"}},
    {kExpressions,
     {u"Hairpins", u"Reguladores", u"Gabeln"},
     {"hairpin|hairpins|crescendo|crescendos|diminuendo|diminuendos|decrescendo|decrescendos",
      "regulador|reguladores", "gabel|gabeln|crescendogabel|decrescendogabel"}},
    {kShapes,
     {u"Slurs", u"Ligaduras", u"B\u00f6gen"},
     {"slur|slurs|slurred", "ligadura|ligaduras|ligadura de expresion|ligaduras de expresion",
      "bogen|bindebogen|legatobogen|phrasierungsbogen"}},
    {kShapes,
     {u"Ties", u"Ligaduras de prolongaci\u00f3n", u"Halteb\u00f6gen"},
     {"tie|ties|tied|untie|untied",
      "ligadura de prolongacion|ligaduras de prolongacion|ligadura de union|ligaduras de union",
      "haltebogen|uberbindung|uberbindungen"}},
    {kShapes,
     {u"Smart Shapes", u"Formas inteligentes", u"Smart Shapes"},
     {"smart shape|smart "
      "shapes|smartshape|smartshapes|gliss|glissando|glissandos|ottava|ottavas|8va|8vb|15ma",
      "forma inteligente|formas inteligentes|glisando|glisandos",
      "glissando|glissandi|oktavierung"}},
    {kText,
     {u"Text", u"Texto", u"Text"},
     {"text|texts|title|titles|credit|credits", "texto|textos|titulo|titulos", "text|texte|titel"}},
    {kText,
     {u"Fonts", u"Fuentes", u"Schriften"},
     {"font|fonts|typeface|typefaces|smufl", "fuente|fuentes|tipografia|tipografias",
      "schrift|schriften|schriftart|schriftarten"}},
    {kPlayback,
     {u"Playback", u"Reproducci\u00f3n", u"Wiedergabe"},
     {"playback|play|midi|mute|muted|unmute|solo|velocity|velocities|audio|sound|sounds",
      "reproduccion|reproducir|silenciar|sonido|sonidos",
      "wiedergabe|abspielen|stumm|stummschalten|klang"}},
    {kPlayback,
     {u"Tempo", u"Tempo", u"Tempo"},
     {"tempo|tempos|metronome|bpm", "metronomo", "metronom"}},
    {kDocument,
     {u"Documents", u"Documentos", u"Dokumente"},
     {"document|documents|file|files|folder|folders|option|options|preference|preferences|pdf|pdfs|"
      "musicxml|musescore|finale",
      "documento|documentos|archivo|archivos|carpeta|carpetas|opcion|opciones|preferencias",
      "dokument|dokumente|datei|dateien|ordner|optionen|einstellungen"}},
};

struct Form {
    std::vector<std::u16string> words;
    int concept;
    TitleLanguage language;
};

std::vector<std::u16string> Words(const std::string& phrase) {
    std::vector<std::u16string> words;
    std::istringstream in(phrase);
    for (std::string word; in >> word;)
        words.emplace_back(word.begin(), word.end());
    return words;
}

// The forms by their first word, the longest first: a text's longest form at a word counts.
std::map<std::u16string, std::vector<Form>> BuildForms() {
    std::map<std::u16string, std::vector<Form>> forms;
    for (size_t concept = 0; concept < sizeof kConcepts / sizeof *kConcepts; ++concept) {
        for (int language = 0; language < 3; ++language) {
            std::istringstream list(kConcepts[concept].forms[language]);
            for (std::string phrase; std::getline(list, phrase, '|');) {
                Form form{Words(phrase), static_cast<int>(concept),
                          static_cast<TitleLanguage>(language)};
                forms[form.words.front()].push_back(std::move(form));
            }
        }
    }
    for (auto& entry : forms) {
        std::stable_sort(
            entry.second.begin(), entry.second.end(),
            [](const Form& a, const Form& b) { return a.words.size() > b.words.size(); });
    }
    return forms;
}

bool FormAt(const ScriptWords& text, size_t at, const Form& form) {
    if (at + form.words.size() > text.words.size())
        return false;
    for (size_t word = 0; word < form.words.size(); ++word) {
        if (text.words[at + word].folded != form.words[word])
            return false;
    }
    return true;
}

} // namespace

std::vector<ConceptMatch> ConceptsIn(const ScriptWords& text) {
    static const std::map<std::u16string, std::vector<Form>> forms = BuildForms();
    std::vector<ConceptMatch> matches;
    size_t at = 0;
    while (at < text.words.size()) {
        const auto found = forms.find(text.words[at].folded);
        const Form* match = nullptr;
        if (found != forms.end()) {
            for (const Form& form : found->second) {
                if (FormAt(text, at, form)) {
                    match = &form;
                    break;
                }
            }
        }
        if (!match) {
            ++at;
            continue;
        }
        const bool known =
            std::any_of(matches.begin(), matches.end(),
                        [match](const ConceptMatch& m) { return m.concept == match->concept; });
        if (!known)
            matches.push_back(
                ConceptMatch{match->concept, match->language, at, at + match->words.size()});
        at += match->words.size();
    }
    return matches;
}

TitleLanguage LanguageCounts::Most() const {
    int most = 0;
    for (int language = 1; language < 3; ++language) {
        if (counts_[language] > counts_[most])
            most = language;
    }
    return static_cast<TitleLanguage>(most);
}

size_t ConceptCount() {
    return sizeof kConcepts / sizeof *kConcepts;
}

int ConceptSection(int concept) {
    return kConcepts[concept].section;
}

std::u16string ConceptTitle(int concept, TitleLanguage language) {
    return kConcepts[concept].titles[static_cast<int>(language)];
}

int KinSection(int section) {
    return kKin[section];
}

std::u16string SectionTitle(int section, TitleLanguage language) {
    return kSectionTitles[section][static_cast<int>(language)];
}
