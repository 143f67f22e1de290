/*
 * Runs the full-screen course menu, whose state is the global Valikkotila: 1 for choosing a
 * section, 2 for the ring of twenty exercises, 3 for the info page with its text, picture and
 * recording. Clicks move the state forward and ppPalaa moves it back; a view first hides controls
 * of the other views, then places and shows its own. One set of twenty buttons serves states 1 and
 * 2. The chosen course and section are held both in members and in the globals Nykyinen_luokka and
 * Nykyinen_jakso, and the methods read both, so they must change together.
 */
#include "lindro/course/frmPäävalikko.h"

#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Jaksotaulu.h"
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/Tietoisku.h"
#include "lindro/course/frmOhjelmaInfo.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds_laitteet.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/paths.h"
#include "platform/text/cp1252.h"
#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/drawing/svgpicture.h"
#include "platform/forms/twips.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QImage>
#include <QRegularExpression>

namespace vb = platform::vb;

namespace Lindro {

namespace {

QString Kuvat(const char* nimi) { return mAsetukset::Kansiot.Kuvat + QString::fromUtf8(nimi); }

// A course number outside the table gives a shared empty record, so callers can read its section
// count and names without a check of their own. Being static, it stays valid for as long as a
// caller holds the reference.
const KurssiTietue& Kurssi(int c) {
  static const KurssiTietue tyhjä;
  return c >= 1 && c <= mValikkoMain::Kurssien_määrä ? mValikkoMain::Kurssit[static_cast<std::size_t>(c)] : tyhjä;
}

}  // namespace

frmPäävalikko::frmPäävalikko()
    : Palkkilomake(QStringLiteral("frmPäävalikko")),
      aluePic(*this),
      picSelite(static_cast<platform::Visual&>(aluePic)),
      picKehys(static_cast<platform::Visual&>(aluePic)),
      rtTietoisku(picKehys),
      imPuupohja(aluePic),
      txTietoisku(picKehys),
      txEnglish(picKehys),
      tiKuva(static_cast<platform::Visual&>(picKehys)),
      btn_kuvanäyttö(picKehys),
      TX_Scrolli(picKehys),
      frameSoitinNapit(picKehys),
      slKohta(picKehys),
      timerMCI(*this),
      PalaaPopUp(popUpValikko.Add(QStringLiteral("Palaa kirjautumisnäyttöön"))),
      popUpValikkoVäli(popUpValikko.Add(QStringLiteral("-"))),
      PoistuPopUp(popUpValikko.Add(QStringLiteral("Poistu ohjelmasta"))) {
  // The menu covers the screen: the desktop neither moves nor sizes it.
  makeFullScreen();
  Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  aluePic.setName(QStringLiteral("aluePic"));
  aluePic.setBorderStyle(0);
  aluePic.setScaleMode(platform::scale::Pixels);
  aluePic.setAutoRedraw(true);
  picSelite.setBorderStyle(0);
  picSelite.setAutoRedraw(true);
  picSelite.setVisible(false);
  picKehys.setBorderStyle(0);
  picKehys.setVisible(false);
  rtTietoisku.setEditMode(2);
  // Moving over the text hands the focus to the menu surface, so the text box does not keep it.
  rtTietoisku.MouseMove = [this](int, int, float, float) { aluePic.SetFocus(); };
  // The button arrays are used from index 1, so the index is also the course or exercise number.
  // The handlers capture it by value, because the loop variable is gone when they run.
  for (int i = 1; i <= 6; ++i) {
    auto nappi = std::make_unique<platform::PictureBox>(static_cast<platform::Visual&>(aluePic));
    nappi->setName(QStringLiteral("btnLuokka"));
    nappi->setBorderStyle(0);
    nappi->setVisible(false);
    nappi->Click = [this, i] { btnLuokka_Click(i); };
    nappi->MouseMove = [this](int, int, float, float) {
      mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi('c', 0) + mViestit::Hae_viesti(9), *this);
    };
    btnLuokka[static_cast<std::size_t>(i)] = std::move(nappi);
  }
  // These buttons have two uses. In the exercise ring button n is exercise n; in the course view
  // sections 1 to 9 sit on buttons 5 to 13, which is why the handlers subtract 4 there.
  for (int n = 1; n <= 20; ++n) {
    auto nappi = std::make_unique<Näppäin>(aluePic);
    // The buttons of the saved layout: loaded, so they carry their tooltips.
    nappi->Lataa_tallennetut({});
    nappi->setVisible(false);
    nappi->MouseEnter = [this, n] { Näppäin_MouseEnter(n); };
    nappi->MouseMove = [this, n](int&, int&, float&, float&) { Näppäin_MouseMove(n); };
    nappi->MouseReleased = [this, n](int&, int&, float&, float&) { Näppäin_MouseReleased(n); };
    Näppäimet[static_cast<std::size_t>(n)] = std::move(nappi);
  }
  // Button 1 opens the info page and 2 the speed game, while 4 plays and 5 stops the recording.
  // They lie on the panel picKehys, so hiding the panel hides them too.
  for (int n = 1; n <= 5; ++n) {
    auto nappi = std::make_unique<Näppäin>(picKehys);
    // The panel buttons show their caption without a top picture.
    nappi->Lataa_tallennetut({{QStringLiteral("TopPictureAutoRedraw"), true}, {QStringLiteral("TopColor"), 0xF0FFF0},
                              {QStringLiteral("FrameColor"), 0xC000}});
    nappi->setVisible(false);
    nBox[static_cast<std::size_t>(n)] = std::move(nappi);
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txTietoisku, &txEnglish, &tiKuva, &btn_kuvanäyttö,
                                                                       &TX_Scrolli, &frameSoitinNapit, &slKohta})
    c->setVisible(false);
  txTietoisku.setEditMode(2);
  txEnglish.setEditMode(2);
  tiKuva.setBorderStyle(0);
  btn_kuvanäyttö.setCaption(QStringLiteral("Näytä valokuva"));
  btn_kuvanäyttö.Click = [this] { btn_kuvanäyttö_Click(); };
  TX_Scrolli.Change = [this] { TX_Scrolli_Change(); };
  timerMCI.setInterval(100);
  // Stays off until the info page opens or a recording is started.
  timerMCI.setEnabled(false);
  timerMCI.Timer = [this] { timerMCI_Timer(); };
  // Moves the recording when the slider is let go. The position is the slider's value times
  // Soiton_askel, which the info page sets to 180, so value 10 gives 1800; it is handed over
  // before the seek command is sent.
  slKohta.MouseUp = [this](int, int, float, float) {
    if (!slKohta.Visible()) return;
    mSounds::Leikesoitin& soitin = mSounds::MCISoitin();
    soitin.Aseta_loppu(slKohta.Value() * Soiton_askel);
    soitin.Komento(QStringLiteral("Seek"));
  };
  slKohta.MouseMove = [this](int, int, float, float) {
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi('c', 0) + mViestit::Hae_viesti(476), *this);
  };
  imPuupohja.setStretch(true);
  imPuupohja.setVisible(false);
  // The empty first entry keeps the texts in step with the images, which are numbered from 1.
  static const char* const Esineiden_tekstit[] = {"", "Tietoisku.", "Peli.", "Pokaali.", "Örlökki!"};
  for (int i = 1; i <= 4; ++i) {
    auto esine = std::make_unique<platform::Image>(aluePic);
    esine->setStretch(true);
    esine->setVisible(false);
    esine->MouseDown = [this, i](int, int, float, float) { imPuuEsine_MouseDown(i); };
    esine->MouseUp = [this, i](int, int, float, float) { imPuuEsine_MouseUp(i); };
    esine->MouseMove = [this, i](int, int, float, float) {
      mVxPalkkiKoodi::Näytä_infoteksti(QString::fromUtf8(Esineiden_tekstit[i]), *this);
    };
    imPuuEsine[static_cast<std::size_t>(i)] = std::move(esine);
  }
  imPuupohja.MouseMove = [this](int, int, float, float) { mVxPalkkiKoodi::Näytä_infoteksti(QString(), *this); };
  for (int i = 1; i <= 5; ++i)
    nBox[static_cast<std::size_t>(i)]->MouseReleased = [this, i](int&, int&, float&, float&) { nBox_MouseReleased(i); };
  for (int i = 1; i <= 3; ++i)
    nBox[static_cast<std::size_t>(i)]->MouseMove = [this](int&, int&, float&, float&) {
      mVxPalkkiKoodi::Näytä_infoteksti(QString(), *this);
    };
  nBox[4]->MouseMove = [this](int&, int&, float&, float&) {
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi('c', 0) + mViestit::Hae_viesti(472), *this);
  };
  nBox[5]->MouseMove = [this](int&, int&, float&, float&) {
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi('c', 0) + mViestit::Hae_viesti(474), *this);
  };
  // An empty text over the bare surface clears the help that the last button left in the info
  // line.
  aluePic.MouseMove = [this](int, int, float, float) { mVxPalkkiKoodi::Näytä_infoteksti(QString(), *this); };
  picSelite.MouseMove = [this](int, int, float, float) {
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi('c', 0) + mViestit::Hae_viesti(10), *this);
  };
  PalaaPopUp.Click = [] {
    // Set before signing out, so that code run by the sign-out already sees the window as closing.
    // Form_Load clears it again.
    mVxPalkkiKoodi::Ikkuna_suljetaan = true;
    mMain::Kirjaudu_ulos();
  };
  PoistuPopUp.Click = [this] { ppPoistu(); };
}

frmPäävalikko::~frmPäävalikko() = default;

double frmPäävalikko::Tx() const { return platform::TwipsPerPixelX(); }
double frmPäävalikko::Ty() const { return platform::TwipsPerPixelY(); }

void frmPäävalikko::Form_Load() {
  setCaption(mAsetukset::Tuotevakiot.Ikkunaotsikko);
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Lisää(5, QStringLiteral("Oppilaskohtaiset asetukset"));
  mValikkoMain::Lue_valikkolista(mAsetukset::Kansiot.Data + QStringLiteral("arvosana.asr"));
  odotus.Lisää(5, QStringLiteral("Luodaan harjoitusindeksi"));
  // The index is built before the course table, which is filled from Harjoituskohdat.
  mValikkoMain::Luo_harjoitusindeksi();
  modEAAspecial::Täytä_kurssitaulukko(mHarjoitukset::Harjoituskohdat);
  for (int i = 1; i <= 6; ++i) btnLuokka[static_cast<std::size_t>(i)]->setToolTipText(mViestit::Hae_viesti(8));
  odotus.Lisää(5, QStringLiteral("Luodaan valikko"));
  mValikkoMain::Valikkotila = 1;
  // There are six course buttons, so a stored course outside 1 to 6 falls back to the first. The
  // section starts at 1 each time, in the member as well as in the global.
  if (mYleinen::Nykyinen_luokka < 1 || mYleinen::Nykyinen_luokka > 6) mYleinen::Nykyinen_luokka = 1;
  valittu_luokka_ = mYleinen::Nykyinen_luokka;
  valittu_jakso_ = 1;
  mYleinen::Nykyinen_jakso = 1;
  odotus.Lisää(5, QStringLiteral("Siirrytään valikkoon"));
  mVxPalkkiKoodi::Ikkuna_suljetaan = false;
  mVxPalkkiKutsut::Harjoitus_käynnissä = false;
  odotus.Sulje(1);
}

void frmPäävalikko::Form_Resize() {
  // A minimised window has no useful size to lay the menu out in, so the last layout is kept.
  if (WindowState() == platform::windowstate::Minimized) return;
  // The bars are placed first, because the menu surface takes the space between the caption bar
  // and the button bar. The limit at 0 keeps its height from going negative in a very low window.
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  const double ylä = picCaptionBar.Top() + picCaptionBar.Height();
  aluePic.Move(0, ylä, ScaleWidth(), std::max(0.0, picPalkki.Top() - ylä));
  if (mValikkoMain::Valikkotila == 1) {
    Avaa_kurssivalikko();
    Asettele_luokkanäppäimet();
  } else if (mValikkoMain::Valikkotila == 2) {
    Avaa_jaksovalikko();
  }
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  // The list was drawn while the course view opened, but the box may have been moved and resized
  // after that, so it is drawn again at the final size. In the other states the call returns at
  // once.
  Piirrä_jaksoluettelo();
}

// Reads up to nine points of three doubles, 24 bytes each, which makes the 216 bytes kept here.
// They go to indexes 1 to 9 and index 0 stays zero. A point cut off in the middle is not read: 50
// bytes give two points.
std::array<KuvapisteTietue, 10> frmPäävalikko::Lue_pistelista(const QByteArray& tavut) {
  std::array<KuvapisteTietue, 10> pisteet{};
  // A short list keeps the points it lacks at the top left corner.
  platform::RecordReader r(tavut.left(216));
  for (int i = 1; i <= 9 && r.remaining() >= 24; ++i) {
    pisteet[static_cast<std::size_t>(i)].X = r.readDouble();
    pisteet[static_cast<std::size_t>(i)].Y = r.readDouble();
    pisteet[static_cast<std::size_t>(i)].Z = r.readDouble();
  }
  return pisteet;
}

// The file holds the points as shares of the picture, and they are scaled here to the surface's
// present size, so this must run again after a resize. Z is scaled by the height, as Y is. A file
// that cannot be read leaves the points at zero.
void frmPäävalikko::Lataa_luokkapisteet() {
  const QString polku = mAsetukset::Kansiot.Data + QStringLiteral("L") + QString::number(valittu_luokka_) +
                        QStringLiteral(".ppd");
  luokkapisteet_ = Lue_pistelista(platform::readWholeFile(polku).value_or(QByteArray()));
  for (KuvapisteTietue& p : luokkapisteet_) {
    p.X *= aluePic.Width();
    p.Y *= aluePic.Height();
    p.Z *= aluePic.Height();
  }
}

// Builds the course view from both copies of the chosen course: the background and the points come
// from valittu_luokka_, the sections and the highlighted course button from Nykyinen_luokka.
// Valikkotila must already be 1, or the statistics and the section list below do nothing.
void frmPäävalikko::Avaa_kurssivalikko() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan kurssivalikko"), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  for (int i = 1; i <= 20; ++i) Nappi(i).setVisible(false);
  picKehys.setVisible(false);
  for (int i = 1; i <= 5; ++i) nBox[static_cast<std::size_t>(i)]->setVisible(false);
  mKuvaPaketti::Lataa_kuva_paketista(aluePic, Kuvat("lkuv.kiz"), 0,
                                     QStringLiteral("L") + QString::number(valittu_luokka_) + QStringLiteral(".jpg"), 1);
  // The section buttons are square, with a side of a tenth of the surface's height in whole
  // pixels.
  const double s = vb::CLng(vb::CLng(aluePic.ScaleHeight()) / 10.0);
  Lataa_luokkapisteet();
  // At most nine sections get a button, because the point list has nine places.
  const int n = std::min<int>(Kurssi(mYleinen::Nykyinen_luokka).Jaksoja, 9);
  for (int i = 5; i <= n + 4; ++i) {
    const int k = i - 4;
    Näppäin& b = Nappi(i);
    // The points are in twips and the buttons in pixels, hence the division; half a side is taken
    // off to centre the button on its point. At 15 twips a pixel, a point at 9600 is pixel 640,
    // and a button of 100 starts at 590.
    b.Move(luokkapisteet_[static_cast<std::size_t>(k)].X / Tx() - s / 2,
           luokkapisteet_[static_cast<std::size_t>(k)].Y / Ty() - s / 2, s, s);
    b.HaeTopKuva(Kuvat("paitau.kiz"), 1, QString(), 1);
    b.setTopPicture(true);
    b.setBallTextColor(0x808080);
    b.setFrameWidth(80);
    b.setFrameColor(0xFF0000);
    // The ball takes 70 % of the button, in twips, and is centred by taking half its width from
    // half the picture. Its width also serves as its height.
    b.setBallWidth(vb::CLng(s * 0.7 * Tx()));
    b.setBallLeft(vb::CLng(b.GetTopPictureWidth() / 2.0 - b.BallWidth() / 2.0));
    b.setBallTop(vb::CLng(b.GetTopPictureHeight() / 2.0 - b.BallWidth() / 2.0));
    b.setBallText(QString::number(k));
    b.setBallTextFontSize(static_cast<float>(b.BallFontMax(b.BallText())));
    b.setBallPicture(true);
    b.HaePalloKuva(Kuvat("muu.kiz"), 0, QStringLiteral("nt02.jpg"), 1);
    b.setBallVisible(true);
    b.RefreshBall();
    b.setProgressBarVisible(false);
    b.RefreshTopPicture();
    b.setFrameStyle(0);
    b.setFrameRounding(100);
    odotus.Vaihda(vb::CInt(i / 10.0 * 100), QStringLiteral("-1"));
  }
  // Shown in a loop of their own, so that no button appears half built.
  for (int i = 5; i <= n + 4; ++i) Nappi(i).setVisible(true);
  for (int j = 1; j <= 6; ++j) {
    platform::PictureBox& nappi = *btnLuokka[static_cast<std::size_t>(j)];
    // The picture for a selected course comes six places after its ordinary one: with course 2
    // current, its button gets picture 8 and the others keep their own number.
    mKuvaPaketti::Lataa_kuva_paketista(nappi, Kuvat("Lbtns.azz"),
                                       static_cast<std::int16_t>(j == mYleinen::Nykyinen_luokka ? j + 6 : j), QString(), 1);
    nappi.setVisible(true);
  }
  for (int k = 1; k <= n; ++k) {
    // Called directly for its side effect: it works out the section's statistics and leaves them
    // in the three Valitun_jakson globals, which the next statement collects.
    Näppäin_MouseEnter(k + 4);
    const Kurssivalikko::Jakson_tilasto t{mValikkoMain::Valitun_jakson_tehdyt, mValikkoMain::Valitun_jakson_keskiarvo,
                                          mValikkoMain::Valitun_jakson_arvosana};
    const QString pokaali = Kurssivalikko::Pokaali(t);
    // Without a cup the section keeps its numbered ball. With one, the cup becomes the button's
    // picture and the ball is hidden, since it would cover the cup.
    if (pokaali.isEmpty()) continue;
    Näppäin& b = Nappi(k + 4);
    b.HaeTopKuva(Kuvat("pokaali.kiz"), 0, pokaali, 1);
    b.setBallVisible(false);
    b.RefreshTopPicture();
  }
  picSelite.setVisible(true);
  Piirrä_jaksoluettelo();
  odotus.Sulje(1);
}

// Stacks the six course buttons down the left edge with gaps of 1 % of the height, and puts the
// section list below them. On a surface 800 high a button is 64 high, so the first starts at 8 and
// the second at 80.
void frmPäävalikko::Asettele_luokkanäppäimet() {
  const double W = aluePic.ScaleWidth(), H = aluePic.ScaleHeight();
  const double a = vb::CLng((vb::CLng(W - W * 0.07) / 6) * 1.3), b = vb::CLng(H * 0.08);
  for (int i = 1; i <= 6; ++i) {
    platform::PictureBox& nappi = *btnLuokka[static_cast<std::size_t>(i)];
    nappi.Move(W * 0.01, 0.01 * i * H + b * (i - 1), a, b);
    nappi.setVisible(true);
    mKuvaPaketti::Lataa_kuva_paketista(nappi, Kuvat("Lbtns.azz"),
                                       static_cast<std::int16_t>(i == valittu_luokka_ ? i + 6 : i), QString(), 1);
  }
  const platform::PictureBox& kuusi = *btnLuokka[6];
  // The list takes what is left below the sixth button. The eight hundredths taken off are the
  // seven gaps above it and one below.
  picSelite.Move(W * 0.01, kuusi.Top() + kuusi.Height() + 0.01 * H, a,
                 std::max(0.0, H - 8 * 0.01 * H - 6 * btnLuokka[1]->Height()));
  picSelite.setBackColor(0xE0FFFF);
}

// Lists the course's sections by number in the largest type that fits. The size first shrinks
// until the longest word fits the width, then until the wrapped list fits the height; only then is
// anything printed, at the word positions worked out in the last round.
void frmPäävalikko::Piirrä_jaksoluettelo() {
  if (mValikkoMain::Valikkotila != 1) return;
  picSelite.Cls();
  const double m = vb::CLng(picSelite.ScaleWidth() * 0.02);
  const double entinen = picSelite.Font().Size;
  picSelite.setFontName(QStringLiteral("Arial"));
  const KurssiTietue& kurssi = Kurssi(mYleinen::Nykyinen_luokka);
  std::vector<QStringList> sanat;
  QString pisin;
  for (int k = 1; k <= kurssi.Jaksoja; ++k) {
    sanat.push_back(Kurssivalikko::Jakson_sanat(kurssi.Jaksot[static_cast<std::size_t>(k)]));
    // The longest word is chosen by its number of characters, not by its measured width.
    for (const QString& sana : sanat.back())
      if (sana.size() > pisin.size()) pisin = sana;
  }
  struct Paikka {
    double x, y;
  };
  std::vector<std::vector<Paikka>> paikat;
  // The shrinking stops at a smallest readable size, so a box too small
  // for the list cannot keep the loops running.
  constexpr int Pienin = 6;
  int koko = 22;
  picSelite.setFontSize(koko);
  while (koko > Pienin &&
         0.98 * picSelite.ScaleWidth() < vb::CLng(picSelite.TextWidth(pisin) + picSelite.TextWidth(QStringLiteral("9) ")) + m))
    picSelite.setFontSize(--koko);
  for (;;) {
    paikat.clear();
    double y = m;
    for (const QStringList& jakso : sanat) {
      paikat.emplace_back();
      double x = picSelite.TextWidth(QStringLiteral("9) ")) + m;
      for (const QString& sana : jakso) {
        // A word that would cross the right edge goes to the next line with the same indent, so
        // wrapped words line up under the first word and not under the number.
        if (x + picSelite.TextWidth(sana) > picSelite.ScaleWidth()) {
          y += picSelite.TextHeight(QStringLiteral("ÄyjÅ"));
          x = picSelite.TextWidth(QStringLiteral("9) ")) + m;
        }
        paikat.back().push_back({x, y});
        x += picSelite.TextWidth(u' ' + sana);
      }
      y += vb::CLng(picSelite.TextHeight(QStringLiteral("Äy")) * 1.5);
    }
    // Accepts the size when one more line would still fit below the list, or when the smallest
    // size is reached, even if the list then runs over.
    if (picSelite.TextHeight(QStringLiteral("Åy")) + y < picSelite.ScaleHeight() || koko <= Pienin) break;
    picSelite.setFontSize(--koko);
  }
  for (std::size_t k = 0; k < sanat.size(); ++k) {
    // A section without words prints nothing, but its number is still used up, so the numbers keep
    // matching the section buttons.
    if (paikat[k].empty()) continue;
    // The printed number starts with a blank, so the pen is set one blank to the left and the
    // digit itself lands on the margin.
    picSelite.setCurrentX(m - picSelite.TextWidth(QStringLiteral(" ")));
    picSelite.setCurrentY(paikat[k][0].y);
    picSelite.Print(u' ' + QString::number(k + 1) + u')');
    for (std::size_t w = 0; w < static_cast<std::size_t>(sanat[k].size()); ++w) {
      picSelite.setCurrentX(paikat[k][w].x);
      picSelite.setCurrentY(paikat[k][w].y);
      picSelite.Print(sanat[k][static_cast<qsizetype>(w)]);
    }
  }
  picSelite.setFontSize(entinen);
}

// Shows one exercise by its result r. The parameter kuva is the number of the next picture and
// grows only when an exercise with a result uses one, so the calls must go from exercise 1 to 20.
// If the count starts at 81 and only exercises 1 and 3 have results, they get 81.jpg and 82.jpg.
void frmPäävalikko::Aseta_harjoitusnappi(int e, std::int32_t r, int& kuva) {
  Näppäin& b = Nappi(e);
  if (r < 1) {
    b.HaeTopKuva(Kuvat("paitau.kiz"), 1, QString(), 1);
    b.setTopPicture(true);
    b.setProgressBarVisible(false);
  } else {
    b.HaeTopKuva(Kuvat("jvpkuvat.lin"), 0, QString::number(kuva) + QStringLiteral(".jpg"), 1);
    b.setTopPicture(true);
    b.setProgressBarDirection(1);
    b.setFrameStyle(0);
    b.setFrameRounding(40);
    // The bar takes a 16-bit value, so a larger result is capped before the cast and cannot turn
    // negative.
    b.setProgressBarValue(static_cast<std::int16_t>(std::min(r, 32767)));
    b.setProgressBarVisible(true);
    ++kuva;
  }
  b.setToolTipTeksti(QStringLiteral("Harjoitus ") + QString::number(e));
  // The frame is red for a result of exactly 0 and green for any other.
  b.setFrameColor(r != 0 ? 0xC000 : 0xFF);
  b.RefreshTopPicture(false);
}

// Builds the exercise ring of the chosen section. The global Nykyinen_jakso must be set
// beforehand, because the picture count starts from the number that Harjoituksen_numero gives for
// it.
void frmPäävalikko::Avaa_jaksovalikko() {
  const double W = aluePic.ScaleWidth(), H = aluePic.ScaleHeight();
  const double u = vb::CLng(W / 8), v = vb::CLng(H / 8);
  int kuva = mValikkoMain::Harjoituksen_numero(1);
  picSelite.setVisible(false);
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan jaksovalikko"), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  for (int i = 1; i <= 20; ++i) Nappi(i).setVisible(false);
  for (int i = 1; i <= 6; ++i) btnLuokka[static_cast<std::size_t>(i)]->setVisible(false);
  for (int e = 1; e <= 20; ++e) {
    Näppäin& b = Nappi(e);
    const QPointF paikka = Kurssivalikko::Renkaan_paikka(e, W, H);
    b.setProgressBarVisible(false);
    b.Move(paikka.x(), paikka.y(), u, v);
    b.setFrameRounding(40);
    // The frame is 5 % of the button's width, in twips. The connecting lines get the same 5 % in
    // pixels further down, so the two look equally thick.
    b.setFrameWidth(u * 0.05 * Tx());
    b.setBallTextColor(0);
    b.setBallWidth(vb::CLng(u * Tx() * 0.2));
    b.setBallLeft(vb::CLng(u * Tx() * 0.66));
    b.setBallTop(vb::CLng(v * Ty() * 0.03));
    b.setBallText(QString::number(e));
    b.setBallTextFontSize(static_cast<float>(b.BallFontMax(b.BallText())));
    b.setBallPicture(true);
    b.HaePalloKuva(Kuvat("muu.kiz"), 0, QStringLiteral("nt02.jpg"), 1);
    b.setBallVisible(true);
    b.RefreshBall();
    Aseta_harjoitusnappi(e, Kurssivalikko::Tulos(Kurssivalikko::Harjoitusnumero(valittu_luokka_, valittu_jakso_, e)), kuva);
    odotus.Vaihda(vb::CInt(e / 20.0 * 100), QStringLiteral("-1"));
  }
  // The background comes before the lines, which are drawn on top of it, and the buttons have been
  // placed by now, because the lines run between their centres.
  mKuvaPaketti::Lataa_kuva_paketista(aluePic, Kuvat("Ruotsi.kiz"), 0, QStringLiteral("kirja1.jpg"), 1);
  aluePic.setDrawWidth(std::max(1, static_cast<int>(vb::CInt(u * 0.05))));
  Piirrä_yhdysviivat();
  for (int i = 1; i <= 20; ++i) Nappi(i).setVisible(true);
  // The board comes before the panel: it works out which extras are open, and the panel reads that
  // to decide its layout and buttons.
  Lataa_puu();
  Lataa_jaksopaneeli();
  odotus.Sulje(1);
}

// Joins the exercises in order. The line is green until the first exercise whose result is 0, and
// from there on it stays red, whatever comes later. With results 500, 0 and 700 both lines are
// red.
void frmPäävalikko::Piirrä_yhdysviivat() {
  bool punainen = false;
  for (int e = 1; e <= 20; ++e) {
    if (Kurssivalikko::Tulos(Kurssivalikko::Harjoitusnumero(valittu_luokka_, valittu_jakso_, e)) == 0) punainen = true;
    // Exercise 1 has no line leading to it, but its result has already been counted above.
    if (e == 1) continue;
    const Näppäin& a = Nappi(e - 1);
    const Näppäin& b = Nappi(e);
    aluePic.Line(vb::CLng(a.Left() + a.Width() / 2), vb::CLng(a.Top() + a.Height() / 2), vb::CLng(b.Left() + b.Width() / 2),
                 vb::CLng(b.Top() + b.Height() / 2), punainen ? 0x0000FF : 0xC000);
  }
}

// Brings the ring up to date after an exercise without placing it again. The picture count
// restarts from the section's first number, because a new result can shift the pictures of the
// exercises after it.
void frmPäävalikko::Päivitä_jaksovalikko() {
  int kuva = mValikkoMain::Harjoituksen_numero(1);
  for (int e = 1; e <= 20; ++e)
    Aseta_harjoitusnappi(e, Kurssivalikko::Tulos(Kurssivalikko::Harjoitusnumero(valittu_luokka_, valittu_jakso_, e)), kuva);
  Piirrä_yhdysviivat();
  Päivitä_puu();
  Näytä_jaksoinfo();
  Lataa_jaksopaneeli();
}

// Places the panel inside the ring, with its left edge by button 2 and its top by button 20, so
// the ring must be laid out first.
void frmPäävalikko::Lataa_jaksopaneeli() {
  const double m = vb::CLng(aluePic.Width() * 0.01 / Tx());
  const Näppäin& kaksi = Nappi(2);
  const Näppäin& kaksikymmentä = Nappi(20);
  picKehys.Move(kaksi.Left() - m, kaksikymmentä.Top() - m, kaksikymmentä.Width() * 2.34,
                kaksikymmentä.Height() * 4.75);
  picKehys.Cls();
  const bool napit = esineet_auki_[1] || esineet_auki_[2];
  const double W = picKehys.ScaleWidth(), H = picKehys.ScaleHeight();
  // The text leaves room at the bottom for the two buttons only when at least one extra is open;
  // otherwise it fills the panel.
  rtTietoisku.Move(0, 0, W, napit ? H * 0.86 : H);
  const double ylä = rtTietoisku.Top() + rtTietoisku.Height() + H * 0.015;
  nBox[1]->Move(vb::CLng(W * 0.05), vb::CLng(ylä), vb::CLng(W * 0.45), vb::CLng(H * 0.1));
  nBox[2]->Move(vb::CLng(W * 0.55), vb::CLng(ylä), vb::CLng(W * 0.45), vb::CLng(H * 0.1));
  // Called after the buttons have their size, because the caption's type is fitted to it.
  Luo_Jännänapit();
  Näytä_jaksoinfo();
  Näytä_jaksopaneelin_napit();
  rtTietoisku.setVisible(true);
  picKehys.setVisible(true);
}

void frmPäävalikko::Näytä_jaksopaneelin_napit() {
  for (int i = 1; i <= 2; ++i) nBox[static_cast<std::size_t>(i)]->setVisible(esineet_auki_[static_cast<std::size_t>(i)]);
  if (!esineet_auki_[2]) return;
  const std::int16_t jakso = mValikkoMain::Jakson_numero(mYleinen::Nykyinen_jakso);
  const auto& kerrat = mYleisetTolp::Pelikerrat;
  // The section number is checked against the table before it is used as an index; a section
  // outside the table counts as having no games left. The button then stays visible, but grey and
  // disabled.
  const bool kertoja = jakso >= 1 && jakso < static_cast<int>(kerrat.size()) && kerrat[static_cast<std::size_t>(jakso)] > 0;
  nBox[2]->setEnabled(kertoja);
  nBox[2]->setFrameColor(kertoja ? 0xC000 : 0xC0C0C0);
}

void frmPäävalikko::Avaa_nopeuspeli() {
  const std::int16_t jakso = mValikkoMain::Jakson_numero(mYleinen::Nykyinen_jakso);
  const auto& kerrat = mYleisetTolp::Pelikerrat;
  // The same check as for the button, repeated because the game can also be opened from the board,
  // where nothing is greyed out.
  if (jakso < 1 || jakso >= static_cast<int>(kerrat.size()) || kerrat[static_cast<std::size_t>(jakso)] < 1) return;
  Näytä_nopeuspeli();
  // The game may have used up a play, so the button's state is worked out again, and then the bars
  // are placed and drawn anew.
  Näytä_jaksopaneelin_napit();
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

void frmPäävalikko::nBox_MouseReleased(int i) {
  // Buttons 1 and 2 react only in the exercise ring. Buttons 4 and 5 need no such test, as they
  // are shown only on the info page.
  if (mValikkoMain::Valikkotila == 2 && i == 1) Näytä_tietoisku();
  else if (mValikkoMain::Valikkotila == 2 && i == 2) Avaa_nopeuspeli();
  else if (i == 4) Soita_tietoisku();
  else if (i == 5) mSounds::Lopeta_äänet();
}

void frmPäävalikko::Lataa_tietoiskuteksti(platform::RichTextControl& ruutu, const QString& polku) {
  // With a missing or empty file the box is left untouched, which is why the caller clears both
  // documents first.
  if (!platform::fileExists(polku)) return;
  const QString tallennettu = mYleisetTolp::Lue_tekstitiedosto(polku);
  if (tallennettu.isEmpty()) return;
  platform::PageLayout sivu = ruutu.document().pageLayout();
  sivu.height = 29.7 * 576;
  sivu.width = 20.9 * 576;
  sivu.left = 1152;
  sivu.top = sivu.right = sivu.bottom = 576;
  ruutu.document().setPageLayout(sivu);
  // The page is shrunk until its width fits the box. A box 6000 wide ends at 49, as 50 % of
  // 12038.4 is about 6019. The limit at 10 ends the search for a very narrow box.
  int zoom = 100;
  while (zoom > 10 && ruutu.Width() < std::round(sivu.width * zoom / 100.0)) --zoom;
  ruutu.setZoom(zoom);
  const QString teksti = platform::decipherText(platform::toCp1252(tallennettu));
  platform::RichDocument& d = ruutu.document();
  // The deciphered text is tried as rich text first and taken as plain text if that fails. The
  // type is set after loading, so that it covers the whole text.
  if (!d.load(teksti, platform::TextFormat::Rich)) d.load(teksti, platform::TextFormat::Plain);
  d.formatAll({.fontName = QStringLiteral("Arial"), .fontSize = 28});
  if (d.characterAt(0) != QChar(10)) d.replace(0, 0, QStringLiteral("\n"));
}

// Opens the info page: hides the ring, lays out the page, loads both texts, then the recording's
// data, and shows the controls last. The page starts with the photograph over the place of the
// translation.
void frmPäävalikko::Näytä_tietoisku() {
  mValikkoMain::Valikkotila = 3;
  // This entry of the shared bar table is rewritten for as long as the page is open; ppPalaa sets
  // its main menu texts on the way back.
  auto& sulje = mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[3];
  sulje.Vihjeteksti = QStringLiteral("Poistu tietoiskusta");
  sulje.Infoteksti = QStringLiteral("Siirry takaisin harjoitusten valintaan.");
  for (int i = 1; i <= 20; ++i) Nappi(i).setVisible(false);
  picKehys.setVisible(false);
  for (int i = 1; i <= 3; ++i) nBox[static_cast<std::size_t>(i)]->setVisible(false);
  rtTietoisku.setVisible(false);
  txTietoisku.setVisible(false);
  txEnglish.setVisible(false);
  Piilota_puu();
  mKuvaPaketti::Lataa_kuva_paketista(aluePic, Kuvat("Ruotsi.kiz"), 0, QStringLiteral("kirja2.jpg"), 1);
  const double W = vb::CLng(aluePic.ScaleWidth()), H = vb::CLng(aluePic.ScaleHeight());
  picKehys.Move(W * 0.128, H * 0.09, W * 0.744, H * 0.91);
  // Measured after the panel has its new size, since the parts inside are placed as shares of it.
  const double w = vb::CLng(picKehys.ScaleWidth()), h = vb::CLng(picKehys.ScaleHeight());
  txTietoisku.Move(w * 0.03, 0, w * 0.44, h * 0.78);
  txEnglish.Move(w * 0.59, 0, w * 0.44, h * 0.78);
  tiKuva.Move(w * 0.56, h * 0.03, w * 0.41, h * 0.74);
  const std::int16_t jakso = mValikkoMain::Jakson_numero(mYleinen::Nykyinen_jakso);
  mKuvaPaketti::Lataa_kuva_paketista(tiKuva, Kuvat("tisku.kiz"), 0, QString::number(jakso) + QStringLiteral(".jpg"), 1);
  TX_Scrolli.Move(w * 0.4855, h * 0.027, w * 0.03, h * 0.78);
  frameSoitinNapit.Move(0, h * 0.87, w * 0.44, h * 0.1);
  btn_kuvanäyttö.Move(w * 0.56, h * 0.87, w * 0.44, h * 0.1);
  txTietoisku.document().clear();
  txEnglish.document().clear();
  Lataa_tietoiskuteksti(txTietoisku, Tietoisku::Tekstitiedosto(valittu_luokka_, valittu_jakso_, false));
  Lataa_tietoiskuteksti(txEnglish, Tietoisku::Tekstitiedosto(valittu_luokka_, valittu_jakso_, true));
  // Both heights are kept in hundreds, the bar's unit, for TX_Scrolli_Change. The taller text sets
  // the bar's range.
  Suomennoksen_korkeus = vb::CLng(mYleisetTolp::Tekstin_korkeus(txEnglish) / 100);
  Tietoiskun_korkeus = vb::CLng(mYleisetTolp::Tekstin_korkeus(txTietoisku) / 100);
  const std::int32_t korkein = std::max(Suomennoksen_korkeus, Tietoiskun_korkeus);
  if (korkein > 0 && TX_Scrolli.Max() != korkein) {
    TX_Scrolli.setMax(std::min(korkein, 32767));
    TX_Scrolli.setSmallChange(10);
    TX_Scrolli.setLargeChange(100);
  }
  // Keeps the Change handler from moving the texts while the bar is set to their present position.
  Vieritys_käynnissä = true;
  TX_Scrolli.setValue(static_cast<int>(vb::CLng(txTietoisku.ScrollPosition() / 100)));
  Vieritys_käynnissä = false;
  const std::int32_t numero = Kurssivalikko::Tietoiskun_numero(valittu_luokka_, valittu_jakso_);
  // Loads the exercise record whose paragraphs give the slider its range here and Soita_tietoisku
  // its starting paragraph later.
  mHarjoitukset::Lue_tht_tietue(static_cast<std::int16_t>(numero));
  const auto& kappaleet = mHarjoitukset::Aukkotehtävä.Rakenne.Kappaleet;
  if (!kappaleet.Alkiot.empty()) slKohta.setMax(kappaleet.Yläraja());
  slKohta.setMin(1);
  basAukko::Alusta_MCI_komennot();
  Soiton_askel = 180;
  timerMCI.setEnabled(true);
  // Sent to the back, so that the play and stop buttons, which lie over the same area, stay in
  // front of it.
  frameSoitinNapit.ZOrder(1);
  const double fl = frameSoitinNapit.Left(), ft = frameSoitinNapit.Top(), fw = frameSoitinNapit.Width(),
               fh = frameSoitinNapit.Height();
  Näppäin& soita = *nBox[4];
  Näppäin& seis = *nBox[5];
  soita.Move(fl + fh * 0.1, ft + fh * 0.1, fh * 0.8, fh * 0.8);
  // The gap between the buttons equals the inset above them. With a frame 100 high, play starts 10
  // from the left and stop 100, and the slider follows at 180.
  seis.Move(soita.Left() + soita.Width() + (soita.Top() - ft), soita.Top(), fh * 0.8, fh * 0.8);
  for (auto [nappi, kuva, vihje] : {std::tuple{&soita, "play.jpg", 471}, std::tuple{&seis, "stop.jpg", 473}}) {
    nappi->setFrameWidth(0);
    nappi->setToolTipTeksti(mViestit::Hae_viesti(vihje));
    nappi->setTopPictureAutoRedraw(false);
    nappi->HaeTopKuva(Kuvat("muu.kiz"), 0, QString::fromLatin1(kuva), 1);
    nappi->setTopPicture(true);
    nappi->setTopText(QString());
    nappi->RefreshTopPicture();
  }
  slKohta.Move(fl + fh * 1.8, soita.Top(), fw * 0.99 - fh * 1.8, fh * 0.8);
  txEnglish.setVisible(true);
  txTietoisku.setVisible(true);
  // With sound off the recording is not looked for (no disc prompt).
  const bool ääni = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä != 0 && basAukko::Avaa_äänitiedosto(3);
  // Kept as the text "True" or "False"; the timer compares it with "True" before it follows the
  // recording.
  basAukko::Leiketiedosto_soittimessa = ääni ? QStringLiteral("True") : QStringLiteral("False");
  slKohta.setVisible(ääni);
  slKohta.setToolTipText(mViestit::Hae_viesti(475));
  // The page area shows the book picture under it.
  picKehys.PaintPicture(aluePic.Image(), 0, 0, picKehys.ScaleWidth(), picKehys.ScaleHeight(),
                        QRect(vb::CLng(picKehys.Left()), vb::CLng(picKehys.Top()), vb::CLng(picKehys.Width()),
                              vb::CLng(picKehys.Height())));
  picKehys.Refresh();
  picKehys.setVisible(true);
  for (int i = 4; i <= 5; ++i) nBox[static_cast<std::size_t>(i)]->setVisible(true);
  TX_Scrolli.setVisible(true);
  frameSoitinNapit.setVisible(true);
  slKohta.setValue(0);
  tiKuva.setVisible(true);
  txEnglish.setVisible(false);
  // The caption names what the next click brings, not what is showing.
  btn_kuvanäyttö.setCaption(QStringLiteral("Näytä suomennos"));
  btn_kuvanäyttö.setVisible(true);
}

// Stops the sound and the timer along with hiding the controls, so that nothing goes on playing or
// moving the slider behind the other views.
void frmPäävalikko::Piilota_tietoisku() {
  mSounds::Lopeta_äänet();
  timerMCI.setEnabled(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txTietoisku, &txEnglish, &tiKuva, &btn_kuvanäyttö,
                                                                       &TX_Scrolli, &frameSoitinNapit, &slKohta})
    c->setVisible(false);
  for (int i = 4; i <= 5; ++i) nBox[static_cast<std::size_t>(i)]->setVisible(false);
}

void frmPäävalikko::btn_kuvanäyttö_Click() {
  if (tiKuva.Visible()) {
    tiKuva.setVisible(false);
    txEnglish.setVisible(true);
    btn_kuvanäyttö.setCaption(QStringLiteral("Näytä valokuva"));
  } else {
    tiKuva.setVisible(true);
    txEnglish.setVisible(false);
    btn_kuvanäyttö.setCaption(QStringLiteral("Näytä suomennos"));
  }
}

// Scrolls both texts from one bar so that they reach their ends together. The taller text follows
// the bar directly, the other in proportion: with heights 200 and 100 and the bar at 60, they go
// to 6000 and 3000.
void frmPäävalikko::TX_Scrolli_Change() {
  if (Vieritys_käynnissä) return;
  if (!txTietoisku.Visible()) {
    TX_Scrolli.setVisible(false);
    TX_Scrolli.setValue(0);
    return;
  }
  const double a = TX_Scrolli.Value() * 100.0;
  const auto seuraa = [a](platform::RichTextControl& ruutu, std::int32_t oma, std::int32_t toinen) {
    // Small differences are left alone, so a text is moved only when it is at least 251 units off
    // the bar.
    if (std::abs(ruutu.ScrollPosition() - a) < 251) return;
    ruutu.setScrollPosition(oma < toinen && toinen > 0 ? a * oma / toinen : a);
  };
  seuraa(txTietoisku, Tietoiskun_korkeus, Suomennoksen_korkeus);
  seuraa(txEnglish, Suomennoksen_korkeus, Tietoiskun_korkeus);
}

void frmPäävalikko::Soita_tietoisku() {
  const int p = Tietoisku::Aloituskappale(mHarjoitukset::Aukkotehtävä.Rakenne.Kappaleet, slKohta.Value(), slKohta.Max());
  // Paragraph 0 means there is nothing to play from the slider's position.
  if (p == 0) return;
  const std::int32_t numero = Kurssivalikko::Tietoiskun_numero(valittu_luokka_, valittu_jakso_);
  QString tunnus = Tietoisku::Leikkeen_tunnus(static_cast<std::int16_t>(numero), p);
  // Remembered as the slider's starting point, from which the timer works out its later positions.
  Liukusäätimen_alku = slKohta.Value();
  timerMCI.setEnabled(true);
  const std::int16_t entinen = mHarjoitukset::Nykyinen_harjoitus;
  // The current exercise is switched to the recording's number just for the call and put back
  // afterwards, so the rest of the menu does not notice.
  mHarjoitukset::Nykyinen_harjoitus = static_cast<std::int16_t>(numero);
  basAukko::Soita_leike(mSounds::MCISoitin(), tunnus, -2, 3, 0);
  mHarjoitukset::Nykyinen_harjoitus = entinen;
}

void frmPäävalikko::timerMCI_Timer() {
  mSounds::Leikesoitin& soitin = mSounds::MCISoitin();
  // The timer turns itself off once no recording is loaded or the player leaves this mode;
  // starting a recording turns it on again.
  if (basAukko::Leiketiedosto_soittimessa != QStringLiteral("True") || soitin.Tilanumero() != 526) {
    timerMCI.setEnabled(false);
    return;
  }
  const int arvo = Tietoisku::Liukusäätimen_arvo(basAukko::Soiton_alku, basAukko::Soiton_loppu, slKohta.Max(),
                                                 Liukusäätimen_alku, soitin.Sijainti());
  // A negative value means that there is no position to show, and the slider stays where it is.
  if (arvo >= 0) slKohta.setValue(arvo);
}

void frmPäävalikko::imPuuEsine_MouseUp(int i) {
  const int painettu = painettu_esine_;
  // The pressed item is forgotten before any test, so a press released elsewhere cannot count
  // later. The test for 4 comes before the lookup, so the figure, which opens nothing, is not
  // looked up among the extras.
  painettu_esine_ = 0;
  if (i != painettu || i >= 4 || !esineet_auki_[static_cast<std::size_t>(i)]) return;
  if (i == 1) Näytä_tietoisku();
  else Avaa_nopeuspeli();
}

void frmPäävalikko::Piilota_puu() {
  imPuupohja.setVisible(false);
  for (int i = 1; i <= 4; ++i) imPuuEsine[static_cast<std::size_t>(i)]->setVisible(false);
}

namespace {

// A loose vector picture of the pictures folder (the metafiles are kept as
// SVG), drawn at the image's size; a missing file leaves the image empty.
void Lataa_vektorikuva(platform::Image& kuva, const QString& nimi) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(mAsetukset::Kansiot.Kuvat + nimi);
  // The image's size is in its container's units (the menu surface's are
  // pixels), not twips.
  const int mitta = kuva.Container().childScaleMode();
  // Rounded to whole pixels and at least 1, so that the bitmap is never empty.
  const int l = std::max(1, static_cast<int>(std::lround(platform::toPixels(kuva.Width(), mitta, true))));
  const int k = std::max(1, static_cast<int>(std::lround(platform::toPixels(kuva.Height(), mitta, false))));
  // Drawn over what the container shows behind the image, as a metafile
  // is drawn over the board.
  platform::Bitmap piirros = Vektorikuvan_pohja(Kuvakekohde(kuva).Tausta(), l, k);
  if (tavut) platform::renderSvg(piirros, *tavut, QRectF(0, 0, l, k));
  kuva.setPicture(piirros);
}

}  // namespace

// Gives a ground of exactly l by k pixels. Without a usable background it is white; a background
// of the right size is returned as it is, and any other is stretched without keeping its
// proportions.
platform::Bitmap Vektorikuvan_pohja(const std::optional<platform::Bitmap>& tausta, int l, int k) {
  if (!tausta || tausta->width() <= 0 || tausta->height() <= 0) return platform::Bitmap(l, k, Qt::white);
  if (tausta->width() == l && tausta->height() == k) return *tausta;
  QImage pohja = tausta->image().scaled(l, k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // With a ratio of 1 the stretched image counts its size in real pixels, whatever the screen's
  // scaling was.
  pohja.setDevicePixelRatio(1);
  return platform::Bitmap(pohja);
}

void frmPäävalikko::Lataa_puu() {
  const double a = vb::CLng(aluePic.ScaleWidth() / 8), b = vb::CLng(aluePic.ScaleHeight() / 8);
  imPuupohja.Move(a * 4.25, b * 1.625, a * 2.16, b * 4.54);
  const QString kuva = Kurssivalikko::Jaksokuva(valittu_luokka_, valittu_jakso_);
  // The point list has the picture's name with the last four characters, the dot and the ending,
  // exchanged for ".ppd".
  const QString pistelista = mAsetukset::Kansiot.Kuvat + kuva.left(kuva.size() - 4) + QStringLiteral(".ppd");
  puupisteet_ = Lue_pistelista(platform::readWholeFile(pistelista).value_or(QByteArray()));
  for (KuvapisteTietue& p : puupisteet_) {
    p.X *= imPuupohja.Width();
    p.Y *= imPuupohja.Height();
    p.Z *= imPuupohja.Height();
  }
  for (int i = 1; i <= 3; ++i) {
    platform::Image& esine = *imPuuEsine[static_cast<std::size_t>(i)];
    // The size is set first, because the next move centres the item by its own width and height.
    esine.Move(0, 0, a / 2, a / 2);
    // Items 1 to 3 stand at points 5 to 7. Of the others, 8 is used for the figure and 9 for the
    // large cup in Päivitä_puu.
    const KuvapisteTietue& p = puupisteet_[static_cast<std::size_t>(i + 4)];
    esine.Move(imPuupohja.Left() + p.X - esine.Width() / 2, imPuupohja.Top() + p.Y - esine.Height() / 2);
    esine.ZOrder(0);
  }
  mKuvaPaketti::Lataa_kuva_paketista(imPuupohja, Kuvat("Ruotsi.kiz"), 0, kuva, 1);
  imPuupohja.setVisible(true);
  Päivitä_puu();
}

// Works out from the twenty results which extras are open and where the figure stands. It sets
// esineet_auki_, which the panel and the clicks on the board rely on, and needs the points that
// Lataa_puu has loaded.
void frmPäävalikko::Päivitä_puu() {
  std::vector<std::int32_t> tulokset;
  for (int e = 1; e <= 20; ++e) tulokset.push_back(Kurssivalikko::Tulos(Kurssivalikko::Harjoitusnumero(valittu_luokka_, valittu_jakso_, e)));
  const Jaksotaulu::Vaiheet v = Jaksotaulu::Laske(tulokset);
  esineet_auki_ = v.Esineet_auki;
  const double a = vb::CLng(aluePic.ScaleWidth() / 8);
  static const char* const Esinekuvat[] = {"", "tietoisku.emf", "peli.emf", "pokaali.emf"};
  for (int i = 1; i <= 3; ++i) {
    platform::Image& esine = *imPuuEsine[static_cast<std::size_t>(i)];
    // Sets the size again at each update, because the large cup below reuses image 3 with a size
    // of its own.
    esine.Move(esine.Left(), esine.Top(), a / 2, a / 2);
    if (esineet_auki_[static_cast<std::size_t>(i)]) Lataa_vektorikuva(esine, QString::fromLatin1(Esinekuvat[i]));
    esine.setVisible(esineet_auki_[static_cast<std::size_t>(i)]);
  }
  platform::Image& hahmo = *imPuuEsine[4];
  hahmo.setVisible(false);
  if (v.Valmis) {
    platform::Image& pokaali = *imPuuEsine[3];
    const KuvapisteTietue& p = puupisteet_[9];
    // In a finished section the cup stands at point 9, with its height taken from Z and its width
    // 0.8 of that, centred on the point. A Z of 200 gives 160 by 200. The figure stays hidden.
    pokaali.Move(imPuupohja.Left() + p.X - 0.4 * p.Z, imPuupohja.Top() + p.Y - p.Z / 2, 0.8 * p.Z, p.Z);
    Lataa_vektorikuva(pokaali, QStringLiteral("t1p.emf"));
    pokaali.setVisible(true);
    return;
  }
  const int c = v.Osuus;
  const double f = v.Osuuden_kohta;
  // The figure is between two neighbouring points, f per cent of the way. With f at 25 and X going
  // from 100 to 300 it stands at 150. Z is carried along in the same way and scales its size as a
  // percentage.
  const KuvapisteTietue& alku = puupisteet_[static_cast<std::size_t>(c + 1)];
  const KuvapisteTietue& loppu = puupisteet_[static_cast<std::size_t>(c + 2)];
  const double z = vb::CLng(f * (loppu.Z - alku.Z) / 100 + alku.Z);
  const double leveys = a / 2.5 * z / 100, korkeus = a / 1.8 * z / 100;
  double vasen, ylä;
  // Here the figure is centred on point 8 instead of on the path; its size still comes from the
  // path.
  if (v.s1 == 0) {
    vasen = imPuupohja.Left() + puupisteet_[8].X - leveys / 2;
    ylä = imPuupohja.Top() + puupisteet_[8].Y - korkeus / 2;
  } else {
    const double x = vb::CLng(f * (loppu.X - alku.X) / 100 + alku.X), y = vb::CLng(f * (loppu.Y - alku.Y) / 100 + alku.Y);
    vasen = vb::CLng(imPuupohja.Left() + vb::CLng(x - leveys / 2));
    ylä = vb::CLng(imPuupohja.Top() + vb::CLng(y - korkeus / 2));
  }
  hahmo.Move(vasen, ylä, leveys, korkeus);
  // The picture depends on the direction of travel: one set when the path goes to the left, the
  // other when it goes right or straight up or down.
  const QString suunta = alku.X > loppu.X ? QStringLiteral("t1v") : QStringLiteral("t1o");
  // Rnd gives a number from 0 up to but not including 1, so the result is 1, 2 or 3: 0.7 gives
  // 2.1, cut to 2, plus 1.
  const int n = static_cast<int>(platform::vb::Rnd() * 3) + 1;
  Lataa_vektorikuva(hahmo, suunta + QString::number(n) + QStringLiteral(".emf"));
  hahmo.ZOrder(0);
  hahmo.setVisible(true);
}

void frmPäävalikko::Luo_Jännänapit() {
  const std::array<QString, 3> tekstit{QString(), QStringLiteral("Tietoisku"), QStringLiteral("Nopeuspeli")};
  for (int i = 1; i <= 2; ++i) {
    Näppäin& b = *nBox[static_cast<std::size_t>(i)];
    b.setTopTextFontName(QStringLiteral("Arial"));
    b.setTopText(tekstit[static_cast<std::size_t>(i)]);
    b.setTopTextFontSize(b.TopTextFontMax(b.TopText(), 8, 60));
    b.settoptextToCenter();
    b.setProgressBarVisible(false);
    b.setBallVisible(false);
  }
  // Both captions get the smaller of the two fitted sizes, so that the buttons look alike: 14 and
  // 11 both become 11.
  const std::int16_t pienempi = std::min(nBox[1]->TopTextFontSize(), nBox[2]->TopTextFontSize());
  nBox[1]->setTopTextFontSize(pienempi);
  nBox[2]->setTopTextFontSize(pienempi);
  nBox[1]->RefreshTopPicture();
  nBox[2]->RefreshTopPicture();
}

// Fills the section's summary into the panel's text box. The box's own document is used twice:
// first to turn the description into plain text, then for the template, which replaces it. The
// description must therefore be taken out before the template is loaded.
void frmPäävalikko::Näytä_jaksoinfo() {
  mYleinen::Rivit pohja, kuvaus;
  mYleinen::Lue_tiedoston_rivit(pohja, 1, mAsetukset::Kansiot.Data, QStringLiteral("jksoinfo.poh"));
  mYleinen::Lue_tiedoston_rivit(kuvaus, 1, mAsetukset::Kansiot.Data,
                                QString::number(valittu_luokka_) + QString::number(valittu_jakso_) + QStringLiteral(".jku"));
  QString selitys;
  for (const QString& rivi : kuvaus) selitys += rivi + QStringLiteral("\r\n");
  // The description as the box shows it: its plain text.
  platform::RichDocument& d = rtTietoisku.document();
  // The lines wrap at the box's own width.
  d.setPageLayout({.width = rtTietoisku.pixelGeometry().width() * platform::TwipsPerPixelX(), .height = 0, .left = 60,
                   .top = 60, .right = 60, .bottom = 0});
  if (!d.load(selitys, platform::TextFormat::Rich)) d.load(selitys, platform::TextFormat::Plain);
  // The plain text goes into the template's rich text, where line breaks
  // of the source start no paragraph: the lines run on, and the template's
  // own break after the tag ends the description.
  selitys = d.Text().trimmed();
  // A line break and the white space around it become a single blank.
  selitys.replace(QRegularExpression(QStringLiteral("\\s*[\r\n]+\\s*")), QStringLiteral(" "));
  // The template is a stored rich text; its tags are replaced in the
  // document, so that their look stays. A plain template keeps its lines.
  if (!d.load(pohja.join(QString()), platform::TextFormat::Rich))
    d.load(pohja.join(QStringLiteral("\r\n")), platform::TextFormat::Plain);
  const auto korvaa = [&d](const QString& mikä, const QString& millä) { Ohjelmainfo::Korvaa_kaikki(d, mikä, millä); };
  const KurssiTietue& kurssi = Kurssi(valittu_luokka_);
  korvaa(QStringLiteral("<luokka>"), kurssi.Nimi);
  // Comes before the section name, the titles and the description are put in, so those keep their
  // own commas.
  korvaa(QStringLiteral(","), QStringLiteral("  - "));
  korvaa(QStringLiteral("<jakso>"),
         valittu_jakso_ >= 1 && valittu_jakso_ <= 8 ? kurssi.Jaksot[static_cast<std::size_t>(valittu_jakso_)] : QString());
  const Kurssivalikko::Jakson_tilasto tilasto = Kurssivalikko::Tilasto(valittu_luokka_, valittu_jakso_);
  korvaa(QStringLiteral("<arvosana>"), tilasto.Arvosana);
  for (int k = 1; k <= 20; ++k) {
    const std::int16_t numero = Kurssivalikko::Harjoitusnumero(valittu_luokka_, valittu_jakso_, k);
    const QString n = QString::number(k);
    // The tag names do not match their content: "<numero" receives the grade in three characters,
    // and "<harjoitusarvosana" below receives the exercise number.
    korvaa(QStringLiteral("<numero") + n + u'>',
           Kurssivalikko::Kolmimerkkinen(Kurssivalikko::Arvosana(Kurssivalikko::Tulos(numero))));
    korvaa(QStringLiteral("<harjoitusarvosana") + n + u'>', (k < 10 ? QStringLiteral(" ") : QString()) + n + u'.');
    korvaa(QStringLiteral("<harjoitusnimi") + n + u'>', Kurssivalikko::Kurssin_kohta(valittu_luokka_, valittu_jakso_, k).Otsikko);
  }
  // The description goes in as plain text with bold turned off.
  const QString tagi = QStringLiteral("<jaksoinfo>");
  for (int kohta = d.find(tagi, 0, platform::findflag::MatchCase); kohta >= 0;
       kohta = d.find(tagi, kohta + static_cast<int>(selitys.size()), platform::findflag::MatchCase)) {
    // The search goes on behind the inserted text, so a description that contains the tag itself
    // cannot keep the loop running. Only the inserted stretch loses its bold.
    d.replace(kohta, static_cast<int>(tagi.size()), selitys);
    d.formatText(kohta, static_cast<int>(selitys.size()), {.bold = false});
  }
}

// Leaves the statistics of the button's section in the globals, where the info text and the
// building of the course view read them. Outside the course view it does nothing.
void frmPäävalikko::Näppäin_MouseEnter(int n) {
  if (mValikkoMain::Valikkotila != 1) return;
  const Kurssivalikko::Jakson_tilasto t = Kurssivalikko::Tilasto(valittu_luokka_, n - 4);
  tilaston_nappi_ = n;
  mValikkoMain::Valitun_jakson_tehdyt = t.Tehdyt;
  mValikkoMain::Valitun_jakson_keskiarvo = t.Keskiarvo;
  mValikkoMain::Valitun_jakson_arvosana = t.Arvosana;
}

void frmPäävalikko::Näppäin_MouseMove(int n) {
  QString teksti;
  if (mValikkoMain::Valikkotila == 2) {
    const HarjoitusKohtaTietue& kohta = Kurssivalikko::Kurssin_kohta(valittu_luokka_, valittu_jakso_, n);
    teksti = Kurssivalikko::Harjoituksen_infoteksti(kohta.Otsikko, kohta.Tyyppinimi, Kurssivalikko::Tulos(kohta.Numero));
  } else if (mValikkoMain::Valikkotila == 1) {
    // The button raises its move before its entry: the first move over a
    // ball finds the statistics of the section last entered or built.
    if (tilaston_nappi_ != n) Näppäin_MouseEnter(n);
    const int s = n - 4;
    const std::int16_t jakso = mValikkoMain::Jakson_numero(static_cast<std::int16_t>(s));
    const auto& tehdyt = mYleisetTolp::Oppilastulokset.Jakson_tehdyt;
    // A section number outside the table counts as no exercises done.
    const std::int16_t määrä =
        jakso >= 1 && jakso < static_cast<int>(tehdyt.size()) ? static_cast<std::int16_t>(tehdyt[static_cast<std::size_t>(jakso)]) : 0;
    teksti = Kurssivalikko::Jakson_infoteksti(s, mValikkoMain::Valitun_jakson_arvosana, määrä);
  }
  mVxPalkkiKoodi::Näytä_infoteksti(teksti, *this);
}

void frmPäävalikko::Näppäin_MouseReleased(int n) {
  if (mValikkoMain::Valikkotila == 1) {
    valittu_jakso_ = n - 4;
    // Both copies of the section and the state are set before the ring is built, as its numbering
    // and its results depend on them.
    mYleinen::Nykyinen_jakso = static_cast<std::int16_t>(n - 4);
    mValikkoMain::Valikkotila = 2;
    Avaa_jaksovalikko();
    mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  } else if (mValikkoMain::Valikkotila == 2) {
    mYleinen::Nykyinen_luokka = static_cast<std::int16_t>(valittu_luokka_);
    const std::int16_t numero = mValikkoMain::Harjoituksen_numero(static_cast<std::int16_t>(n));
    mValikkoMain::Käynnistä_harjoitus(numero, QStringLiteral("Hip hei"));
    // Runs once the start call returns, so that the buttons, the lines and the board are redrawn
    // from the results as they then are.
    Päivitä_jaksovalikko();
  }
  // Set once more from the member, so that the global is right whatever the started exercise left
  // in it.
  mYleinen::Nykyinen_jakso = static_cast<std::int16_t>(valittu_jakso_);
}

// A click on the current course changes nothing. For another one the course is set in both copies
// and in the pupil's results, and the section goes back to 1, before the view is rebuilt from
// them.
void frmPäävalikko::btnLuokka_Click(int i) {
  if (i == mYleinen::Nykyinen_luokka) return;
  mYleinen::Nykyinen_luokka = static_cast<std::int16_t>(i);
  valittu_luokka_ = i;
  mYleisetTolp::Oppilastulokset.Luokka = i;
  valittu_jakso_ = 1;
  mYleinen::Nykyinen_jakso = 1;
  Avaa_kurssivalikko();
}

void frmPäävalikko::ppPalaa() {
  switch (mValikkoMain::Valikkotila) {
    case 1:
      // With sign-in in use the menu offers a return to it or leaving; without it, the only step
      // back is to end the program. Either way the bar is not redrawn.
      if (mAsetukset::IniAsetukset.Kirjautuminen != 0) platform::PopupMenu(popUpValikko);
      else mMain::Lopeta_ohjelma(Name());
      return;
    case 2:
      // The state changes first, because the section list and the statistics are made only in
      // state 1.
      mValikkoMain::Valikkotila = 1;
      picKehys.setVisible(false);
      Piilota_puu();
      Avaa_kurssivalikko();
      Asettele_luokkanäppäimet();
      // The buttons are shared with the ring, so its exercise tooltips are cleared from them.
      for (int i = 1; i <= 20; ++i) Nappi(i).setToolTipTeksti(QString());
      break;
    default:
      mValikkoMain::Valikkotila = 2;
      Piilota_tietoisku();
      nBox[1]->setVisible(true);
      Avaa_jaksovalikko();
      break;
  }
  // The state has already changed here, so 2 means that the info page was just closed.
  const bool tietoiskusta = mValikkoMain::Valikkotila == 2;
  PalkkiTila().Päävalikko();
  if (tietoiskusta) {
    // Back from the info burst the close item leads to the main menu.
    auto& sulje = mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[3];
    sulje.Vihjeteksti = QStringLiteral("Palaa päävalikkoon");
    sulje.Infoteksti = QStringLiteral("Siirry takaisin päävalikkoon.");
  }
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

void frmPäävalikko::ppPoistu() { mMain::Lopeta_ohjelma(Name()); }
void frmPäävalikko::ppExit() { mMain::Lopeta_ohjelma(Name()); }

void frmPäävalikko::ppSanakirja() {
  // The bar is emptied while the dictionary is open and set back to the main menu's buttons
  // afterwards. The service is a function that may be unset; then the bar is only emptied and
  // restored.
  PalkkiTila().Tyhjä();
  PalkkiTila().Redraw(this);
  mSounds::Lopeta_äänet();
  if (Palkin_palvelut::Avaa_sanakirja) Palkin_palvelut::Avaa_sanakirja(QString(), 2, 0);
  PalkkiTila().Päävalikko();
  PalkkiTila().Redraw(this);
}

}  // namespace Lindro
