// The exercise launcher.
#include "engine/menu/mValikkoMain_käynnistys.h"

#include "engine/menu/Valikkoikkuna.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace mValikkoMain {

namespace {

namespace vb = platform::vb;
using mVxPalkkiKoodi::Painiketaulu;

Palkki_ikkuna* Valikko() { return Valikon_ikkuna ? &Valikon_ikkuna->Palkit() : nullptr; }

void Numeroajastin(bool päällä) {
  if (Valikon_ikkuna) Valikon_ikkuna->Aseta_numeroajastin(päällä);
}

// The row of the course table that the index gives for an exercise number.
int Indeksin_rivi(std::int16_t numero) {
  const auto& indeksi = mHarjoitukset::Harjoitusindeksi;
  return numero >= 0 && static_cast<std::size_t>(numero) < indeksi.size() ? indeksi[static_cast<std::size_t>(numero)]
                                                                           : 0;
}

const HarjoitusKohtaTietue* Rivi(int rivi) {
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  return rivi >= 0 && static_cast<std::size_t>(rivi) < kohdat.size() ? &kohdat[static_cast<std::size_t>(rivi)] : nullptr;
}

// The first entry whose course-table name is the name exactly.
QString Käännä_tyyppinimi(const QString& nimi) {
  for (const TyyppitietoTietue& t : Harjoitustyyppitiedot)
    if (t.Kurssinimi == nimi) return t.Tyyppinimi;
  return nimi;
}

// The level of a level code: the lowest letter in it decides.
std::int16_t Tasokoodin_taso(const QString& koodi, std::int16_t entinen) {
  std::int16_t taso = entinen;
  if (koodi.contains(u'E')) taso = 3;
  if (koodi.contains(u'K')) taso = 2;
  if (koodi.contains(u'A')) taso = 1;
  return taso;
}

// Whether this product has a window for the type.
bool Ikkunallinen(std::int16_t tyyppi) {
  using namespace Harjoitustyyppi;
  if (mTuote::On_lindro())
    return tyyppi != Osuma && tyyppi != Järjestys && tyyppi != Tripla && tyyppi != Tutustuminen && tyyppi >= 1 &&
           tyyppi <= LK_ymmärtäminen;
  return tyyppi >= Osuma && tyyppi <= Sääntö;
}

void Näytä_ikkuna(std::int16_t tyyppi, const HarjoitusKohtaTietue& kohta) {
  if (!Ikkunallinen(tyyppi)) return;
  const auto& näyttö = Harjoitusikkunat[static_cast<std::size_t>(tyyppi)];
  if (näyttö) näyttö(kohta);
}

// The exercise toolbar, and the window of the type.
void Aloita(std::int16_t tyyppi, const HarjoitusKohtaTietue& kohta) {
  PalkkiTila().Harjoitus();
  mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti.clear();
  mYleinen::Aseta_osoitin(0);
  Näytä_ikkuna(tyyppi, kohta);
}

bool Lataa_harjoitussarja() {
  return mHarjoitukset::Lue_harjoitustiedosto(vb::Format(mHarjoitukset::Nykyinen_harjoitus, QStringLiteral("000")) +
                                             QStringLiteral(".eat"));
}

void Nimeä_äänipaketti() {
  mMain::Paketit.Äänipaketti = mAsetukset::Kansiot.Aanet + QStringLiteral("SNDAU") +
                               QString::number(mHarjoitukset::Nykyinen_taso) + mAsetukset::Tuotevakiot.Kielitunnus +
                               QStringLiteral(".KIZ");
  mHarjoitukset::Harjoituksen_lähde = 1;
}

void Pelvion_harjoitus(int rivi, const HarjoitusKohtaTietue& kohta, const QString& solun_teksti) {
  using namespace mHarjoitukset;
  mVxPalkkiKoodi::Otsikkoteksti = QString::number(rivi) + QStringLiteral(". ") + kohta.Otsikko;
  if (Palkki_ikkuna* valikko = Valikko()) {
    PalkkiTila().Tyhjä();
    PalkkiTila().Redraw(valikko);
  }
  Nykyinen_alityyppi = kohta.Alityyppi == 0 ? 1 : kohta.Alityyppi;
  QString nimi = Käännä_tyyppinimi(kohta.Tyyppinimi);
  Nykyinen_tyyppi = mYleinen::Harjoitustyypin_numero(nimi);
  Nykyinen_otsikko = mVxPalkkiKoodi::Otsikkoteksti;
  const std::int16_t ryhmärivi = mYleinen::Harjoitustyyppitiedon_rivi(kohta.Ryhmäkoodi);
  Nykyinen_ryhmä = ryhmärivi >= 1 && static_cast<std::size_t>(ryhmärivi) < Tasolista.size()
                       ? Tasolista[static_cast<std::size_t>(ryhmärivi)]
                       : 0;
  // The topic the gap-fill result line names: the menu's topic cell of the
  // entry's group, as the first box shows it.
  const ValikkosoluTietue* aihe = ryhmärivi >= 1 ? mValikkoMain::Solu(0, ryhmärivi) : nullptr;
  Nykyinen_aihe = aihe ? aihe->Teksti : QString();
  Nykyinen_harjoitus = kohta.Numero;
  const HarjoitusKohtaTietue* indeksin = Rivi(Indeksin_rivi(Nykyinen_harjoitus));
  if (nimi == QStringLiteral("Tripla")) {
    nimi = solun_teksti;
    Nykyinen_tyyppi = mYleinen::Harjoitustyypin_numero(solun_teksti);
    Tripla_osa = Valittu_rivi;
    const QString osa = vb::LCase(solun_teksti);
    if (indeksin) {
      if (osa == QStringLiteral("aukko")) Nykyinen_alityyppi = indeksin->Alityyppi_aukko;
      else if (osa == QStringLiteral("cloze")) Nykyinen_alityyppi = indeksin->Alityyppi_cloze;
      else if (osa == QStringLiteral("valinta")) Nykyinen_alityyppi = indeksin->Alityyppi_valinta;
    }
  }
  if (indeksin) Nykyinen_taso = Tasokoodin_taso(indeksin->Tasokoodi, Nykyinen_taso);
  const QStringList& paketit = mYleinen::Pakettilista;
  const int paketti = Nykyinen_ryhmä - 1;
  Nykyinen_paketti = paketti >= 0 && paketti < paketit.size()
                         ? QString::number(vb::CLng(std::clamp(vb::Val(paketit[paketti]), -2.0e9, 2.0e9)))
                         : QString();
  mSounds::Lopeta_äänet();
  if (Nykyinen_tyyppi >= 1 && Nykyinen_tyyppi <= 5) {
    // The set loader reports its own errors; the window opens all the same.
    Lataa_harjoitussarja();
    Harjoituksen_lähde = 2;
  } else {
    Nimeä_äänipaketti();
  }
  Aloita(Nykyinen_tyyppi, kohta);
}

void Pelvion_paluu() {
  const std::int16_t rivi = static_cast<std::int16_t>(Indeksin_rivi(mHarjoitukset::Nykyinen_harjoitus));
  Valitse_valikkokohta(rivi >= 0 && rivi < mHarjoitukset::Valikkopolut.size() ? mHarjoitukset::Valikkopolut[rivi]
                                                                              : QString());
  if (Palkki_ikkuna* valikko = Valikko()) {
    mVxPalkkiKoodi::Aseta_harjoitusnumero(QString::number(rivi), *valikko);
    mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(QString(), *valikko);
    PalkkiTila().Päävalikko();
    PalkkiTila().Redraw(valikko);
    mVxPalkkiKoodi::Otsikkoteksti = Valikon_otsikko;
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*valikko);
  } else {
    PalkkiTila().Päävalikko();
    mVxPalkkiKoodi::Otsikkoteksti = Valikon_otsikko;
  }
  Numeroajastin(true);
}

void Lindron_harjoitus(int rivi, const HarjoitusKohtaTietue& kohta) {
  using namespace mHarjoitukset;
  mVxPalkkiKoodi::Otsikkoteksti = QString::number(rivi) + QStringLiteral(". ") + kohta.Otsikko;
  PalkkiTila().Tyhjä();
  if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) PalkkiTila().Redraw(ikkuna);
  Nykyinen_alityyppi = kohta.Alityyppi == 0 ? 1 : kohta.Alityyppi;
  const QString nimi = Käännä_tyyppinimi(kohta.Tyyppinimi);
  Nykyinen_tyyppinimi = nimi;
  Nykyinen_tyyppi = mYleinen::Harjoitustyypin_numero(nimi);
  Nykyinen_otsikko = mVxPalkkiKoodi::Otsikkoteksti;
  // The course has no topic cells: the gap-fill result line names the
  // entry, as Lindro's other exercise windows name it in theirs.
  Nykyinen_aihe = Nykyinen_otsikko;
  Nykyinen_harjoitus = kohta.Numero;
  Nykyinen_jaksonumero = Pisteytyksen_palvelut::Nykyisen_jakson_numero();
  if (const HarjoitusKohtaTietue* indeksin = Rivi(Indeksin_rivi(Nykyinen_harjoitus)))
    Nykyinen_taso = Tasokoodin_taso(indeksin->Tasokoodi, Nykyinen_taso);
  if (Nykyinen_taso == 0) Nykyinen_taso = 1;
  // Every exercise starts on disc 1 and the install's sound folder, and not
  // as a book-series exercise until the book-series loader reads one.
  basAukko::Levynumero = 1;
  mSounds::Lopeta_äänet();
  basAukko::Nykyinen_äänikansio = mAsetukset::Kansiot.Aanet;
  Kirjasarjan_harjoitus = false;
  const std::int16_t t = Nykyinen_tyyppi;
  if ((t >= 1 && t <= 5) || (t >= 12 && t <= 18)) {
    const bool luettu = Lue_kirjasarjan_harjoitus(Nykyinen_harjoitus) || Lataa_harjoitussarja();
    if (!luettu) {
      mYleinen::Aseta_osoitin(0);
      platform::MsgBox(QStringLiteral("Tehtävää ei saada ladattua!"));
      return;
    }
    Harjoituksen_lähde = 2;
  } else {
    Nimeä_äänipaketti();
  }
  Aloita(t, kohta);
}

void Lindron_paluu() {
  mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti.clear();
  // The menu's status line is empty again, not the exercise's last hint,
  // until the pointer shows a button's line.
  if (Palkki_ikkuna* valikko = mVxPalkkiKutsut::Päävalikko()) mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(QString(), *valikko);
  // Lindro's menu preset leaves the score gauge as it was: the empty preset
  // first hides the exercise's gauge, as the menu showed none before it.
  PalkkiTila().Tyhjä();
  PalkkiTila().Päävalikko();
  mVxPalkkiKoodi::Otsikkoteksti = Valikon_otsikko;
  // Both bars of the menu show the menu's buttons and caption again.
  PalkkiTila().Redraw(mVxPalkkiKutsut::Päävalikko());
}

}  // namespace

void Rekisteröi_harjoitusikkuna(std::int16_t tyyppi, Harjoitusikkunan_näyttö näyttö) {
  if (tyyppi < 1 || tyyppi >= static_cast<int>(Harjoitusikkunat.size())) return;
  Harjoitusikkunat[static_cast<std::size_t>(tyyppi)] = std::move(näyttö);
}

void Käynnistä_harjoitus(std::int16_t numero, const QString& solun_teksti) {
  if (mVxPalkkiKutsut::Harjoitus_käynnissä) return;
  const bool lindro = mTuote::On_lindro();
  mYleinen::Aseta_osoitin(11);
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  if (!lindro) {
    Numeroajastin(false);
    Painiketaulu.Kohdistimen_paikka = -1;
    Painiketaulu.Kohdistin_näkyvissä = false;
    if (Palkki_ikkuna* valikko = Valikko()) mVxPalkkiKoodi::Piirrä_harjoitusnumero(*valikko);
  }
  platform::forms::Load<frmNappikuvat>().setWindowState(platform::windowstate::Minimized);

  // Whatever the window does, the menu comes back.
  struct Paluu {
    bool lindro;
    ~Paluu() {
      mKuvaPaketti::Poista_väliaikaiset_kuvat();
      mVxPalkkiKoodi::Ikkuna_suljetaan = false;
      mVxPalkkiKutsut::Harjoitus_käynnissä = false;
      if (lindro) Lindron_paluu();
      else Pelvion_paluu();
      mYleinen::Aseta_osoitin(0);
    }
  } paluu{lindro};

  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  int rivi = -1;
  for (std::size_t r = 0; r < kohdat.size(); ++r)
    if (kohdat[r].Numero == numero) {
      rivi = static_cast<int>(r);
      break;
    }
  // Cells are built from the course table: a number it lacks opens nothing.
  if (rivi < 0) return;
  const HarjoitusKohtaTietue kohta = kohdat[static_cast<std::size_t>(rivi)];
  mHarjoitukset::Tripla_osa = 0;
  if (lindro) Lindron_harjoitus(rivi, kohta);
  else Pelvion_harjoitus(rivi, kohta, solun_teksti);
}

}  // namespace mValikkoMain
