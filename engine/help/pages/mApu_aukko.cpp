// The help and solution page of one gap of a gap-fill exercise: the right
// answer inside its sentence, the further answers inside the same sentence,
// the translation, the hints and the grammar topics as textbook links.
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/pages/Tagit.h"
#include "engine/help/pages/mApu.h"
#include "engine/help/windows/Apulinkit.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"

namespace mApu {

namespace {

using namespace Tagit;
using Apulinkit::Oppikirja;
using Apulinkit::Ääni;

// An answer that is written on to the word before it ("'s", "n't", ",").
bool Liittyy_edelliseen(const QString& vastaus) {
  // Apostrophes are made alike first, so an answer typed with a curly apostrophe attaches just
  // like one with a straight one.
  const QString v = mYleinen::Yhtenäistä_heittomerkit(vastaus);
  return v.startsWith(u'\'') || v.startsWith(QStringLiteral("n't")) || v.startsWith(u',');
}

// Cuts plain spaces only, from the end only; a text of nothing but spaces becomes empty.
QString Ilman_loppuvälejä(const QString& teksti) {
  qsizetype n = teksti.size();
  while (n > 0 && teksti[n - 1] == u' ') --n;
  return teksti.left(n);
}

// vastaus counts from 1, while the answer table counts from 0, so callers pass the table index
// plus one.
QString Tunnus(std::int16_t kohta, std::int32_t muoto, int vastaus) {
  return basAukko::Muodosta_äänitunnus(kohta, muoto, static_cast<std::int16_t>(vastaus));
}

// The further answers: not empty and not the right answer itself.
std::vector<int> Muut_vastaukset(const Tietuetaulukko<VaihtoehtoTietue>& vastaukset) {
  // Indexes are returned rather than texts, because the caller still needs each answer's Tila and
  // its clip number. For är, empty, är, var, blir the result is 3 and 4. Without entry 0 there is
  // nothing to compare with, and the list stays empty.
  std::vector<int> muut;
  if (!vastaukset.Onko(0)) return muut;
  const QString& oikea = vastaukset[0].Teksti;
  for (int m = vastaukset.Alaraja; m <= vastaukset.Yläraja(); ++m) {
    const QString& v = vastaukset[m].Teksti;
    if (!v.isEmpty() && v != oikea) muut.push_back(m);
  }
  return muut;
}

// Topic rows from index 1 of a link list; the tail is the whole extra text
// or only its part before "#".
void Täytä_aiheet(platform::RichTextControl& ohjain, const QString& tagi,
                  const Tietuetaulukko<PykälälinkkiTietue>& aiheet, bool vain_alku) {
  // Each round uses up the first tag still on the page, so the rows come out in list order. The
  // caller must have repeated the tag's line Yläraja() times beforehand.
  for (int i = 1; i <= aiheet.Yläraja(); ++i) {
    if (!aiheet.Onko(i)) continue;
    const PykälälinkkiTietue& a = aiheet[i];
    QString lisä = a.Teksti2;
    // The cut has to come before Pykälärivi, which only drops the "#" itself: "alku#loppu" gives
    // "alku" here but would give "alkuloppu" uncut. The link data below keeps the full text.
    if (vain_alku && lisä.contains(u'#')) lisä = lisä.left(lisä.indexOf(u'#'));
    Sivupohja::Korvaa_linkkinä(ohjain, tagi, Sivupohja::Pykälärivi(a.Teksti1, lisä), Oppikirja,
                               a.Teksti1 + a.Teksti2);
  }
}

// Cloze subtypes 1 to 3 pick the hint with the same index. For every other type or subtype the
// result is empty, which makes the caller remove the hint lines.
QString Kohdan_vihje(const AukkokohtaTietue& k) {
  const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi, alityyppi = mHarjoitukset::Nykyinen_alityyppi;
  if (tyyppi == Harjoitustyyppi::Aukko) return k.Vihje;
  if (tyyppi == Harjoitustyyppi::Cloze && alityyppi >= 1 && alityyppi <= 3) return k.Cloze_vihjeet[std::size_t(alityyppi)];
  return {};
}

}  // namespace

// Lines are removed and repeated while their tags are still intact, then the tags are filled from
// the top of the page down. Since a replacement takes the first occurrence left, the order of the
// calls decides which line gets which text.
void Täytä_aukon_apusivu(platform::RichTextControl& ohjain, std::int16_t kohta, const QString& ennen,
                         const QString& jälkeen) {
  const auto& kohdat = mHarjoitukset::Aukkotehtävä.Kohdat;
  // An item the exercise does not have leaves the template as it is.
  if (!kohdat.Onko(kohta)) return;
  const AukkokohtaTietue& k = kohdat[kohta];
  const auto& tehtävän_aiheet = mHarjoitukset::Aukkotehtävä.Tiedot.Tehtäväpykälät;
  const std::vector<int> muut = Muut_vastaukset(k.Vastaukset);
  const int n = static_cast<int>(muut.size());

  if (k.Aukkopykälät.Yläraja() < 1) {
    Sivupohja::Poista_rivi(ohjain, PYKÄLÄ);
    // Only the heading's text goes; its line stays on the page as an empty one.
    Sivupohja::Korvaa(ohjain, Kohdan_aiheiden_otsikko, QString());
  } else {
    Sivupohja::Toista_rivi(ohjain, PYKÄLÄ, k.Aukkopykälät.Yläraja());
    Täytä_aiheet(ohjain, PYKÄLÄ, k.Aukkopykälät, false);
  }

  // The three tags side by side single out the line of the further answers. BGALKU alone would
  // also match the line of the right answer.
  const QString muu_rivi = BGALKU + VRATKAISU + BGLOPPU;
  if (n < 1) {
    Sivupohja::Poista_rivi(ohjain, muu_rivi);
    Sivupohja::Poista_rivi(ohjain, Ratkaisujen_otsikko);
  } else {
    // Must run before any BGALKU or BGLOPPU is filled, since the search needs the three tags
    // unbroken.
    Sivupohja::Toista_rivi(ohjain, muu_rivi, n);
  }

  Sivupohja::Korvaa(ohjain, SUOMENNOS, k.Suomennokset.Onko(0) ? k.Suomennokset[0] : QString());

  const QString vihje = Kohdan_vihje(k);
  if (!vihje.isEmpty()) {
    Sivupohja::Korvaa(ohjain, VIHJE, vihje);
  } else {
    // The heading word also matches inside the VIHJE tag and in Lisävihje, so this relies on the
    // heading standing above them in the template.
    Sivupohja::Poista_rivi(ohjain, Vihjeen_otsikko);
    Sivupohja::Poista_rivi(ohjain, VIHJE);
  }
  if (!k.Aukon_infoteksti.isEmpty()) {
    Sivupohja::Korvaa(ohjain, LISÄVIHJE, k.Aukon_infoteksti);
  } else {
    // With the tag's line gone first, the search for the heading can no longer stop at the tag.
    Sivupohja::Poista_rivi(ohjain, LISÄVIHJE);
    Sivupohja::Poista_rivi(ohjain, Lisävihjeen_otsikko);
  }

  // Takes the BGLOPPU of the right answer's line, which has to come before the further answers'
  // lines. Once it is used up, the loop below finds theirs.
  Sivupohja::Korvaa(ohjain, BGLOPPU, jälkeen);

  const QString oikea = k.Vastaukset.Onko(0) ? k.Vastaukset[0].Teksti : QString();
  const QString tunnus = Tunnus(kohta, Äänitunnus::Vastaus, 1);
  const bool lauseeton = ennen.isEmpty() && jälkeen.isEmpty();
  if (lauseeton) {
    Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, oikea, Ääni, tunnus, true);
    Sivupohja::Korvaa(ohjain, BGALKU, ennen);
  } else {
    // Only the first occurrence gets the answer's own clip. The call with kaikki below then turns
    // the ones left into links to the context clip, whose data starts with BG.
    Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, oikea, Ääni, tunnus);
    Sivupohja::Korvaa(ohjain, BGALKU, ennen);
    Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, oikea, Ääni,
                               QStringLiteral("BG") + Tunnus(kohta, Äänitunnus::Konteksti, 1), true);
  }

  // When the right answer attaches to the word before it, the text before the gap cannot be
  // counted on to end in a space, so a free-standing answer gets exactly one below.
  const bool oikea_liittyy = Liittyy_edelliseen(oikea);
  for (int m : muut) {
    const VaihtoehtoTietue& v = k.Vastaukset[m];
    QString alku = ennen, loppu = jälkeen;
    // Tila -1 puts the whole sentence in brackets, not just the answer: "(Jag var hemma.)".
    if (v.Tila == -1) {
      alku = QStringLiteral("(") + ennen;
      loppu = jälkeen + QStringLiteral(")");
    }
    // The number follows the answer's place in the table, skipped entries included: index 3 gives
    // clip 4 even when it is the first further answer shown.
    const QString tieto = lauseeton ? Tunnus(kohta, Äänitunnus::Vastaus, m + 1)
                                    : QStringLiteral("BG") + Tunnus(kohta, Äänitunnus::Konteksti, m + 1);
    // With "It   " before the gap, "n't" gives "Itn't". "is" gives "It is" when the right answer
    // is "'s", and "was" keeps all three spaces when the right answer is "is".
    if (Liittyy_edelliseen(v.Teksti)) Sivupohja::Korvaa(ohjain, BGALKU, Ilman_loppuvälejä(alku));
    else if (!oikea_liittyy) Sivupohja::Korvaa(ohjain, BGALKU, alku);
    else Sivupohja::Korvaa(ohjain, BGALKU, Ilman_loppuvälejä(alku) + u' ');
    Sivupohja::Korvaa_linkkinä(ohjain, VRATKAISU, v.Teksti, Ääni, tieto);
    Sivupohja::Korvaa(ohjain, BGLOPPU, loppu);
  }

  const int viimeinen = tehtävän_aiheet.Yläraja();
  // With no topics the line still stays once, so its tag is there to take the contents link.
  Sivupohja::Toista_rivi(ohjain, TEHTÄVÄPYKÄLÄ, viimeinen);
  if (viimeinen < 1) Sivupohja::Korvaa_linkkinä(ohjain, TEHTÄVÄPYKÄLÄ, QStringLiteral("Sisällysluettelo"), Oppikirja,
                                                QStringLiteral("SIS"));
  else Täytä_aiheet(ohjain, TEHTÄVÄPYKÄLÄ, tehtävän_aiheet, true);
}

}  // namespace mApu
