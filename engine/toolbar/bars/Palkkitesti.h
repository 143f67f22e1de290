#pragma once
// Test fixtures of the toolbar: a button-bar skin whose every region has a
// colour of its own (stored losslessly, so a pixel names its region), the
// message table, a window with the toolbar that logs its toolbar methods,
// and the reset of the program-wide state the toolbar reads.
#include "engine/login/mKirjautuminen.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/Palkkikuvat.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/drawing/picturedecode.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/tempfolder.h"

#include <QBuffer>
#include <QCursor>
#include <QPainter>
#include <gtest/gtest.h>

namespace palkkitesti {

// The skin pictures by their place in the package.
enum Lähde { Palkkikuva = 0, Infokuva = 1, Otsikkokuva = 2 };

// Every region is filled with a colour of its own picture and x.
inline QColor Väri(Lähde lähde, const Kuva_alue& alue) {
  return QColor(40 + 70 * lähde, alue.X % 256, 50 + 100 * (alue.X / 256));
}
inline QColor Ikonin_väri(int kasvo) { return QColor(10 * kasvo, 200, 100); }
// An icon's coloured square inside its 41-pixel cell.
constexpr int Ikonin_reuna = 10, Ikonin_koko = 21;
constexpr int Merkin_paikka = 2;
const QColor Merkin_väri(255, 0, 0);

inline QByteArray Png(const QImage& kuva) {
  QByteArray tavut;
  QBuffer puskuri(&tavut);
  puskuri.open(QIODevice::WriteOnly);
  kuva.save(&puskuri, "PNG");
  return tavut;
}

inline QImage Alueittain(int leveys, int korkeus, Lähde lähde, std::initializer_list<Kuva_alue> alueet) {
  QImage kuva(leveys, korkeus, QImage::Format_RGB32);
  kuva.fill(QColor(128, 128, 128));
  QPainter p(&kuva);
  for (const Kuva_alue& a : alueet) p.fillRect(a.Suorakulmio(), Väri(lähde, a));
  return kuva;
}

inline QImage Palkki_kuva() {
  using namespace Palkin_alueet;
  return Alueittain(278, 53, Palkkikuva, {Painike, Painike_painettu, Tausta, Vasen_pää, Oikea_pää});
}

inline QImage Info_kuva() {
  using namespace Infopalkin_alueet;
  return Alueittain(361, 41, Infokuva,
                    {Erotin, Koriste, Vasen_pää, Oikea_pää, Merkkivalo_pois, Merkkivalo_päällä, Kentän_vasen,
                     Kentän_oikea, Kentän_keski, Edellinen, Seuraava, Edellinen_painettu, Seuraava_painettu,
                     Erikoismerkit, Erikoismerkit_painettu, Harjoitus, Harjoitus_painettu, Testi, Testi_painettu});
}

inline QImage Otsikko_kuva() {
  namespace oa = Otsikkopalkin_alueet;
  return Alueittain(121, 40, Otsikkokuva,
                    {oa::Tausta, oa::Kohta(1, false), oa::Kohta(1, true), oa::Kohta(2, false), oa::Kohta(2, true),
                     oa::Kohta(3, false), oa::Kohta(3, true)});
}

// 17 icons (Lindro's diploma is face 17): a coloured square on white, and
// the mask white on black where the square is. The play icon has a red
// mark at its left, which shows which way it is turned.
inline QImage Ikonit(bool maski) {
  QImage kuva(17 * 41, 41, QImage::Format_RGB32);
  kuva.fill(maski ? Qt::black : Qt::white);
  QPainter p(&kuva);
  for (int kasvo = 1; kasvo <= 17; ++kasvo)
    p.fillRect((kasvo - 1) * 41 + Ikonin_reuna, Ikonin_reuna, Ikonin_koko, Ikonin_koko,
               maski ? QColor(Qt::white) : Ikonin_väri(kasvo));
  p.fillRect((Kasvo::Toisto - 1) * 41 + Merkin_paikka, Merkin_paikka, 4, 4, maski ? QColor(Qt::white) : Merkin_väri);
  return kuva;
}

inline QByteArray Bmp(const QImage& kuva) {
  // Stored bitmaps are 24-bit files without a palette.
  return platform::encodeBmp(platform::Bitmap(kuva));
}

const QColor Kielikuvan_väri(230, 230, 20);

// Messages 1..99 read "Viesti n".
inline void Täytä_viestit() {
  mViestit::Viestitaulu.clear();
  for (int n = 0; n < 100; ++n) mViestit::Viestitaulu << QStringLiteral("Viesti %1").arg(n);
}
inline QString Viesti(int n) { return QStringLiteral("Viesti %1").arg(n); }

// A window with the toolbar that logs its toolbar methods.
class frmTestipalkki : public Palkkilomake {
public:
  explicit frmTestipalkki(const QString& nimi = QStringLiteral("frmTestipalkki"), int leveys = 800, int korkeus = 600)
      : Palkkilomake(nimi) {
    setBorderStyle(platform::border::None);
    Move(0, 0, platform::twipsFromPixelsX(leveys), platform::twipsFromPixelsY(korkeus));
  }
  void Form_Resize() override {
    mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
    mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  }
  void ppPalaa() override { Kirjaa(QStringLiteral("ppPalaa")); }
  void ppPoistu() override { Kirjaa(QStringLiteral("ppPoistu")); }
  void ppTarmelo() override { Kirjaa(QStringLiteral("ppTarmelo")); }
  void ppSanakirja() override { Kirjaa(QStringLiteral("ppSanakirja")); }
  void ppApunäyttö() override { Kirjaa(QStringLiteral("ppApunäyttö")); }
  void ppKuuntelu() override { Kirjaa(QStringLiteral("ppKuuntelu")); }
  void ppTulosta() override { Kirjaa(QStringLiteral("ppTulosta")); }
  void ppEdellinenharjoitus() override { Kirjaa(QStringLiteral("ppEdellinenharjoitus")); }
  void ppSeuraavaharjoitus() override { Kirjaa(QStringLiteral("ppSeuraavaharjoitus")); }
  void ppExit() override { Kirjaa(QStringLiteral("ppExit")); }
  void ppMinimize() override { Kirjaa(QStringLiteral("ppMinimize")); }

  // What a method does besides being logged (a modal window, closing).
  std::function<void(const QString&)> Toimi;

private:
  void Kirjaa(const QString& nimi) {
    platform::formtesting::log() << nimi;
    if (Toimi) Toimi(nimi);
  }
};

class frmPäävalikko : public frmTestipalkki {
public:
  frmPäävalikko() : frmTestipalkki(QStringLiteral("frmPäävalikko")) {}
};
class FrmAukko : public frmTestipalkki {
public:
  FrmAukko() : frmTestipalkki(QStringLiteral("FrmAukko")) {}
};

// The program-wide state the toolbar reads, set for a Pelvio3 run with
// every setting on, and the skin in a temporary pictures folder.
class Palkkitesti : public testing::Test {
protected:
  void SetUp() override {
    platform::formtesting::reset();
    Nollaa_kaikki();
    mAsetukset::Kansiot.Kuvat = kansio.programPath();
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    mAsetukset::Tuotevakiot.Ikkunaotsikko = QStringLiteral("Verkelo Pelvio - ruotsi 3 ");
    mAsetukset::Tuotevakiot.Ohjelmakansio = kansio.programPath();
    Täytä_viestit();
    auto& asetukset = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
    asetukset.Tilarivi = 1;
    asetukset.Painikevihjeet = 1;
    asetukset.Äänet_käytössä = 1;
    mMain::Paketit.Painikepalkkipaketti = testipaketit::Kirjoita(
        kansio, QStringLiteral("perus.ppz"),
        testipaketit::Paketti({{QStringLiteral("palkki\\captionbar.jpg"), Png(Otsikko_kuva())},
                               {QStringLiteral("palkki\\infobar.jpg"), Png(Info_kuva())},
                               {QStringLiteral("palkki\\palkki.jpg"), Png(Palkki_kuva())},
                               {QStringLiteral("palkki\\ikonit.bmp"), Bmp(Ikonit(false))},
                               {QStringLiteral("palkki\\ikonit maski.bmp"), Bmp(Ikonit(true))}}));
    QImage kieli(30, 28, QImage::Format_RGB32);
    kieli.fill(Kielikuvan_väri);
    testipaketit::Kirjoita(kansio, QStringLiteral("ik.kiz"),
                           testipaketit::Paketti({{QStringLiteral("ik\\ruotsi.jpg"), Png(kieli)}}));
    QImage tausta(64, 48, QImage::Format_RGB32);
    tausta.fill(Qt::darkCyan);
    mMain::Paketit.Valikkotaustapaketti = testipaketit::Kirjoita(
        kansio, QStringLiteral("tausta.ptz"), testipaketit::Paketti({{QStringLiteral("t\\meri.jpg"), Png(tausta)}}));
    Vapaa_paikka = QPoint(5000, 5000);
  }
  void TearDown() override {
    platform::formtesting::reset();
    Nollaa_kaikki();
  }

  static void Nollaa_kaikki() {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mVxPalkkiKoodi::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    Palkin_palvelut::Nollaa();
    mKuvaPaketti::Nollaa();
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mViestit::Nollaa();
    mHarjoitukset::Nollaa();
    mKirjautuminen::Valitut_tasot = {};
    mMain::Paketit = {};
    mSounds::Ei_toistolaitetta = 0;
    mSounds::Ei_äänityslaitetta = 0;
    mSounds::Aseta_äänityksen_päättyminen(nullptr);
    Pisteytyksen_palvelut::Nollaa();
    mAsetukset::Ikkunan_palvelut.Nollaa();
  }

  // A shown window of the class with its bars laid out and painted, after
  // the login's set-up step.
  template <class F = frmTestipalkki>
  F& Ikkuna() {
    mVxPalkkiKoodi::Alusta_painikepalkki();
    F& ikkuna = platform::forms::Load<F>();
    ikkuna.Show();
    platform::DoEvents();
    ikkuna.Form_Resize();
    return ikkuna;
  }

  // A pointer move over a bar: the pointer first goes somewhere new, as a
  // real move does.
  void Liiku(Palkki_ikkuna& ikkuna, const QString& ohjain, float x, float y, int painike = 0) {
    Vapaa_paikka += QPoint(1, 0);
    QCursor::setPos(Vapaa_paikka);
    mVxPalkkiKoodi::Palkki_MouseMove(ohjain, ikkuna, painike, 0, x, y);
  }
  void Paina(Palkki_ikkuna& ikkuna, const QString& ohjain, float x, float y) {
    mVxPalkkiKoodi::Palkki_MouseDown(ohjain, ikkuna, 1, 0, x, y);
  }
  void Vapauta(Palkki_ikkuna& ikkuna, const QString& ohjain, float x, float y) {
    mVxPalkkiKoodi::Palkki_MouseUp(ohjain, ikkuna, 1, 0, x, y);
  }
  // A click in the middle of an entry.
  void Napsauta(Palkki_ikkuna& ikkuna, const QString& ohjain, const PainikeTietue& kohta, float y) {
    const float x = (kohta.Vasen + kohta.Oikea) / 2.0f;
    Paina(ikkuna, ohjain, x, y);
    Vapauta(ikkuna, ohjain, x, y);
  }

  static QRgb Pikseli(Palkki_ikkuna& ikkuna, int x, int y) { return ikkuna.Painikepalkki().bitmap().pixel(x, y); }
  static QRgb Otsikon_pikseli(Palkki_ikkuna& ikkuna, int x, int y) {
    return ikkuna.Otsikkopalkki().bitmap().pixel(x, y);
  }

  testsupport::TempFolder kansio;
  QPoint Vapaa_paikka;
};

// The vertical middle of the button row and of the info strip.
constexpr float Rivin_y = 67, Nauhan_y = 27, Otsikon_y = 20;

}  // namespace palkkitesti
