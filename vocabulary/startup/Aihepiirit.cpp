/*
 * Fills small start-up tables from the program and data folders, plus the fixed list of exercise
 * types. The topic and exercise tables are indexed by number with entry 0 unused, so other code
 * can use a number directly as an index. GLOBAL::Polut and the target language must be set first,
 * as the file names are built from them.
 */
#include "vocabulary/startup/Aihepiirit.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Luku.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "engine/dictionary/Sanakirjatiedostot.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace MODULE1 {

namespace {

namespace vb = platform::vb;

const QString Aihetiedosto = QStringLiteral("Aihepiir.qor");

}  // namespace

void Lue_aihepiirit() {
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Ohjelmakansio, Aihetiedosto);
  GLOBAL::Indeksoi_rivit();
  std::vector<AihepiiriTietue> aiheet(1);
  std::int16_t järjestys = 0;
  GEN_YLE::Jäsennä_taulu({}, QStringLiteral("aihepiirejä"), Aihetiedosto, [&] {
    for (const QString& raaka : GLOBAL::Rivit()) {
      const QString rivi = vb::Trim(raaka);
      if (rivi.isEmpty() || rivi.startsWith(u';')) continue;
      // The number is read from the first three characters and the name starts after the first
      // space: "12 Koti" fills entry 12 and grows the table to 13. Numbers skipped by the file
      // remain as empty entries, and a repeated number overwrites the earlier one.
      const std::int16_t t = GLOBAL::Alkuluku16(rivi.left(3));
      const qsizetype väli = rivi.indexOf(u' ');
      if (väli < 0 || t < 0) throw platform::RuntimeError(platform::SubscriptOutOfRange);
      if (std::size_t(t) >= aiheet.size()) aiheet.resize(std::size_t(t) + 1);
      aiheet[std::size_t(t)] = {++järjestys, vb::Trim(rivi.mid(väli))};
    }
  });
  // The finished table replaces the old one only after the whole file has been parsed.
  Aihepiirit = std::move(aiheet);
}

void Lataa_aakkostustaulu() {
  const QString polku = GLOBAL::Polut.Tehtävät + QStringLiteral("Chr") + GLOBAL::Kohdekieli() + QStringLiteral(".qor");
  if (!YLEISET::Tiedosto_olemassa(polku)) {
    if (vb::LCase(GLOBAL::Kohdekieli()) == u"fra")
      GEN_YLE::Varoita_sanakirjan_tiedostosta(polku, QStringLiteral("Sanakirjan aakkostus ei toimi oikein."));
    return;
  }
  // A damaged file leaves the table as far as it got.
  if (const std::optional<QString> teksti = platform::decipherFile(polku))
    Sanakirjatiedostot::Lue_aakkostusrivit(*teksti, Aakkostusmerkit);
}

}  // namespace MODULE1

namespace GLOBAL {

void Alusta_tehtävätyypit() {
  static const char16_t* const nimet[] = {
      u"Kuvasana",   u"Kuvasanelu",   u"Sanaosuma",   u"Ääniosuma",    u"Sanapiilo",
      u"Kuvapiilo",  u"Isoristikko",  u"Kotiristikko", u"Kuvaristikko", u"Sananpeitto",
      u"Aukkolause", u"Sanavalinta",  u"Lausevalinta", u"Kuvavalinta",  u"Sanasanelu",
      u"Lausesanelu", u"Yhdistely",   u"Isokuva",     u"Tarmelo"};
  // The empty first entry keeps number and index equal; the order of the names above therefore
  // fixes the exercise numbers, with "Yhdistely" as 17.
  Tehtävätyypit.assign(1, {});
  std::int16_t numero = 0;
  for (const char16_t* nimi : nimet) Tehtävätyypit.push_back({++numero, QString::fromUtf16(nimi)});
}

}  // namespace GLOBAL

namespace Startti {

void Lue_poikkeuslista() {
  // Cleared first, so that an early return leaves an empty list and not the previous language's.
  MODULE1::Poikkeuslista.clear();
  const QString polku = GLOBAL::Polut.Tehtävät + QStringLiteral("excl") + GLOBAL::Kohdekieli() + QStringLiteral(".qor");
  if (!YLEISET::Tiedosto_olemassa(polku)) return;
  // A list that cannot be read is left out, as a missing one is.
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut || tavut->isEmpty()) return;
  QString lista = platform::vb::LCase(GLOBAL::Siirretty_teksti(*tavut));
  // Gives the first entry a line break before it, like the entries that follow.
  if (!lista.startsWith(u'\r')) lista.prepend(GLOBAL::Rivinvaihto);
  MODULE1::Poikkeuslista = lista;
}

}  // namespace Startti
