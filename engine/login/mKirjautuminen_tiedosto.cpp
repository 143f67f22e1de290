// Reading and writing the pupil record file.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mKirjautuminen_olemukset.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/runtime/runtimeerror.h"

#include <optional>

namespace mKirjautuminen {

KäyttäjäTietue Tallennettava_tietue(KäyttäjäTietue t) {
  Salaa_tiedostoparit(t);
  if (t.Tunnukset_sotkettu == 0) {
    t.Salasana = Salasanan_muoto(t.Salasana);
    t.Käyttäjänimi = Sala_salasana(t.Käyttäjänimi);
    t.Tunnukset_sotkettu = -1;
  }
  return t;
}

namespace {

// Writes the record under the name; the record written, or nothing.
std::optional<KäyttäjäTietue> Kirjoita(const QString& nimi, const KäyttäjäTietue& tietue) {
  try {
    const QString polku = Käyttäjätiedoston_polku(nimi);
    KäyttäjäTietue t = Tallennettava_tietue(tietue);
    if (!platform::saveFileAtomically(polku, Käyttäjätietueen_tavut(t))) return std::nullopt;
    return t;
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

}  // namespace

QString Käyttäjätiedoston_polku(const QString& nimi) {
  return mAsetukset::Kansiot.Users + Laske_Tunnusluku(nimi) + QStringLiteral(".usr");
}

bool Käyttäjä_olemassa(const QString& nimi) {
  try {
    return platform::fileExists(Käyttäjätiedoston_polku(nimi));
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

bool Lue_käyttäjä(const QString& nimi, const QString& /*salasana*/) {
  try {
    const QString polku = Käyttäjätiedoston_polku(nimi);
    if (!platform::fileExists(polku)) return false;
    const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
    if (!tavut) return false;
    KäyttäjäTietue t = Lue_käyttäjätietue(*tavut);
    Pura_tiedostoparit(t);
    Käyttäjä = std::move(t);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  } catch (const platform::RecordFormatError&) {
    return false;
  }
}

bool Tallenna_käyttäjä(const QString& nimi) {
  std::optional<KäyttäjäTietue> kirjoitettu = Kirjoita(nimi, Käyttäjä);
  if (!kirjoitettu) return false;
  Käyttäjä = std::move(*kirjoitettu);
  return true;
}

bool Uudista_käyttäjän_salasana(const QString& nimi, const QString& salasana) {
  // Cheap tests first: a record in the current form costs no hash here.
  if (Käyttäjä.Tunnukset_sotkettu == 0 || !On_vanha_salasanan_muoto(Käyttäjä.Salasana)) return false;
  if (!Tunnukset_täsmäävät(nimi, salasana, Käyttäjä)) return false;
  KäyttäjäTietue uusi = Käyttäjä;
  if (!Uudista_salasanan_muoto(uusi, salasana) || !Kirjoita(nimi, uusi)) return false;
  // Only the password changes in memory: the pairs stay as the caller has them.
  Käyttäjä.Salasana = uusi.Salasana;
  return true;
}

Muutoksen_tulos Muuta_käyttäjätiedot(const QString& vanha_nimi, const QString& nimi, const QString& salasana) {
  QString vanha_polku, uusi_polku;
  try {
    vanha_polku = Käyttäjätiedoston_polku(vanha_nimi);
    uusi_polku = Käyttäjätiedoston_polku(nimi);
  } catch (const platform::RuntimeError&) {
    return Muutoksen_tulos::Tallennus_epäonnistui;
  }
  if (!platform::fileExists(vanha_polku)) return Muutoksen_tulos::Vanha_puuttuu;
  const bool sama_tiedosto = platform::resolvePath(vanha_polku) == platform::resolvePath(uusi_polku);
  if (!sama_tiedosto && platform::fileExists(uusi_polku)) return Muutoksen_tulos::Nimi_varattu;

  KäyttäjäTietue uusi = Käyttäjä;
  uusi.Käyttäjänimi = nimi;
  uusi.Salasana = salasana;
  uusi.Tunnukset_sotkettu = 0;
  std::optional<KäyttäjäTietue> kirjoitettu = Kirjoita(nimi, uusi);
  if (!kirjoitettu) return Muutoksen_tulos::Tallennus_epäonnistui;
  if (!sama_tiedosto && !platform::removeFile(vanha_polku)) {
    platform::removeFile(uusi_polku);
    return Muutoksen_tulos::Poisto_epäonnistui;
  }
  Käyttäjä = std::move(*kirjoitettu);
  return Muutoksen_tulos::Tehty;
}

void Nollaa() {
  Käyttäjä = KäyttäjäTietue{};
  Oppilastiedosto.clear();
  Valitut_tasot = {};
  Taustakuvalista.assign(1, SkiniTietue{});
  Painikepalkkilista.assign(1, SkiniTietue{});
  Teemalista.assign(1, SkiniTietue{});
  Olemuspuut = {};
  Valitut_olemukset = {};
  Valittu_luokka = 1;
  Rekisteri_alussa.reset();
  Unohda_salasanan_tarkistus();
}

}  // namespace mKirjautuminen
