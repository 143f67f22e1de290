// Saving and loading the current user's reader data.
#include "textbook/services/Module2_käyttäjätiedot.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mYleisetTolp.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/files/sharedfiles.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"

namespace Module2 {

namespace {

using platform::vb::vbCrLf;

// A relative path of the reader data may name only a plain file in one
// folder directly under the users folder.
bool Kelpaa(const QString& suhteellinen) {
  const qsizetype kenoviiva = suhteellinen.lastIndexOf(u'\\');
  const Tiedostopari pari{suhteellinen.mid(kenoviiva + 1), suhteellinen.left(kenoviiva + 1)};
  return !pari.Tiedosto.isEmpty() && mKirjautuminen::Merkintä_kelpaa(pari);
}

// The reader data in the file, plain; nothing when it holds no whole record.
std::optional<LukijaTiedotTietue> Tiedoston_tiedot(const QString& polku) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut || tavut->isEmpty()) return std::nullopt;
  try {
    LukijaTiedotTietue luettu = LukijaTiedot_tiedosto::Lue(*tavut);
    Pura_käyttäjätiedot(luettu);
    return luettu;
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

bool Kirjoita(const QString& polku) {
  LukijaTiedot.Versio = 1;
  platform::FileLock lukko(polku);
  if (!lukko.lock()) return false;
  LukijaTiedotTietue tallennettava = LukijaTiedot;
  if (Yhteiset && Yhteiset->polku == polku)
    if (const std::optional<LukijaTiedotTietue> levyllä = Tiedoston_tiedot(polku))
      tallennettava = Yhdistetyt_lukijatiedot(LukijaTiedot, *levyllä, Yhteiset->tiedot);
  Salaa_käyttäjätiedot(tallennettava);
  try {
    if (!platform::saveFileAtomically(polku, LukijaTiedot_tiedosto::Tavut(tallennettava))) return false;
  } catch (const platform::RecordFormatError&) {
    return false;
  }
  Yhteiset = Yhteiset_lukijatiedot{polku, LukijaTiedot};
  if (Vioittunut_kerrottu == polku) Vioittunut_kerrottu.clear();
  return true;
}

bool Yritetäänkö_uudestaan() {
  const QString teksti = basRES::Hae_teksti(704) + vbCrLf + vbCrLf + QStringLiteral("Yritetäänkö uudestaan?");
  return basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(700), teksti, 1, 2) == 1;
}

}  // namespace

// The record in memory is never enciphered: a copy is, and is written.
bool Tallenna_käyttäjätiedot() {
  if (!Module1::TallennusSallittu || Module1::AjetaanCDltä) return false;
  for (;;) {
    Tallenna_omakokoelma();
    Tallenna_puiden_tila();
    LukijaTiedot.Tallennusaika = Päiväysarvo(mOppilastiedot::Nyt());
    mKirjautuminen::Pura_tiedostoparit();
    if (const QString tiedosto = Anna_käyttäjätiedosto(); !tiedosto.isEmpty()) Käyttäjätiedosto = tiedosto;
    const QString alikansio = Käyttäjätiedosto.left(Käyttäjätiedosto.lastIndexOf(u'\\') + 1);
    const QString kansio = Module1::Käyttäjäpolku + alikansio;
    // A users folder that has gone since the start or no longer answers (a
    // share that dropped, or whose connection died) is a failed save, never
    // made again: the data stay in memory.
    const bool rekisteri_on = platform::folderReachable(Module1::Käyttäjäpolku);
    QString olemassa = kansio;
    if (rekisteri_on && Kelpaa(Käyttäjätiedosto) && !basYleiset::Onko_olemassa(olemassa, 0) &&
        !mKirjautuminen::Luo_merkinnän_kansio(Module1::Käyttäjäpolku, alikansio)) {
      basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(700),
                                 basRES::Hae_teksti(708) + u'\r' + platform::displayPath(kansio), 1, 4);
      return false;
    }
    if (rekisteri_on && Kelpaa(Käyttäjätiedosto) && Kirjoita(Module1::Käyttäjäpolku + Käyttäjätiedosto)) return true;
    if (!Yritetäänkö_uudestaan()) return false;
  }
}

bool Lue_käyttäjätiedot() {
  if (Module1::AjetaanCDltä) return false;
  if (Käyttäjätiedosto.isEmpty()) Käyttäjätiedosto = Anna_käyttäjätiedosto();
  if (!Kelpaa(Käyttäjätiedosto)) return false;
  QString polku = Module1::Käyttäjäpolku + Käyttäjätiedosto;
  if (!basYleiset::Onko_olemassa(polku, 1)) {
    // Nothing there yet: what another session of the user writes there
    // before this one's first save is kept beside this one's.
    Yhteiset = Yhteiset_lukijatiedot{polku, LukijaTiedot};
    return false;
  }
  QString syy;
  if (const std::optional<QByteArray> tavut = platform::readWholeFile(polku)) {
    if (tavut->isEmpty()) {
      // A name given out, nothing written yet: what another session writes
      // there meanwhile is its own.
      Yhteiset = Yhteiset_lukijatiedot{polku, LukijaTiedot};
      return false;
    }
    try {
      LukijaTiedotTietue luettu = LukijaTiedot_tiedosto::Lue(*tavut);
      Pura_käyttäjätiedot(luettu);
      Yhteiset = Yhteiset_lukijatiedot{polku, luettu};
      LukijaTiedot = std::move(luettu);
      if (Vioittunut_kerrottu == polku) Vioittunut_kerrottu.clear();
      return true;
    } catch (const platform::RecordFormatError& virhe) {
      syy = QString::fromUtf8(virhe.what());
    }
  } else {
    syy = QStringLiteral("Tiedostoa ei voi lukea.");
  }
  // The technical detail is for the log; the user reads which file it is.
  qWarning("Käyttäjätietojen luku epäonnistui: %s: %s", qUtf8Printable(platform::displayPath(polku)),
           qUtf8Printable(syy));
  // The login and the reader's start each read the file: the user hears of
  // it once, and what is left of it stays beside the file the next save
  // writes.
  if (Vioittunut_kerrottu == polku) return false;
  Vioittunut_kerrottu = polku;
  mYleisetTolp::Säilytä_vioittunut(polku);
  const QString teksti = basRES::Hae_teksti(706) + vbCrLf + vbCrLf +
                         QStringLiteral("Tiedosto on vioittunut, eikä muistilappuja ja värityksiä voitu hakea.") +
                         vbCrLf + QStringLiteral("Tiedosto: ") + platform::displayPath(polku);
  basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(700), teksti, 1, 4);
  return false;
}

}  // namespace Module2
