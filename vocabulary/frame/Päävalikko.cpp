// The main menu's design, load, layout, exercise pictures, hints and keys.
#include "vocabulary/frame/Päävalikko.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Näyttöteemat.h"
#include "vocabulary/frame/Tietoja.h"
#include "vocabulary/frame/frm_Emerkit.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "engine/dictation/window/mSanelu_kehys.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"

#include <QPainter>
#include <cmath>

namespace {


// The character code at a position of the pupil's settings string; 0
// outside it.
int Asetuskoodi(int kohta) {
  // Positions count from 1, so position 50 reads index 49. A string that is too short gives 0
  // rather than failing.
  const QString& a = MODULE1::Nykyinen_oppilas.Asetusjono;
  return kohta >= 1 && kohta <= a.size() ? a.at(kohta - 1).unicode() : 0;
}

// The first set of the list whose number is the code; nullptr for none or
// for a list of the default set only.
const KuvasarjaTietue* Sarja(const std::vector<KuvasarjaTietue>& lista, int koodi) {
  // A null result tells Form_Load to leave the current set as it is.
  if (lista.size() <= 1) return nullptr;
  for (const auto& s : lista)
    if (s.Numero == koodi) return &s;
  return nullptr;
}

// The theme button's own picture, part of the window's design (the picture
// packages have none for it): four colour fields in a frame, like the
// title bar's other buttons.
QImage Teemanapin_kuva() {
  // Drawn at 64 x 64 and scaled by the stretching image control. The fields start at 10 and 33 and
  // are 21 wide, which leaves a gap of 2 between them. The half-pixel offset of the frame puts the
  // edges of its 3 wide pen on whole pixels: 5.5 minus and plus 1.5 is 4 to 7.
  QImage kuva(64, 64, QImage::Format_RGB32);
  kuva.fill(QColor(0x00, 0x00, 0x80));
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor värit[4] = {QColor(0xE5, 0x39, 0x35), QColor(0xFD, 0xD8, 0x35), QColor(0x43, 0xA0, 0x47),
                           QColor(0x1E, 0x88, 0xE5)};
  for (int i = 0; i < 4; ++i) p.fillRect(10 + (i % 2) * 23, 10 + (i / 2) * 23, 21, 21, värit[i]);
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(5.5, 5.5, 53, 53), 6, 6);
  return kuva;
}

}  // namespace

// Controls inside a panel take that panel as their parent, so the panel has to be declared before
// them in the class: members are built in declaration order, not in the order of this list. The
// body then sets the fixed properties and wires the mouse handlers; sizes and most pictures wait
// for Form_Load.
Päävalikko::Päävalikko()
    : Form(QStringLiteral("Päävalikko")),
      Otsikkorivi(*this),
      OL_info(static_cast<platform::Visual&>(Otsikkorivi)),
      OL_ohjekirja(static_cast<platform::Visual&>(Otsikkorivi)),
      OL_erikoismerkit(static_cast<platform::Visual&>(Otsikkorivi)),
      Avaa_käyttikset(static_cast<platform::Visual&>(Otsikkorivi)),
      Paneeli(*this),
      Väripohja(static_cast<platform::Visual&>(Paneeli)),
      Taustakuva(static_cast<platform::Visual&>(Paneeli)),
      Kuva(static_cast<platform::Visual&>(Paneeli)),
      Odota(*this),
      Apukuva(*this),
      OL_Panel(*this),
      OL(static_cast<platform::Visual&>(OL_Panel)),
      OL_Tausta(static_cast<platform::Visual&>(OL_Panel)),
      OL_Lopeta(static_cast<platform::Visual&>(OL_Panel)),
      OL_Ohje(static_cast<platform::Visual&>(OL_Panel)),
      OL_Kaiutin(static_cast<platform::Visual&>(OL_Panel)),
      OL_Sanakirja(static_cast<platform::Visual&>(OL_Panel)),
      OL_Tarmelo(static_cast<platform::Visual&>(OL_Panel)),
      OL_Asetukset(static_cast<platform::Visual&>(OL_Panel)),
      OL_raportti(static_cast<platform::Visual&>(OL_Panel)),
      Plus(static_cast<platform::Visual&>(OL_Panel)),
      Miinus(static_cast<platform::Visual&>(OL_Panel)),
      Viiva(static_cast<platform::Visual&>(OL_Panel)) {
  setTag(QStringLiteral("Päävalikko"));
  // Covers the screen; the desktop cannot resize it.
  makeFullScreen();
  setBackColor(0x808000);
  // Lets the form receive keys before the focused control, which Form_KeyDown depends on.
  setKeyPreview(true);
  Taustakuva.setStretch(true);
  OL_Tausta.setStretch(true);
  for (int i = 0; i < 18; ++i) {
    auto& k = Kuva.Add(i);
    k.setStretch(true);
    // A tile disabled, greyed or with the whole menu while an exercise
    // starts, starts nothing: its clicks still arrive.
    k.Click = [this, i] {
      if (Kuva(i).widget()->isEnabled()) Kuva_Click(i);
    };
    // The hints of the tiles run from message 41 for tile 0 to 58 for tile 17. The index is
    // captured by value because the handler outlives the loop.
    k.MouseMove = [this, i](int, int, float X, float Y) {
      VELMARO::Aseta_vihjeteksti(Kuva(i), X, Y, static_cast<std::int16_t>(41 + i), -1);
      mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, OL_Tausta, 0);
    };
  }
  for (int i = 0; i < 4; ++i) {
    auto& v = Viiva.Add(i);
    v.setBorderWidth(2);
    v.setVisible(false);
  }
  // Odota and Apukuva stay hidden here; with AutoRedraw on, what is drawn on them is kept as a
  // picture.
  Odota.setVisible(false);
  Odota.setAutoRedraw(true);
  Odota.setFontName(QStringLiteral("Arial"));
  Odota.setFontBold(true);
  Odota.setFontItalic(true);
  Apukuva.setVisible(false);
  Apukuva.setAutoRedraw(true);
  for (platform::Label* l : {&Plus, &Miinus}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontBold(true);
    // Transparent and centred, so the toolbar's background picture shows behind the signs.
    l->setBackStyle(0);
    l->setAlignment(2);
  }
  Plus.setCaption(QStringLiteral("+"));
  Miinus.setCaption(QStringLiteral("-"));
  for (platform::Image* k : {&OL_Lopeta, &OL_Ohje, &OL_Kaiutin, &OL_Sanakirja, &OL_Tarmelo, &OL_Asetukset,
                             &OL_raportti, &OL_info, &OL_ohjekirja, &OL_erikoismerkit, &Avaa_käyttikset})
    k->setStretch(true);
  Avaa_käyttikset.setPicture(Teemanapin_kuva());

  Kytke_komentopainike(OL_Lopeta, 21, &Päävalikko::OL_Lopeta_MouseUp);
  Kytke_komentopainike(OL_Ohje, 22, &Päävalikko::OL_Ohje_MouseUp);
  Kytke_komentopainike(OL_Sanakirja, 23, &Päävalikko::OL_Sanakirja_MouseUp);
  Kytke_komentopainike(OL_Tarmelo, 24, &Päävalikko::OL_Tarmelo_MouseUp);
  Kytke_komentopainike(OL_Asetukset, 25, &Päävalikko::OL_Asetukset_MouseUp);
  Kytke_komentopainike(OL_raportti, 26, &Päävalikko::OL_raportti_MouseUp);
  // The speaker passes 0 because its hint depends on the sound state and is chosen at each mouse
  // move.
  Kytke_komentopainike(OL_Kaiutin, 0, &Päävalikko::OL_Kaiutin_MouseUp);
  // 109 and 107 are the key codes that Form_KeyDown handles, so a click on a label and the key
  // share one path.
  Kytke_askel(Miinus, 33, 109);
  Kytke_askel(Plus, 34, 107);

  // These buttons act on Click and have no pressed look. The image is captured by reference, which
  // holds because it is a member of this form; the message number is a parameter and is copied.
  const auto otsikkonappi = [](platform::Image& k, std::int16_t viesti, std::function<void()> toiminto) {
    k.MouseMove = [&k, viesti](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(k, X, Y, viesti, -1); };
    k.Click = std::move(toiminto);
  };
  otsikkonappi(OL_info, 30, [] { platform::forms::Load<Tietoja>().Show(1); });
  otsikkonappi(OL_erikoismerkit, 31, [] { platform::forms::Load<frm_Emerkit>().Show(1); });
  otsikkonappi(OL_ohjekirja, 32, [this] { OL_ohjekirja_Click(); });
  otsikkonappi(Avaa_käyttikset, 35, [] { platform::forms::Load<Näyttöteemat>().Show(1); });
  // The pointer over any of these surfaces is off the command buttons, so the frame call gets 0
  // where the buttons pass -1. The casts give the list one element type, which the loop needs.
  for (platform::Control* c : {static_cast<platform::Control*>(&Paneeli), static_cast<platform::Control*>(&Taustakuva),
                               static_cast<platform::Control*>(&Otsikkorivi), static_cast<platform::Control*>(&OL_Panel),
                               static_cast<platform::Control*>(&OL_Tausta)})
    c->MouseMove = [this](int, int, float, float) { mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, OL_Tausta, 0); };
}

bool Päävalikko::Painallus(platform::Control& painike, int Button, float X, float Y, int vaihe) {
  return MODULE1::Paina_painiketta(&Viiva, painike, Button, X, Y, vaihe);
}

// Press and move are handled here, while the release goes straight to the command's own member
// function. That function can therefore also be called without a mouse, as the keys and
// closeFromDesktop do.
void Päävalikko::Kytke_komentopainike(platform::Image& painike, std::int16_t viesti,
                                      void (Päävalikko::*vapautus)(int, int, float, float)) {
  painike.MouseDown = [this, &painike](int Button, int, float X, float Y) {
    Painallus(painike, Button, X, Y, MODULE1::Painettu);
  };
  painike.MouseMove = [this, &painike, viesti](int Button, int, float X, float Y) {
    std::int16_t n = viesti;
    // Read at each move, since the sound state can change while the menu is open: 0 gives message
    // 27, 3 gives 28, the rest 29.
    if (&painike == &OL_Kaiutin) n = GLOBAL::Äänitila == 0 ? 27 : GLOBAL::Äänitila == 3 ? 28 : 29;
    VELMARO::Aseta_vihjeteksti(painike, X, Y, n, -1);
    // A held button continues the press, which may have left or re-entered the button; with none
    // held the pointer is just hovering.
    if (Button != 0)
      Painallus(painike, Button, X, Y, MODULE1::Liikkuu);
    else
      mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, painike, -1);
  };
  painike.MouseUp = [this, vapautus](int Button, int Shift, float X, float Y) { (this->*vapautus)(Button, Shift, X, Y); };
}

void Päävalikko::Kytke_askel(platform::Label& nimiö, std::int16_t viesti, int näppäin) {
  nimiö.MouseDown = [this, &nimiö](int Button, int, float X, float Y) {
    Painallus(nimiö, Button, X, Y, MODULE1::Painettu);
  };
  nimiö.MouseMove = [this, &nimiö, viesti](int Button, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(nimiö, X, Y, viesti, -1);
    if (Button != 0)
      Painallus(nimiö, Button, X, Y, MODULE1::Liikkuu);
    else
      mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, nimiö, -1);
  };
  nimiö.MouseUp = [this, &nimiö, näppäin](int Button, int, float X, float Y) {
    // Painallus must stay first in the condition: it ends the pressed look even when the action is
    // then blocked.
    if (!Painallus(nimiö, Button, X, Y, MODULE1::Vapautettu) || MODULE1::Toiminta_estetty()) return;
    // Form_KeyDown takes the code by reference and the captured value is const here, hence the
    // local copy.
    int koodi = näppäin;
    Form_KeyDown(koodi, 0);
  };
}

// The order matters: the pupil's picture sets and the sound state are settled first, because the
// helper form's pictures, the layout and the greying of the tiles follow from them. The window is
// shown last, when its contents are in place.
void Päävalikko::Form_Load() {
  Paneeli.setBorderStyle(1);
  MODULE1::Automaattinen_näyttö_päällä = false;
  // Positions 50, 44 and 51 hold the codes of the program theme, the button set and the exercise
  // pictures. A code that matches no set leaves the earlier value, and the scale changes only
  // together with its button set.
  if (const auto* s = Sarja(GLOBAL::Teemasarjat, Asetuskoodi(50))) GLOBAL::Ohjelmateema = s->Numero;
  if (const auto* s = Sarja(GLOBAL::Painikesarjat, Asetuskoodi(44))) {
    GLOBAL::Painiketeema = s->Numero;
    GLOBAL::Painikeskaala = s->Skaala;
  }
  if (const auto* s = Sarja(GLOBAL::Painikesarjat, Asetuskoodi(51))) MODULE1::Tehtäväkuvasarja = s->Numero;
  Apuformi::Apu().Lataa_kuvat();
  setCaption(GLOBAL::Ohjelman_nimi);
  GLOBAL::Harjoitustila.Tuloksia = 0;
  MODULE1::Aukkopohjan_sävy = 190;
  // Tile i shows picture 131 + i, so the eighteen tiles use 131 to 148.
  MODULE1::Ensimmäinen_tehtäväkuva = 131;
  // Position 49 is the same character that Form_KeyDown writes at index 48; a shorter string gives
  // 0.
  MODULE1::Taustakuvan_numero = static_cast<std::int16_t>(Asetuskoodi(49));

  auto& tulokset = MODULE1::Istunnon_tulokset;
  // The result types count from 0 and the exercise types from 1: type 1 names entry 0. Both sizes
  // are checked, so the shorter table ends the loop.
  for (std::size_t t = 1; t <= tulokset.Tyypit.size() && t < GLOBAL::Tehtävätyypit.size(); ++t)
    tulokset.Tyypit[t - 1].Nimi = GLOBAL::Tehtävätyypit[t].Nimi;
  // Only the topics the table has get their names; the others stay empty.
  for (std::size_t a = 1; a < tulokset.Aiheet.size() && a < MODULE1::Aihepiirit.size(); ++a)
    tulokset.Aiheet[a].Nimi = MODULE1::Aihepiirit[a].Nimi;

  // State 2 is replaced by the pupil's own choice from position 46. In any other state the value
  // stands and the speaker button is disabled. This has to come before the layout and the tiles,
  // which read the state.
  if (GLOBAL::Äänitila == 2)
    GLOBAL::Äänitila = MODULE1::Lue_asetusmerkki(46);
  else
    OL_Kaiutin.setEnabled(false);
  if (GLOBAL::Erikoismerkit_puuttuu != 0) OL_erikoismerkit.setVisible(false);
  Asettele_päävalikko();
  Lataa_Kuvat();
  // Fills the table of needs that the next call reads; without it no tile would be greyed there.
  Päävalikonkuvien_asetukset();
  Lataa_päävalikon_kuvat();
  Refresh();
  // The start window goes away only after the menu has been laid out and refreshed.
  platform::forms::Unload(QStringLiteral("Startti"));
  MODULE1::Kohdevihjeet = -1;
  MODULE1::Asettele_odotus(Odota);
  IMAGES::Lataa_kuva(OL_info, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 641);
  IMAGES::Lataa_kuva(OL_erikoismerkit, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 642);
  IMAGES::Lataa_kuva(OL_ohjekirja, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 10);
  Show();
}

void Päävalikko::Asettele_päävalikko() {
  const auto& n = GLOBAL::Näyttötiedot;
  Move(0, 0, n.Leveys_twip, n.Korkeus_twip);
  // The title bar and its four small buttons.
  SCREENS::Otsikkorivin_korkeus = 500;
  SCREENS::Harjoitusotsikon_alku = GLOBAL::Ohjelman_nimi;
  SCREENS::Piirrä_otsikkoteksti(Otsikkorivi, n.Leveys_twip, GLOBAL::Ohjelman_nimi);
  // Leaves 30 twips above and below: a bar 500 high gives buttons of 440.
  const double nappi = Otsikkorivi.Height() - 60;
  OL_info.Move(30, 30, nappi, nappi);
  OL_ohjekirja.Move(OL_info.Left() + OL_info.Width() + 30, 30, nappi, nappi);
  OL_erikoismerkit.Move(OL_ohjekirja.Left() + OL_ohjekirja.Width() + 30, 30, nappi, nappi);
  // Set from the right edge with 60 twips to spare, while the other three run from the left.
  Avaa_käyttikset.Move(Otsikkorivi.Width() - nappi - 60, (500 - nappi) / 2, nappi, nappi);
  // Must come before the panel, which takes its width and its lower edge from the toolbar.
  Asettele_ohjauspalkki();

  Paneeli.Move(0, SCREENS::Otsikkorivin_korkeus, OL_Panel.Width(), OL_Panel.Top() - SCREENS::Otsikkorivin_korkeus);
  Paneeli.setVisible(true);
  Väripohja.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Väripohja.setVisible(true);
  Taustakuva.Move(75, 75, Väripohja.Width(), Väripohja.Height());
  // A local number, so this picture is independent of the toolbar's Taustakuvan_numero.
  std::int16_t tausta = -1;
  IMAGES::Kuvakontrolli taustakohde(Taustakuva);
  IMAGES::Lataa_taustakuva(taustakohde, tausta);
  Taustakuva.setVisible(true);
  for (int i = 0; i < 18; ++i) {
    // The cells are computed from the base's size but placed in the panel's coordinates; the 175
    // in them is the base's offset of 75 plus a gap of 100.
    const Solu s = Ruudukon_solu(Väripohja.Width(), Väripohja.Height(), i);
    Kuva(i).setBorderStyle(1);
    Kuva(i).Move(s.Vasen, s.Ylä, s.Leveys, s.Korkeus);
  }
}

// Takes seven gaps of 100 from the width and four from the height, then divides by six columns and
// three rows. A base of 12700 x 6400 gives cells of 2000 x 2000, and picture 7, in column 1 of row
// 1, starts at 2275, 2275. The division is in whole twips, so up to 5 twips of width are left over
// at the right.
Päävalikko::Solu Päävalikko::Ruudukon_solu(double pohjan_leveys, double pohjan_korkeus, int i) {
  const auto w = static_cast<std::int32_t>(std::nearbyint(pohjan_leveys - 700)) / 6;
  const auto h = static_cast<std::int32_t>(std::nearbyint(pohjan_korkeus - 400)) / 3;
  return {175.0 + (i % 6) * (w + 100.0), 175.0 + (i / 6) * (h + 100.0), static_cast<double>(w), static_cast<double>(h)};
}

// Can be run again at any time after the load: the panel is hidden while its parts move and shown
// at the end. It takes the bottom tenth of the screen, so a height of 16200 puts its top at 14580.
void Päävalikko::Asettele_ohjauspalkki() {
  const auto& n = GLOBAL::Näyttötiedot;
  auto& apu = Apuformi::Apu();
  OL_Panel.setVisible(false);
  OL_Panel.Move(0, n.Korkeus_twip - 0.1 * n.Korkeus_twip, n.Leveys_twip, 0.1 * n.Korkeus_twip);
  OL.Move(45, 45, OL_Panel.Width() - 140, OL_Panel.Height() - 140);
  OL_Tausta.Move(OL.Left(), OL.Top(), OL.Width(), OL.Height());
  OL_Tausta.setBorderStyle(1);
  // With more than 256 colours the background is a picture, otherwise the plain shape OL of the
  // same size. The picture is loaded only when there is none yet, so a new layout keeps the
  // current one.
  if (GLOBAL::Värimäärä > 256) {
    if (OL_Tausta.Picture().isNull()) Aseta_taustakuva();
    OL_Tausta.setVisible(true);
    OL.setVisible(false);
  } else {
    OL_Tausta.setVisible(false);
    OL.setVisible(true);
  }
  // A hidden speaker still gets its place in the row below, so the buttons after it do not shift.
  if (mSounds::Ei_toistolaitetta != 0) {
    OL_Kaiutin.setVisible(false);
  } else {
    Näytä_kaiutin();
    OL_Kaiutin.setVisible(true);
  }
  const SCREENS::Palkin_mitat m = SCREENS::Laske_palkki(OL.Width(), OL.Height(), GLOBAL::Painikeskaala, true);
  int paikka = 1;
  for (platform::Image* k : {&OL_Lopeta, &OL_Ohje, &OL_Kaiutin, &OL_Sanakirja, &OL_Tarmelo, &OL_Asetukset,
                             &OL_raportti}) {
    // Place n has n gaps and n - 1 buttons to its left. With a gap of 100 and a width of 800 the
    // third button starts at 75 + 300 + 1600 = 1975.
    k->Move(75 + paikka * m.Väli + (paikka - 1) * m.Leveys, m.Ylä, m.Leveys, m.Korkeus);
    ++paikka;
  }
  OL_Lopeta.setPicture(apu.Lopeta.Picture());
  OL_Ohje.setPicture(apu.OL_Ohje_Kuva.Picture());
  OL_Sanakirja.setPicture(apu.Im_sk.Picture());
  OL_Sanakirja.setVisible(true);
  IMAGES::Lataa_kuva(OL_Tarmelo, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 150);
  IMAGES::Lataa_kuva(OL_Asetukset, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 149);
  IMAGES::Lataa_kuva(OL_raportti, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 151);
  OL_raportti.setEnabled(true);
  // Miinus in the upper right corner, Plus in the lower one.
  const double askel = 0.25 * OL_Tausta.Height();
  // The labels get their size first, since the font is fitted to that square, and their final
  // place afterwards. Miinus takes over the size fitted for the plus sign, so the two match.
  Plus.Move(0, 0, askel, askel);
  Miinus.Move(0, 0, askel, askel);
  Plus.setFontSize(SCREENS::Sovita_fonttikoko(QStringLiteral("+"), Plus.Font().Name,
                                              static_cast<std::int32_t>(askel), static_cast<std::int32_t>(askel), 1, 48));
  Miinus.setFontSize(Plus.Font().Size);
  const double vasen = OL_Tausta.Left() + OL_Tausta.Width() - askel - 100;
  Miinus.Move(vasen, OL_Tausta.Top() + 100);
  Plus.Move(vasen, OL_Tausta.Top() + OL_Tausta.Height() - askel - 100);
  if (GLOBAL::Perusasetukset.Apunäyttö != -1) IMAGES::Lataa_kuva(apu.Apuat, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 1);
  OL_Panel.setVisible(true);
}

void Päävalikko::Näytä_kaiutin() {
  // Off (0) shows picture 0 and state 3 shows picture 4; the other states share picture 2.
  const int kuva = GLOBAL::Äänitila == 0 ? 0 : GLOBAL::Äänitila == 3 ? 4 : 2;
  Aseta_kaiutinkuva(kuva);
}

void Päävalikko::Aseta_kaiutinkuva(int kuva) { OL_Kaiutin.setPicture(Apuformi::Apu().Kaiutin(kuva).Picture()); }

void Päävalikko::Aseta_taustakuva() {
  IMAGES::Kuvakontrolli kohde(OL_Tausta);
  IMAGES::Lataa_taustakuva(kohde, MODULE1::Taustakuvan_numero);
}

// The table has 19 entries so that a type number is its own index; entry 0 stays unused. It is
// static and cleared first, so a repeated call gives the same result.
void Päävalikko::Päävalikonkuvien_asetukset() {
  // Types 2, 4, 15 and 16 speak; 1, 2, 3, 4, 6, 14 and 18 show pictures.
  Tehtävävaatimukset = {};
  for (int t : {2, 4, 15, 16}) Tehtävävaatimukset[t].Puhe = true;
  for (int t : {1, 2, 3, 4, 6, 14, 18}) Tehtävävaatimukset[t].Kuvat = true;
}

// Run again, it brings the tiles in line with the current sound state and picture words. Each
// picture is loaded anew before any greying, so the darkening starts from the full colours and a
// tile that has become usable is enabled again.
void Päävalikko::Lataa_päävalikon_kuvat() {
  setMousePointer(11);
  for (int i = 0; i < 18; ++i) {
    const auto& v = Tehtävävaatimukset[i + 1];
    // Either reason is enough. Type 2, for example, needs both, so it is greyed when the sound is
    // off or when there are fewer than 6 picture words.
    const bool ei_käytettävissä = (GLOBAL::Äänitila == 0 && v.Puhe) || (MODULE1::Kuvasanamäärä < 6 && v.Kuvat);
    const std::int16_t oma = GLOBAL::Painiketeema;
    // The tiles have a picture set of their own, so the button set is swapped around this one load
    // and put back at once; left in place it would affect later loads of toolbar pictures.
    GLOBAL::Painiketeema = MODULE1::Tehtäväkuvasarja;
    IMAGES::Lataa_kuva(Kuva(i), IMAGES::Näytön_muoto, IMAGES::Näytön_laji, static_cast<std::int16_t>(MODULE1::Ensimmäinen_tehtäväkuva + i));
    GLOBAL::Painiketeema = oma;
    if (ei_käytettävissä)
      MODULE1::Harmaanna_kuva(Kuva(i), QString());
    else
      Kuva(i).setEnabled(true);
  }
  setMousePointer(0);
}

// A plainer pass than Lataa_päävalikon_kuvat: it uses the button set as it stands, looks at the
// sound state alone and never enables a tile.
void Päävalikko::Lataa_Kuvat() {
  for (int i = 0; i < 18; ++i) {
    IMAGES::Lataa_kuva(Kuva(i), IMAGES::Näytön_muoto, IMAGES::Näytön_laji, static_cast<std::int16_t>(MODULE1::Ensimmäinen_tehtäväkuva + i));
    const int t = i + 1;
    // The same types as those marked for speech in Päävalikonkuvien_asetukset; the two lists must
    // be changed together.
    if (GLOBAL::Äänitila == 0 && (t == 2 || t == 4 || t == 15 || t == 16)) MODULE1::Harmaanna_kuva(Kuva(i), QString());
  }
}

// Passes button 1 at 10, 10, as Escape does, so closing the window takes the same path as a left
// click on the quit button.
void Päävalikko::closeFromDesktop() { OL_Lopeta_MouseUp(1, 0, 10, 10); }

void Päävalikko::Form_MouseMove(int, int, float, float) { mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, OL_Tausta, 0); }

// 27 is Escape, 112, 114 and 115 are F1, F3 and F4, and 107 and 109 are the plus and minus of the
// number pad. The command keys call the release handlers as a left click would. Unhandled keys
// return at once; the handled ones go on to the background number below.
void Päävalikko::Form_KeyDown(int& KeyCode, int) {
  switch (KeyCode) {
    case 27: OL_Lopeta_MouseUp(1, 0, 10, 10); break;
    case 107: ++MODULE1::Taustakuvan_numero; break;
    case 109: --MODULE1::Taustakuvan_numero; break;
    case 112: OL_Ohje_MouseUp(1, 0, 1, 1); break;
    case 114: OL_Sanakirja_MouseUp(1, 0, 1, 1); break;
    case 115: OL_Tarmelo_MouseUp(1, 0, 1, 1); break;
    default: return;
  }
  auto& n = MODULE1::Taustakuvan_numero;
  // The number stops at the ends instead of wrapping: with 40 pictures a step up from 40 gives 41
  // and is set back to 40. The upper limit is applied after the lower, so with no pictures the
  // result is 0.
  if (n < 1) n = 1;
  if (n > GLOBAL::Teemakuvamäärä) n = GLOBAL::Teemakuvamäärä;
  // One settings character holds the number.
  if (n > 255) n = 255;
  QString& a = MODULE1::Nykyinen_oppilas.Asetusjono;
  // Index 48 is position 49, which Form_Load reads at the next start. A shorter string is not
  // extended; the new number then holds for the running program only.
  if (a.size() >= 49) a[48] = QChar(static_cast<char16_t>(std::max<std::int16_t>(n, 0)));
  Aseta_taustakuva();
}
