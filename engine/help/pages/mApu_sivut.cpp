// The help and solution pages of the hit, crossword, dictation, placement
// and matching exercises, and the screen-help texts.
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/pages/Tagit.h"
#include "engine/help/pages/mApu.h"
#include "engine/help/windows/Apulinkit.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"

#include <vector>

namespace mApu {

namespace {

namespace ht = Harjoitustyyppi;
using namespace Tagit;
using Apulinkit::Oppikirja;
using Apulinkit::Ääni;
// A reference to the other constant rather than a copy, so both names stand for the same tag text.
const QString& Synonyymien_otsikko = Ratkaisujen_otsikko;

// An index at or past the end of äänet gives "0", so a text list longer than its sound list still
// yields link data instead of an out-of-range read. Only the upper end is checked, so i must not
// be negative.
QString Ääni_tekstinä(const std::vector<std::int16_t>& äänet, qsizetype i) {
  return QString::number(i < static_cast<qsizetype>(äänet.size()) ? äänet[static_cast<std::size_t>(i)] : 0);
}

// A reference's row: the key before "#", the extra text after it.
void Korvaa_viite(platform::RichTextControl& ohjain, const QString& tagi, const QString& viite) {
  const int risuaita = viite.indexOf(u'#');
  const QString avain = risuaita < 0 ? viite : viite.left(risuaita);
  // The "#" stays at the front of lisä: "4.2#epäsäännölliset" splits into "4.2" and
  // "#epäsäännölliset", while the link's data keeps the whole reference.
  const QString lisä = risuaita < 0 ? QString() : viite.mid(risuaita);
  Sivupohja::Korvaa_linkkinä(ohjain, tagi, Sivupohja::Pykälärivi(avain, lisä), Oppikirja, viite);
}

}  // namespace

// The four gap types share one template. A type outside the switch, such as Sääntö, gets an empty
// name.
QString Pohjan_nimi(std::int16_t tyyppi) {
  switch (tyyppi) {
    case ht::Osuma: return QStringLiteral("TXpohjaOSUMA.TX");
    case ht::Ristikko: return QStringLiteral("TXpohjaRISTIKKO.TX");
    case ht::Kuuntelu: return QStringLiteral("TXpohjaSANELU.TX");
    case ht::Järjestys: return QStringLiteral("TXpohjaSIJOITTELU.TX");
    case ht::Yhdistely: return QStringLiteral("TXpohjaYHDISTELY.TX");
    case ht::Aukko:
    case ht::Cloze:
    case ht::Valinta:
    case ht::Muunnos: return QStringLiteral("TXpohjaAUKKO.TX");
    default: return {};
  }
}

// Collects message numbers for the type and joins the messages in that order with nothing between
// them, so spacing has to come from the messages. A subtype without a branch leaves the list, and
// so the text, empty.
QString Näytön_ohjeen_teksti(std::int16_t tyyppi, std::int16_t alityyppi) {
  std::vector<int> viestit;
  // The gap family shares its first and last message and differs in the middle one: Cloze with
  // subtype 3 reads 161, 162 and 168.
  const auto aukkoperhe = [&](int keskimmäinen) { viestit = {161, keskimmäinen, 168}; };
  switch (tyyppi) {
    case ht::Ei_harjoitusta: viestit = {69}; break;
    case ht::Osuma: viestit = {101}; break;
    case ht::Ristikko: viestit = {121}; break;
    case ht::Kuuntelu: viestit = {131}; break;
    case ht::Järjestys: viestit = {141}; break;
    case ht::Yhdistely: viestit = {111}; break;
    case ht::Aukko:
      if (alityyppi == 1) aukkoperhe(162);
      else if (alityyppi == 2) aukkoperhe(163);
      break;
    case ht::Cloze:
      if (alityyppi == 1 || alityyppi == 3) aukkoperhe(162);
      else if (alityyppi == 2) aukkoperhe(164);
      break;
    case ht::Valinta:
      if (alityyppi == 1) aukkoperhe(165);
      else if (alityyppi == 2) aukkoperhe(166);
      break;
    case ht::Muunnos: aukkoperhe(167); break;
    case ht::Sääntö: viestit = {169}; break;
    default: break;
  }
  QString teksti;
  for (int n : viestit) teksti += mViestit::Hae_viesti(n);
  return teksti.replace(u'#', u' ');
}

// The first of several words is not measured, so "Harjoitusikkunassa on apu" gives "apu". Among
// equally long words the earliest wins, because only a longer one replaces it.
QString Pisin_sana(const QString& teksti) {
  const QStringList palat = teksti.split(u' ');
  // Splitting an empty text also gives one piece, so this returns empty text for it.
  if (palat.size() == 1) return teksti.trimmed();
  QString pisin;
  for (qsizetype i = 1; i < palat.size(); ++i) {
    const QString pala = palat[i].trimmed();
    if (pala.size() > pisin.size()) pisin = pala;
  }
  return pisin;
}

// With tila 1 the page prefers Lisävihje, otherwise Vihje. The text goes to the same tag either
// way.
void Täytä_lisävihje(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot, std::int16_t tila) {
  // Falls back to the other hint when the preferred one is empty, so the removal branches below
  // are reached only when both are empty.
  if (tila == 1 && tiedot.Lisävihje.isEmpty() && !tiedot.Vihje.isEmpty()) tila = 2;
  else if (tila == 2 && tiedot.Vihje.isEmpty() && !tiedot.Lisävihje.isEmpty()) tila = 1;
  if (tila == 1) {
    if (!tiedot.Lisävihje.isEmpty()) {
      Sivupohja::Korvaa(ohjain, LISÄVIHJE, tiedot.Lisävihje);
    } else {
      Sivupohja::Poista_rivi(ohjain, LISÄVIHJE);
      Sivupohja::Poista_rivi(ohjain, Lisävihjeen_otsikko);
    }
  } else {
    if (!tiedot.Vihje.isEmpty()) {
      Sivupohja::Korvaa(ohjain, LISÄVIHJE, tiedot.Vihje);
    } else {
      Sivupohja::Poista_rivi(ohjain, Lisävihjeen_otsikko);
      Sivupohja::Poista_rivi(ohjain, LISÄVIHJE);
    }
  }
}

void Täytä_ratkaisulista(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot) {
  // A list without entries takes its line away rather than show the tag.
  if (tiedot.Suomennokset.isEmpty()) Sivupohja::Poista_rivi(ohjain, SUOMENNOS);
  // The row is multiplied first so that there is one tag for each entry. Each replacement or
  // removal then uses up one tag, which keeps the rows in list order.
  Sivupohja::Toista_rivi(ohjain, SUOMENNOS, static_cast<int>(tiedot.Suomennokset.size()));
  for (const QString& suomennos : tiedot.Suomennokset) {
    // An empty entry must use up its row too: {"talo", ""} makes two rows, fills the first and
    // removes the second.
    if (!suomennos.isEmpty()) Sivupohja::Korvaa(ohjain, SUOMENNOS, suomennos);
    else Sivupohja::Poista_rivi(ohjain, SUOMENNOS);
  }
  if (tiedot.Oikeat_ratkaisut.isEmpty()) Sivupohja::Poista_rivi(ohjain, OIKEA);
  Sivupohja::Toista_rivi(ohjain, OIKEA, static_cast<int>(tiedot.Oikeat_ratkaisut.size()));
  for (qsizetype i = 0; i < tiedot.Oikeat_ratkaisut.size(); ++i)
    Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, tiedot.Oikeat_ratkaisut[i], Ääni,
                               Ääni_tekstinä(tiedot.Ratkaisujen_äänitunnukset, i));
}

// Entry 0 is not shown, so a list of four gives three rows. An empty list makes n -1 and a single
// entry makes it 0; both remove the heading along with the row.
void Täytä_synonyymit(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot) {
  const qsizetype n = tiedot.Synonyymit.size() - 1;
  if (n <= 0) {
    Sivupohja::Poista_rivi(ohjain, Synonyymien_otsikko);
    Sivupohja::Poista_rivi(ohjain, SYNONYYMIT);
    return;
  }
  Sivupohja::Toista_rivi(ohjain, SYNONYYMIT, static_cast<int>(n));
  for (qsizetype i = 1; i <= n; ++i) {
    const QString& synonyymi = tiedot.Synonyymit[i];
    // Skipping an empty synonym does not shift the sounds, because the sound is looked up by the
    // synonym's own index.
    if (!synonyymi.isEmpty())
      Sivupohja::Korvaa_linkkinä(ohjain, SYNONYYMIT, synonyymi, Ääni,
                                 Ääni_tekstinä(tiedot.Synonyymien_äänitunnukset, i));
    else Sivupohja::Poista_rivi(ohjain, SYNONYYMIT);
  }
}

void Täytä_pykälälinkit(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot) {
  if (tiedot.Pykäläviitteet.isEmpty()) Sivupohja::Poista_rivi(ohjain, PYKÄLÄ);
  Sivupohja::Toista_rivi(ohjain, PYKÄLÄ, static_cast<int>(tiedot.Pykäläviitteet.size()));
  for (const QString& viite : tiedot.Pykäläviitteet) Korvaa_viite(ohjain, PYKÄLÄ, viite);
  if (tiedot.Tehtäväviitteet.isEmpty()) Sivupohja::Poista_rivi(ohjain, TEHTÄVÄPYKÄLÄ);
  Sivupohja::Toista_rivi(ohjain, TEHTÄVÄPYKÄLÄ, static_cast<int>(tiedot.Tehtäväviitteet.size()));
  for (const QString& viite : tiedot.Tehtäväviitteet) {
    // An empty exercise reference gives up its row instead of becoming a link.
    if (viite.isEmpty()) Sivupohja::Poista_rivi(ohjain, TEHTÄVÄPYKÄLÄ);
    else Korvaa_viite(ohjain, TEHTÄVÄPYKÄLÄ, viite);
  }
}

// Expects the type's template to be in the control already and uses up its tags in order. Types
// without a case leave the page as it is.
void Täytä_apusivu(platform::RichTextControl& ohjain, std::int16_t tyyppi, const ApusivuTietue& tiedot) {
  const QString ääni = QString::number(tiedot.Äänitunnus);
  switch (tyyppi) {
    case ht::Osuma:
    case ht::Ristikko:
      Täytä_lisävihje(ohjain, tiedot, 1);
      // A single solution takes precedence; the lists are read only when it is empty.
      if (!tiedot.Oikea_ratkaisu.isEmpty()) {
        Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, tiedot.Oikea_ratkaisu, Ääni, ääni);
        Sivupohja::Korvaa(ohjain, SUOMENNOS, tiedot.Suomennos);
      } else {
        Täytä_ratkaisulista(ohjain, tiedot);
      }
      if (tyyppi == ht::Ristikko) Täytä_synonyymit(ohjain, tiedot);
      Täytä_pykälälinkit(ohjain, tiedot);
      break;
    case ht::Kuuntelu:
    case ht::Järjestys:
      Täytä_lisävihje(ohjain, tiedot, 2);
      Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, tiedot.Oikea_ratkaisu, Ääni, ääni);
      Sivupohja::Korvaa(ohjain, SUOMENNOS, tiedot.Suomennos);
      Täytä_synonyymit(ohjain, tiedot);
      Täytä_pykälälinkit(ohjain, tiedot);
      break;
    case ht::Yhdistely:
      Täytä_lisävihje(ohjain, tiedot, 2);
      // The whole solution must go in before the rows are repeated. It uses up the template's
      // first OIKEA tag, so Toista_rivi below meets the second one, the row for the pieces.
      Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, tiedot.Oikea_ratkaisu, Ääni, ääni);
      // Without pieces, the row still holding the tag is taken away.
      if (tiedot.Oikeat_ratkaisut.isEmpty()) Sivupohja::Poista_rivi(ohjain, OIKEA);
      Sivupohja::Toista_rivi(ohjain, OIKEA, static_cast<int>(tiedot.Oikeat_ratkaisut.size()));
      for (qsizetype i = 0; i < tiedot.Oikeat_ratkaisut.size(); ++i)
        Sivupohja::Korvaa_linkkinä(ohjain, OIKEA, tiedot.Oikeat_ratkaisut[i], Ääni,
                                   Ääni_tekstinä(tiedot.Ratkaisujen_äänitunnukset, i));
      Sivupohja::Korvaa(ohjain, SUOMENNOS, tiedot.Suomennos);
      Täytä_pykälälinkit(ohjain, tiedot);
      break;
    default: break;
  }
}

}  // namespace mApu
