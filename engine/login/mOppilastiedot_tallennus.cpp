// Saving the pupil data: the results file of the current book, then the
// look file of the language, each merged under its lock with what another
// session of the pupil saved there; three tries, each failure logged.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/mOppilastiedot_raportti.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/files/sharedfiles.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

namespace mOppilastiedot {

namespace {

constexpr int Yrityksiä = 3;

[[noreturn]] void Virhe(int numero, const QString& kuvaus) { throw platform::RuntimeError(numero, kuvaus); }

// The entry (Kieli_indeksi, book) of the record; both must lie in 0..3.
// The record file is not trusted: an entry must name one folder directly
// under the users folder and a plain file name in it.
const Tiedostopari& Merkintä(int kirja) {
  const int sarake = mAsetukset::Tuotevakiot.Kieli_indeksi;
  if (sarake < 0 || sarake > 3 || kirja < 0 || kirja > 3)
    Virhe(platform::SubscriptOutOfRange, QStringLiteral("Kieli tai kirja ei ole välillä 0-3"));
  const Tiedostopari& pari = mKirjautuminen::Käyttäjä.Vihkotiedosto(sarake, kirja);
  if (!mKirjautuminen::Merkintä_kelpaa(pari))
    Virhe(platform::BadFileName, QStringLiteral("Virheellinen tiedostomerkintä"));
  return pari;
}

int Kirja() {
  const double kirja = platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero);
  if (kirja != static_cast<int>(kirja)) Virhe(platform::SubscriptOutOfRange, QStringLiteral("Virheellinen kirjanumero"));
  return static_cast<int>(kirja);
}

// Set by a try that found the register folder gone; the pupil is told at
// the first save that gives up so, and again only after a save reached the
// register since.
bool Rekisteri_puuttui = false;
bool Puuttumisesta_kerrottu = false;

// The entry's own folder may be made; the register folder is never made
// again at a save: the data stay in memory for a later one.
void Varmista_kansio(const Tiedostopari& pari) {
  const QString& rekisteri = mAsetukset::Kansiot.Users;
  const QString kansio = rekisteri + pari.Kansio;
  if (platform::folderExists(kansio)) return;
  if (!platform::folderExists(rekisteri)) {
    Rekisteri_puuttui = true;
    Virhe(platform::PathNotFound, QStringLiteral("Oppilasrekisterin kansio puuttuu: ") + rekisteri);
  }
  if (!mKirjautuminen::Luo_merkinnän_kansio(rekisteri, pari.Kansio))
    Virhe(platform::PathNotFound, QStringLiteral("Kansiota ei voitu luoda: ") + kansio);
}

// True when the pupil was told now (not already earlier).
bool Kerro_puuttuvasta_rekisteristä() {
  if (Puuttumisesta_kerrottu) return false;
  Puuttumisesta_kerrottu = true;
  platform::MsgBox(QStringLiteral("Tietojasi ei voitu tallentaa, koska oppilasrekisterin kansiota ei löydy:\r\n") +
                       platform::displayPath(mAsetukset::Kansiot.Users) +
                       QStringLiteral("\r\n\r\nTiedot ovat tallessa ohjelman muistissa. Ne tallennetaan, kun "
                                      "kansio on taas käytettävissä: heti kun painat OK, tai seuraavalla "
                                      "tallennuskerralla. Jos ohjelma suljetaan ennen sitä, tämän kerran tiedot "
                                      "menetetään."),
                   platform::msgbox::OkOnly | platform::msgbox::Exclamation, QStringLiteral("Virhe!"));
  return true;
}

// Writes over the file of the entry, under its lock, the bytes `tavut` makes
// under it (a merge with what the file holds then); the steps are the
// numbers the report gives for opening, writing and closing.
template <class Tavut>
void Kirjoita_tiedosto(const Tiedostopari& pari, const Tavut& tavut, std::int16_t avaus, std::int16_t kirjoitus) {
  Virhetarkennin = avaus;
  if (pari.Tiedosto.isEmpty()) Virhe(platform::BadFileName, QStringLiteral("Tiedostolla ei ole nimeä"));
  const QString& polku = mKirjautuminen::Oppilastiedosto;
  platform::FileLock lukko(polku);
  if (!lukko.lock()) Virhe(platform::PathFileAccess, QStringLiteral("Tiedosto on toisen ohjelman käytössä: ") + polku);
  const QByteArray kirjoitettavat = tavut();
  Virhetarkennin = kirjoitus;
  if (!platform::saveFileAtomically(polku, kirjoitettavat))
    Virhe(platform::PathFileAccess, QStringLiteral("Tiedostoa ei voitu kirjoittaa: ") + polku);
  ++Virhetarkennin;
}

// The live results laid over the file's when this program knows what the
// file held before: the live results and settings are the merged ones, and
// the file as read is what the next merge measures against until the write
// succeeds.
QByteArray Yhdistetyt_tulokset(const QString& polku) {
  OppilastuloksetTietue& tulokset = mYleisetTolp::Oppilastulokset;
  std::optional<mYleisetTolp::Levyn_tulokset>& pohja = mYleisetTolp::Tulokset_levyllä;
  if (pohja && (pohja->Polku.isEmpty() || pohja->Polku == polku)) {
    Luettu_tulostiedosto levyllä = Lue_tulostiedosto(polku);
    if (levyllä.Tila == Tulostiedoston_tila::Luettu) {
      Oppilastulostiedosto::Yhdistys y = Oppilastulostiedosto::Yhdistä(tulokset, levyllä.Tulokset, pohja->Tulokset);
      tulokset = std::move(y.Tulokset);
      pohja = mYleisetTolp::Levyn_tulokset{polku, std::move(levyllä.Tulokset)};
      if (y.Keskiarvot_ristiriidassa && !mTuote::On_lindro()) mYleisetTolp::Laske_keskiarvot();
      mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = tulokset.Asetukset;
    }
  }
  return Oppilastulostiedosto::Kirjoita(tulokset);
}

// Of the look, each part this program changed goes over the file's: the
// look to write.
OlemusTietue Yhdistetty_olemus(const QString& polku) {
  OlemusTietue& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  const std::optional<OlemusTietue> levyllä = Lue_olemustiedosto(polku);
  if (levyllä && Olemus_levyllä && Olemus_levyllä->Polku == polku) {
    const OlemusTietue& pohja = Olemus_levyllä->Olemus;
    const auto yhdistä = [&](auto OlemusTietue::* kenttä) {
      if (olemus.*kenttä == pohja.*kenttä) olemus.*kenttä = (*levyllä).*kenttä;
    };
    yhdistä(&OlemusTietue::Painikepalkin_olemus);
    yhdistä(&OlemusTietue::Teema);
    yhdistä(&OlemusTietue::Vaalennus);
    yhdistä(&OlemusTietue::Olemus_varalla);
    yhdistä(&OlemusTietue::Valikkotausta);
    Olemus_levyllä = Levyn_olemus{polku, *levyllä};
  }
  if (!mTuote::On_lindro() || !levyllä) return olemus;
  // Lindro wears skins of its own, chosen nowhere: the skins and the menu
  // background in the file are what the pupil chose in Pelvio3, which
  // shares the file, and stay as they are. Where the file names none (a
  // pupil made in Lindro before its skins were in use), Lindro's go in.
  OlemusTietue tallennettava = olemus;
  const auto pidä = [&](QString OlemusTietue::* kenttä) {
    if (!((*levyllä).*kenttä).isEmpty()) tallennettava.*kenttä = (*levyllä).*kenttä;
  };
  pidä(&OlemusTietue::Painikepalkin_olemus);
  pidä(&OlemusTietue::Teema);
  pidä(&OlemusTietue::Valikkotausta);
  return tallennettava;
}

std::int16_t Epäonnistui(const Tallennusvirhe& virhe, std::int32_t yläraja) {
  Kirjaa_virheloki(QStringLiteral("Virhe oppilastietojen tallennuksessa. Virhe ") + QString::number(virhe.Numero) +
                   u'/' + QString::number(Virhetarkennin) + QStringLiteral(" - ") + virhe.Kuvaus + u'.');
  Kirjoita_virheraportti(virhe, yläraja);
  return Virhetarkennin;
}

}  // namespace

std::int16_t Kirjoita_oppilastiedot() {
  OppilastuloksetTietue& tulokset = mYleisetTolp::Oppilastulokset;
  Virhetarkennin = 1;
  Rekisteri_puuttui = false;
  const std::int32_t yläraja = static_cast<std::int32_t>(tulokset.Harjoitustulokset.size()) - 1;
  try {
    if (mAsetukset::IniAsetukset.Rekisteri != 1) {
      Virhetarkennin = 51;
      return 0;
    }
    mKirjautuminen::Pura_tiedostoparit();

    Virhetarkennin = 10;
    const Tiedostopari& tulospari = Merkintä(Kirja());
    mKirjautuminen::Oppilastiedosto = mAsetukset::Kansiot.Users + tulospari.Kansio + tulospari.Tiedosto;

    Virhetarkennin = 11;
    tulokset.Tallennuspäivä = Nyt().date().toString(QStringLiteral("dd.MM.yyyy"));
    if (Istunto_laskematta != 0) {
      ++tulokset.Istuntoja;
      Istunto_laskematta = 0;
    }

    Virhetarkennin = 20;
    mPisteytys::Istunnon_alkutikit = Lisää_käyttöaika(tulokset, mPisteytys::Istunnon_alkutikit, Tikit());

    Virhetarkennin = 30;
    tulokset.Asetukset = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
    // The password goes to disk in its one-way form only: the saved
    // record's own, so that both files hold the same form.
    const KäyttäjäTietue& käyttäjä = mKirjautuminen::Käyttäjä;
    if (käyttäjä.Tunnukset_sotkettu != 0 && mKirjautuminen::On_salasanan_muoto(käyttäjä.Salasana))
      tulokset.Salasana = käyttäjä.Salasana;
    else if (!mKirjautuminen::On_salasanan_muoto(tulokset.Salasana))
      tulokset.Salasana = mKirjautuminen::Salasanan_muoto(tulokset.Salasana);
    Varmista_kansio(tulospari);
    const QString tulospolku = mKirjautuminen::Oppilastiedosto;
    Kirjoita_tiedosto(tulospari, [&] { return Yhdistetyt_tulokset(tulospolku); }, 31, 32);
    mYleisetTolp::Tulokset_levyllä = mYleisetTolp::Levyn_tulokset{tulospolku, tulokset};

    Virhetarkennin = 40;
    const Tiedostopari& olemuspari = Merkintä(0);
    mKirjautuminen::Oppilastiedosto = mAsetukset::Kansiot.Users + olemuspari.Kansio + olemuspari.Tiedosto;
    Varmista_kansio(olemuspari);
    const QString olemuspolku = mKirjautuminen::Oppilastiedosto;
    OlemusTietue kirjoitettu;
    Kirjoita_tiedosto(
        olemuspari,
        [&] {
          kirjoitettu = Yhdistetty_olemus(olemuspolku);
          return Olemustiedosto::Kirjoita(kirjoitettu);
        },
        42, 43);
    Olemus_levyllä = Levyn_olemus{olemuspolku, kirjoitettu};

    Virhetarkennin = 50;
    Virhetarkennin = 51;
    return 0;
  } catch (const platform::RuntimeError& e) {
    return Epäonnistui({e.number(), e.description()}, yläraja);
  } catch (const platform::RecordFormatError& e) {
    return Epäonnistui({platform::InvalidCall, QString::fromUtf8(e.what())}, yläraja);
  }
}

void Tallenna_oppilastiedot() {
  if (Tallennus_estetty != 0) return;
  for (int yritys = 1;; ++yritys) {
    if (Kirjoita_oppilastiedot() == 0) {
      if (yritys > 1) Kirjaa_virheloki(QStringLiteral("Oppilastietojen uudelleentallennus onnistui."));
      if (mAsetukset::IniAsetukset.Rekisteri == 1) Puuttumisesta_kerrottu = false;
      return;
    }
    if (yritys == Yrityksiä) {
      Kirjaa_virheloki(QStringLiteral("Oppilastietoja ei voitu tallentaa kolmen yrityskerran jälkeen."));
      // OK is one more try: the share may be back by then, also when the
      // program is closing.
      if (Rekisteri_puuttui && Kerro_puuttuvasta_rekisteristä() && Kirjoita_oppilastiedot() == 0) {
        Kirjaa_virheloki(QStringLiteral("Oppilastietojen uudelleentallennus onnistui."));
        Puuttumisesta_kerrottu = false;
      }
      return;
    }
  }
}

void Kerro_seuraavasta_puuttumisesta() { Puuttumisesta_kerrottu = false; }

void Nollaa() {
  Tallennus_estetty = 0;
  Istunto_laskematta = 0;
  Virhetarkennin = 0;
  Olemus_levyllä.reset();
  Rekisteri_puuttui = false;
  Puuttumisesta_kerrottu = false;
  Aseta_tikkilähde(nullptr);
  Aseta_kello(nullptr);
}

}  // namespace mOppilastiedot
