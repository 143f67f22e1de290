// Lindro's picture-word window offscreen, driven by its events: the load of
// each kind, Enter, drags and double clicks on pictures, the listening step
// of kind 3, the reveals of kind 4, typed answers of kind 5, a failed load
// and the help page.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/scoring/Pisteytystesti.h"
#include "lindro/button/Näppäintesti.h"
#include "engine/shell/mYleinen.h"
#include "lindro/pictureword/window/frmKuvasana.h"

#include "platform/testsupport/scriptedboxes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;
namespace ks = lindro::mKuvasana;

// Opens the picture-word window on small made-up exercises and checks what mouse, keys and timer
// do to its controls, to the state in ks and to the scoring events. A list of Kohta goes through
// Harjoitus into an exercise, and Avaa loads the window on it with a scoring hook that records
// into pisteet. The tests then act on the window as a pupil would and compare the last recorded
// event, an item number counted from 1 and an event code. The ks state outlives a window, so the
// fixture clears it before and after a test.
struct Kohta {
  QString sana{};
  std::int16_t kuva = 0;
  QString liite{};
};

// Builds an exercise with one row for each entry. The first task is left empty, so real tasks
// start at index 1, and sounds are numbered from 21 because ääni is raised before use: four words
// get sounds 21 to 24.
HarjoitusTiedostoTietue Harjoitus(const std::vector<Kohta>& kohdat) {
  HarjoitusTiedostoTietue h;
  std::vector<TehtäväTietue> tehtävät(1);
  int ääni = 20;
  for (const Kohta& k : kohdat) {
    TehtäväTietue t;
    t.Rivit = Taulukko<TehtäväriviTietue>(0, {{k.sana, k.liite, {}, QString::number(++ääni), {}, 0}});
    t.Teksti = u"suomeksi "_s + k.sana;
    t.Luku1 = k.kuva;
    tehtävät.push_back(t);
  }
  h.Tehtävät = Taulukko(0, tehtävät);
  return h;
}

class Kuvasanaikkuna_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    ks::Nollaa();
    std::vector<content::PackageEntry> kuvat;
    // Writes six plain pictures, pw\01.jpg to pw\06.jpg, each with its own shade of red (40 to
    // 240), so a Kohta may use picture numbers 1 to 6.
    for (int i = 1; i <= 6; ++i)
      kuvat.push_back({u"pw\\%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0')), Kuva(QColor(40 * i, 60, 90))});
    mMain::Paketit.PW = testipaketit::Kirjoita(kansio, u"PW.KIZ"_s, testipaketit::Paketti(kuvat));
  }
  void TearDown() override {
    platform::formtesting::reset();
    ks::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }
  // Sets the exercise and its kind before loading the form, since the load builds the window from
  // them. The caller gets the window shown, with its pending events run.
  lindro::frmKuvasana& Avaa(int laji, const std::vector<Kohta>& kohdat = Neljä()) {
    mHarjoitukset::Ladattu_harjoitus = Harjoitus(kohdat);
    mHarjoitukset::Nykyinen_alityyppi = static_cast<std::int16_t>(laji);
    ks::Harjoituksen_numero = 9;
    Aloita_harjoitus(12);
    // The 100.0F is a constant put in by the recorder, so comparisons with pisteet really test the
    // item number and the event code.
    ks::Pisteytä = [this](std::int16_t k, std::int16_t t) { pisteet.push_back({k, t, 100.0F}); };
    auto& ikkuna = platform::forms::Load<lindro::frmKuvasana>();
    ikkuna.Show();
    platform::DoEvents();
    return ikkuna;
  }
  static std::vector<Kohta> Neljä() {
    return {{u"bil"_s, 1, u"-en"_s}, {u"hus"_s, 2, u"-et"_s}, {u"båt"_s, 3}, {u"katt"_s, 4}};
  }
  // Finds an item by its word, so a test need not assume that the window keeps the order of the
  // list. Gives -1 when the word is missing.
  static int Kohde(const QString& sana) {
    for (int i = 0; i < ks::Kohteita; ++i)
      if (ks::Kohteet[std::size_t(i)].Sanateksti == sana) return i;
    return -1;
  }
  // Valittu_paikka is a place in the word order, not an item index; Sanajärjestys turns it into
  // one.
  static int Valittu() { return ks::Sanajärjestys[std::size_t(ks::Valittu_paikka)]; }
  static void Enter(lindro::frmKuvasana& f) {
    int merkki = 13;
    f.Form_KeyPress(merkki);
  }
};

TEST_F(Kuvasanaikkuna_test, laji1_kuvat_sanat_ja_enter) {
  auto& f = Avaa(1);
  ASSERT_EQ(ks::Kohteita, 4);
  EXPECT_EQ(ks::Kuvia, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(f.Im_kuva(i).Visible()) << i;
    EXPECT_TRUE(f.LB_sana(i).Visible()) << i;
  }
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 25.0F);
  const int bil = Kohde(u"bil"_s);
  EXPECT_EQ(f.LB_sana(bil).Caption(), u"bil -en"_s);
  // The selected word goes to the picture the pointer marks.
  const int s = Valittu();
  EXPECT_EQ(f.LB_sana(s).ForeColor(), ks::Valintaväri);
  // A single click moves the pointer to the picture without answering; the answer comes with
  // Enter.
  Hiiri(f.Im_kuva(s), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  Hiiri(f.Im_kuva(s), QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ks::Kohdekuva, s);
  Enter(f);
  EXPECT_FALSE(f.LB_sana(s).Visible());
  EXPECT_TRUE(f.KuvaTeksti(s).Visible());
  EXPECT_EQ(f.KuvaTeksti(s).BackColor(), ks::Vihreä);
  // Event 7 is a solved item and 3 a wrong answer; the item number is the index plus one.
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{s + 1, 7, 100.0F}));
  EXPECT_EQ(ks::Ratkaistuja, 1);
  platform::forms::Unload(f);
}

// A kind-1 word label is as wide as the word with its inflection, so the
// inflection is not cut off.
TEST_F(Kuvasanaikkuna_test, laji1_sana_näkyy_taivutuksineen) {
  auto& f = Avaa(1);
  const int bil = Kohde(u"bil"_s);
  ASSERT_GE(bil, 0);
  platform::Label& sana = f.LB_sana(bil);
  ASSERT_EQ(sana.Caption(), u"bil -en"_s);
  // LB0 serves as the ruler: with the same font and no border it takes the width of the text put
  // in it. The label must be at least as wide as the whole caption and wider than the bare word,
  // which shows that the inflection was counted.
  f.LB0.setFont(sana.Font());
  f.LB0.setBorderStyle(0);
  f.LB0.setCaption(sana.Caption());
  EXPECT_GE(std::lround(sana.Width()), std::lround(f.LB0.Width()));
  f.LB0.setCaption(u"bil"_s);
  EXPECT_GT(std::lround(sana.Width()), std::lround(f.LB0.Width()));
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, laji1_osoitin_näkyy_kohdekuvan_kulmassa) {
  auto& f = Avaa(1);
  const QImage kuva = f.kuvaosoitin.Picture();
  ASSERT_FALSE(kuva.isNull());
  EXPECT_GT(qAlpha(kuva.pixel(kuva.width() / 2, kuva.height() / 2)), 0);
  EXPECT_TRUE(f.kuvaosoitin.Visible());
  const auto& kohde = f.Im_kuva(ks::Kohdekuva);
  EXPECT_DOUBLE_EQ(f.kuvaosoitin.Left(), kohde.Left() + kohde.Width() - 50);
  EXPECT_DOUBLE_EQ(f.kuvaosoitin.Top(), kohde.Top());
  // After a right answer it moves on to the next open picture.
  ks::Kohdekuva = static_cast<std::int16_t>(Valittu());
  Enter(f);
  ASSERT_EQ(ks::Ratkaistuja, 1);
  EXPECT_TRUE(f.kuvaosoitin.Visible());
  // Kohdekuva is read again here because the right answer has changed it.
  const auto& seuraava = f.Im_kuva(ks::Kohdekuva);
  EXPECT_DOUBLE_EQ(f.kuvaosoitin.Left(), seuraava.Left() + seuraava.Width() - 50);
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, laji3_vaalennus_pyöristää) {
  QImage kuva(1, 1, QImage::Format_RGB32);
  kuva.setPixel(0, 0, qRgb(3, 1, 255));
  const QRgb v = lindro::frmKuvasana::Vaalennettu(kuva).pixel(0, 0);
  // The colour moves 80 % of the way to 255: 252 * 0.8 = 201.6, and 204.6 rounds to 205, where
  // cutting off the decimals would give 204. For green, 204.2 rounds down to 204.
  EXPECT_EQ(qRed(v), 205);  // 3 + 201.6
  EXPECT_EQ(qGreen(v), 204);  // 1 + 203.2
  EXPECT_EQ(qBlue(v), 255);
}

TEST_F(Kuvasanaikkuna_test, laji1_väärä_kuva_kaksoisnapsautuksella) {
  auto& f = Avaa(1);
  const int s = Valittu();
  // Another picture than the right one, whichever word is selected: 0 gives 1, and 3 wraps round
  // to 0.
  const int muu = (s + 1) % 4;
  Kaksoisnapsauta(f.Im_kuva(muu));
  EXPECT_TRUE(f.LB_sana(s).Visible());
  EXPECT_EQ(f.LB_sana(s).ForeColor(), ks::Virheväri);
  // The error is charged to the selected word, not to the picture that was double-clicked.
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{s + 1, 3, 100.0F}));
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, laji1_kaikki_ratkaistu_käynnistää_lopetuksen) {
  auto& f = Avaa(1);
  for (int kerta = 0; kerta < 4; ++kerta) {
    // The selection moves on after a right answer, so it is read anew in each round.
    const int s = Valittu();
    ks::Kohdekuva = static_cast<std::int16_t>(s);
    Enter(f);
  }
  EXPECT_EQ(ks::Ratkaistuja, 4);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_FALSE(f.kuvaosoitin.Visible());
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, laji4_paljastus) {
  auto& f = Avaa(4);
  ASSERT_EQ(ks::Kuvalliset, 4);
  EXPECT_FALSE(f.LB_sana(0).Visible());
  // In kind 4 a click on a picture is enough to reveal its word and count it as right.
  for (int i = 0; i < 4; ++i) Napsauta(f.Im_kuva(i));
  EXPECT_TRUE(f.LB_sana(2).Visible());
  EXPECT_EQ(f.LB_sana(2).BackColor(), ks::Vihreä);
  EXPECT_EQ(ks::Oikein, 4);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  // A revealed picture scores no more.
  const auto ennen = pisteet.size();
  Napsauta(f.Im_kuva(1));
  EXPECT_EQ(pisteet.size(), ennen);
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, laji5_kirjoitettu_vastaus) {
  auto& f = Avaa(5);
  const int i = Kohde(u"hus"_s);
  Paina(f.Im_kuva(i));
  ASSERT_TRUE(f.Palaute.Visible());
  EXPECT_EQ(f.Palaute.Tag(), QString::number(i));
  platform::formtesting::commitText(f.Palaute.widget(), u"hu"_s);
  platform::formtesting::typeKey(f.Palaute.widget(), Qt::Key_Return, u"\r"_s);
  // The star marks the letter missing at the end of hu.
  EXPECT_EQ(f.Palaute.document().Text(), u"hu*"_s);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{i + 1, 3, 100.0F}));
  // The unchanged wrong answer is not scored twice.
  platform::formtesting::typeKey(f.Palaute.widget(), Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(ks::Väärin, 1);
  // The new text counts as a change, so Enter is judged again, and the spaces around the word are
  // trimmed before it is compared.
  f.Palaute.document().setText(u" hus "_s);
  platform::formtesting::typeKey(f.Palaute.widget(), Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(f.LB_sana(i).BackColor(), ks::Vihreä);
  // The solved label carries the word with its inflection and, on a second line, the translation
  // that Harjoitus made up.
  EXPECT_EQ(f.LB_sana(i).Caption(), u"hus -et\nsuomeksi hus"_s);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{i + 1, 7, 100.0F}));
  // The box moves on to the next unsolved item.
  EXPECT_TRUE(f.Palaute.Visible());
  EXPECT_NE(f.Palaute.Tag(), QString::number(i));
  platform::forms::Unload(f);
}

// A word typed longer than the answer box shows: the box scrolls sideways,
// and the caret behind the last letter stays in sight.
TEST_F(Kuvasanaikkuna_test, laji5_pitkä_sana_näkyy_kohdistimeen_asti) {
  auto& f = Avaa(5);
  Paina(f.Im_kuva(Kohde(u"hus"_s)));
  ASSERT_TRUE(f.Palaute.Visible());
  platform::formtesting::commitText(f.Palaute.widget(), QString(60, u'w'));
  ASSERT_EQ(f.Palaute.document().Text(), QString(60, u'w'));
  EXPECT_GT(f.Palaute.SideScrollPosition(), 0);
  const QRectF kohdistin = f.Palaute.PlaceOf(f.Palaute.document().caretPosition());
  EXPECT_GE(kohdistin.left(), 0);
  EXPECT_LE(kohdistin.right(), f.Palaute.Width());
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, laji3_kuuntelu) {
  // The red button pattern is written before the window loads, so that the face colour checked
  // below can be told to come from it.
  näppäintesti::Kirjoita_kuviopaketti(kansio, 1, 1, Qt::red);
  auto& f = Avaa(3);
  // Half of the 25 that kind 1 gives for the same four words; once they have all been heard right,
  // this window goes on as kind 1.
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[0].Jäljellä, 12.5F);
  Näppäin& b = f.Kuuntelu_Näppäin;
  EXPECT_TRUE(b.Visible());
  EXPECT_EQ(b.FrameStyle(), 1);
  EXPECT_EQ(b.FrameColor(), 0xFF);
  EXPECT_TRUE(b.TopPicture());
  EXPECT_EQ(b.TopText(), u"Kuuntele"_s);
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(b), Qt::red));
  EXPECT_FALSE(f.kuvaosoitin.Visible());
  EXPECT_TRUE(f.Lausuntakello.Enabled());
  const int t = ks::Nykyinen_kohta;
  EXPECT_TRUE(Rivit(u"ääni"_s).contains(u"ääni %1 1"_s.arg(ks::Ääninumerot[std::size_t(t)])));
  const int muu = (t + 1) % 4;
  Paina(f.LB_sana(muu));
  EXPECT_EQ(f.LB_sana(muu).ForeColor(), ks::Virheväri);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{t + 1, 3, 100.0F}));
  EXPECT_EQ(f.Lausuntatila, 1);
  // With Lausuntatila at 1 this tick draws a new word as well as clearing the error colour. From
  // here on t may be out of date, which is why the checks below read Nykyinen_kohta again.
  f.Lausuntakello.fire();
  EXPECT_EQ(f.LB_sana(muu).ForeColor(), 0);
  // The button asks the word again.
  log().clear();
  näppäintesti::Napsauta(b);
  EXPECT_TRUE(log().contains(u"ääni %1 1"_s.arg(ks::Ääninumerot[std::size_t(ks::Nykyinen_kohta)])));
  for (int kerta = 0; kerta < 4; ++kerta) {
    Paina(f.LB_sana(ks::Nykyinen_kohta));
    // A right press leaves the next word to the timer, so the tick is fired by hand. It is skipped
    // when the timer is off.
    if (f.Lausuntakello.Enabled()) f.Lausuntakello.fire();
  }
  EXPECT_EQ(f.Kuultuja_oikein, 4);
  EXPECT_EQ(ks::Laji, 1);
  EXPECT_FALSE(f.Kuuntelu_Näppäin.Visible());
  EXPECT_TRUE(mPisteytys::Ratkaistukin_sakotetaan);
  platform::forms::Unload(f);
}

TEST_F(Kuvasanaikkuna_test, epäonnistunut_lataus) {
  testsupport::boxes().expect(platform::msgbox::Ok, u"Kuvasanaharjoitusta ei saatu ladattua."_s);
  // Picture number 0 leaves the only item without a picture, so the load ends with the message
  // expected above and no items.
  auto& f = Avaa(1, {{u"bil"_s, 0}});
  EXPECT_EQ(ks::Kohteita, 0);
  // Enter and the help action must both cope with an empty window; ppApunäyttö returns at once
  // when Kohteita is 0. ppPalaa must still close it.
  Enter(f);
  f.ppApunäyttö();
  f.ppPalaa();
  EXPECT_EQ(platform::forms::Loaded<lindro::frmKuvasana>(), nullptr);
}

TEST_F(Kuvasanaikkuna_test, apusivu_ja_sanakirja) {
  auto& f = Avaa(1);
  f.ppApunäyttö();
  // Nothing has been clicked yet, so in kind 1 the help is for the picture the pointer marks.
  EXPECT_EQ(apusivu.Ratkaisu, ks::Kohteet[std::size_t(ks::Kohdekuva)].Sana);
  EXPECT_EQ(pisteet.back().tapahtuma, 4);
  f.ppSanakirja();
  EXPECT_EQ(pisteet.back().tapahtuma, 5);
  platform::forms::Unload(f);
  log().clear();
  apusivu = {};
  // The bars enclose the word to be filled in; the caption shows a gap in its place.
  auto& g = Avaa(2, {{u"Jag har en |bil|."_s, 1}, {u"Ett |hus|."_s, 2}});
  EXPECT_EQ(g.KuvaTeksti(0).Caption().contains(u" _ "_s), true);
  const auto ennen = pisteet.size();
  g.ppApunäyttö();
  // Kind 2 has no branch in ppApunäyttö, so no item is chosen and no help is scored.
  EXPECT_EQ(pisteet.size(), ennen);
  platform::forms::Unload(g);
}

TEST_F(Kuvasanaikkuna_test, laji1_sana_vedetään_kuvalle) {
  auto& f = Avaa(1);
  const int s = Valittu();
  const int muu = (s + 1) % 4;
  // The word dragged is not the one selected beforehand, so the press itself has to select it
  // before the drop can be judged.
  Vedä(f.LB_sana(muu), f.Im_kuva(muu));
  // The pressed word became the selected one and was dropped on its picture;
  // the selection then moved on.
  EXPECT_NE(Valittu(), muu);
  EXPECT_FALSE(f.LB_sana(muu).Visible());
  EXPECT_EQ(f.Kuva_ratkaistu[std::size_t(muu)], 1);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{muu + 1, 7, 100.0F}));
  // A drop on a solved picture does nothing.
  const auto ennen = pisteet.size();
  Vedä(f.LB_sana(Valittu()), f.Im_kuva(muu));
  EXPECT_EQ(pisteet.size(), ennen);
  platform::forms::Unload(f);
}

}  // namespace

// The demo's kind-2 exercise: every sentence fits its picture's width on one
// line above the smallest size, so no caption is left at the floor.
TEST_F(Kuvasanaikkuna_test, laji2_demon_lauseet_mahtuvat_kuvan_levyisiksi) {
  QFile tiedosto(QStringLiteral(ORVI_LINDRO_CONTENT "/Tehtavat/lin018.eat.json"));
  ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
  const QJsonArray alkiot =
      QJsonDocument::fromJson(tiedosto.readAll()).object()[u"Tehtävät"_s].toObject()["alkiot"_L1].toArray();
  std::vector<Kohta> kohdat;
  for (const QJsonValue& a : alkiot) {
    const QJsonObject t = a.toObject();
    // Empty entries are left out, since Harjoitus puts its own empty task first.
    if (t.isEmpty()) continue;
    const QString lause = t["Rivit"_L1].toObject()["alkiot"_L1].toArray().first().toObject()["Teksti1"_L1].toString();
    // The size is taken before the entry is added, so the picture numbers run 1 to 6 and then
    // start again at 1, within the six pictures SetUp writes.
    kohdat.push_back({lause, static_cast<std::int16_t>(kohdat.size() % 6 + 1)});
  }
  ASSERT_FALSE(kohdat.empty());
  auto& f = Avaa(2, kohdat);
  ASSERT_GT(ks::Kohteita, 0);
  const platform::Font& fontti = f.KuvaTeksti(0).Font();
  for (const Kohta& k : kohdat) {
    // The caption is measured without the bars that mark the word and with one space after it.
    const QString lause = QString(k.sana).remove(u'|') + u' ';
    // The sizes tried have 8 as their floor, so a result of exactly 8 could mean that the sentence
    // did not fit; it must be above that.
    EXPECT_GT(mYleinen::Sovita_fonttikoko(lause, fontti.Name, ks::Kuvan_leveys, ks::Kuvan_leveys, 8, 30, 1, true), 8.0F)
        << lause.toStdString() << " n=" << ks::Kohteita;
  }
  EXPECT_GT(ks::Fonttikoko, 8.0F);
  platform::forms::Unload(f);
}
