// Loading the three dictionary files at start-up.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <functional>

namespace mSanakirja {

namespace {

const QString& Rv() { return mMain::Rivinvaihto; }

// The caller gives the consequence as a sentence, since a missing alphabet and a failed word table
// affect the user differently.
void Näytä_latausvirhe(const QString& tiedosto, const QString& seuraus) {
  platform::MsgBox(QStringLiteral("Virhe ladattaessa sanakirjan tietoja tiedostosta:") + Rv() + tiedosto + Rv() + Rv() +
                       seuraus + Rv() + QStringLiteral("Kopioi em. tiedosto CD:ltä tai asenna ohjelma uudestaan."),
                   platform::msgbox::Exclamation, QStringLiteral("Sanakirjan latausvirhe"));
}

// One box per file, however the file fails (missing, unreadable, short,
// long, corrupt or too many entries); the table is then left empty.
template <class Taulu>
void Lataa_taulu(const QString& nimi, Taulu& kohde, const std::function<Taulu(const QByteArray&)>& lue) {
  // Cleared before reading, so entries from an earlier load do not outlive a failure.
  kohde = {};
  try {
    QString polku = nimi;
    const auto tavut = mYleinen::Onko_olemassa(polku, 1) ? platform::readWholeFile(polku) : std::nullopt;
    // Thrown into the handler below, so a missing or unreadable file ends in the same box as a
    // file that lue rejects.
    if (!tavut) throw platform::RecordFormatError(QStringLiteral("cannot read"));
    // Assigned only after lue has returned, so a file that fails halfway leaves no partial table.
    kohde = lue(*tavut);
  } catch (const std::exception&) {
    Näytä_latausvirhe(nimi, QStringLiteral("Sanakirja ei ole käytettävissä."));
    // A later successful load does not set this back to -1; in this file only Nollaa does.
    SanakirjaKäytössä = 0;
  }
}

// The language code goes between the two parts: with "SWE", "chr" and ".qor" give chrSWE.qor in
// the data folder.
QString Tiedosto(const QString& alku, const QString& loppu) {
  return mAsetukset::Kansiot.Data + alku + mAsetukset::Tuotevakiot.Kielitunnus + loppu;
}

}  // namespace

QString Aakkostustaulun_nimi() { return Tiedosto(QStringLiteral("chr"), QStringLiteral(".qor")); }
QString Sanastoindeksin_nimi() { return Tiedosto({}, QStringLiteral("sanastoINDEX.tolp")); }
QString Vierassanaston_nimi() { return Tiedosto({}, QStringLiteral("sanastoVieras.tolp")); }

// A missing alphabet does not switch the dictionary off: keys are then built from the characters
// as they stand. Only French and German warn about it, whatever the case of the code.
void Lataa_aakkostustaulu() {
  QString polku = Aakkostustaulun_nimi();
  if (!mYleinen::Onko_olemassa(polku, 1)) {
    const QString kieli = platform::vb::LCase(mAsetukset::Tuotevakiot.Kielitunnus);
    if (kieli == u"fra" || kieli == u"ger")
      Näytä_latausvirhe(Aakkostustaulun_nimi(), QStringLiteral("Sanakirjan aakkostus ei toimi oikein."));
    return;
  }
  // The deciphering works on bytes, so the text just read is turned back into cp1252 bytes and
  // decoded again afterwards.
  QByteArray tavut = platform::toCp1252(mYleisetTolp::Lue_tekstitiedosto(polku));
  platform::decipherInPlace(tavut);
  // Starts from a copy of the current slots, so those the file does not name keep their contents,
  // and an exception while reading leaves Aakkostus as it was.
  Aakkostustaulukko taulu = Aakkostus;
  Sanakirjatiedostot::Lue_aakkostusrivit(platform::fromCp1252(tavut), taulu);
  Aakkostus = taulu;
}

void Lataa_sanastoindeksi() {
  Lataa_taulu<std::vector<std::int16_t>>(Sanastoindeksin_nimi(), Sanaindeksi, Sanakirjatiedostot::Lue_sanastoindeksi);
}

void Lataa_vieras_sanasto() {
  Lataa_taulu<std::vector<VierassanaTietue>>(Vierassanaston_nimi(), Vierassanat,
                                             Sanakirjatiedostot::Lue_vieras_sanasto);
  // Slot 0 is the placeholder and is not counted. This also runs after a failed load, when the
  // empty table gives 0.
  Vierassanojen_määrä = Vierassanat.empty() ? 0 : static_cast<std::int16_t>(Vierassanat.size() - 1);
}

// The exclusion list and the alphabet, on which order keys depend, are loaded before the word
// tables. tila is called ahead of each stage and must hold a callable, since an empty
// std::function throws.
void Lataa_sanakirja(const std::function<void(const QString&)>& tila) {
  tila(QStringLiteral("Alustetaan sanakirja..."));
  mYleisetTolp::Lue_poikkeuslista();
  Lataa_aakkostustaulu();
  tila(QStringLiteral("Ladataan sanakirja..."));
  Lataa_sanastoindeksi();
  Lataa_vieras_sanasto();
}

// Out-of-range numbers get a shared empty entry, so callers need no check of their own. A
// reference to a real entry holds only until Vierassanat is loaded again or cleared.
const VierassanaTietue& Vierassana(int e) {
  static const VierassanaTietue tyhjä;
  return e >= 0 && e < static_cast<int>(Vierassanat.size()) ? Vierassanat[std::size_t(e)] : tyhjä;
}

// Returns 0 for a place outside the index and for a stored number that names no entry. With two
// entries, a stored 3 or -1 gives 0.
std::int16_t Indeksin_sana(int paikka) {
  if (paikka < 1 || std::size_t(paikka) >= Sanaindeksi.size()) return 0;
  const std::int16_t numero = Sanaindeksi[std::size_t(paikka)];
  return numero >= 1 && numero <= Vierassanojen_määrä ? numero : 0;
}

// A place that names no entry falls through to entry 0, the placeholder, or to the shared empty
// entry when no table is loaded.
const QString& Indeksin_suomennos(int paikka) { return Vierassana(Indeksin_sana(paikka)).Suomennos; }

// Also turns the dictionary back on (-1), which matters after a failed load has set it to 0.
void Nollaa() {
  Vierassanat.clear();
  Vierassanojen_määrä = 0;
  Sanaindeksi.clear();
  Aakkostus = {};
  SanakirjaKäytössä = -1;
  Nollaa_haut();
}

}  // namespace mSanakirja
