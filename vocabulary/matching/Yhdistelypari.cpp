/*
 * Makes a pair out of a word and its example sentence, and recognises words too like an earlier
 * pair. The target is the starred part of the sentence or, without stars, the word itself, in both
 * cases without its leading word.
 */
#include "vocabulary/matching/Yhdistelypari.h"

#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

namespace Yhdistelypari {

namespace {

QString Ilman_alkusanaa(const QString& t) {
  const QString k = t.trimmed();
  return MODULE1::Poista_alkusana(k, std::int16_t(k.size()));
}

}  // namespace

bool Muodosta(std::int16_t sana, const SanaTietue& s, YhdistelysanaTietue& pari) {
  const QString lause = s.Vieraslause.trimmed();
  const QString S = MODULE1::Käsittele_tähtimerkit(lause, 0).trimmed();
  const bool merkitty = lause != S;
  QString T = Ilman_alkusanaa(merkitty ? MODULE1::Käsittele_tähtimerkit(lause, -1) : s.Vierassana.trimmed());
  if (T.isEmpty()) return false;
  // If the target is not found as it stands, a leading word is removed once more and case is
  // ignored.
  if (!S.contains(T.trimmed())) {
    T = Ilman_alkusanaa(T);
    if (T.isEmpty() || !S.toLower().contains(T.trimmed().toLower())) return false;
  }
  T = T.trimmed();
  const int p = int(S.toLower().indexOf(T.toLower())) + 1;
  const int n = int(T.size());
  pari = {};
  pari.Sananumero = sana;
  pari.Kuvanumero = s.Kuvanumero;
  pari.Sanaääni = merkitty && s.Lisäääni != 0 ? s.Lisäääni : s.Sanaääni;
  pari.Lauseääni = s.Lauseääni;
  if (n != 1) {
    // "lampa" in "En lampa." has p = 4 and h = 2: "En " + "_" + "mpa.", with "la" for the label.
    const int h = n / 2;
    pari.Aukkolause = S.left(p - 1) + u'_' + S.right(int(S.size()) - (p - 1) - h);
    pari.Alkuosa = T.toLower().left(h);
  } else {
    pari.Aukkolause = S.left(p - 1) + u'_' + S.right(int(S.size()) - p);
    pari.Alkuosa = T.toLower();
  }
  return true;
}

bool Toistaa(const SanaTietue& s, const YhdistelysanaTietue& aiempi) {
  if (aiempi.Sananumero < 1 || std::size_t(aiempi.Sananumero) >= MODULE1::Sanasto.size()) return false;
  const QString oma = s.Vierassana.trimmed();
  if (oma == MODULE1::Sanasto[std::size_t(aiempi.Sananumero)].Vierassana.trimmed()) return true;
  return oma.left(oma.size() / 2).trimmed() == aiempi.Alkuosa;
}

}  // namespace Yhdistelypari
