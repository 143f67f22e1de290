#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"

#include "platform/forms/forms.h"
#include "engine/shell/mYleinen.h"
#include "platform/runtime/messagebox.h"

#include <algorithm>
#include <QTimer>
#include <cmath>

Monivalinta::Monivalinta()
    : Kehysikkuna(QStringLiteral("Monivalinta"), QStringLiteral("monivalinta")),
      Väripohja(platform::asContainer(Paneeli)),
      Taustakuva(platform::asContainer(Paneeli)),
      Kysymys(platform::asContainer(Paneeli)),
      Apu(platform::asContainer(Paneeli)),
      Vihjekuva(platform::asContainer(Paneeli)),
      Sana(platform::asContainer(Paneeli)),
      Kursorit(platform::asContainer(Paneeli)),
      Edellinen(platform::asContainer(Paneeli)),
      Seuraava(platform::asContainer(Paneeli)),
      Info(platform::asContainer(Paneeli)),
      OSanan_Tausta(platform::asContainer(Paneeli)),
      VKursori(platform::asContainer(OSanan_Tausta)),
      OSana(platform::asContainer(OSanan_Tausta)),
      OKi(platform::asContainer(OSanan_Tausta)),
      Kello(*this),
      Fonttikello(*this),
      OSana_kello(*this) {
  Suunnittele();
  Kytke_tapahtumat();
}

void Monivalinta::Suunnittele() {
  setKeyPreview(true);
  Paneeli.setBackColor(0xC0C0C0);
  Väripohja.setBackStyle(1);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  Kysymys.setFontName(QStringLiteral("Arial"));
  Kysymys.setFontSize(18);
  Kysymys.setFontBold(true);
  Kysymys.setForeColor(0xFF0000);
  Kysymys.setAlignment(2);
  Kysymys.setWordWrap(true);
  Kysymys.setBackStyle(0);
  for (platform::Label* l : {&Apu, &Info, &OSana}) {
    l->setAutoSize(true);
    l->setBackStyle(0);
    l->setFontBold(true);
  }
  Apu.setVisible(false);
  Info.setAlignment(2);
  for (int k = 0; k < 6; ++k) {
    platform::Image& kuva = Vihjekuva.Add(k);
    kuva.setStretch(true);
    kuva.setVisible(false);
    platform::Label& l = Sana.Add(k);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontBold(true);
    l.setVisible(false);
  }
  for (int k = 0; k < 4; ++k) {
    platform::Shape& s = Kursorit.Add(k);
    s.setBackStyle(1);
    s.setBackColor(0x80FF80);
    s.setFillColor(0x80FF80);
    s.setFillStyle(0);
    s.setBorderStyle(0);
    s.setVisible(false);
  }
  Edellinen.setCaption(QStringLiteral("Edellinen"));
  Seuraava.setCaption(QStringLiteral("Seuraava"));
  for (platform::CommandButton* b : {&Edellinen, &Seuraava}) {
    b->Move(0, 0, 1575, 975);
    b->setVisible(false);
  }
  OSanan_Tausta.setBackColor(0xFFFFFF);
  OSanan_Tausta.setVisible(false);
  VKursori.setBorderWidth(2);
  OSana.setVisible(false);
  for (int i = 0; i < 25; ++i) {
    platform::Label& l = OKi.Add(i);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setFontBold(true);
    l.setVisible(false);
  }
  Kello.setInterval(500);
  Fonttikello.setInterval(10);
  OSana_kello.setInterval(100);
  for (platform::TimerControl* t : {&Kello, &Fonttikello, &OSana_kello, &Lopetuskello}) t->setEnabled(false);
  Lopetuskello.setInterval(100);
}

void Monivalinta::Kytke_tapahtumat() {
  Vihjekuva.MouseDown = [this](int i, int, int, float, float) { Vihjekuva_MouseDown(i); };
  Sana.MouseDown = [this](int i, int, int, float, float) { Sana_MouseDown(i); };
  const auto vastaa = [this](int) {
    if (Tila != 1) Vastaa();
  };
  Vihjekuva.DblClick = vastaa;
  Sana.DblClick = vastaa;
  for (auto* k : {&Kursorit}) {
    k->MouseDown = [this](int, int, int, float, float) { Vihjekuva_MouseDown(Valittu); };
    k->DblClick = [this](int) { Vastaa(); };
  }
  Kysymys.MouseDown = [this](int, int, float, float) { Kysymys_MouseDown(); };
  Seuraava.Click = [this] { Seuraava_Click(); };
  Edellinen.Click = [this] { Edellinen_Click(); };
  OKi.MouseDown = [this](int i, int, int, float X, float) { OKi_MouseDown(i, X); };
  OSanan_Tausta.MouseDown = [this](int, int, float X, float) { OSanan_Tausta_MouseDown(X); };
  OSana.MouseDown = [this](int, int, float, float) { Siirrä_kirjainkursori(); };
  const std::int16_t tyyppi = GLOBAL::Harjoitustila.Tyyppi;
  Sana.MouseMove = [this, tyyppi](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Sana(i), X, Y, tyyppi == 12 ? 197 : 196, MODULE1::Kohdevihjeet);
  };
  Vihjekuva.MouseMove = [this, tyyppi](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Vihjekuva(i), X, Y, tyyppi == 12 ? 194 : 196, MODULE1::Kohdevihjeet);
  };
  Kysymys.MouseMove = [this](int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Kysymys, X, Y, 194, MODULE1::Kohdevihjeet);
  };
  OSanan_Tausta.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(OSanan_Tausta, X, Y, 195, MODULE1::Kohdevihjeet);
  };
  OKi.MouseMove = [this](int, int, int, float, float) { Piilota_kehys(); };
  Taustakuva.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Kello.Timer = [this] { Kello_Timer(); };
  Fonttikello.Timer = [this] { Fonttikello_Timer(); };
  OSana_kello.Timer = [this] { OSana_kello_Timer(); };
}

void Monivalinta::Form_Load() {
  for (std::int16_t t : {12, 13, 14}) MODULE1::Tehtävä_auki[std::size_t(t)] = true;
  auto& h = GLOBAL::Harjoitustila;
  h.Pisteet = 0;
  Tehtävä_valmis = 0;
  setWindowState(platform::windowstate::Maximized);
  Tarkistus_käynnissä = 0;
  Odotuslaskuri = 0;
  Oikein_vastattuja = 0;
  Kirjainpaikka = 0;
  if (h.Tyyppi == 12) Tila = 1;
  if (h.Tyyppi == 13) Tila = 2;
  if (h.Tyyppi == 14) Tila = 3;
  Kysymykset_valmiina = Monivalintatehtävä::Valitse_kysymykset(Tila, h.Tyyppi);
  Tila_kirjattu = {};
  if (!Kysymykset_valmiina) {
    // Too few words fit the rules: said in the window's own words, and the
    // modal show returns at once.
    platform::MsgBox(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää.") + QStringLiteral("\r\n") +
                         QStringLiteral("Vaihda sanastoasetuksia ja yritä uudestaan."),
                     platform::msgbox::OkOnly);
    setVisible(false);
    return;
  }
  const int n = static_cast<int>(Monivalintatehtävä::Kysymykset.size());
  h.Tehtäväpisteet = 10000.0f / float(n);
  h.Tehtävämäärä = static_cast<std::int16_t>(n);
  h.Apu_käytetty.assign(std::size_t(n) + 1, 0);
  Reunus = static_cast<int>(std::nearbyint(Paneeli.Height() * 0.03));
  Rakenna_näyttö();
  mYleinen::Aseta_osoitin(0);
  setVisible(false);
  if (Tila == 3) SOUNDS::Soita_ääni(false, Nykyinen().Äänet[0], 1);
}

// A window without items ends its modal show as soon as it appears: the
// hide waits for the modal loop, which a hide inside the activation would
// not end.
void Monivalinta::Form_Activate() {
  if (!Kysymykset_valmiina) QTimer::singleShot(0, clientWidget(), [this] { Hide(); });
}

void Monivalinta::Form_Unload(int&) {
  for (std::int16_t t : {12, 13, 14}) MODULE1::Tehtävä_auki[std::size_t(t)] = false;
}

const KysymysTietue& Monivalinta::Nykyinen() const {
  const auto& k = Monivalintatehtävä::Kysymykset;
  return k[std::size_t(std::clamp<int>(Nykyinen_kysymys, 0, int(k.size()) - 1))];
}

std::int16_t Monivalinta::Nykyinen_sana() const { return Nykyinen().Sanat[Tila == 3 ? 0 : 1]; }

void Monivalinta::Kello_Timer() { VKursori.setVisible(!VKursori.Visible()); }

void Monivalinta::Fonttikello_Timer() {
  Sanan_fonttikoko -= 2;
  OSana.setFontSize(std::max(Sanan_fonttikoko, 1));
  OSana.Refresh();
  if (Sanan_fonttikoko <= 8) {
    Fonttikello.setEnabled(false);
    OSana.setVisible(false);
  }
}

void Monivalinta::Lopetuskello_Timer() { Kehysikkuna::Lopetuskello_Timer(); }
