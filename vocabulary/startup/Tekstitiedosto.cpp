/*
 * Loads the shifted table files into one program-wide text store, cuts the text into lines and
 * words the errors of the table readers. Lue_tekstitiedosto decodes the bytes, stores the text and
 * undoes the shift; the caller must then run Indeksoi_rivit before asking for lines. Each new text
 * replaces the former one but leaves the old line index standing, so a reader finishes one text
 * before the next is loaded. Apart from the dictionary warning, the messages end the program.
 */
#include "vocabulary/startup/Tekstitiedosto.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/VELMARO.h"

#include "engine/shell/mFileHandle.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace GLOBAL {

namespace {

constexpr int Lohkon_koko = 80;
QString Varasto;

}  // namespace

const QString& Tekstin_sisältö() { return Varasto; }

// Text and length change together here. Rivin_alut still describes the former text until
// Indeksoi_rivit is run.
void Aseta_teksti(const QString& teksti) {
  Varasto = teksti;
  Tekstin_pituus = static_cast<std::int32_t>(teksti.size());
}

// Rounds up: 160 characters give 239 / 80 = 2 blocks, 161 give 240 / 80 = 3, and an empty text
// gives 0.
std::int32_t Tekstilohkojen_määrä() { return (Tekstin_pituus + Lohkon_koko - 1) / Lohkon_koko; }

// Positions are 1-based. For "a\nb" the LF at 2 adds 3 and the end mark is 4, giving {0, 1, 3, 4}:
// two lines. An empty text gives {0, 1, 1}, one empty line.
void Indeksoi_rivit() {
  std::vector<std::int32_t> alut{0, 1};
  for (std::int32_t j = 1; j <= Tekstin_pituus; ++j)
    if (Varasto.at(j - 1) == u'\n') alut.push_back(j + 1);
  // The end mark lets Hae_rivi take the last line's length as it takes the others, from the next
  // entry.
  alut.push_back(Tekstin_pituus + 1);
  Rivin_alut = std::move(alut);
}

QString Poimi_teksti(std::int32_t alku, std::int16_t pituus) {
  // The length is tested before the start, so a length of 0 gives an empty text even with a start
  // below 1.
  if (pituus <= 0) return {};
  if (alku < 1) throw platform::RuntimeError(platform::InvalidCall);
  return Varasto.mid(alku - 1, pituus);
}

// Two entries are not lines: the unused entry 0 and the end mark. Before indexing, {0, 1} gives 0.
std::int32_t Rivien_määrä() { return static_cast<std::int32_t>(Rivin_alut.size()) - 2; }

QString Hae_rivi(std::int32_t n) {
  // The upper limit also guarantees that entry n + 1, read below, exists.
  if (n < 1 || n > Rivien_määrä()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  const std::int32_t alku = Rivin_alut[n];
  QString rivi = Varasto.mid(alku - 1, Rivin_alut[n + 1] - alku);
  if (rivi.endsWith(u'\n')) {
    rivi.chop(1);
    // A CR is dropped only when an LF followed it; a CR that ends the text without an LF stays in
    // the line.
    if (rivi.endsWith(u'\r')) rivi.chop(1);
  }
  return rivi;
}

QStringList Rivit() {
  QStringList rivit;
  for (std::int32_t n = 1; n <= Rivien_määrä(); ++n) rivit << Hae_rivi(n);
  return rivit;
}

// Not repeatable: a second call would shift the restored text again. Tekstin_pituus is not set
// anew, so Palauta_merkit must return as many characters as it was given.
void Pura_siirto(std::int32_t pituus) {
  const std::int32_t n = std::min<std::int32_t>(pituus, static_cast<std::int32_t>(Varasto.size()));
  if (n <= 0) return;
  Varasto = mFileHandle::Palauta_merkit(Varasto.left(n), 0) + Varasto.mid(n);
}

// The shift works on characters and comes before the cp1252 encoding; Siirretty_teksti therefore
// decodes first and shifts back second.
QByteArray Siirretyt_tavut(const QString& teksti) { return platform::toCp1252(mFileHandle::Sekoita_merkit(teksti)); }

QString Siirretty_teksti(const QByteArray& tavut) { return mFileHandle::Palauta_merkit(platform::fromCp1252(tavut), 0); }

void Nollaa_tekstivarasto() {
  Varasto.clear();
  Tekstin_pituus = 0;
  Rivin_alut = {0, 1};
  Erikoismerkit_puuttuu = 0;
}

}  // namespace GLOBAL

namespace GEN_YLE {

namespace {

using GLOBAL::Rivinvaihto;

[[noreturn]] void Ilmoita_puuttuva(const QString& kansio, const QString& nimi) {
  VELMARO::Lopeta_virheeseen(QStringLiteral("Ohjelman avauksessa tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
                                 QStringLiteral("Tietokoneesi hakemistosta ") + kansio +
                                 QStringLiteral(" puuttuu tiedosto: ") + nimi + QStringLiteral(".") + Rivinvaihto +
                                 Rivinvaihto + QStringLiteral("Ohjelman suoritus lopetetaan."),
                             platform::msgbox::Exclamation);
}

}  // namespace

namespace {

// The text starts without its first letter: one caller puts "K" before it to open a sentence, the
// other "k" to continue one.
QString Kopioi_ohje(const QString& nimi) {
  return QStringLiteral("opioi CD:ltä tiedosto: ") + nimi + QStringLiteral(" paikkaan ") + GLOBAL::Polut.Ohjelmakansio +
         QStringLiteral(" tai asenna ohjelma uudestaan.") + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Ohjelman suoritus lopetetaan!");
}

}  // namespace

void Ilmoita_taulun_muotovirhe(const QString& mitä, const QString& nimi) {
  VELMARO::Lopeta_virheeseen(QStringLiteral("Virhe luettaessa ") + mitä + QStringLiteral(". K") + Kopioi_ohje(nimi),
                             platform::msgbox::Critical);
}

void Ilmoita_taulun_lukuvirhe(const QString& mitä, const QString& nimi) {
  VELMARO::Lopeta_virheeseen(
      QStringLiteral("Virhe luettaessa ") + mitä + QStringLiteral(" tiedostosta: ") + GLOBAL::Polut.Ohjelmakansio +
          nimi + QStringLiteral(".") + Rivinvaihto +
          QStringLiteral("Tiedostoa ei voi avata tai se voi olla vioittunut tai toisen sovelluksen käytössä. Jos "
                         "tiedosto on vioittunut, k") +
          Kopioi_ohje(nimi),
      platform::msgbox::Critical);
}

// `kohde` brings its own full stop, since the message goes straight on to the line breaks.
void Ilmoita_ohjelmatiedoston_virhe(const QString& nimi, const QString& kohde) {
  VELMARO::Lopeta_virheeseen(
      QStringLiteral("Ohjelmatiedoston avauksessa tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
          QStringLiteral("Tiedosto ") + nimi +
          QStringLiteral(" voi olla varattu tai vioittunut. Jos tiedosto on vioittunut, kopioi se CD-levyltä "
                         "hakemistoon: ") +
          kohde + Rivinvaihto + Rivinvaihto + QStringLiteral("Ohjelman suoritus lopetetaan."),
      platform::msgbox::Critical);
}

void Jäsennä_taulu(const QString& muodosta, const QString& tiedostosta, const QString& nimi,
                   const std::function<void()>& jäsennä) {
  try {
    jäsennä();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (const Taulun_muotovirhe&) {
    Ilmoita_taulun_muotovirhe(muodosta, nimi);
  } catch (...) {
    Ilmoita_taulun_lukuvirhe(tiedostosta, nimi);
  }
}

void Varoita_sanakirjan_tiedostosta(const QString& polku, const QString& seuraus) {
  platform::MsgBox(QStringLiteral("Virhe ladattaessa sanakirjan tietoja tiedostosta:") + Rivinvaihto + polku +
                       Rivinvaihto + Rivinvaihto + seuraus + Rivinvaihto +
                       QStringLiteral("Kopioi em. tiedosto CD:ltä tai asenna ohjelma uudestaan."),
                   platform::msgbox::Exclamation, QStringLiteral("Sanakirjan latausvirhe"));
}

void Lue_tekstitiedosto(const QString& kansio, const QString& nimi) {
  namespace vb = platform::vb;
  const QString polku = kansio + nimi;
  // The check gets its own copy, so polku stays as built for the comparison and the read below.
  QString tutkittava = polku;
  if (!mYleinen::Onko_olemassa(tutkittava, 1)) {
    const QString erikoismerkit =
        GLOBAL::Polut.Tehtävät + QStringLiteral("em") + GLOBAL::Kohdekieli() + QStringLiteral(".qor");
    // Compared in lower case, so "EMswe.QOR" is recognised as the help file too.
    if (vb::LCase(polku) == vb::LCase(erikoismerkit)) {
      GLOBAL::Erikoismerkit_puuttuu = -1;
      return;
    }
    Ilmoita_puuttuva(kansio, nimi);
  }
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  // This call does not return, which is what allows tavut to be dereferenced on the next line.
  if (!tavut) Ilmoita_ohjelmatiedoston_virhe(nimi, GLOBAL::Polut.Ohjelmakansio + QStringLiteral("."));
  GLOBAL::Aseta_teksti(platform::fromCp1252(*tavut));
  // Aseta_teksti has just set Tekstin_pituus, so the whole text is restored. The two calls cannot
  // change places.
  GLOBAL::Pura_siirto(GLOBAL::Tekstin_pituus);
}

}  // namespace GEN_YLE
