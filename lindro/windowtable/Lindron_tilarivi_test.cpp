// The matching and crossword windows opened from a section board know the
// exercise they show: its number is the one the board opened, and the status
// line's best result is the pupil's best of that exercise.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/shell/mViestit.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"
#include "platform/forms/formtesting.h"
#include "platform/testsupport/modalwindows.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

struct Avattu_harjoitus {
  std::int16_t numero = -1;
  QString tilarivi;
};

class Lindron_tilarivi : public Lindron_demokulku {
protected:
  // Opens exercise `harjoitus` of section 1 with a stored best result of 75
  // and reads, inside the window, the number it keeps and its status line.
  static Avattu_harjoitus Avaa_paras_75(Lindro::frmPäävalikko& valikko, int harjoitus, const std::int16_t& numero) {
    const std::size_t n = std::size_t(Kurssivalikko::Harjoitusnumero(1, 1, harjoitus));
    auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
    if (tulokset.size() <= n) tulokset.resize(n + 1);
    tulokset[n] = 75;
    Avattu_harjoitus avattu;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      avattu.numero = numero;
      avattu.tilarivi = mVxPalkkiKoodi::Viimeisin_tilarivi;
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko.Nappi(harjoitus));
    platform::forms::collectUnloaded();
    return avattu;
  }
};

TEST_F(Lindron_tilarivi, yhdistely_ja_ristikko_näyttävät_avatun_harjoituksen_parhaan_tuloksen) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  const Avattu_harjoitus yhdistely = Avaa_paras_75(*valikko, 5, mYhdistely::Harjoitusnumero);
  EXPECT_EQ(yhdistely.numero, Kurssivalikko::Harjoitusnumero(1, 1, 5));
  EXPECT_TRUE(yhdistely.tilarivi.contains(u"75"_s)) << yhdistely.tilarivi.toStdString();
  const Avattu_harjoitus ristikko = Avaa_paras_75(*valikko, 9, mIsoristikko::Ristikon_harjoitus);
  EXPECT_EQ(ristikko.numero, Kurssivalikko::Harjoitusnumero(1, 1, 9));
  EXPECT_TRUE(ristikko.tilarivi.contains(u"75"_s)) << ristikko.tilarivi.toStdString();
}

// The pointer over a choice or a task button shows its hover text; a click
// on it brings the status line back, and it stays while the pointer rests
// there.
TEST_F(Lindron_tilarivi, ymmärtämisen_tilarivi_palaa_napsautuksesta) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] {
    frmPalaute* f = platform::forms::Loaded<frmPalaute>();
    return f && !platform::forms::Loaded<FrmYmmärtäminen>() ? f : nullptr;
  }, [](platform::Form& f) { platform::forms::Unload(f); });
  const auto liiku = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  const auto kenttä = [] { return mVxPalkkiKoodi::Poista_muotoilukoodit(mVxPalkkiKoodi::Painiketaulu.Infoteksti); };
  QStringList nähty;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmYmmärtäminen&>(lomake);
    for (QWidget* w : {f.Vaihtoehto(0).widget(), f.NumeroNappi(2).Kuva().widget()}) {
      liiku(f.Picture1.widget());
      liiku(w);
      nähty << kenttä();
      platform::formtesting::click(w, {3, 3});
      platform::DoEvents();
      nähty << kenttä();
      liiku(w);
      nähty << kenttä();
    }
    platform::forms::Unload(lomake);
  });
  Vapauta(valikko->Nappi(6));
  platform::forms::collectUnloaded();
  ASSERT_EQ(nähty.size(), 6);
  for (int i : {0, 3}) EXPECT_FALSE(nähty[i].startsWith(u"Tulos:"_s)) << nähty[i].toStdString();
  for (int i : {1, 2, 4, 5}) EXPECT_TRUE(nähty[i].startsWith(u"Tulos:"_s)) << i << " " << nähty[i].toStdString();
}

// Back on the board the status line is empty until the pointer shows a
// button's line: the hint the dictation showed last is not the menu's.
TEST_F(Lindron_tilarivi, sanelun_vihje_ei_jää_valikon_tilariville) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  const auto kenttä = [] { return mVxPalkkiKoodi::Poista_muotoilukoodit(mVxPalkkiKoodi::Painiketaulu.Infoteksti); };
  // The sentence dictation shows its item's hint, the word dictation its
  // field's line.
  for (int harjoitus : {10, 1}) {
    QString vihje;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
      // The focus timer gives the first field the focus, and its hint shows.
      if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
      platform::DoEvents();
      vihje = kenttä();
      f.ppPalaa();
    });
    Vapauta(valikko->Nappi(harjoitus));
    platform::forms::collectUnloaded();
    EXPECT_FALSE(vihje.isEmpty() || vihje.startsWith(u"Tulos:"_s)) << harjoitus << " " << vihje.toStdString();
    if (harjoitus == 10) EXPECT_TRUE(vihje.startsWith(u"Vihje: "_s)) << vihje.toStdString();
    EXPECT_EQ(kenttä(), QString()) << harjoitus;
    EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti, QString()) << harjoitus;
  }
}


// What the dictations say of an answer box is true of it: the line shown
// when it gets the focus and over it while it is open asks for the word or
// sentence heard (message 138 of the word dictation, 244 of the sentence
// dictation), and over a box answered right it says so (message 140).
TEST_F(Lindron_tilarivi, sanelun_laatikon_teksti_kertoo_sen_tilan) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  const auto kenttä = [] { return mVxPalkkiKoodi::Poista_muotoilukoodit(mVxPalkkiKoodi::Painiketaulu.Infoteksti); };
  const auto liiku = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  const struct {
    int harjoitus;
    std::int32_t avoin;
    const char* pyyntö;  // what the open box's line asks for
  } sanelut[] = {{1, 138, "sana"}, {10, 244, "lause"}};
  for (const auto& s : sanelut) {
    SCOPED_TRACE(s.harjoitus);
    const QString avoin = mViestit::Hae_viesti(s.avoin), oikein = mViestit::Hae_viesti(140);
    // The demo's texts: the open box's asks to write what was heard, the
    // answered one's says it is right.
    EXPECT_TRUE(avoin.contains(u"kirjoita"_s, Qt::CaseInsensitive) && avoin.contains(QString::fromUtf8(s.pyyntö)))
        << avoin.toStdString();
    EXPECT_TRUE(oikein.contains(u"oikein"_s)) << oikein.toStdString();
    QString tullessa, yllä, ratkaistuna;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
      if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
      platform::DoEvents();
      if (s.harjoitus == 1) tullessa = kenttä();
      liiku(f.Teksti(0).widget());
      yllä = kenttä();
      platform::formtesting::commitText(f.Teksti(0).widget(), lindro::mSanelu::Kierroskohdat[0].Sana);
      platform::formtesting::typeKey(f.Teksti(0).widget(), Qt::Key_Return, u"\r"_s);
      EXPECT_TRUE(f.Peli.Ratkaistu(0));
      liiku(f.Teksti(0).widget());
      ratkaistuna = kenttä();
      f.ppPalaa();
    });
    Vapauta(valikko->Nappi(s.harjoitus));
    platform::forms::collectUnloaded();
    if (s.harjoitus == 1) EXPECT_EQ(tullessa, avoin);
    EXPECT_EQ(yllä, avoin);
    EXPECT_EQ(ratkaistuna, oikein);
  }
}


// Back on the board from an exercise, the info strip shows no score gauge,
// as it showed none before the first exercise: the gauge's place is drawn
// as then, not as an empty gauge box.
TEST_F(Lindron_tilarivi, harjoituksen_pistemittari_ei_jää_valikon_palkkiin) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  const PainikeTietue& mittari = mVxPalkkiKoodi::Painiketaulu.Infokohteet[Infokohde::Pistemittari];
  const auto mittarin_paikka = [&] {
    mVxPalkkiKoodi::Piirrä_painikepalkki(*valikko);
    return valikko->picPalkki.Image().copy(QRect(mittari.Vasen, 0, mittari.Oikea - mittari.Vasen, 53));
  };
  EXPECT_EQ(mittari.Tila, Painiketila::Pois);
  const QImage alussa = mittarin_paikka();
  ASSERT_FALSE(alussa.isNull());
  // A dictation, a gap-fill exercise and the matching.
  for (int harjoitus : {1, 2, 5}) {
    SCOPED_TRACE(harjoitus);
    bool mittari_näkyi = false;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      mittari_näkyi = mittari.Tila != Painiketila::Pois;
      dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
    });
    Vapauta(valikko->Nappi(harjoitus));
    platform::forms::collectUnloaded();
    EXPECT_TRUE(mittari_näkyi) << "the exercise shows its gauge";
    EXPECT_EQ(mittari.Tila, Painiketila::Pois);
    EXPECT_EQ(mittarin_paikka(), alussa);
  }
}

}  // namespace
