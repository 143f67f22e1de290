/*
 * Shows the chosen words as two pages, foreign and Finnish, together with the sentences of the
 * selected word. Form_Load has Muodosta_sivut build the list and the first view; scrolling and
 * Järjestä then redraw through Piirrä_sivut. A row's word is Sivujärjestys[scroll value + row],
 * where the value counts from 1 and the row from 0, and slot 0 holds no word. Whether a word is
 * shown on a page is kept in Näkyvyys by word number, so it stays with the word when the order
 * changes.
 */
#include "vocabulary/dictionary/Tarmelo.h"

#include "vocabulary/dictionary/Sanan_tietue.h"

#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Lomakkeen_kuvat.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <QTimer>
#include <cmath>

namespace vb = platform::vb;

namespace {

using Tarmelon_värit::Raita1;
using Tarmelon_värit::Raita2;
using Tarmelon_värit::Korostus;

using Sanakirja::Tietue;

void Edistyminen(double osuus) {
  if (auto* p = platform::forms::Loaded<Päävalikko>()) MODULE1::Näytä_edistyminen(p->Odota, osuus);
}

}  // namespace

Tarmelo::Tarmelo()
    : Kehysikkuna(QStringLiteral("Tarmelo"), QStringLiteral("Tarmelo")),
      Pohja(platform::asContainer(Paneeli)),
      Vieras(platform::asContainer(Paneeli)),
      Koti(platform::asContainer(Paneeli)),
      Vierityspalkki(platform::asContainer(Paneeli)),
      Testi_sana(platform::asContainer(Paneeli)),
      Vasen_silmä(platform::asContainer(Paneeli)),
      Oikea_silmä(platform::asContainer(Paneeli)),
      Pieni_vasen1(platform::asContainer(Paneeli)),
      Pieni_vasen2(platform::asContainer(Paneeli)),
      Pieni_vasen3(platform::asContainer(Paneeli)),
      Pieni_vasen4(platform::asContainer(Paneeli)),
      Pieni_oikea1(platform::asContainer(Paneeli)),
      Pieni_oikea2(platform::asContainer(Paneeli)),
      Pieni_oikea3(platform::asContainer(Paneeli)),
      Pieni_oikea4(platform::asContainer(Paneeli)) {
  setKeyPreview(true);
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setBackColor(0x808000);
  Paneeli.setBackColor(0xC0C0C0);
  Pohja.setStretch(true);
  for (platform::PictureBox* s : {&Vieras, &Koti}) {
    s->setBorderStyle(0);
    s->setAutoRedraw(true);
    s->setFontBold(true);
  }
  Vierityspalkki.Move(0, 0, 255, 3000);
  Testi_sana.setVisible(false);
  Testi_sana.setFontBold(true);
  for (platform::Image* i : {&Vasen_silmä, &Oikea_silmä, &Pieni_vasen1, &Pieni_vasen2, &Pieni_vasen3}) {
    i->setStretch(true);
    i->setTag(QStringLiteral("Auki"));
  }
  // The loop above gave this one the "Auki" tag too; it starts without.
  Pieni_vasen3.setTag(QString());
  for (platform::Image* i : Reunamerkit()) {
    i->setStretch(true);
    i->setPicture(Lomakkeen_kuvat::Sivun_reunamerkki(i == &Pieni_vasen4));
  }
  Pieni_vasen1.setVisible(false);
  Pieni_vasen2.setVisible(false);
  OL_Lausu.setVisible(false);
  Lopetuskello.setInterval(1500);
  Lopetuskello.setEnabled(false);
  Kytke_tapahtumat();
}

// Builds the pages while the window is hidden. Järjestystila 2 means that the list is in its first
// order, so the next Järjestä shuffles it. When no word passes the limits, Ei_sanoja is left set
// for Form_Activate.
void Tarmelo::Form_Load() {
  MODULE1::Tarmelo_auki = true;
  MODULE1::Sanakirjasana.Avaustapa = 2;
  Ei_sanoja = false;
  Hakusivu = 1;
  setVisible(false);
  setWindowState(platform::windowstate::Maximized);
  if (mSounds::Ei_toistolaitetta != 0 || SOUNDS::Winmm_puuttuu != 0) OL_Lausu.setEnabled(false);
  if (Muodosta_sivut()) {
    mYleinen::Aseta_osoitin(0);
    Järjestystila = 2;
    Pikkunapit_näkyvissä = false;
    return;
  }
  setVisible(false);
  Ei_sanoja = true;
  platform::MsgBox(QStringLiteral("Valitsemassasi sanastossa ei ole yhtään sanaa.\r\nVaihda sanastoasetuksia ja yritä uudestaan."),
                   platform::msgbox::OkOnly);
}

// Without words the modal show ends as soon as it appears: the hide waits
// for the modal loop, which a hide inside the activation would not end.
void Tarmelo::Form_Activate() {
  if (Ei_sanoja) QTimer::singleShot(0, clientWidget(), [this] { Hide(); });
}

void Tarmelo::Form_Unload(int&) { MODULE1::Tarmelo_auki = false; }

// Runs once for each start: it empties the search text and switches itself off.
void Tarmelo::Lopetuskello_Timer() {
  Hakuteksti.clear();
  Lopetuskello.setEnabled(false);
}

// Collects the words, fits the number of rows to the screen and draws the first view. Returns
// false when no word is left, before the rows are measured or the pages placed.
bool Tarmelo::Muodosta_sivut() {
  const auto& näyttö = GLOBAL::Näyttötiedot;
  Move(0, 0, näyttö.Leveys_twip, näyttö.Korkeus_twip);
  SCREENS::Asettele_paneelit(*this);
  SCREENS::Asettele_ohjauspalkki(*this);
  SCREENS::Piirrä_otsikkorivi(*this, QString());
  // Paneeli fills the space between the title row and LK_Panel, so it is moved after the SCREENS
  // layout calls.
  Paneeli.Move(0, Otsikkorivi.Height(), Width(), LK_Panel.Top() - Otsikkorivi.Height());
  Pohja.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  IMAGES::Lataa_kuva(Pohja, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 129);
  Pohja.setBorderStyle(1);
  const double W = Pohja.Width(), H = Pohja.Height(), L = Pohja.Left(), T = Pohja.Top();
  Vierityspalkki.Move(0.497 * W, 0.04 * H, Vierityspalkki.Width(), 0.941 * H);

  // The listed words: the selection, by the pupil's word limits.
  const auto& valinta = MODULE1::Sanavalinta;
  const int m = static_cast<int>(valinta.size()) - 1;
  Näkyvyys.assign(MODULE1::Sanasto.size(), {false, false, false});
  auto& sanajoukko = GLOBAL::Harjoitustila.Sanajoukko;
  sanajoukko.assign(std::size_t(std::max(m, 0)) + 1, 0);
  Sivujärjestys.assign(1, 0);
  for (int i = 1; i <= m; ++i) {
    // With 250 words the progress shows 0.4 and 0.8 here, and the call after the loop completes
    // it.
    if (i % 100 == 0) Edistyminen(double(i) / m);
    const std::int16_t w = valinta[std::size_t(i)];
    const SanaTietue& s = Tietue(w);
    // The limit to words with errors goes before the limit to unsolved ones; with neither set,
    // kelpaa stays true.
    bool kelpaa = true;
    if (MODULE1::Vain_virheelliset != 0)
      kelpaa = s.Virheitä != 0;
    else if (MODULE1::Vain_ratkaisemattomat != 0)
      kelpaa = s.Ratkaistu == 0 && s.Ratkaistu_kahdesti == 0;
    // Numbers outside the vocabulary are dropped here because Näkyvyys is later indexed by the
    // listed words without a check.
    if (kelpaa && w > 0 && std::size_t(w) < MODULE1::Sanasto.size()) Sivujärjestys.push_back(w);
    sanajoukko[std::size_t(i)] = w;
  }
  Edistyminen(1);
  const int n = static_cast<int>(Sivujärjestys.size()) - 1;
  if (n == 0) {
    sanajoukko.assign(1, 0);
    return false;
  }
  const std::int16_t koko = MODULE1::Sovita_sanojen_fonttikoko(
      static_cast<std::int32_t>(std::nearbyint(LK_tausta.Width() - LK_koti_lause.Left())),
      static_cast<std::int32_t>(std::nearbyint(LK_Vieras_Nappi.Height())));
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
  sanajoukko.assign(1, 0);
  Alkujärjestys.assign(std::size_t(n) + 1, 0);
  Aseta_sarakkeen_näkyvyys(1, true);
  Aseta_sarakkeen_näkyvyys(2, true);
  Aseta_lauseet(Sivujärjestys[1]);

  Testi_sana.setCaption(QStringLiteral("Äj"));
  Testi_sana.setFontName(QStringLiteral("Arial"));
  Testi_sana.setAutoSize(true);
  // The size grows with the screen width: 8.5 at 640 pixels, 17 at 1280.
  Testi_sana.setFontSize(näyttö.Leveys_pikseli * 8.5 / 640);
  const double h = Rivikorkeus();
  // Only whole rows count: a height of 9000 and rows of 300 give 7713 / 300, so 25. Without a row
  // height the count is n, which avoids a division by zero.
  Rivimäärä = h > 0 ? static_cast<int>(H * 0.857 / h) : n;
  for (platform::PictureBox* s : {&Koti, &Vieras}) {
    s->setFontSize(Testi_sana.Font().Size);
    s->setFontName(Testi_sana.Font().Name);
  }
  // A page step keeps one row of the former view in sight.
  Vierityspalkki.setLargeChange(std::max(Rivimäärä - 1, 1));
  Vierityspalkki.setSmallChange(1);
  Vierityspalkki.setMin(1);
  Vierityspalkki.setValue(1);
  if (Rivimäärä < n) {
    // The largest value puts the last word on the last row: 40 words on 25 rows give 16, and 16 +
    // 24 = 40.
    Vierityspalkki.setMax(n - Rivimäärä + 1);
    Vierityspalkki.setVisible(true);
  } else {
    Rivimäärä = n;
    Vierityspalkki.setMax(1);
    Vierityspalkki.setVisible(false);
  }
  Vieras.Move(0.09 * W, 0.073 * H, 0.36 * W, Rivimäärä * h);
  Koti.Move(0.55 * W, 0.073 * H, 0.36 * W, Rivimäärä * h);
  // Set before the stripes are drawn, as they highlight this row.
  Valittu_rivi = 0;
  Piirrä_raidat(Koti, Rivimäärä);
  Piirrä_raidat(Vieras, Rivimäärä);
  // Both columns were made visible above for the whole list, so Näkyvyys is not asked here.
  for (int j = 1; j <= Rivimäärä; ++j) {
    Kirjoita_rivi(Koti, j - 1, Tietue(Sivujärjestys[std::size_t(j)]).Suomisana);
    Kirjoita_rivi(Vieras, j - 1, MODULE1::Muodosta_sanateksti(Sivujärjestys[std::size_t(j)]));
  }
  // A picture's place and size as shares of Pohja's size; Pohja's own corner is added to the
  // place.
  struct Paikka {
    platform::Image* kuva;
    std::int16_t numero;
    double x, y, w, h;
  };
  for (const Paikka& p : {Paikka{&Vasen_silmä, 113, 0.01, 0.097, 0.062, 0.125},
                          Paikka{&Oikea_silmä, 111, 0.928, 0.087, 0.062, 0.125},
                          Paikka{&Pieni_vasen1, 126, 0.029, 0.266, 0.026, 0.13},
                          Paikka{&Pieni_vasen2, 128, 0.023, 0.436, 0.026, 0.13},
                          Paikka{&Pieni_vasen3, 123, 0.017, 0.603, 0.026, 0.13},
                          Paikka{&Pieni_vasen4, 0, 0.011, 0.766, 0.026, 0.13},
                          Paikka{&Pieni_oikea1, 0, 0.956, 0.25, 0.026, 0.13},
                          Paikka{&Pieni_oikea2, 0, 0.95, 0.416, 0.026, 0.13},
                          Paikka{&Pieni_oikea3, 0, 0.944, 0.586, 0.026, 0.13},
                          Paikka{&Pieni_oikea4, 0, 0.938, 0.758, 0.026, 0.13}}) {
    // Number 0: the window's own picture, set at design.
    if (p.numero != 0) IMAGES::Lataa_kuva(*p.kuva, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, p.numero);
    p.kuva->Move(L + p.x * W, T + p.y * H, p.w * W, p.h * H);
  }
  Pieni_vasen1.setTag(QStringLiteral("Auki"));
  Pieni_vasen2.setTag(QStringLiteral("Auki"));
  return true;
}

QString Tarmelo::Rivin_teksti(const QString& teksti) {
  // Two spaces in a row both go: three leave one.
  QString t = teksti;
  qsizetype p = t.indexOf(QStringLiteral("  "));
  while (p >= 0) {
    t.remove(p, 2);
    p = t.indexOf(QStringLiteral("  "), p);
  }
  return vb::Trim(t);
}

void Tarmelo::Kirjoita_rivi(platform::PictureBox& sivu, int rivi, const QString& teksti) {
  sivu.setForeColor(0);
  sivu.setCurrentX(20);
  sivu.setCurrentY(rivi * Rivikorkeus());
  sivu.Print(Rivin_teksti(teksti));
}

// Paints the row backgrounds, so the words must be written after it. The two colours go on
// alternating past the highlighted row, and moving the selection therefore leaves the colours of
// the other rows alone.
void Tarmelo::Piirrä_raidat(platform::PictureBox& sivu, int rivejä) {
  sivu.setAutoRedraw(true);
  std::int32_t seuraava = Raita1;
  const double h = Rivikorkeus();
  for (int r = 0; r < rivejä; ++r) {
    std::int32_t väri = seuraava;
    if (r == Valittu_rivi) väri = Korostus;
    seuraava = seuraava == Raita1 ? Raita2 : Raita1;
    sivu.setForeColor(väri);
    sivu.Line(0, r * h, sivu.Width(), (r + 1) * h, väri, 2);
  }
}

// puoli 1 is the foreign page and 2 the Finnish one, as Kirjoita_sanat reads them; words outside
// the list are not touched.
void Tarmelo::Aseta_sarakkeen_näkyvyys(int puoli, bool arvo) {
  for (std::size_t i = 1; i < Sivujärjestys.size(); ++i) Näkyvyys[std::size_t(Sivujärjestys[i])][std::size_t(puoli)] = arvo;
}

void Tarmelo::Näytä_pikkunapit(bool näkyvissä) {
  Pieni_vasen1.setVisible(näkyvissä);
  Pieni_vasen2.setVisible(näkyvissä);
  Pikkunapit_näkyvissä = näkyvissä;
}

std::int16_t Tarmelo::Nykyinen_sana() const {
  // Past the end of the list the answer is 0, which Tietue reads as an empty entry.
  const std::size_t p = std::size_t(Vierityspalkki.Value() + Valittu_rivi);
  return p < Sivujärjestys.size() ? Sivujärjestys[p] : 0;
}

void Tarmelo::Aseta_lauseet(std::int16_t sana) {
  const SanaTietue& s = Tietue(sana);
  LK_koti_lause.setCaption(s.Suomilause);
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(s.Vieraslause, 0));
}

// The row's texts where its word is shown.
void Tarmelo::Kirjoita_sanat(int r) {
  const std::size_t p = std::size_t(Vierityspalkki.Value() + r);
  // Rows past the end of the list keep their bare stripes.
  if (p >= Sivujärjestys.size()) return;
  const std::int16_t w = Sivujärjestys[p];
  if (Näkyvyys[std::size_t(w)][2]) Kirjoita_rivi(Koti, r, Tietue(w).Suomisana);
  if (Näkyvyys[std::size_t(w)][1]) Kirjoita_rivi(Vieras, r, MODULE1::Muodosta_sanateksti(w));
}

void Tarmelo::Piirrä_sivut() {
  Piirrä_raidat(Vieras, Rivimäärä);
  Piirrä_raidat(Koti, Rivimäärä);
  for (int r = 0; r < Rivimäärä; ++r) Kirjoita_sanat(r);
}

void Tarmelo::Vierityspalkki_Change() {
  Piirrä_sivut();
  // The highlight stays on its row of the screen while the words move under it, so the sentences
  // have to be set again.
  Aseta_lauseet(Nykyinen_sana());
}

// Switches between the first order and a shuffled one. The order is saved in Alkujärjestys before
// the shuffle, which draws from that copy, and the next call copies it back.
void Tarmelo::Järjestä() {
  const int n = static_cast<int>(Sivujärjestys.size()) - 1;
  if (Järjestystila == 1) {
    for (int i = 1; i <= n; ++i) Sivujärjestys[std::size_t(i)] = Alkujärjestys[std::size_t(i)];
    Järjestystila = 2;
  } else {
    std::vector<bool> arvottu(std::size_t(n) + 1, false);
    for (int i = 1; i <= n; ++i) Alkujärjestys[std::size_t(i)] = Sivujärjestys[std::size_t(i)];
    for (int i = 1; i <= n; ++i) {
      // Rnd is below 1, so j is from 1 to n. A place already drawn gives way to the next free one,
      // going round from n to 1 (with n = 5, 5 % 5 + 1 = 1). Fewer than n places are taken at each
      // draw, so the search ends and each place is used exactly once.
      int j = static_cast<int>(platform::vb::Rnd() * n) + 1;
      while (arvottu[std::size_t(j)]) j = j % n + 1;
      arvottu[std::size_t(j)] = true;
      Sivujärjestys[std::size_t(i)] = Alkujärjestys[std::size_t(j)];
    }
    Järjestystila = 1;
  }
  Piirrä_sivut();
  Aseta_lauseet(Nykyinen_sana());
}
