/*
 * Builds the menu window, loads the menu into it and keeps it drawn. Form_Load resets the menu
 * state, applies the pupil's settings, and then builds the exercise index, the grid and the menu
 * paths in that order; Form_Resize lays out the area between the bars and draws it. The current
 * level, row and open boxes live in mValikkoMain and not in the window, so most setters just store
 * a value there, and Piirrä_näkyvät_sarakkeet brings the boxes up to date.
 */
#include "engine/menu/frmPäävalikko.h"

#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/menu/mValikkoMain_piirto.h"
#include "engine/menu/mYhdistely_vihjeet.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/Palkkikuvat.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/twips.h"

using mVxPalkkiKoodi::Painiketaulu;

// The three menu items are references into popUpValikko, which must therefore stay declared before
// them in the class: members are initialised in the order of declaration.
frmPäävalikko::frmPäävalikko()
    : Palkkilomake(QStringLiteral("frmPäävalikko")),
      tmrHarjoitusnumero(*this),
      aluePic(*this),
      vata(*this),
      PalaaPopUp(popUpValikko.Add(QStringLiteral("Palaa kirjautumisnäyttöön"))),
      popUpValikkoVäli(popUpValikko.Add(QStringLiteral("-"))),
      PoistuPopUp(popUpValikko.Add(QStringLiteral("Poistu ohjelmasta"))) {
  // The menu covers the screen: the desktop neither moves nor sizes it.
  makeFullScreen();
  // The form gets keys before the control that has the focus, so Form_KeyDown sees them wherever
  // the focus is.
  setKeyPreview(true);
  Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  tmrHarjoitusnumero.setInterval(450);
  aluePic.setName(QStringLiteral("aluePic"));
  aluePic.setBorderStyle(0);
  aluePic.setScaleMode(platform::scale::Pixels);
  aluePic.setAutoRedraw(true);
  aluePic.setTabStop(false);
  for (int i = 0; i < mValikkoMain::Laatikoita; ++i) {
    platform::PictureBox& laatikko = vata.Add(i);
    laatikko.setName(QStringLiteral("vata"));
    laatikko.setBorderStyle(0);
    laatikko.setScaleMode(platform::scale::Pixels);
    laatikko.setAutoRedraw(true);
    laatikko.setTabStop(false);
    laatikko.setVisible(false);
  }
  // The box index is also the menu level. Rows are stacked, so y is enough to tell the row and x
  // is dropped.
  vata.MouseMove = [](int i, int, int, float, float y) { mValikkoMain::Hiiri_laatikon_päällä(i, y); };
  vata.MouseUp = [](int i, int, int, float, float y) { mValikkoMain::Hiiri_vapautettu(i, y); };
  // A tick flips the cursor of the typed number and redraws it, so a full blink takes two
  // intervals of 450.
  tmrHarjoitusnumero.Timer = [this] {
    Painiketaulu.Kohdistin_näkyvissä = !Painiketaulu.Kohdistin_näkyvissä;
    mVxPalkkiKoodi::Piirrä_harjoitusnumero(*this);
  };
  PalaaPopUp.Click = [] {
    // Set before the log-out begins, so that it already holds while the window is being closed;
    // Form_Load clears it for the next window.
    mVxPalkkiKoodi::Ikkuna_suljetaan = true;
    mMain::Kirjaudu_ulos();
  };
  PoistuPopUp.Click = [this] { ppPoistu(); };
}

frmPäävalikko::~frmPäävalikko() {
  // Both pointers are cleared only if they still point here, so that a window which has since
  // taken this one's place keeps its registration.
  if (mValikkoMain::Valikon_ikkuna == this) mValikkoMain::Valikon_ikkuna = nullptr;
  if (mKäyttäjäasetukset::Valikko() == this) mKäyttäjäasetukset::Aseta_valikko(nullptr);
}

void frmPäävalikko::Form_Load() {
  using namespace mValikkoMain;
  setCaption(mAsetukset::Tuotevakiot.Ikkunaotsikko);
  Valikon_ikkuna = this;
  // Has to come before Aseta_valikkoasetukset below, which hands the pupil's settings to the
  // registered window.
  mKäyttäjäasetukset::Aseta_valikko(this);
  Valikkokansio = mAsetukset::Kansiot.Data;

  Taso = 0;
  Valittu_rivi = 1;
  Edellinen_taso = -1;
  Tasojen_sarakkeet = {};
  Tasojen_rivit = {};
  Tasojen_rivit[0] = 1;
  // From here on these are defaults. They are set before the pupil's settings are applied; done
  // later, they would overwrite them.
  Pienin_fonttikoko = 8;
  Suurin_fonttikoko = 14;
  Fonttikertoimet = {0.4, 0.7, 1.0};
  Fonttikokotila = 0;
  Nykyinen_tyyli = 0;
  Tulosraja = 90;
  Rivien_numerointi = Liukuväri = Passiivimerkit = true;
  Tulosnäyttötapa = 0;
  Sijoitusaskel = 1;
  Sulje_osoitettaessa = false;

  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Lisää(5, QStringLiteral("Oppilaskohtaiset asetukset"));
  mAsetukset::Listaa_valikkotyylit();
  mAsetukset::Listaa_arvosteluasteikot();
  mAsetukset::Aseta_valikkoasetukset();
  odotus.Lisää(5, QStringLiteral("Luodaan harjoitusindeksi"));
  Luo_harjoitusindeksi();
  odotus.Lisää(5, QStringLiteral("Ladataan valikot"));
  Lataa_valikko();
  odotus.Lisää(5, QStringLiteral("Harjoitus-valikko-vastaavuus"));
  // Needs both the index and the grid, so it follows Luo_harjoitusindeksi and Lataa_valikko.
  Luo_harjoitus_valikko_vastaavuus();
  odotus.Lisää(5, QStringLiteral("Siirrytään valikkoon"));
  vata(0).setVisible(true);
  Laatikko_näkyvissä[0] = true;
  Piilota_laatikot(1);

  // In a new window this is still false when Lataa_valikko draws, so that first drawing passes row
  // 0 and marks no row. Later drawings show the selection.
  valinta_näkyvissä_ = true;
  mVxPalkkiKoodi::Ikkuna_suljetaan = false;
  mVxPalkkiKutsut::Harjoitus_käynnissä = false;
  mYhdistely::Luo_työkaluvihjeet(*this);
  // -1 means that no exercise number is being typed, so Form_KeyDown sends keys to the menu.
  Painiketaulu.Kohdistimen_paikka = -1;
  odotus.Sulje(1);
}

void frmPäävalikko::Lataa_valikko() {
  using namespace mValikkoMain;
  Lue_valikkoruudukko(Valikkoruudukon_nimi());
  // The namespace must be written out: the window has a member of the same name with one
  // parameter, which would hide the two-parameter reader. With no theme file the style stays as it
  // is.
  if (!Teematiedosto.isEmpty()) mValikkoMain::Lue_valikkotyyli(Teematiedosto, 0);
  Piirrä_valikkokohta(Tasojen_sarakkeet[0], 0, Valinta_näkyvissä() ? Valittu_rivi : 0, -1, -1);
}

void frmPäävalikko::Form_Resize() {
  using namespace mValikkoMain;
  // A minimised window has no useful size to lay out, so everything stays as it was.
  if (WindowState() == platform::windowstate::Minimized) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  const double ylä = picCaptionBar.Top() + picCaptionBar.Height();
  // The area fills the gap between the bars, which is why they are placed first. With the caption
  // bar ending at 600 and the button bar starting at 10000 the height is 9400; if they overlap it
  // is 0 and not negative.
  aluePic.Move(0, ylä, ScaleWidth(), std::max(0.0, picPalkki.Top() - ylä));
  // In pixels, by the control's scale mode, whereas Move above works in twips.
  Valikkoalueen_korkeus = static_cast<std::int32_t>(aluePic.ScaleHeight());
  mValikkoMain::Aseta_valikkofontti(Fonttikokotila);
  Piirrä_tausta();
  Piirrä_valikkokohta(Tasojen_sarakkeet[0], 0, Tasojen_rivit[0], Taso == 0 ? -1 : 0, -1);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

void frmPäävalikko::Piirrä_tausta() {
  // The background is laid over the whole screen, so that it lines up with
  // the screen whatever part of it the menu area shows.
  const cMemoryPic& kuva = mVxPalkkiKoodi::Palkkikuvat().Valikkotausta;
  aluePic.Cls();
  if (kuva.Width() <= 0 || kuva.Height() <= 0) return;
  aluePic.PaintPicture(kuva.hdc().image(), 0, -platform::pixelsFromTwipsY(aluePic.Top()),
                       platform::Screen::WidthPixels(), platform::Screen::HeightPixels());
}

// A cursor place of 0 or more means a number is being typed; all keys then go to the number and
// none move the menu.
void frmPäävalikko::Form_KeyDown(int& KeyCode, int) {
  if (Painiketaulu.Kohdistimen_paikka >= 0) mValikkoMain::Numeronäppäin(KeyCode);
  else mValikkoMain::Valikkonäppäin(KeyCode);
}

// The window object can outlive its unloading, so the pointers are cleared already here and not
// just in the destructor.
void frmPäävalikko::Form_Unload(int&) {
  if (mValikkoMain::Valikon_ikkuna == this) mValikkoMain::Valikon_ikkuna = nullptr;
  if (mKäyttäjäasetukset::Valikko() == this) mKäyttäjäasetukset::Aseta_valikko(nullptr);
}

// With log-in in use, a menu offers the choice between the login window and leaving. Without it
// there is no login window to return to, so the program ends.
void frmPäävalikko::ppPalaa() {
  if (mAsetukset::IniAsetukset.Kirjautuminen != 0) platform::PopupMenu(popUpValikko);
  else mMain::Lopeta_ohjelma(Name());
}

void frmPäävalikko::ppPoistu() { mMain::Lopeta_ohjelma(Name()); }

void frmPäävalikko::ppTarmelo() { mSendMessage::Lähetä_komento(16, Name(), QString()); }

// The bar is emptied and redrawn before the dictionary opens, so its buttons are out of use
// meanwhile; the main menu's buttons come back once the call returns.
void frmPäävalikko::ppSanakirja() {
  PalkkiTila().Tyhjä();
  PalkkiTila().Redraw(this);
  Palkin_palvelut::Avaa_sanakirja(QString(), 2, 0);
  PalkkiTila().Päävalikko();
  PalkkiTila().Redraw(this);
}

void frmPäävalikko::ppEdellinenharjoitus() { mValikkoMain::Edellinen_kohta(); }
void frmPäävalikko::ppSeuraavaharjoitus() { mValikkoMain::Seuraava_kohta(); }
void frmPäävalikko::ppExit() { mMain::Lopeta_ohjelma(Name()); }

void frmPäävalikko::Aseta_sijoitus(std::int32_t sijoitus) { mValikkoMain::Sijoitusaskel = sijoitus; }
void frmPäävalikko::Aseta_sulkeutuminen(bool sulkeutuu) { mValikkoMain::Sulje_osoitettaessa = sulkeutuu; }
void frmPäävalikko::Aseta_tulosmerkintä(std::int32_t tila) { mValikkoMain::Tulosnäyttötapa = tila; }
void frmPäävalikko::Lue_arvosteluasteikko(const QString& polku) { mValikkoMain::Lue_valikkolista(polku); }
void frmPäävalikko::Lue_valikkotyyli(const QString& polku) {
  // Remembered because Form_Load applies the settings before Lataa_valikko, which reads
  // Teematiedosto again; otherwise the earlier theme would replace the pupil's.
  mValikkoMain::Teematiedosto = polku;
  mValikkoMain::Lue_valikkotyyli(polku, 0);
}
void frmPäävalikko::Aseta_rivien_numerointi(bool numeroidaan) { mValikkoMain::Rivien_numerointi = numeroidaan; }
void frmPäävalikko::Aseta_liukuvärjäys(bool liukuvärjätään) { mValikkoMain::Liukuväri = liukuvärjätään; }

// Without a value the current step is kept and the font is just set again.
void frmPäävalikko::Aseta_valikkofontti(std::optional<std::int16_t> askel) {
  if (askel) mValikkoMain::Fonttikokotila = *askel;
  mValikkoMain::Aseta_valikkofontti(mValikkoMain::Fonttikokotila);
}

void frmPäävalikko::Piirrä_näkyvät_sarakkeet() {
  using namespace mValikkoMain;
  for (int i = 0; i < Laatikoita; ++i) {
    if (!Laatikko_näkyvissä[static_cast<std::size_t>(i)]) continue;
    // The current level keeps its row in Valittu_rivi; for the other open boxes it comes from
    // Tasojen_rivit. The -1 below marks the current level's box, 0 the others.
    const std::int16_t rivi = i == Taso ? Valittu_rivi : Tasojen_rivit[static_cast<std::size_t>(i)];
    Piirrä_valikkokohta(Tasojen_sarakkeet[static_cast<std::size_t>(i)], static_cast<std::int16_t>(i), rivi,
                        i == Taso ? -1 : 0, -1);
  }
}

void frmPäävalikko::Piirrä_valikkotausta(const QString& kuvan_nimi) {
  cMemoryPic& kuva = mVxPalkkiKoodi::Palkkikuvat().Valikkotausta;
  // Without a package or a name, the picture loaded earlier stays and is drawn again. The name
  // comes without its ending: "tausta" is looked up as tausta.jpg.
  if (!mMain::Paketit.Valikkotaustapaketti.isEmpty() && !kuvan_nimi.isEmpty())
    mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.Valikkotaustapaketti, 0, kuvan_nimi + QStringLiteral(".jpg"),
                                       mKuvaPaketti::tila::Jpeg);
  Piirrä_tausta();
}
