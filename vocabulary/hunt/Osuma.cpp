// The word hunt's design, load, moving strip and unload.
#include "vocabulary/hunt/Osuma.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/frame/Ruutukuva.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"

// The window builds ten boxes and ten labels once, and the load then fetches the items, lays out
// the strip and starts a timer that moves it. The order of the load matters: the layout needs the
// item count, the first words need the layout, and the timer comes last. Each tick shifts the
// boxes in use and sends the one furthest right back to the left end when it has left the strip.
// Unloading stops the timer and clears its target.
Osuma::Osuma()
    : Kehysikkuna(QStringLiteral("Osuma"), QStringLiteral("Osuma")),
      Pohja2(static_cast<platform::Visual&>(Paneeli)),
      Pohja(static_cast<platform::Visual&>(Paneeli)),
      Osuma_Pohja(static_cast<platform::Visual&>(Paneeli)),
      P2(platform::asContainer(Osuma_Pohja)),
      Nopeuden_valitsin(static_cast<platform::Visual&>(Paneeli)),
      Kuuntelu_pohja(static_cast<platform::Visual&>(Paneeli)),
      Lausu_ääniosuma(platform::asContainer(Kuuntelu_pohja)),
      L1(static_cast<platform::Visual&>(Paneeli)),
      LB0(static_cast<platform::Visual&>(Paneeli)),
      Lausunta_tauko(*this) {
  setCaption(QStringLiteral("Orvi-velmaro / Sanametsästys"));
  setFont({QStringLiteral("Arial"), 12, true});
  Paneeli.setBackColor(0xC0C0C0);
  Pohja.setStretch(true);
  Pohja2.setStretch(true);
  Osuma_Pohja.setBackColor(0xC0E0FF);
  for (int i = 0; i < Ruutuja; ++i) {
    auto& ruutu = P2.Add(i);
    ruutu.setAutoRedraw(true);
    ruutu.setBackColor(0xFFFFFF);
    auto& sana = L1.Add(i);
    sana.setFont({QStringLiteral("Arial"), 12, true});
    sana.setBackStyle(0);
    sana.setForeColor(Sanan_väri);
    sana.setBackColor(Sanan_väri);
    sana.setAlignment(2);
  }
  Nopeuden_valitsin.setMin(1);
  Nopeuden_valitsin.setMax(200);
  Nopeuden_valitsin.setLargeChange(20);
  Nopeuden_valitsin.setValue(10);
  Nopeuden_valitsin.setWidth(300);
  Kuuntelu_pohja.setVisible(false);
  Kuuntelu_pohja.setBackColor(0xC0E0FF);
  Lausu_ääniosuma.setStretch(true);
  LB0.setFont({QStringLiteral("Arial"), 12, true});
  LB0.setAutoSize(true);
  LB0.setVisible(false);
  Lausunta_tauko.setEnabled(false);
  Kytke_tapahtumat();
}

bool Osuma::Ääniosuma() const { return GLOBAL::Harjoitustila.Tyyppi == 4; }

// With no items the count is 0 and this is true at once.
bool Osuma::Tehtävä_ohi() const { return Ratkaistuja >= GLOBAL::Harjoitustila.Tehtävämäärä; }

void Osuma::Form_Load() {
  auto& tila = GLOBAL::Harjoitustila;
  MODULE1::Tehtävä_auki[3] = MODULE1::Tehtävä_auki[4] = true;
  tila.Pisteet = 0;
  Siirto_käynnissä = false;
  Ratkaistuja = 0;
  // The start value is 200 * 0.85 = 170, which gives a step of 31 twips. The direct call below
  // sets the step whether or not setting the value raised the event.
  Nopeuden_valitsin.setValue(platform::vb::CInt(Nopeuden_valitsin.Max() * 0.85));
  Nopeuden_valitsin_Change();
  setWindowState(2);
  if (mSounds::Ei_toistolaitetta != 0 || SOUNDS::Winmm_puuttuu != 0) OL_Lausu.setEnabled(false);

  auto* valikko = platform::forms::Loaded<Päävalikko>();
  GEN_YLE::Muodosta_osumasanat(Viimeinen_kohta, [valikko](double osuus) {
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, osuus);
  });
  const std::int16_t määrä = GEN_YLE::Osumasanojen_määrä;
  tila.Tehtävämäärä = määrä;
  // The whole exercise is worth 10000 points, so eight items give 1250 each; the test avoids
  // dividing by zero.
  tila.Tehtäväpisteet = määrä > 0 ? 10000.0f / määrä : 0;
  tila.Apu_käytetty.assign(std::size_t(määrä) + 1, 0);

  // On failure the load returns before the timer is started, so the timer id stays 0 and unloading
  // has none to stop.
  if (!Asettele_ikkuna()) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda Osuma-tehtävää."));
    return;
  }
  Kuuntelu_aloittamatta = true;
  Aseta_alkusanat();
  platform::setMousePointer(0);
  Hide();
  // The listening type blocks help, while the word type starts with the sentences of item 0.
  if (Ääniosuma())
    MODULE1::Estä_apu(*this);
  else
    Näytä_lauseet(0);
  // The target is set before the timer starts, so the first tick finds it. The timer's callback
  // captures nothing, which is why it reaches this window through MODULE1.
  MODULE1::Siirtoajastimen_kohde = [this] { Siirto_timer(); };
  Siirtoajastimen_tunnus = platform::SetTimer(10, [](int tunnus) { MODULE1::Kutsu_siirtoajastinta(tunnus); });
}

void Osuma::Form_Unload(int&) {
  MODULE1::Tehtävä_auki[3] = MODULE1::Tehtävä_auki[4] = false;
  Lopeta_siirto();
}

// Setting the id to 0 makes a second call harmless, and dropping the target releases the captured
// pointer to this window.
void Osuma::Lopeta_siirto() {
  if (Siirtoajastimen_tunnus != 0) MODULE1::Lopeta_ajastin(Siirtoajastimen_tunnus);
  Siirtoajastimen_tunnus = 0;
  MODULE1::Siirtoajastimen_kohde = nullptr;
}

void Osuma::Nopeuden_valitsin_Change() {
  // The scale is reversed: value 1 gives 200 twips a tick and value 200 gives 1, so the strip
  // never stands still at either end.
  Siirtoaskel = std::int16_t(Nopeuden_valitsin.Max() - Nopeuden_valitsin.Value() + 1);
}

void Osuma::Siirto_timer() {
  // DoEvents below can let another tick in while this one is at work; the flag turns it away, so
  // the boxes are not moved twice.
  if (Siirto_käynnissä || Kuvamäärä <= 0) return;
  Siirto_käynnissä = true;
  for (int i = 0; i < Kuvamäärä; ++i) P2(i).setLeft(P2(i).Left() + Siirtoaskel);
  auto& etummainen = P2(Etummainen_kuva);
  // Only the box furthest right can have left the strip, so the others need no test.
  if (etummainen.Left() > Osuma_Pohja.Width()) {
    const int kohta = etummainen.Tag().toInt();
    // The box's Tag is its item index. A new picture is loaded only here, out of the pupil's
    // sight, and the flag is then cleared so that it loads once.
    if (kohta >= 0 && kohta < int(GEN_YLE::Osumasanat.size()) && GEN_YLE::Osumasanat[std::size_t(kohta)].Uusi_kuva == 1) {
      auto& sana = GEN_YLE::Osumasanat[std::size_t(kohta)];
      Ruutukuva::Lataa(etummainen, QStringLiteral("W"), QStringLiteral("P"), sana.Kuvanumero);
      etummainen.setEnabled(true);
      sana.Uusi_kuva = 0;
      platform::DoEvents();
    }
    // The boxes form a ring in which the one after the foremost is the leftmost. With nine boxes
    // and 8 foremost, box 8 goes to the left of box 0 and 7 becomes the foremost; after box 0
    // comes 8 again.
    const int vasen = Etummainen_kuva + 1 > Kuvamäärä - 1 ? 0 : Etummainen_kuva + 1;
    etummainen.setLeft(P2(vasen).Left() - etummainen.Width() - 100);
    Etummainen_kuva = std::int16_t(Etummainen_kuva == 0 ? Kuvamäärä - 1 : Etummainen_kuva - 1);
    platform::DoEvents();
  }
  Siirto_käynnissä = false;
}
