/*
 * Lets the pupil choose the background, button and exercise picture sets, with a preview drawn at
 * 0.8 of the main menu's sizes. Choices are written straight into the program-wide theme
 * variables, because the picture loaders work from those. Loading the window therefore first keeps
 * copies of the old values, which Cancel puts back. OK applies the theme to the main menu and
 * writes the choices into the pupil's settings string; with automatic display on, each change
 * reaches the menu at once.
 */
#include "vocabulary/frame/Näyttöteemat.h"

#include "vocabulary/frame/Oletuspainikkeet.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Oppilas.h"

#include "platform/forms/forms.h"

#include <cmath>

namespace {


// Rows are added in the order of the sets, so a row's index is also the set's index, which Valittu
// relies on. A current number that isn't found selects the first row.
void Täytä(platform::ComboBox& lista, const std::vector<KuvasarjaTietue>& sarjat, std::int16_t nykyinen) {
  lista.Clear();
  int valinta = 0;
  for (std::size_t i = 0; i < sarjat.size(); ++i) {
    lista.AddItem(sarjat[i].Nimi + QStringLiteral(" [") + QString::number(sarjat[i].Numero) + u']');
    if (sarjat[i].Numero == nykyinen) valinta = static_cast<int>(i);
  }
  lista.setEnabled(true);
  lista.setListIndex(valinta);
}

// With no row selected the first set is used, so the list of sets must not be empty.
const KuvasarjaTietue& Valittu(const platform::ComboBox& lista, const std::vector<KuvasarjaTietue>& sarjat) {
  const int i = lista.ListIndex();
  return sarjat[i >= 0 && i < static_cast<int>(sarjat.size()) ? i : 0];
}

// Positions count from 1: position 44 is index 43. A string too short for the position is left as
// it is, and values are held to 0..255, so 300 is stored as 255.
void Aseta_merkki(int kohta, std::int16_t arvo) {
  QString& a = MODULE1::Nykyinen_oppilas.Asetusjono;
  if (a.size() >= kohta) a[kohta - 1] = QChar(static_cast<char16_t>(std::clamp<int>(arvo, 0, 255)));
}

}  // namespace

Näyttöteemat::Näyttöteemat()
    : Form(QStringLiteral("Näyttöteemat")),
      Picture1(*this),
      Esi_tausta(platform::asContainer(Picture1)),
      Esi_ohjelma_käynnistys(platform::asContainer(Picture1)),
      Picture2(*this),
      Esi_painiketausta(platform::asContainer(Picture2)),
      Esi_painike(platform::asContainer(Picture2)),
      Miinus(platform::asContainer(Picture2)),
      Plus(platform::asContainer(Picture2)),
      Label1(*this),
      Käyttikset(*this, 2),
      Käyttikset_Ohjelma(*this, 2),
      Käyttikset_napit(*this, 2),
      Automaattinen_näyttö(*this),
      Btn_OK(*this),
      Btn_Peruuta(*this) {
  setCaption(QStringLiteral("Näytön teemat"));
  setBorderStyle(platform::border::FixedDialog);
  Move(0, 0, 5475, 4635);
  Picture1.Move(120, 240, 2655, 1815);
  Esi_ohjelma_käynnistys.setStretch(true);
  Picture2.Move(120, 2160, 2655, 975);
  Esi_painike.setStretch(true);
  for (platform::Label* l : {&Miinus, &Plus}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(12);
    l->setFontBold(true);
    l->setAlignment(2);
    l->setBackStyle(0);
  }
  Miinus.setCaption(QStringLiteral("-"));
  Plus.setCaption(QStringLiteral("+"));
  Miinus.Move(0, 0, 300, 300);
  Plus.Move(0, 0, 300, 300);
  const QStringList otsikot{QStringLiteral("Taustakuvat"), QStringLiteral("Tehtävätyypit"), QStringLiteral("Painikepalkit")};
  const int y[] = {720, 1440, 2160};
  for (int i = 0; i < 3; ++i) {
    // As wide as the list under it, so no face clips the caption.
    Label1.Add(i).Move(2880, y[i], 2415, 195);
    Label1(i).setCaption(otsikot[i]);
  }
  Käyttikset.Move(2880, 960, 2415, 315);
  Käyttikset_Ohjelma.Move(2880, 1680, 2415, 315);
  Käyttikset_napit.Move(2880, 2400, 2415, 315);
  Automaattinen_näyttö.Move(2880, 2880, 2295, 255);
  Automaattinen_näyttö.setCaption(QStringLiteral("Automaattinen näyttö"));
  Btn_OK.Move(3120, 4080, 975, 375);
  Btn_OK.setCaption(QStringLiteral("&OK"));
  Btn_Peruuta.Move(4200, 4080, 975, 375);
  Btn_Peruuta.setCaption(QStringLiteral("&Peruuta"));

  // The form gets keys before the focused control, which lets Form_KeyDown serve the default and
  // cancel buttons.
  setKeyPreview(true);
  Btn_OK.Click = [this] { Btn_OK_Click(); };
  Btn_Peruuta.Click = [this] { Btn_Peruuta_Click(); };
  Plus.Click = [this] { Askella_taustaa(1); };
  Miinus.Click = [this] { Askella_taustaa(-1); };
  const auto listalta = [this](platform::ComboBox& lista, const std::vector<KuvasarjaTietue>& sarjat,
                               const std::int16_t& nykyinen) {
    lista.Click = [this, &lista, &sarjat, &nykyinen] {
      // Nothing happens while Form_Load is still filling the lists, nor when the chosen set is
      // already in use; `nykyinen` refers to the live variable, not to its value at construction.
      if (lataus_valmis_ && Valittu(lista, sarjat).Numero != nykyinen) Skaalaa_esi_näyttö();
    };
  };
  listalta(Käyttikset, GLOBAL::Teemasarjat, GLOBAL::Ohjelmateema);
  listalta(Käyttikset_napit, GLOBAL::Painikesarjat, GLOBAL::Painiketeema);
  listalta(Käyttikset_Ohjelma, GLOBAL::Painikesarjat, MODULE1::Tehtäväkuvasarja);
  Automaattinen_näyttö.Click = [this] {
    // Ticking the box does nothing until a theme has been applied from this window.
    if (lataus_valmis_ && Teema_käytetty) Skaalaa_esi_näyttö();
  };
}

Päävalikko* Näyttöteemat::Valikko() const { return platform::forms::Loaded<Päävalikko>(); }

void Näyttöteemat::Form_Load() {
  Teema_käytetty = false;
  lataus_valmis_ = false;
  Automaattinen_näyttö.setValue(MODULE1::Automaattinen_näyttö_päällä ? 1 : 0);
  centreOnScreen();
  // The copies must be taken before the first preview, which overwrites these variables from the
  // lists.
  tausta_ = GLOBAL::Ohjelmateema;
  painike_ = GLOBAL::Painiketeema;
  tehtävä_ = MODULE1::Tehtäväkuvasarja;
  skaala_ = GLOBAL::Painikeskaala;
  kuva_ = MODULE1::Taustakuvan_numero;
  Täytä(Käyttikset, GLOBAL::Teemasarjat, tausta_);
  Täytä(Käyttikset_napit, GLOBAL::Painikesarjat, painike_);
  Täytä(Käyttikset_Ohjelma, GLOBAL::Painikesarjat, tehtävä_);
  // Runs with lataus_valmis_ still false, so opening the window leaves the main menu untouched
  // even when automatic display is on.
  Skaalaa_esi_näyttö();
  lataus_valmis_ = true;
}

// Takes the selections into the shared variables, applies them to the menu if automatic display is
// on, then rebuilds the preview. Without a loaded main menu there are no sizes to copy, and the
// preview pictures are skipped.
void Näyttöteemat::Skaalaa_esi_näyttö() {
  setMousePointer(11);
  GLOBAL::Ohjelmateema = Valittu(Käyttikset, GLOBAL::Teemasarjat).Numero;
  const KuvasarjaTietue& napit = Valittu(Käyttikset_napit, GLOBAL::Painikesarjat);
  GLOBAL::Painiketeema = napit.Numero;
  MODULE1::Tehtäväkuvasarja = Valittu(Käyttikset_Ohjelma, GLOBAL::Painikesarjat).Numero;
  GLOBAL::Painikeskaala = napit.Skaala;
  if (lataus_valmis_ && Automaattinen_näyttö.Value()) Lataa_näytön_teema();
  if (Päävalikko* v = Valikko()) {
    const auto pienennä = [](platform::Control& kohde, const platform::Control& malli) {
      kohde.Move(0.8 * malli.Left(), 0.8 * malli.Top(), 0.8 * malli.Width(), 0.8 * malli.Height());
    };
    pienennä(Esi_tausta, v->Taustakuva);
    std::int16_t tausta = -1;
    IMAGES::Kuvakontrolli tk(Esi_tausta);
    IMAGES::Lataa_taustakuva(tk, tausta);
    pienennä(Esi_ohjelma_käynnistys, v->Kuva(0));
    Esi_ohjelma_käynnistys.setBorderStyle(v->Kuva(0).BorderStyle());
    Picture1.setHeight(Esi_ohjelma_käynnistys.Height() + 400);
    // The exercise tile comes from its own set, so the button theme is switched for this one load
    // and must be back before the toolbar button is loaded below.
    GLOBAL::Painiketeema = MODULE1::Tehtäväkuvasarja;
    IMAGES::Lataa_kuva(Esi_ohjelma_käynnistys, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 131);
    GLOBAL::Painiketeema = napit.Numero;
    pienennä(Esi_painiketausta, v->OL_Tausta);
    Esi_painiketausta.setStretch(true);
    IMAGES::Kuvakontrolli pk(Esi_painiketausta);
    IMAGES::Lataa_taustakuva(pk, MODULE1::Taustakuvan_numero);
    Picture2.setTop(Picture1.Top() + Picture1.Height());
    IMAGES::Lataa_kuva(Esi_painike, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 622);
    const double leveys = 0.8 * 0.8 * v->OL.Height() * GLOBAL::Painikeskaala;
    // Shares the space left by seven buttons into eight gaps and puts the button after the first.
    // With a background 8000 wide and buttons of 640, 3520 is left, a gap is 440 and the button
    // stands at 515.
    Esi_painike.Move(75 + static_cast<std::int64_t>(std::nearbyint(Esi_painiketausta.Width() - 7 * leveys)) / 8,
                     0.8 * v->OL_Lopeta.Top(), leveys, 0.8 * v->OL_Lopeta.Height());
  }
  Picture2.setHeight(Esi_painiketausta.Height() + 124);
  Miinus.Move(Picture2.Width() - Miinus.Width() - 30, Esi_painiketausta.Top());
  Plus.Move(Miinus.Left(), Picture2.Height() - Plus.Height() - 30);
  // The window grows when needed but never shrinks: a preview ending at 4300 in a window 4635 high
  // passes the limit of 4135 and makes it 4800.
  if (Picture2.Top() + Picture2.Height() > Height() - 500) setHeight(Picture2.Top() + Picture2.Height() + 500);
  setMousePointer(0);
}

void Näyttöteemat::Lataa_näytön_teema() {
  // Tells Cancel that the main menu has changed and must be loaded again with the old theme.
  Teema_käytetty = true;
  Apuformi::Apu().Lataa_kuvat();
  Päävalikko* v = Valikko();
  if (!v) return;
  std::int16_t tausta = -1;
  IMAGES::Kuvakontrolli tk(v->Taustakuva);
  IMAGES::Lataa_taustakuva(tk, tausta);
  IMAGES::Kuvakontrolli ok(v->OL_Tausta);
  IMAGES::Lataa_taustakuva(ok, MODULE1::Taustakuvan_numero);
  v->Asettele_ohjauspalkki();
  // The menu's exercise pictures are loaded with the exercise set in place of the button theme;
  // the button theme returns before the toolbar pictures that follow.
  const std::int16_t oma = GLOBAL::Painiketeema;
  GLOBAL::Painiketeema = MODULE1::Tehtäväkuvasarja;
  v->Lataa_Kuvat();
  v->Lataa_päävalikon_kuvat();
  GLOBAL::Painiketeema = oma;
  IMAGES::Lataa_kuva(v->OL_info, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 641);
  IMAGES::Lataa_kuva(v->OL_erikoismerkit, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 642);
  IMAGES::Lataa_kuva(v->OL_ohjekirja, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 10);
}

// "&OK" is the default button, "&Peruuta" the cancel button.
void Näyttöteemat::Form_KeyDown(int& KeyCode, int) { MODULE1::Paina_oletuspainiketta(*this, KeyCode, &Btn_OK, &Btn_Peruuta); }

void Näyttöteemat::Btn_OK_Click() {
  // Applied here in any case, since without automatic display the menu still shows the old theme.
  Lataa_näytön_teema();
  Aseta_merkki(44, GLOBAL::Painiketeema);
  Aseta_merkki(50, GLOBAL::Ohjelmateema);
  Aseta_merkki(51, MODULE1::Tehtäväkuvasarja);
  Aseta_merkki(49, MODULE1::Taustakuvan_numero);
  // Kept in memory only; it has no place among the characters written above.
  MODULE1::Automaattinen_näyttö_päällä = Automaattinen_näyttö.Value() != 0;
  platform::forms::Unload(*this);
}

void Näyttöteemat::Btn_Peruuta_Click() {
  // All five values go back before the reload, which reads them. The reload is skipped if the menu
  // was never changed.
  GLOBAL::Ohjelmateema = tausta_;
  GLOBAL::Painiketeema = painike_;
  MODULE1::Tehtäväkuvasarja = tehtävä_;
  GLOBAL::Painikeskaala = skaala_;
  MODULE1::Taustakuvan_numero = kuva_;
  if (Teema_käytetty) Lataa_näytön_teema();
  platform::forms::Unload(*this);
}

void Näyttöteemat::Askella_taustaa(int muutos) {
  auto& n = MODULE1::Taustakuvan_numero;
  n = static_cast<std::int16_t>(n + muutos);
  // Stepping stops at the ends instead of wrapping round: minus at picture 1 gives 0, which
  // becomes 1 again.
  if (n < 1) n = 1;
  if (n > GLOBAL::Teemakuvamäärä) n = GLOBAL::Teemakuvamäärä;
  IMAGES::Kuvakontrolli pk(Esi_painiketausta);
  IMAGES::Lataa_taustakuva(pk, n);
  Skaalaa_esi_näyttö();
}
