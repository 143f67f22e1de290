#pragma once
// What the matching and dictation window tests share: the toolbar with its
// test skin, a theme package and the word pictures in a temporary pictures
// folder, the exercise folder, the services and sounds of the windows
// logged, score events logged, and mouse events sent to the controls.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "tools/content/formats/package_source.h"
#include "engine/scoring/Harjoitustiedostot_lähde.h"
#include "platform/forms/control.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/forms/menu.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"
#include "platform/text/random.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

namespace harjoitusikkunatesti {

struct Pistetapahtuma_kirjattu {
  int kohta, tapahtuma;
  float paino;
  bool operator==(const Pistetapahtuma_kirjattu&) const = default;
};

inline void PrintTo(const Pistetapahtuma_kirjattu& p, std::ostream* out) {
  *out << '(' << p.kohta << ", " << p.tapahtuma << ", " << p.paino << ')';
}

// A small picture of one colour, as a package entry.
inline QByteArray Kuva(QColor väri, int leveys = 40, int korkeus = 30) {
  QImage kuva(leveys, korkeus, QImage::Format_RGB32);
  kuva.fill(väri);
  return palkkitesti::Png(kuva);
}

class Harjoitusikkunatesti : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    Nollaa_ikkunat();
    auto& t = mAsetukset::Tuotevakiot;
    t.Kielitunnus = QStringLiteral("SWE");
    auto& k = mAsetukset::Kansiot;
    k.Tehtavat = kansio.programPath() + QStringLiteral("Tehtavat\\");
    k.Users = kansio.programPath() + QStringLiteral("Users\\");
    mAsetukset::Valitse_värisarja(true);
    auto& ini = mAsetukset::IniAsetukset;
    ini.Tarmelo = 1;
    ini.Sanakirja = 1;
    ini.Apunäyttö = 1;
    auto& a = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
    a.Palauteäänet = 1;
    a.Vaalennetut_taustat = 1;
    std::vector<content::PackageEntry> teemat;
    for (int i = 1; i <= 10; ++i)
      teemat.push_back({QStringLiteral("teema\\%1.jpg").arg(i, 2, 10, QLatin1Char('0')), Kuva(QColor(20 * i, 90, 60))});
    mMain::Paketit.Teemapaketti = testipaketit::Kirjoita(kansio, QStringLiteral("teema.ttz"), testipaketit::Paketti(teemat));
    mMain::Paketit.PW = testipaketit::Kirjoita(
        kansio, QStringLiteral("PW.KIZ"),
        testipaketit::Paketti({{QStringLiteral("pw\\01.jpg"), Kuva(Qt::red)}, {QStringLiteral("pw\\02.jpg"), Kuva(Qt::blue)}}));
    mMain::Paketit.Sovellus = testipaketit::Kirjoita(
        kansio, QStringLiteral("Sovellus.KIZ"),
        testipaketit::Paketti({{QStringLiteral("KUULOKKEET1.JPG"), Kuva(Qt::yellow, 32, 32)}}));
    Kirjaa_palvelut();
    // The screen help over a window that opens is Lindro's help pages'; the
    // saving is the pupil records'. Neither is looked at here.
    Palkin_palvelut::Näytä_näytön_ohje = [] {};
    Pisteytyksen_palvelut::Tallenna_oppilastiedot = [] {};
    platform::vb::Randomize(7);
  }
  void TearDown() override {
    platform::setTextMeasurer(nullptr);
    platform::setPopupMenuChooser(nullptr);
    Nollaa_ikkunat();
    Palkkitesti::TearDown();
  }

  static void Nollaa_ikkunat() {
    mPisteytys::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    Harjoitusikkunan_palvelut::Nollaa();
    Ikkunan_äänet::Nollaa();
    mSounds::Lopetuskello().Aseta_Enabled(false);
    mVxPalkkiKoodi::Ikkuna_suljetaan = false;
  }

  // Every service and sound the windows use writes a line to the log.
  void Kirjaa_palvelut() {
    namespace p = Harjoitusikkunan_palvelut;
    using platform::formtesting::log;
    p::Muodosta_tilarivi = [](Palkki_ikkuna&, const QString& tulos, const QString& paras, const QString& oikein,
                              const QString& väärin, const QString& aihe) {
      log() << QStringLiteral("tilarivi %1 %2 %3 %4 %5").arg(tulos, paras, oikein, väärin, aihe);
    };
    p::Näytä_sanavihje = [](Palkki_ikkuna&, const QString& sana, const QString& perusmuoto, const QString& vihje,
                            std::int16_t ratkaistu) {
      log() << QStringLiteral("sanavihje %1|%2|%3|%4").arg(sana, perusmuoto, vihje).arg(ratkaistu);
    };
    p::Näytä_kohtavihje = [](Palkki_ikkuna&, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                             std::int16_t b) {
      log() << QStringLiteral("kohtavihje %1|%2 %3 %4").arg(vihje).arg(ratkaistu).arg(a).arg(b);
    };
    p::Näytä_ohjeteksti = [](platform::Control& ohjain, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                             std::int16_t b, std::int16_t c) {
      log() << QStringLiteral("ohjeteksti %1 %2|%3 %4 %5 %6")
                   .arg(ohjain.Index())
                   .arg(vihje)
                   .arg(ratkaistu)
                   .arg(a)
                   .arg(b)
                   .arg(c);
    };
    p::Luo_työkaluvihjeet = [](platform::Form& ikkuna) { log() << QStringLiteral("vihjeet ") + ikkuna.Name(); };
    p::Muodosta_aihevalikko = [](std::int16_t kohta, std::int16_t j) {
      return QStringLiteral("aihe %1.%2").arg(kohta).arg(j);
    };
    p::Hae_valittu_aihe = [](std::int16_t kohta, std::int16_t j) { return QStringLiteral("osa %1.%2").arg(kohta).arg(j); };
    p::Avaa_sanakirja = [](const QString& sana, std::int16_t tila, std::int16_t lippu, const QString& v1,
                           const QString& v2) {
      log() << QStringLiteral("sanakirja %1 %2 %3 %4|%5").arg(sana).arg(tila).arg(lippu).arg(v1, v2);
    };
    p::Näytä_apusivu = [this](const Apusivun_tiedot& tiedot) {
      apusivu = tiedot;
      log() << QStringLiteral("apusivu");
    };
    Ikkunan_äänet::Lopeta = [] { log() << QStringLiteral("hiljaa"); };
    Ikkunan_äänet::Soita_sanat = [](std::int16_t kohta) { log() << QStringLiteral("sanat %1").arg(kohta); };
    Ikkunan_äänet::Soita_lause = [](std::int16_t kohta) { log() << QStringLiteral("lause %1").arg(kohta); };
    Ikkunan_äänet::Soita_ääni = [](std::int16_t leike, std::int32_t lippu) {
      log() << QStringLiteral("ääni %1 %2").arg(leike).arg(lippu);
    };
  }

  // The log's lines that begin with the word.
  static QStringList Rivit(const QString& alku) {
    QStringList rivit;
    for (const QString& rivi : platform::formtesting::log())
      if (rivi.startsWith(alku)) rivit << rivi;
    return rivit;
  }

  // The demo's pictures, skin and the exercise `numero` loaded as the
  // launcher loads it, measured with real fonts: the windows as a pupil
  // sees them.
  void Demo(int numero) {
    const QDir kuvat(QStringLiteral(ORVI_PELVIO3_CONTENT "/Kuvat"));
    const auto paketti = [&](const QString& lähde, const QString& nimi) {
      QString virhe;
      const auto kohdat = content::collectPackageEntries(kuvat.filePath(lähde), &virhe);
      EXPECT_TRUE(kohdat) << virhe.toStdString();
      const auto tavut = kohdat ? content::writeKuvapaketti(*kohdat, &virhe) : std::nullopt;
      EXPECT_TRUE(tavut) << virhe.toStdString();
      return testipaketit::Kirjoita(kansio, nimi, tavut.value_or(QByteArray()));
    };
    mMain::Paketit.PW = paketti(QStringLiteral("PW"), QStringLiteral("PW.KIZ"));
    mMain::Paketit.Sovellus = paketti(QStringLiteral("Sovellus"), QStringLiteral("Sovellus.KIZ"));
    mMain::Paketit.Teemapaketti = paketti(QStringLiteral("pohjoinen_luonto.ttz"), QStringLiteral("teema.ttz"));
    mMain::Paketit.Painikepalkkipaketti = paketti(QStringLiteral("perus_harmaa.ppz"), QStringLiteral("palkki.ppz"));
    const QString nimi = QStringLiteral("SWE%1.eat").arg(numero, 3, 10, QLatin1Char('0'));
    QFile lähde(QStringLiteral(ORVI_PELVIO3_CONTENT "/Tehtavat/") + nimi + QStringLiteral(".json"));
    ASSERT_TRUE(lähde.open(QIODevice::ReadOnly));
    kansio.write(QStringLiteral("Tehtavat/") + nimi, Harjoitustiedosto::Lähteestä(QString::fromUtf8(lähde.readAll())));
    ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(nimi.mid(3)));
    platform::setTextMeasurer(&mittari);
  }
  // The window as the screen shows it now.
  static QImage Näkymä(platform::Form& ikkuna) {
    platform::DoEvents();
    return ikkuna.widget()->grab().toImage();
  }
  // Where a control of the window lies in the window's picture.
  static QRect Ikkunassa(platform::Form& ikkuna, const platform::Visual& ohjain) {
    return QRect(ohjain.widget()->mapTo(ikkuna.widget(), QPoint(0, 0)), ohjain.widget()->size());
  }
  // The window's picture for the gallery (written only when one is asked for).
  static void Tallenna_kuva(platform::Form& ikkuna, const QString& nimi) { testsupport::toGallery(Näkymä(ikkuna), nimi); }
  platform::QtTextMeasurer mittari;

  // An exercise set on disk as the reader expects it.
  void Kirjoita_harjoitus(int numero, HarjoitusTiedostoTietue h) {
    Harjoitustiedosto::Salaa(h);
    kansio.write(QStringLiteral("Tehtavat/SWE%1.eat").arg(numero, 3, 10, QLatin1Char('0')), Harjoitustiedosto::Kirjoita(h));
  }
  // A course table of `n` exercises, so that previous and next wrap there.
  static void Kurssitaulu(int n) { mHarjoitukset::Harjoituskohdat.assign(static_cast<std::size_t>(n) + 1, {}); }

  // The toolbar of a running exercise of the type.
  static void Aloita_harjoitus(std::int16_t tyyppi) {
    mHarjoitukset::Nykyinen_tyyppi = tyyppi;
    mVxPalkkiKutsut::Harjoitus_käynnissä = true;
    mVxPalkkiKoodi::Alusta_painikepalkki();
    PalkkiTila().Harjoitus();
  }

  // Mouse events as the window system sends them to a control.
  static void Hiiri(platform::Control& ohjain, QEvent::Type tyyppi, QPoint kohta, Qt::MouseButton painike,
                    Qt::MouseButtons painikkeet) {
    QWidget* w = ohjain.widget();
    QMouseEvent tapahtuma(tyyppi, QPointF(kohta), QPointF(w->mapToGlobal(kohta)), painike, painikkeet, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tapahtuma);
  }
  static void Paina(platform::Control& ohjain, Qt::MouseButton painike = Qt::LeftButton, QPoint kohta = {2, 2}) {
    Hiiri(ohjain, QEvent::MouseButtonPress, kohta, painike, painike);
  }
  static void Vapauta(platform::Control& ohjain, Qt::MouseButton painike = Qt::LeftButton, QPoint kohta = {2, 2}) {
    Hiiri(ohjain, QEvent::MouseButtonRelease, kohta, painike, Qt::NoButton);
  }
  static void Napsauta(platform::Control& ohjain, Qt::MouseButton painike = Qt::LeftButton, QPoint kohta = {2, 2}) {
    Paina(ohjain, painike, kohta);
    Vapauta(ohjain, painike, kohta);
  }
  static void Kaksoisnapsauta(platform::Control& ohjain) {
    Napsauta(ohjain);
    Hiiri(ohjain, QEvent::MouseButtonDblClick, {2, 2}, Qt::LeftButton, Qt::LeftButton);
    Vapauta(ohjain);
  }
  // A press on the source, a move with the button held, and the release
  // over the target.
  static void Vedä(platform::Control& lähde, platform::Control& kohde) {
    Paina(lähde);
    Hiiri(lähde, QEvent::MouseMove, {4, 3}, Qt::NoButton, Qt::LeftButton);
    QWidget* l = lähde.widget();
    const QPoint yllä = l->mapFromGlobal(kohde.widget()->mapToGlobal(QPoint(3, 3)));
    Hiiri(lähde, QEvent::MouseMove, yllä, Qt::NoButton, Qt::LeftButton);
    Hiiri(lähde, QEvent::MouseButtonRelease, yllä, Qt::LeftButton, Qt::NoButton);
  }
  static void Liiku(platform::Control& ohjain) { Hiiri(ohjain, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton); }

  // The next popup shown: its captions are noted, and the item that
  // `valitse` returns is chosen (none: closed).
  void Valikko(std::function<platform::Menu*(platform::Menu&)> valitse = {}) {
    platform::setPopupMenuChooser([this, valitse](platform::Menu& valikko) -> platform::Menu* {
      näytetty_valikko = Näkyvät(valikko);
      return valitse ? valitse(valikko) : nullptr;
    });
  }
  // A menu's visible entries, submenus as "caption[entries]", checked ones
  // with "*".
  static QString Näkyvät(const platform::Menu& valikko) {
    QStringList osat;
    for (const auto& kohta : valikko.items()) {
      if (!kohta->Visible()) continue;
      QString teksti = kohta->Caption() + (kohta->Checked() ? QStringLiteral("*") : QString());
      if (!kohta->items().empty()) teksti += u'[' + Näkyvät(*kohta) + u']';
      osat << teksti;
    }
    return osat.join(u'|');
  }

  std::function<void(std::int16_t, std::int16_t, float)> Kirjaa_pisteet() {
    return [this](std::int16_t k, std::int16_t t, float p) { pisteet.push_back({k, t, p}); };
  }

  std::vector<Pistetapahtuma_kirjattu> pisteet;
  Apusivun_tiedot apusivu;
  QString näytetty_valikko;
};

}  // namespace harjoitusikkunatesti
