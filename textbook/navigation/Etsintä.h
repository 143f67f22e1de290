#pragma once
// The navigation window's full-text search without its window: the find in
// a text, the whole-word test, the snippet of a hit, and the two searches
// (the section of the current tab and the whole book) that fill the result
// tree. The window supplies the options, the progress, the yields and the
// cancel test; the results go into any navigation tree.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class Kirjapuu;
struct Hakukohta;

namespace Etsintä {

// Find flags: 16 always, + 4 to match case.
constexpr int Kirjainkoko_lippu = 4;
constexpr int Perusliput = 16;
constexpr int Snippetin_pituus = 50;

// The 0-based position of the first occurrence at or after the 0-based
// position alku; -1 when there is none. An empty word finds nothing.
std::int32_t Find(const QString& teksti, const QString& sana, std::int32_t alku, int liput);
// The case-blind find without folding the text: where the folded word
// (Taita) stands in the text folded character by character, at or after the
// 0-based position alku, as an exact Find in Taita(teksti) would give it; -1
// for none. For a word whose first letter few characters fold to
// (Etsittävissä_taitettuna), which is every word of a European book.
std::int32_t Find_taitettuna(const QString& teksti, const QString& taitettu, std::int32_t alku);
bool Etsittävissä_taitettuna(const QString& taitettu);
// Each character folded as the case-blind comparison folds it, at the same
// positions; empty when a fold would change the length.
QString Taita(const QString& teksti);
// The whole-word test of a hit at p (as Find gave it): the characters just
// before and just after it are boundary characters (or past the text's end).
bool FindKokoSana(const QString& teksti, std::int32_t p, const QString& sana);
// The sentence piece around a hit at p, at most 50 characters and "..."; p
// is advanced by one.
QString Anna_Pätkä(const QString& teksti, std::int32_t& p);
// Tabs to spaces, line feeds out, a few symbol characters to spaces, trimmed.
QString Siisti_pätkä(const QString& pätkä);
// The title while a word is searched: "Etsitään: " and the word, cut at 25.
QString Hakuotsikko(const QString& sana);

struct Asetukset {
  bool Kirjainkoko = false;       // "Sama kirjainkoko"
  bool Kokonaiset_sanat = false;  // "Vain kokonaiset sanat"
};

// The current-section search: one top-level node per hit, key "key", the
// position, "|" and the word, text the snippet, no picture.
void Etsi_pykälästä(const QString& teksti, const QStringList& sanat, const Asetukset& asetukset, Kirjapuu& puu);

// What the whole-book search asks of its window while it runs.
struct Kirjahaun_yhteys {
  // Pending window events let through.
  std::function<void()> Jouda;
  // The cancel test: true stops the search.
  std::function<bool()> Keskeytetty;
  // The title while a word is searched.
  std::function<void(const QString&)> Otsikko;
  // A counted hit at this position of the book text.
  std::function<void(std::int32_t)> Edistys;
};

// The whole-book search over the index entries (element 0 unused): an entry
// node ("key" + number, text numbered or not, picture "kiinni") for each
// entry a hit falls in, and under it the hit ("key" + number + "|" + the
// relative position + "|" + the word, the snippet, picture "salama"). False
// when it was cancelled.
bool Etsi_kirjasta(const QString& teksti, const std::vector<Hakukohta>& hakemisto, const QStringList& sanat,
                   const Asetukset& asetukset, bool numeroitu, Kirjapuu& puu, const Kirjahaun_yhteys& yhteys);

// The text of an entry node of the whole-book results.
QString Kohdan_teksti(const QString& numero, const QString& otsikko, bool numeroitu);

}  // namespace Etsintä
