/*
 * Holds the built-in sentences as tables of annotated words and hands them out as one list. Each
 * entry is filled by position in the order text, category, noun kind, animacy, gender, number, and
 * an entry that stops after the category leaves the other four at 0. The codes are all plain
 * qint16, so two swapped codes still compile. The list is copied from the sentence constants on
 * the first call to frasiBanca and then shared by all callers.
 */
#include "content/Sentences.h"

#include "content/Codes.h"

namespace {

// Short names keep one entry on one readable line.
constexpr qint16 Art = Categoria::Articolo;
constexpr qint16 Nom = Categoria::Nome;
constexpr qint16 Agg = Categoria::Aggettivo;
constexpr qint16 Pro = Categoria::Pronome;
constexpr qint16 Ver = Categoria::Verbo;
constexpr qint16 Avv = Categoria::Avverbio;
constexpr qint16 Pre = Categoria::Preposizione;
constexpr qint16 Cng = Categoria::Congiunzione;

constexpr qint16 Com = TipoNome::Comune;
constexpr qint16 Prp = TipoNome::Proprio;
constexpr qint16 Col = TipoNome::Collettivo;

constexpr qint16 Ina = Animato::Inanimato;
constexpr qint16 Ani = Animato::Animato;

constexpr qint16 M = Genere::Maschile;
constexpr qint16 F = Genere::Femminile;

constexpr qint16 S = Numero::Singolare;
constexpr qint16 P = Numero::Plurale;

const Frase riga0 = {
    {"Le  ", Art},
    {"nubi ", Nom, Com, Ina, F, P},
    {"sul ", Pre},
    {"mare", Nom, Com, Ina, M, S},
    {"sembrano  ", Ver},
    {"delle", Art},
    {"isolette", Nom, Com, Ina, F, P},
    {"divise", Ver},
    {"dalla  ", Pre},
    {"luce.", Nom, Com, Ina, F, S},
};

const Frase riga3 = {
    {"La  ", Art},
    {"partita  ", Nom, Com, Ina, F, S},
    {"fu vinta   ", Ver},
    {"dagli ", Pre},
    {"avversari  ", Nom, Com, Ani, M, P},
    {"per  ", Pre},
    {"un  ", Art},
    {"evidente   ", Agg},
    {"errore   ", Nom, Com, Ina, M, S},
    {"dell'", Pre},
    {"arbitro.    ", Nom, Com, Ani, M, S},
};

const Frase riga20 = {
    {"Un   ", Art},
    {"colonnato  ", Nom, Col, Ina, M, S},
    {"circondava ", Ver},
    {"da ", Pre},
    {"tre ", Agg},
    {"parti ", Nom, Com, Ina, F, P},
    {"la  ", Art},
    {"piazza.   ", Nom, Com, Ina, F, S},
};

// An entry is one position in the sentence, not one written word: "di fronte alle" is a single
// preposition, so this sentence has 14 entries.
const Frase riga23 = {
    {"Il  ", Art},
    {"quadro ", Nom, Com, Ina, M, S},
    {"rappresentava   ", Ver},
    {"la  ", Art},
    {"flotta  ", Nom, Col, Ina, F, S},
    {"inglese  ", Agg},
    {"con  ", Pre},
    {"le  ", Art},
    {"vele  ", Nom, Com, Ina, F, P},
    {"al   ", Pre},
    {"vento,    ", Nom, Com, Ina, M, S},
    {"di fronte alle    ", Pre},
    {"coste  ", Nom, Com, Ina, F, P},
    {"spagnole.     ", Agg},
};

} // namespace

// Interim: the rows not yet written repeat the four rows above, so that the
// bank has 26 well-formed sentences while the remaining content is written.
const std::vector<Frase> &frasiBanca()
{
    // The index in this list is the row number, and the number in each constant's name is one row
    // it fills: riga20 stands at index 20 and riga23 at index 23. Inserting or removing an entry
    // shifts the rows after it.
    static const std::vector<Frase> frasi = {
        riga0, riga3, riga20, riga3, riga23, riga0, riga3, riga20, riga23, riga0,
        riga3, riga20, riga23, riga0, riga3, riga20, riga23, riga0, riga3, riga20,
        riga20, riga23, riga0, riga23, riga3, riga20,
    };
    return frasi;
}
