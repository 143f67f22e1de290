// Which slot a reader takes: the special packages' rules for an empty name,
// the formed names of numbered vector pictures, and the search by name.
#include "engine/shell/Paketit.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/mKuvaPaketti_lukijat.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/random.h"

#include <cmath>

namespace mKuvaPaketti {

namespace sisäinen {

namespace {

// Whole part of Rnd × count, plus 1.
std::int32_t Satunnainen_paikka(int määrä) {
  // Rnd is at least 0 and below 1, so the result runs from 1 to määrä: with määrä 10, 0.0 gives 1
  // and 0.99 gives floor(9.9) + 1 = 10.
  return static_cast<std::int32_t>(std::floor(platform::vb::Rnd() * määrä)) + 1;
}

// A special package whose name is empty matches nothing; otherwise an empty paketti would fall
// under its rule.
bool On(const QString& paketti, const QString& erikoispaketti) {
  return !erikoispaketti.isEmpty() && paketti == erikoispaketti;
}

Valinta Paikka(std::int32_t paikka) { return Valinta{paikka, false, {}}; }
Valinta Nimi(const QString& nimi) { return Valinta{0, true, nimi}; }

}  // namespace

void Ilmoita_latausvirhe() {
  platform::MsgBox(QStringLiteral("Kuvan lataaminen epäonnistui."), platform::msgbox::OkOnly | platform::msgbox::Critical,
                   QStringLiteral("Virhe"));
}

// The first rule that matches decides, so the order matters: a given name goes before every
// package rule, and from there on nimi is empty.
Valinta Valitse_jpg_paikka(const QString& paketti, std::int16_t paikka, const QString& nimi) {
  if (!nimi.isEmpty()) return Nimi(nimi);
  const PaketitTietue& p = mMain::Paketit;
  if (On(paketti, p.Teemapaketti)) return Paikka(Satunnainen_paikka(10));
  if (On(paketti, p.AukPin) || On(paketti, p.PalPin)) return Paikka(Satunnainen_paikka(5));
  if (On(paketti, p.VJ)) {
    // In this package slot 0 counts as a failed load: the user gets the message and the caller
    // gets the empty name.
    if (paikka != 0) return Paikka(paikka);
    Ilmoita_latausvirhe();
    return Nimi(nimi);
  }
  if (On(paketti, p.Valikkotaustapaketti)) return Nimi(Valikkotaustan_nimi + QStringLiteral(".jpg"));
  if (On(paketti, p.PW)) return Paikka(paikka);
  if (mTuote::On_lindro()) {
    if (On(paketti, p.pin) && paikka == 0) return Paikka(Satunnainen_paikka(70));
    return Paikka(paikka);
  }
  return Nimi(nimi);
}

// Here a positive slot wins even over a given name, the reverse of Valitse_jpg_paikka.
Valinta Valitse_metatiedoston_paikka(const QString& paketti, std::int16_t paikka, const QString& nimi) {
  if (paikka > 0) return Paikka(paikka);
  if (nimi.isEmpty()) {
    // Padded with zeros to five digits: 0 becomes 00000, which in the PW package makes
    // WP00000.WMF.
    const QString numero = QStringLiteral("%1").arg(paikka, 5, 10, QLatin1Char('0'));
    if (On(paketti, mMain::Paketit.PW)) return Nimi(QStringLiteral("WP") + numero + QStringLiteral(".WMF"));
    if (On(paketti, mMain::Paketit.Sovellus)) return Nimi(QStringLiteral("WS") + numero + QStringLiteral(".WMF"));
  }
  return Nimi(nimi);
}

Valinta Valitse_bittikartan_paikka(std::int16_t paikka, const QString& nimi) {
  return nimi.isEmpty() ? Paikka(paikka) : Nimi(nimi);
}

// The directory is searched only for a choice by name; a choice by slot passes through unchecked
// against hakemisto, and kokopolku then has no effect.
std::int32_t Ratkaise_paikka(const Pakettihakemisto& hakemisto, const Valinta& valinta, bool kokopolku) {
  return valinta.Nimellä ? Etsi_nimellä(hakemisto, valinta.Nimi, kokopolku) : valinta.Paikka;
}

}  // namespace sisäinen
}  // namespace mKuvaPaketti
