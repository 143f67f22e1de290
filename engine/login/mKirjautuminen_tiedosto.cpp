// Reading and writing the pupil record file.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mKirjautuminen_olemukset.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/files/sharedfiles.h"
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

// The record as this program last read it from its file or wrote it there,
// in its stored form: what a later write compares with to tell its own
// changes from those another program made to the file meanwhile.
struct Levyn_tietue {
  QString polku;
  KäyttäjäTietue tietue;
};
std::optional<Levyn_tietue> Luettu_tietue;

void Muista(const QString& polku, const KäyttäjäTietue& tallennettu) { Luettu_tietue = Levyn_tietue{polku, tallennettu}; }

const KäyttäjäTietue* Pohja(const QString& polku) {
  return Luettu_tietue && Luettu_tietue->polku == polku ? &Luettu_tietue->tietue : nullptr;
}

// The record in the file now, in its stored form; nothing when there is no
// whole record.
std::optional<KäyttäjäTietue> Tiedoston_tietue(const QString& polku) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return std::nullopt;
  try {
    return Lue_käyttäjätietue(*tavut);
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

bool Sama_tunnus(const KäyttäjäTietue& a, const KäyttäjäTietue& b) {
  return a.Käyttäjänimi == b.Käyttäjänimi && a.Salasana == b.Salasana && a.Tunnukset_sotkettu == b.Tunnukset_sotkettu;
}

// A data file this program drew a name for and another program's entry
// replaced: given back while nothing was written into it.
void Vapauta(const Tiedostopari& pari) {
  if (pari.Tiedosto.isEmpty() || !Merkintä_kelpaa(pari)) return;
  const QString polku = mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto;
  if (platform::fileSize(polku) == 0) platform::removeFile(polku);
}

// Our record (stored form) written over the file's: what we changed since we
// read it wins, what we did not change is taken from the file. Name and
// password go together. An entry both filled at the same moment keeps the
// file's (the other program's data file is the pupil's, ours goes back).
KäyttäjäTietue Yhdistetty(const KäyttäjäTietue& omat, const KäyttäjäTietue& levyllä, const KäyttäjäTietue* pohja) {
  KäyttäjäTietue o = omat, l = levyllä, p = pohja ? *pohja : KäyttäjäTietue{};
  Pura_tiedostoparit(o);
  Pura_tiedostoparit(l);
  Pura_tiedostoparit(p);
  KäyttäjäTietue tulos = l;
  if (!pohja || !Sama_tunnus(omat, *pohja)) {
    tulos.Käyttäjänimi = omat.Käyttäjänimi;
    tulos.Salasana = omat.Salasana;
    tulos.Tunnukset_sotkettu = omat.Tunnukset_sotkettu;
  }
  const auto yhdistä = [](const Tiedostopari& omat_pari, const Tiedostopari& levyn, const Tiedostopari& pohjan) {
    if (omat_pari == pohjan || omat_pari == levyn) return levyn;
    if (levyn == pohjan || levyn.Tiedosto.isEmpty()) return omat_pari;
    Vapauta(omat_pari);
    return levyn;
  };
  for (std::size_t i = 0; i < tulos.Kirjatiedostot.size(); ++i)
    tulos.Kirjatiedostot[i] = yhdistä(o.Kirjatiedostot[i], l.Kirjatiedostot[i], p.Kirjatiedostot[i]);
  for (std::size_t i = 0; i < tulos.Vihkotiedostot.size(); ++i)
    tulos.Vihkotiedostot[i] = yhdistä(o.Vihkotiedostot[i], l.Vihkotiedostot[i], p.Vihkotiedostot[i]);
  Salaa_tiedostoparit(tulos);
  return tulos;
}

// The record to write over the file at `polku`, which the caller holds the
// lock of: merged with the file's when there is one.
KäyttäjäTietue Kirjoitettava(const QString& polku, const KäyttäjäTietue& tietue) {
  KäyttäjäTietue t = Tallennettava_tietue(tietue);
  if (std::optional<KäyttäjäTietue> levyllä = Tiedoston_tietue(polku)) t = Yhdistetty(t, *levyllä, Pohja(polku));
  return t;
}

// Writes the record under the name, merged with what the file holds now,
// under the record's lock; the record written, or nothing.
std::optional<KäyttäjäTietue> Kirjoita(const QString& nimi, const KäyttäjäTietue& tietue) {
  try {
    const QString polku = Käyttäjätiedoston_polku(nimi);
    platform::FileLock lukko(polku);
    if (!lukko.lock()) return std::nullopt;
    const KäyttäjäTietue t = Kirjoitettava(polku, tietue);
    if (!platform::saveFileAtomically(polku, Käyttäjätietueen_tavut(t))) return std::nullopt;
    Muista(polku, t);
    return t;
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

}  // namespace

void Vapauta_merkinnät(KäyttäjäTietue tietue) {
  Pura_tiedostoparit(tietue);
  for (const Tiedostopari& pari : tietue.Kirjatiedostot) Vapauta(pari);
  for (const Tiedostopari& pari : tietue.Vihkotiedostot) Vapauta(pari);
}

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
    const std::optional<KäyttäjäTietue> luettu = Tiedoston_tietue(polku);
    if (!luettu) return false;
    Muista(polku, *luettu);
    KäyttäjäTietue t = *luettu;
    Pura_tiedostoparit(t);
    Käyttäjä = std::move(t);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

bool Tallenna_käyttäjä(const QString& nimi) {
  std::optional<KäyttäjäTietue> kirjoitettu = Kirjoita(nimi, Käyttäjä);
  if (!kirjoitettu) return false;
  Käyttäjä = std::move(*kirjoitettu);
  return true;
}

Luonnin_tulos Tallenna_uusi_käyttäjä(const QString& nimi) {
  try {
    const QString polku = Käyttäjätiedoston_polku(nimi);
    const KäyttäjäTietue t = Tallennettava_tietue(Käyttäjä);
    switch (platform::createFileExclusively(polku, Käyttäjätietueen_tavut(t))) {
      case platform::CreateResult::Created:
        Muista(polku, t);
        Käyttäjä = t;
        return Luonnin_tulos::Luotu;
      case platform::CreateResult::AlreadyExists:
        Vapauta_merkinnät(Käyttäjä);
        return Luonnin_tulos::Nimi_varattu;
      case platform::CreateResult::Failed: break;
    }
  } catch (const platform::RuntimeError&) {
  } catch (const platform::RecordFormatError&) {
  }
  Vapauta_merkinnät(Käyttäjä);
  return Luonnin_tulos::Epäonnistui;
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
  // The old record stays locked until it is gone: an entry another machine
  // adds to it meanwhile comes along to the new name.
  platform::FileLock lukko(vanha_polku);
  if (!lukko.lock()) return Muutoksen_tulos::Tallennus_epäonnistui;
  if (!platform::fileExists(vanha_polku)) return Muutoksen_tulos::Vanha_puuttuu;
  const bool sama_tiedosto = platform::resolvePath(vanha_polku) == platform::resolvePath(uusi_polku);
  if (!sama_tiedosto && platform::fileExists(uusi_polku)) return Muutoksen_tulos::Nimi_varattu;

  KäyttäjäTietue uusi = Käyttäjä;
  uusi.Käyttäjänimi = nimi;
  uusi.Salasana = salasana;
  uusi.Tunnukset_sotkettu = 0;
  KäyttäjäTietue kirjoitettu;
  try {
    kirjoitettu = Kirjoitettava(vanha_polku, uusi);
    const QByteArray tavut = Käyttäjätietueen_tavut(kirjoitettu);
    if (sama_tiedosto) {
      if (!platform::saveFileAtomically(vanha_polku, tavut)) return Muutoksen_tulos::Tallennus_epäonnistui;
    } else {
      switch (platform::createFileExclusively(uusi_polku, tavut)) {
        case platform::CreateResult::Created: break;
        case platform::CreateResult::AlreadyExists: return Muutoksen_tulos::Nimi_varattu;
        case platform::CreateResult::Failed: return Muutoksen_tulos::Tallennus_epäonnistui;
      }
      if (!platform::removeFile(vanha_polku)) {
        platform::removeFile(uusi_polku);
        return Muutoksen_tulos::Poisto_epäonnistui;
      }
    }
  } catch (const platform::RuntimeError&) {
    return Muutoksen_tulos::Tallennus_epäonnistui;
  } catch (const platform::RecordFormatError&) {
    return Muutoksen_tulos::Tallennus_epäonnistui;
  }
  Muista(uusi_polku, kirjoitettu);
  Käyttäjä = std::move(kirjoitettu);
  return Muutoksen_tulos::Tehty;
}

void Unohda_käyttäjä() {
  Käyttäjä = KäyttäjäTietue{};
  Oppilastiedosto.clear();
  Unohda_salasanan_tarkistus();
  Luettu_tietue.reset();
}

void Nollaa() {
  Unohda_käyttäjä();
  Valitut_tasot = {};
  Taustakuvalista.assign(1, SkiniTietue{});
  Painikepalkkilista.assign(1, SkiniTietue{});
  Teemalista.assign(1, SkiniTietue{});
  Olemuspuut = {};
  Valitut_olemukset = {};
  Valittu_luokka = 1;
  Rekisteri_alussa.reset();
  Istunnon_päätökset.clear();
}

}  // namespace mKirjautuminen
