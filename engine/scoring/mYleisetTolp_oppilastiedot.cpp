// The pupil's results at login: created empty for a new pupil, loaded for
// the current book, rebuilt once when the file is damaged (the damaged file
// is kept beside the new one).
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

#include <QDateTime>
#include <algorithm>
#include <climits>
#include <optional>

namespace mYleisetTolp {

namespace {

void Merkitse_istunnon_alku() {
  mPisteytys::Istunnon_alku = platform::vb::FormatDateTime(QDateTime::currentDateTime(), QStringLiteral("hh:mm:ss"));
  mPisteytys::Istunnon_alkutikit = Pisteytyksen_palvelut::Tikit();
}

void Tallenna() {
  Pisteytyksen_palvelut::Tallenna_oppilastiedot();
}

std::pair<QString, QString> Kirjautumistunnukset() { return Pisteytyksen_palvelut::Kirjautumistunnukset(); }

// Room for every topic of the index in the topic counters: a book may have
// more topics than exercises, and a topic past the exercise lists would
// never be counted. The stored lists carry their own length; a shorter one
// of an older file grows here with its counts kept.
void Mitoita_aihelistat(OppilastuloksetTietue& t) {
  const std::size_t aiheita = std::min<std::size_t>(Aihehakemisto.size(), std::size_t(INT16_MAX) + 1);
  for (std::vector<std::int32_t>* lista : {&t.Aiheen_tapahtumat, &t.Aiheen_virheet})
    if (lista->size() < aiheita) lista->resize(aiheita, 0);
}

// The results in the file, or nothing when it is missing, unreadable, cut
// short or holds neither a name nor a creation date.
std::optional<OppilastuloksetTietue> Lue_tulokset(const QString& polku) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return std::nullopt;
  try {
    OppilastuloksetTietue t = Oppilastulostiedosto::Lue(*tavut);
    if (t.Luontipäivä.isEmpty() && t.Nimi.isEmpty()) return std::nullopt;
    return t;
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

void Ota_käyttöön(const QString& polku, OppilastuloksetTietue tulokset) {
  Tulokset_levyllä = Levyn_tulokset{polku, tulokset};
  Oppilastulokset = std::move(tulokset);
  Mitoita_aihelistat(Oppilastulokset);
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = Oppilastulokset.Asetukset;
  Oppilaan_nimi = Oppilastulokset.Nimi;
  Oppilaan_salasana = Oppilastulokset.Salasana;
  if (mAsetukset::IniAsetukset.Ääni == 0) mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 0;
  Merkitse_istunnon_alku();
  Pisteytyksen_palvelut::Lue_olemus();
}

}  // namespace

void Säilytä_vioittunut(const QString& polku) {
  if (const std::optional<QByteArray> tavut = platform::readWholeFile(polku))
    platform::saveFileAtomically(polku + Vioittuneen_tarkenne, *tavut);
}

void Alusta_oppilastiedot(const QString& nimi, const QString& salasana) {
  std::int16_t m = 0;
  for (const HarjoitusKohtaTietue& k : mHarjoitukset::Harjoituskohdat) m = std::max(m, k.Numero);
  OppilastuloksetTietue t;
  const auto koko = static_cast<std::size_t>(m) + 1;
  t.Harjoitustulokset.assign(koko, 0.0);
  t.Suorituskerrat.assign(koko, 0);
  t.Aiheen_virheet.assign(koko, 0);
  t.Aiheen_tapahtumat.assign(koko, 0);
  Mitoita_aihelistat(t);
  t.Luontipäivä = platform::vb::FormatDateTime(QDateTime::currentDateTime(), QStringLiteral("dd.mm.yyyy"));
  t.Nimi = nimi;
  t.Salasana = salasana;
  if (mTuote::On_lindro()) t.Luokka = Pisteytyksen_palvelut::Nykyinen_luokka();
  Tulokset_levyllä = Levyn_tulokset{QString(), t};
  Oppilastulokset = std::move(t);
  Merkitse_istunnon_alku();
  Tallenna();
}

void Korjaa_oppilastiedosto() {
  bool korjattu = false, merkintä_annettu = false;
  for (;;) {
    Merkitse_istunnon_alku();
    if (mAsetukset::IniAsetukset.Rekisteri != 1) {
      Alusta_oppilastiedot(Oletusoppilas, Oletussalasana_ilman_rekisteriä);
      return;
    }
    const QString polku = Pisteytyksen_palvelut::Tulostiedoston_polku();
    // An empty file is a name given out for results not written yet.
    const bool nimi_annettu = !polku.isEmpty() && platform::readWholeFile(polku).value_or("x").isEmpty();
    auto [nimi, salasana] = Kirjautumistunnukset();
    if (nimi.isEmpty() && salasana.isEmpty()) {
      nimi = Oletusoppilas;
      salasana = Oletussalasana_tyhjin_tunnuksin;
    }
    if (polku.isEmpty() && !merkintä_annettu) {
      // No results for this book yet: the pupil gets a file for them, in
      // the record first. Where another machine gave the pupil one at the
      // same moment, the record keeps that one and this program takes it,
      // as it finds it.
      Pisteytyksen_palvelut::Anna_tulostiedosto();
      Pisteytyksen_palvelut::Tallenna_käyttäjä(nimi);
      merkintä_annettu = true;
      continue;
    }
    if (polku.isEmpty() || nimi_annettu) {
      Alusta_oppilastiedot(nimi, salasana);
      return;
    }
    if (std::optional<OppilastuloksetTietue> tulokset = Lue_tulokset(polku)) {
      Ota_käyttöön(polku, std::move(*tulokset));
      return;
    }
    if (korjattu) {
      // The rebuilt file could not be read back either (the save failed):
      // go on with the empty results in memory rather than repair again.
      Oppilaan_nimi = Oppilastulokset.Nimi;
      Oppilaan_salasana = Oppilastulokset.Salasana;
      return;
    }
    Säilytä_vioittunut(polku);
    std::tie(nimi, salasana) = Kirjautumistunnukset();
    Alusta_oppilastiedot(nimi, salasana);
    platform::MsgBox(QStringLiteral("Korjattiin korruptoitunut oppilastiedosto."),
                     platform::msgbox::OkOnly | platform::msgbox::Information, QStringLiteral("Ilmoitus"));
    korjattu = true;
  }
}

}  // namespace mYleisetTolp
