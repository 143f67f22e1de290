// Lindro's word-search window: design, load with the layout and the grid's
// cell size, activation, the status line and the toolbar's methods.
#include "lindro/games/window/frmPiilosana.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Kurssitiedostot.h"
#include "lindro/games/mPS_Gen.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QImage>
#include <cmath>

namespace lindro {

namespace palvelut = Harjoitusikkunan_palvelut;
namespace ps = mPiilosana;
namespace vb = platform::vb;

// Sets up the window in two stages: the constructor creates the controls and connects their
// events, and Form_Load fills them for one exercise. The game state lives in mPiilosana's
// variables, which the painting code, the key and mouse handlers and the toolbar methods share.
// During the load the words are read first, then the layout fixes the number of cells, the
// generator runs, the cell size is settled, and the picture pieces and hints are placed from those
// results. The toolbar methods act on the current word, Nykyinen_sana, which counts from 1 while
// the word vector and the hint labels count from 0.
frmPiilosana::frmPiilosana()
    : Paluulomake(QStringLiteral("frmPiilosana")),
      Paneeli(*this),
      Ipohja(Paneeli),
      Ikyltti(Paneeli),
      PicSanat(static_cast<platform::Visual&>(Paneeli)),
      LB_vihjesana(PicSanat),
      tkuva(Paneeli),
      box(static_cast<platform::Visual&>(Paneeli)),
      kuva(box),
      LBapu(*this) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
}

frmPiilosana::~frmPiilosana() = default;

void frmPiilosana::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  // The grid's keys are handled by the form's own KeyDown and KeyPress, so the form must see them
  // before a focused control does.
  setKeyPreview(true);
  setAutoRedraw(true);
  setTag(QStringLiteral("Piilosana"));
  setCaption(QStringLiteral("NORVALE - "));
  setBackColor(0x808000);
  Paneeli.setBackColor(0xC0C0C0);
  Paneeli.setBorderStyle(0);
  Ipohja.setStretch(true);
  Ipohja.setBorderStyle(1);
  Ikyltti.setStretch(true);
  Ikyltti.setBorderStyle(0);
  PicSanat.setBorderStyle(0);
  // The stripes are drawn once, in Asettele_vihjeet, so this box has to keep its drawing. The grid
  // box below has it off and is redrawn from the game state in box_Paint.
  PicSanat.setAutoRedraw(true);
  PicSanat.setFont({QStringLiteral("Arial"), 12, false});
  // Element 0 is the pattern for the hints; Form_Load loads the others once the number of words is
  // known, and Asettele_vihjeet makes them visible.
  platform::Label& vihje = LB_vihjesana.Add(0);
  vihje.setFont({QStringLiteral("Arial"), 12, false});
  vihje.setBackStyle(0);
  vihje.setAutoSize(true);
  vihje.setVisible(false);
  tkuva.setVisible(false);
  box.setBorderStyle(0);
  box.setAutoRedraw(false);
  box.setFont({QStringLiteral("Arial"), 8.25, true});
  box.setFillStyle(0);
  box.setFontTransparent(true);
  platform::Image& pala = kuva.Add(0);
  pala.setVisible(false);
  pala.setStretch(true);
  for (int i = 0; i <= 2; ++i) {
    platform::Label& apu = LBapu.Add(i);
    apu.setFont({QStringLiteral("Arial"), 12, true});
    apu.setAutoSize(true);
    apu.setVisible(false);
  }
}

void frmPiilosana::Kytke_tapahtumat() {
  box.Paint = [this] { box_Paint(); };
  box.MouseDown = [this](int b, int s, float x, float y) { box_MouseDown(b, s, x, y); };
  box.MouseMove = [this](int b, int s, float x, float y) { box_MouseMove(b, s, x, y); };
  // The handlers sit on the control array and receive the element's index, so hints loaded later
  // need no connection of their own.
  LB_vihjesana.Click = [this](int i) { LB_vihjesana_Click(i); };
  LB_vihjesana.MouseMove = [this](int i, int, int, float, float) { LB_vihjesana_MouseMove(i); };
  const auto palkin_päälle = [this](int b, int s, float x, float y) {
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, b, s, x, y);
  };
  Ikyltti.MouseMove = palkin_päälle;
  Ipohja.MouseMove = palkin_päälle;
}

// Resets the game state before the words are read. -1 stands for "no start chosen" because 0 is a
// real cell code, that of the top left cell.
void frmPiilosana::Alusta_piilosana() {
  ps::Ensimmäinen_löytämätön = ps::Nykyinen_sana = 1;
  ps::Alkuruutu = -1;
  Näppäimistö_käytössä = true;
  ps::Löydettyjä = ps::Virheitä = 0;
  box.setBackColor(ps::Taustaväri);
  ps::Kohdistin_sarake = ps::Kohdistin_rivi = 0;
  // Until box_Paint sets this again, box_MouseDown ignores presses on the grid.
  Ruudukko_piirretty = false;
  if (!Löytövärinen(0)) {
    LB_vihjesana(0).setFontUnderline(true);
    ps::Alleviivattu = 0;
  }
}

// The order matters: Asettele_näyttö gives the generator its dimensions, Mitoita_ruudukko sets the
// word count and cell size that the later steps use, and the hint labels must be loaded before
// Asettele_vihjeet addresses them by index.
void frmPiilosana::Form_Load() {
  mYleinen::Aseta_osoitin(11);
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  for (std::int16_t arvo : {10, 99, 100}) odotus.Vaihda(arvo, QStringLiteral("-1"));
  odotus.Sulje(1);
  Alusta_piilosana();
  Viimeisin_valinta = 2;
  ps::Lue_sanat(ps::Harjoitusindeksi);
  Asettele_näyttö();
  mPS_Gen::Luo_piilosana();
  Mitoita_ruudukko();
  for (int i = 1; i < static_cast<int>(ps::Sanat.size()); ++i) LB_vihjesana.Load(i);
  Aseta_ruutukuvat();
  ps::Muodosta_ruudukko();
  Asettele_vihjeet();
  const int n = ps::Sanamäärä;
  auto& paikat = mPisteytys::Pistepaikat;
  // One slot more than there are words, since words are scored under their 1-based numbers. With
  // three words there are four slots, and each starts with 100 / 3, about 33.3 points left.
  paikat.resize(static_cast<std::size_t>(n) + 1);
  for (PistePaikkaTietue& p : paikat) p.Jäljellä = 100.0F / static_cast<float>(n);
  // Has to wait until Asettele_vihjeet is done, which reads this label's automatically sized
  // height to centre the text lines.
  LBapu(0).setAutoSize(false);
  for (int i = 0; i <= 2; ++i) LBapu(i).setVisible(false);
  // Rnd stays below 1, so the cursor lands inside the grid: with 11 columns, 0.95 gives 10.45 and
  // so column 10, the last one.
  ps::Kohdistin_sarake = static_cast<std::int16_t>(vb::Int(vb::Rnd() * ps::Leveys));
  ps::Kohdistin_rivi = static_cast<std::int16_t>(vb::Int(vb::Rnd() * ps::Korkeus));
  mYleinen::Aseta_osoitin(0);
  AsetaINFO();
  Mittari(1);
  if (!Löytövärinen(ps::Nykyinen_sana - 1)) Alleviivaa(ps::Nykyinen_sana - 1);
  // Lets the first activation after this load show the help.
  ohje_näytetty_ = false;
}

// The bars are placed first because the panel fills the space between them; the list, the sign and
// the grid are then measured from the panel.
void frmPiilosana::Asettele_näyttö() {
  makeFullScreen();
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  const double ylä = picCaptionBar.Top() + picCaptionBar.Height();
  // The height is held at zero or more in case the lower bar's top lies above the caption bar's
  // bottom.
  Paneeli.Move(picCaptionBar.Left(), ylä, picCaptionBar.Width(), std::max(0.0, picPalkki.Top() - ylä));
  const double reuna = Paneeli.Height() * 0.03;
  PicSanat.Move(reuna, reuna, vb::Int(std::round(Paneeli.Width())) / 5, Paneeli.Height() - 2 * reuna);
  koko_ = ps::Ruudukon_koko(mYleinen::Nykyinen_luokka);
  // The generator and the grid keep separate dimensions. Both get the same value here, before
  // Form_Load calls Luo_piilosana.
  ps::Leveys = ps::Korkeus = mPS_Gen::Leveys = mPS_Gen::Korkeus = koko_;
  // The sign keeps its picture's shape; without one it is square.
  const QImage kyltti(platform::resolvePath(mAsetukset::Kansiot.Kuvat + QStringLiteral("Piilokyltti.emf")));
  if (!kyltti.isNull()) Ikyltti.setPicture(kyltti);
  // The null and zero-height tests come before the division. A picture of 200 by 100 gives 2.0, so
  // the sign becomes twice as wide as it is high.
  const double suhde = kyltti.isNull() || kyltti.height() == 0 ? 1.0 : double(kyltti.width()) / kyltti.height();
  const double korkeus = PicSanat.Height();
  // Leaves one margin between list and sign: with a margin of 300 and a list 3000 wide, the sign
  // starts at 3600.
  Ikyltti.Move(2 * PicSanat.Left() + PicSanat.Width(), PicSanat.Top(), korkeus * suhde, korkeus);
  tkuva.Move(0, 0, Ikyltti.Width(), Ikyltti.Height());
  if (!mKuvaPaketti::Hae_harjoituksen_kuvanimi().isEmpty()) {
    // Str puts a blank before a non-negative number, so exercise 7 would give " 7.jpg" without the
    // Trim.
    const QString nimi = vb::Trim(vb::Str(mHarjoitukset::Nykyinen_harjoitus)) + QStringLiteral(".jpg");
    mKuvaPaketti::Lataa_kuva_paketista(tkuva, mMain::Paketit.PIILO, 0, nimi, 1);
  } else {
    // Clears the picture, so that Aseta_ruutukuvat finds a null image and gives the pieces nothing
    // to show.
    tkuva.setPicture(QImage());
  }
  Ipohja.Move(0, 0, Paneeli.Width(), Paneeli.Height());
  mKuvaPaketti::Lataa_kuva_paketista(Ipohja, mAsetukset::Kansiot.Kuvat + QStringLiteral("muu.kiz"), 0,
                                     QStringLiteral("Piilojpg.jpg"), 1);
  // The side margins are equal, as 0.085 + 0.83 + 0.085 makes 1. The width serves as the height
  // too, which keeps the grid square.
  const double leveys = Ikyltti.Width() * 0.83;
  box.Move(Ikyltti.Left() + Ikyltti.Width() * 0.085, Ikyltti.Top() + Ikyltti.Height() * 0.055, leveys, leveys);
}

// Lets the letter height decide the final cell size, then shrinks or grows the box to a whole
// number of cells around the same centre. Say the box is 5500 wide with 11 cells: the first
// estimate is 500. If the fitted font is 480 high, the box becomes 5280 wide and moves 110 right
// and down.
void frmPiilosana::Mitoita_ruudukko() {
  ps::Sanamäärä = static_cast<std::int16_t>(ps::Sanat.size());
  LBapu(1).setFontSize(LBapu(2).Font().Size);
  LBapu(1).setCaption(QString());
  const double b = std::round(box.Height());
  const auto ruutu = static_cast<std::int32_t>(std::lround(b / koko_));
  box.setFontSize(mYleinen::Sovita_fonttikoko(QStringLiteral("Äy"), QStringLiteral("Arial"), ruutu, ruutu, 8, 48));
  Ruudun_koko = std::round(box.TextHeight(QStringLiteral("Ay")));
  // Cell positions are found by dividing by this size, so it must not be zero.
  if (Ruudun_koko < 1) Ruudun_koko = 1;
  const double ero = std::round(box.Width() - koko_ * Ruudun_koko);
  const double leveys = koko_ * Ruudun_koko;
  const double siirto = static_cast<double>(static_cast<long>(ero) / 2);
  box.Move(box.Left() + siirto, box.Top() + siirto, leveys, leveys);
}

// Cuts the hidden picture into one piece per cell, numbered row by row: with 11 columns, piece 25
// is column 3, row 2. Näytä_paljastetut computes the same number, so the two must change together.
void frmPiilosana::Aseta_ruutukuvat() {
  const QImage kuvapohja = tkuva.Picture();
  const int n = koko_ * koko_;
  for (int i = 0; i < n; ++i) {
    const int c = i % koko_, r = i / koko_;
    platform::Image& pala = kuva.exists(i) ? kuva(i) : kuva.Load(i);
    pala.Move(c * Ruudun_koko, r * Ruudun_koko, Ruudun_koko, Ruudun_koko);
    pala.setVisible(false);
    // Without a picture the revealed cells just stay empty.
    if (kuvapohja.isNull()) continue;
    // Whole pixels only: a picture 400 wide gives 11 pieces of 36, and the last 4 columns are left
    // out. A picture with fewer pixels than cells in either direction gives no pieces.
    const int w = kuvapohja.width() / koko_, h = kuvapohja.height() / koko_;
    if (w > 0 && h > 0) pala.setPicture(kuvapohja.copy(c * w, r * h, w, h));
  }
}

void frmPiilosana::Form_Activate() {
  if (ohje_näytetty_) return;
  // Set before the call, so an activation that arrives while the help is being shown returns at
  // once.
  ohje_näytetty_ = true;
  mVxPalkkiKutsut::Näytä_näytön_ohje();
}

void frmPiilosana::Form_Resize() {
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

void frmPiilosana::AsetaINFO() {
  // The window services are replaceable hooks, tested before use; without this one the status line
  // is left alone.
  if (!palvelut::Muodosta_tilarivi) return;
  const mYhdistely::Tilarivin_arvot arvot =
      mYhdistely::Tilarivi(ps::Harjoitusindeksi, ps::Löydettyjä, ps::Virheitä, mHarjoitukset::Nykyinen_otsikko);
  palvelut::Muodosta_tilarivi(*this, arvot.Tulos, arvot.Paras_tulos, arvot.Oikein, arvot.Väärin, arvot.Aihe);
}

// --- Toolbar -------------------------------------------------------------------

void frmPiilosana::ppPalaa() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  mSounds::Lopetuskello().Aseta_Enabled(false);
  Ikkunan_äänet::Lopeta();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  // Kept last, after the timer, sounds and recording are stopped, so nothing here uses the window
  // once it is unloaded.
  platform::forms::Unload(*this);
}

void frmPiilosana::ppApunäyttö() {
  // The cast also covers a word number of 0: it becomes a huge index, which the range test turns
  // away.
  const std::size_t w = static_cast<std::size_t>(ps::Nykyinen_sana - 1);
  if (w >= ps::Sanat.size()) return;
  const PiilosanaTietue& s = ps::Sanat[w];
  Apusivun_tiedot apu;
  apu.Ratkaisu = s.Teksti;
  apu.Suomennos = s.Vihje;
  apu.Vihjeet = {s.Lisätieto1, s.Lisätieto2};
  apu.Ratkaisun_ääni = s.Sanan_ääni;
  apu.Kuvanumero = s.Kuvanumero;
  if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(apu);
  ps::Anna_pisteet(ps::Nykyinen_sana, Pistetapahtuma::Apu);
  // Poista_alku decodes the stored start, so it may be called only while there is one.
  if (ps::Alkuruutu != -1) Poista_alku();
  // The old cursor cell is painted plain before the cursor moves to the word's first letter;
  // otherwise two cells would look highlighted. The word's column and row count from 1, the
  // cursor's from 0.
  Maalaa_kohdistin(ps::Kirjainväri, false);
  ps::Kohdistin_sarake = static_cast<std::int16_t>(s.Sarake - 1);
  ps::Kohdistin_rivi = static_cast<std::int16_t>(s.Rivi - 1);
  Maalaa_kohdistin(ps::Kirjainväri, true);
}

void frmPiilosana::ppKuuntelu() {
  const std::size_t w = static_cast<std::size_t>(ps::Nykyinen_sana - 1);
  if (w >= ps::Sanat.size()) return;
  // Listening costs points only while the word is unfound. The sound itself is played either way.
  if (w < ps::Löydetyt.size() && !ps::Löydetyt[w]) {
    ps::Anna_pisteet(ps::Nykyinen_sana, Pistetapahtuma::Kuuntelu);
    Mittari(ps::Nykyinen_sana);
  }
  Soita(static_cast<int>(w));
}

void frmPiilosana::ppSanakirja() {
  const std::size_t w = static_cast<std::size_t>(ps::Nykyinen_sana - 1);
  // After a choice in the hint list the dictionary opens on the current hint and the lookup is
  // scored. After a press on the grid it opens empty and is not scored.
  if (Viimeisin_valinta == 1 && w < ps::Sanat.size()) {
    if (palvelut::Avaa_sanakirja) palvelut::Avaa_sanakirja(ps::Sanat[w].Vihje, 1, 0, QString(), QString());
    ps::Anna_pisteet(ps::Nykyinen_sana, Pistetapahtuma::Sanakirja);
  } else if (palvelut::Avaa_sanakirja) {
    palvelut::Avaa_sanakirja(QString(), 2, 0, QString(), QString());
  }
}

}  // namespace lindro
