// The contents picture page with its hot spots over the skin's background,
// the cover picture of an empty tab, and the buttons that need a section.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Regionimitat.h"
#include "textbook/reader/Vieritys.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_lauseke.h"
#include "textbook/skin/SkinModule1_sovitus.h"

#include "platform/drawing/bitmap.h"
#include "platform/forms/twips.h"
#include "platform/runtime/mousepointer.h"

namespace tarmelo {

namespace {

// Builds the contents page: a picture composed over the window background, with a row of image
// buttons laid on it as hot spots. The buttons get their places from a layout text, those places
// are kept as shares of the page, and ResizeAreas turns the shares back into positions whenever
// the page is shown. Showing the page first passes through the cover-picture state and then
// overrides it, so the order of those calls matters. A click on a hot spot hides the page and
// opens the section whose key is the button's index plus one.
const QString Skaalattu = QStringLiteral("skaalattu");

}  // namespace

// Reads the layout text from the package and walks it with two callbacks: one creates the hot
// spots the text asks for, the other sets one property of one control. The operator and property
// tables are set up before the first property is applied.
void FrmMain::Asettele_sisällys() {
  SkinModule1::Alusta_operaattorit();
  SkinModule1::Alusta_ominaisuudet();
  std::int16_t numero = 0;
  const QString teksti =
      Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Kirjautuminen, numero, QStringLiteral("sisallys.ini"));
  const SkinModule1::Ominaisuuden_lukija lukija = SkinModule1::Ikkunoiden_lukija(this, Lukija::Navigointilomake());
  Sisällyssivu::Kulje_asettelu(
      teksti,
      [this](std::int16_t n) {
        // Member 0 exists beforehand and is counted too, so with n = 4 the members 1 to 4 are
        // loaded and the array holds five. A repeated layout finds enough members and loads
        // nothing.
        if (ImageNappi.Count() >= n) return;
        for (int i = 1; i <= n; ++i) {
          if (ImageNappi.exists(i)) continue;
          platform::Image& nappi = ImageNappi.Load(i);
          nappi.setName(QStringLiteral("ImageNappi"));
          nappi.setVisible(true);
          nappi.ZOrder(0);
        }
      },
      [this, &lukija](const SkinModule1::Olemusmerkintä& m) {
        QString arvo = m.Arvo;
        SkinModule1::Aseta_kontrollin_ominaisuus(*this, m.Osio, m.Indeksi, m.Ominaisuus, arvo, lukija);
      });
}

// Stores the buttons' present places relative to the page's present size, so it has to run while
// the two belong together.
void FrmMain::Rakenna_nappialueet() {
  std::vector<QRectF> paikat;
  for (int i = 0; i <= ImageNappi.UBound(); ++i) {
    if (!ImageNappi.exists(i)) {
      // An empty rectangle stands in for a missing member, so that position i in Nappialueet still
      // means button i.
      paikat.emplace_back();
      continue;
    }
    const platform::Image& n = ImageNappi(i);
    paikat.emplace_back(n.Left(), n.Top(), n.Width(), n.Height());
  }
  Nappialueet = Sisällyssivu::Laske_nappialueet(paikat, PicSisällysluettelo.ScaleWidth(), PicSisällysluettelo.ScaleHeight());
}

void FrmMain::ResizeAreas() {
  // Over the buttons as they are drawn: while the page changes size its
  // picture keeps the size it was built for until it is built again, and a
  // hot spot placed by the page's size then lies over another chapter.
  const bool kuva = ImageSisällys.Visible() && !ImageSisällys.Picture().isNull();
  const double w = kuva ? ImageSisällys.Width() : PicSisällysluettelo.ScaleWidth();
  const double h = kuva ? ImageSisällys.Height() : PicSisällysluettelo.ScaleHeight();
  for (int i = 0; i < static_cast<int>(Nappialueet.size()); ++i) {
    if (!ImageNappi.exists(i)) continue;
    const QRectF paikka = Sisällyssivu::Sijoita(Nappialueet[i], w, h);
    ImageNappi(i).Move(paikka.left(), paikka.top(), paikka.width(), paikka.height());
  }
}

// Hides the text pane of the given tab, but writes the contents state to the current tab. The page
// picture is composed once and then reused from TempPicture.
void FrmMain::Näytä_sisällysluettelo(std::int16_t välilehti) {
  if (välilehti >= 0 && välilehti < 3) TX(välilehti).setVisible(false);
  Picture1.setVisible(false);
  Estä_napit();
  Piilota_vierityspalkki();
  // Näytä_kuva marks the tab as showing the cover and hides the contents page, so it must run
  // before the tab state is set below and before the page is made visible.
  Näytä_kuva();
  Pic_Rec.setVisible(false);
  Pic_Työkalut.setVisible(false);
  PicSis.setEnabled(true);
  PicSisällysluettelo.setEnabled(true);
  Module1::Välilehdet[Module1::Nykyinen_välilehti] = {-1, 0, {}};
  if (Kirjapuu* puu = Kirjan_puut::Nykyiset.Sisällys; puu && puu->Solmuja() >= 2) puu->Valitse(2);
  Piilota_vierityspalkki();

  RegionimitatTietue& r = Regionimitat::Mitat;
  if (r.x == 0 && r.y == 0 && r.Leveys == 0 && r.Korkeus == 0) Regionimitat::Lue_regionit();
  // The page is placed in proportion to the reference size; without one it
  // is not shown.
  if (r.x == 0 || r.y == 0 || (r.Leveys == 0 && r.Korkeus == 0 && r.Vasen == 0 && r.Ylä == 0)) {
    Salli_napit();
    return;
  }
  // With r.x = 800 and r.Vasen = 100, a window 12000 wide puts the page's left edge at 1500.
  PicSisällysluettelo.Move(static_cast<double>(r.Vasen) / r.x * Width(), static_cast<double>(r.Ylä) / r.y * Height(),
                           static_cast<double>(r.Leveys) / r.x * Width(),
                           static_cast<double>(r.Korkeus) / r.y * Height());
  PicSisällysluettelo.setVisible(true);

  // The tag says that TempPicture holds a finished page. While it stands, that picture is reused
  // even if the page's size or the background has changed; only another tag value brings a new
  // composition.
  if (PicSisällysluettelo.Tag() != Skaalattu) {
    Picture1.setVisible(false);
    ImageSisällys.setVisible(false);
    PicSis.Move(0, 0, PicSisällysluettelo.Width(), PicSisällysluettelo.Height());
    PicSis.setPicture(QImage());
    PicSis.setVisible(false);
    std::int16_t numero = 0;
    QString nimi = QStringLiteral("sisallys.bmp");
    // Stays empty if the package gives no picture; the page then shows the background alone.
    platform::Bitmap kuva;
    if (Module2::Lataa_kuva_paketista(Module2::Pakettitila::Kirjautuminen, numero, Module2::Kuvakirjasto, nimi) ==
        Module2::Ladattu)
      kuva = Module2::Hae_kuva_leikepöydältä();
    Module2::Tyhjennä_luettu_kuva();
    // Controls are measured in twips and bitmaps in pixels, so size and offset are converted
    // before drawing.
    const int W = platform::pixelsFromTwipsX(PicSis.Width()), H = platform::pixelsFromTwipsY(PicSis.Height());
    const int X0 = platform::pixelsFromTwipsX(PicSisällysluettelo.Left());
    const int Y0 = platform::pixelsFromTwipsY(PicSisällysluettelo.Top());
    // The window background under the page, and the contents picture over
    // it with pure green left out.
    platform::Bitmap sivu(std::max(W, 1), std::max(H, 1), Qt::white);
    const platform::Bitmap tausta(Tausta.Image());
    // The offset picks the piece of background that lies behind the page, so the page blends into
    // the window around it.
    if (!tausta.isEmpty()) sivu.bitBlt(0, 0, W, H, tausta, X0, Y0);
    if (!kuva.isEmpty()) sivu.transparentBlt(sivu.rect(), kuva, kuva.rect(), QColor(0, 255, 0));
    PicSis.setPicture(sivu);
    PicSisällysluettelo.setTag(Skaalattu);
    TempPicture.setPicture(sivu);
  } else {
    Taakse(PicSisällysluettelo);
    PicSis.setPicture(TempPicture.Picture());
    PicSis.setVisible(false);
  }
  ImageSisällys.setStretch(true);
  // PicSis is resized only when the picture is composed, so a reused picture keeps the size it was
  // built for. ResizeAreas relies on this image's size rather than the page's.
  ImageSisällys.Move(0, 0, PicSis.Width(), PicSis.Height());
  ImageSisällys.setPicture(PicSis.Picture());
  ImageSisällys.Refresh();
  ImageSisällys.setVisible(true);
  // Must come last: ResizeAreas measures by the image only when it is visible and has a picture.
  ResizeAreas();
}

// Puts the current tab in the cover state with an empty key. Näytä_sisällysluettelo calls it as
// well, as a reset.
void FrmMain::Näytä_kuva() {
  Module1::Välilehdet[Module1::Nykyinen_välilehti] = {0, -1, {}};
  Pic_Rec.setVisible(false);
  Pic_Työkalut.setVisible(false);
  Estä_napit();
  Pic_Scrolli_Palkki.setVisible(false);
  PicSisällysluettelo.setVisible(false);
  Picture1.setVisible(false);
  ImageOdotus.setVisible(true);
}

// Tulosta keeps its look off a section; its click does nothing there
// (FrmMain_napit.cpp), as the palette's does.
void FrmMain::Estä_napit() {
  for (platform::Label* n : {&Pic_Nappi1, &Pic_Scrolli_alas, &Pic_Scrolli_ylös}) n->setEnabled(false);
}

// Enables Pic_Nappi2 too, which Estä_napit leaves alone.
void FrmMain::Salli_napit() {
  for (platform::Label* n : {&Pic_Nappi1, &Pic_Nappi2, &Pic_Scrolli_alas, &Pic_Scrolli_ylös}) n->setEnabled(true);
}

// Index 0 stands for section key "1". The key is selected in the contents first, because the tree
// branch then opens whatever node the tree reports as selected.
void FrmMain::ImageNappi_Click(int Index) {
  PicSisällysluettelo.setVisible(false);
  Module1::Valitse_sisällyksestä(QString::number(Index + 1));
  Kirjapuu* puu = Kirjan_puut::Nykyiset.Sisällys;
  if (puu) {
    Module1::Siirry_solmuun(puu, puu->Valittu(), false, false);
    return;
  }
  // Without the contents tree the hot spot opens its section directly.
  const QString avain = QString::number(Index + 1);
  // An index of zero or less means there is no section to open for the key.
  if (Module1::Anna_pykälän_indeksi(avain) > 0)
    Module1::Avaa_pykälä(Module1::Anna_pykälän_tiedostonimi(avain, false), Module1::Nykyinen_välilehti);
}

void FrmMain::ImageNappi_MouseMove(int Index, int, int, float, float) {
  platform::setMousePointer(platform::pointer::UpArrow);
  // Looked up on every move, so the hint follows the section titles of the book now loaded.
  ImageNappi(Index).setToolTipText(Module1::Anna_pykälän_otsikko(QString::number(Index + 1)));
}

}  // namespace tarmelo
