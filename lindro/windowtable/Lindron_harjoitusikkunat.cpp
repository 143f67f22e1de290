#include "lindro/windowtable/Lindron_harjoitusikkunat.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/shell/mSounds.h"
#include "engine/windowtable/Harjoitusikkunoiden_palvelut.h"
#include "lindro/course/frmPäävalikko.h"
#include "lindro/course/mApu.h"
#include "lindro/dialogue/window/Dialogin_avaus.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/dictation/window/Kuvasanelun_palvelut.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/window/Pelien_ikkunat.h"
#include "lindro/listening/window/Kuunteluikkunoiden_avaus.h"
#include "lindro/pictureword/mKuvasana.h"
#include "lindro/pictureword/window/frmKuvasana.h"
#include "platform/forms/forms.h"

namespace Lindro::Harjoitusikkunat {

namespace {

template <class Ikkuna>
void Näytä_modaalisena() {
  platform::forms::Load<Ikkuna>().Show(1);
  platform::forms::collectUnloaded();
}

// The help window as Lindro's pages use it.
class Apuikkuna_frmApu : public Lindro::Apuikkuna {
public:
  platform::RichTextControl& TXapunäyttö() override { return Ikkuna().TXapunäyttö; }
  platform::PictureBox& PicKuva() override { return Ikkuna().PicKuva; }
  void Näytä() override { Ikkuna().Show(1); }

private:
  static frmApu& Ikkuna() { return platform::forms::Load<frmApu>(); }
};

// What the matching and dictation windows hand over, in the fields of
// Lindro's page.
Lindro::ApusivuTietue Lindron_apusivu(const Apusivun_tiedot& t) {
  Lindro::ApusivuTietue s;
  s.Oikea_ratkaisu = t.Ratkaisu;
  s.Äänen_numero = t.Ratkaisun_ääni;
  s.Oikeat_ratkaisut = t.Ratkaisut;
  s.Ratkaisujen_äänet = t.Ratkaisujen_äänet;
  s.Suomennos = t.Suomennos;
  s.Kuvanumero = t.Kuvanumero;
  s.Taivutusmuoto1 = t.Vihjeet.first;
  s.Taivutusmuoto2 = t.Vihjeet.second;
  s.Lisävihje1 = t.Lisävihje;
  s.Lisävihje2 = t.Lisävihje2;
  s.Vaihtoehtoiset_ratkaisut = t.Vaihtoehdot;
  return s;
}

void Kytke_apusivut() {
  static Apuikkuna_frmApu apuikkuna;
  Lindro::mApu::Lataa_apuikkuna = []() -> Lindro::Apuikkuna& { return apuikkuna; };
  mPisteytys::Lataa_palauteikkuna = []() -> Palauteikkuna& { return platform::forms::Load<frmPalaute>(); };
  Harjoitusikkunan_palvelut::Näytä_apusivu = [](const Apusivun_tiedot& tiedot) {
    Lindro::mApu::Apusivun_tiedot = Lindron_apusivu(tiedot);
    Lindro::mApu::Näytä_apusivu();
  };
  Aukon_palvelut::Näytä_aukon_apusivu = [](std::int16_t kohta, const QString&, const QString& ennen,
                                           const QString& jälkeen) {
    Lindro::mApu::Näytä_aukon_apusivu(kohta, ennen, jälkeen);
  };
}

}  // namespace

void Rekisteröi() {
  using namespace Harjoitustyyppi;
  using mValikkoMain::Rekisteröi_harjoitusikkuna;
  const auto kohta = [](void (*näytä)()) { return [näytä](const HarjoitusKohtaTietue&) { näytä(); }; };
  Rekisteröi_harjoitusikkuna(Ristikko, kohta(Näytä_modaalisena<frmIsoristikko>));
  Rekisteröi_harjoitusikkuna(Kuuntelu, [](const HarjoitusKohtaTietue&) {
    lindro::mSanelu::Harjoituksen_numero = mHarjoitukset::Nykyinen_harjoitus;
    Näytä_modaalisena<lindro::frmSanelu>();
  });
  Rekisteröi_harjoitusikkuna(Yhdistely, kohta(Näytä_modaalisena<frmYhdistely>));
  for (std::int16_t tyyppi = Aukko; tyyppi <= Sääntö; ++tyyppi)
    Rekisteröi_harjoitusikkuna(tyyppi, kohta(Näytä_modaalisena<FrmAukko>));
  Rekisteröi_harjoitusikkuna(Kuvasana, [](const HarjoitusKohtaTietue&) {
    lindro::mKuvasana::Harjoituksen_numero = mHarjoitukset::Nykyinen_harjoitus;
    Näytä_modaalisena<lindro::frmKuvasana>();
  });
  Rekisteröi_harjoitusikkuna(Piilosana, lindro::Näytä_piilosana);
  Rekisteröi_harjoitusikkuna(Isokuva, lindro::Näytä_isokuva);
  Lindro::Näytä_nopeuspeli = lindro::Näytä_nopeuspeli;
  Rekisteröi_harjoitusikkuna(Kumman_kuulet, Kuunteluikkunat::Näytä_kumman_kuulet);
  Rekisteröi_harjoitusikkuna(Dialogi, mDialogi::Näytä_dialogi);
  Rekisteröi_harjoitusikkuna(LK_ymmärtäminen, Kuunteluikkunat::Näytä_ymmärtäminen);
  // The end-of-exercise timer closes whichever exercise window is open once
  // the feedback has been given.
  mSounds::Aseta_harjoitusikkunoiden_sulkeminen([] {
    mDialogi::Sulje_dialogi();
    Kuunteluikkunat::Sulje_ikkunat();
    platform::forms::Unload<lindro::frmSanelu>();
    platform::forms::Unload<lindro::frmKuvasana>();
  });
}

void Kytke_palvelut() {
  mHarjoitusikkunat::Kytke_kehyksen_palvelut();
  Kytke_apusivut();
  Kuvasanelun_palvelut::Harjoituksen_nimi = [] { return mHarjoitukset::Nykyinen_otsikko; };
}

}  // namespace Lindro::Harjoitusikkunat
