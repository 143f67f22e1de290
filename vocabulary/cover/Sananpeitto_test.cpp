#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/startup/Vastineet.h"

#include "platform/forms/twips.h"
#include "platform/testsupport/modalwindows.h"

#include <set>

using namespace Qt::StringLiterals;

namespace {

class Sananpeittoikkuna : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    Oletusvähennykset();
    Sanasto_äänin(25);
  }
  // n words, the first without a sound.
  static void Sanasto_äänin(int n) { Harjoitussanat(n, 0, true); }
  static Sananpeitto& Avaa() {
    GLOBAL::Aloita_harjoitustila(10);
    auto& w = platform::forms::Load<Sananpeitto>();
    w.Show();
    return w;
  }
  static const SanaTietue& Rivin(const Sananpeitto& w, int r) { return MODULE1::Sanasto[std::size_t(w.Rivin_sanan_numero(r))]; }
  static QPoint Rivin_piste(const Sananpeitto& w, int r) {
    return {5, platform::pixelsFromTwipsY((r + 0.5) * w.Rivin_korkeus)};
  }
  static void Kirjoita(Sananpeitto& w, const QString& teksti) {
    for (QChar c : teksti) platform::formtesting::typeKey(w.Anna_vastaus.widget(), 0, QString(c));
  }
  static void Enter(Sananpeitto& w) { platform::formtesting::typeKey(w.Anna_vastaus.widget(), Qt::Key_Return, u"\r"_s); }
  static void Tyhjennä(Sananpeitto& w) { w.Anna_vastaus.setText(QString()); }
  // The colour drawn under the middle of a row of a column.
  // Pixels of a colour in row r of a column.
  static int Värin_pisteet(platform::PictureBox& sarake, const Sananpeitto& w, int r, QColor väri) {
    const QImage kuva = sarake.Image();
    int n = 0;
    const int y0 = platform::pixelsFromTwipsY(r * w.Rivin_korkeus), y1 = platform::pixelsFromTwipsY((r + 1) * w.Rivin_korkeus);
    for (int y = y0; y < y1 && y < kuva.height(); ++y)
      for (int x = 0; x < kuva.width(); ++x)
        if (kuva.pixelColor(x, y) == väri) ++n;
    return n;
  }
  static QColor Rivin_väri(platform::PictureBox& sarake, const Sananpeitto& w, int r) {
    return sarake.Image().pixelColor(sarake.Image().width() - 3, platform::pixelsFromTwipsY((r + 0.5) * w.Rivin_korkeus));
  }
};

TEST_F(Sananpeittoikkuna, lataus_valitsee_erilaiset_äänelliset_sanat) {
  Sananpeitto& w = Avaa();
  EXPECT_TRUE(MODULE1::Tehtävä_auki[10]);
  EXPECT_EQ(w.Sanamäärä, 20);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 500);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tehtävämäärä, 20);
  EXPECT_EQ(w.Vaihtoehtoja, 5);
  std::set<QString> suomi, vieras;
  std::set<int> äänet;
  for (int r = 0; r < w.Sanamäärä; ++r) {
    const SanaTietue& s = Rivin(w, r);
    EXPECT_NE(s.Sanaääni, 0) << r;
    suomi.insert(s.Suomisana.trimmed());
    vieras.insert(s.Vierassana.trimmed());
    äänet.insert(s.Sanaääni);
    EXPECT_EQ(w.Rivi_ratkaistu[std::size_t(r)], -1) << r;
  }
  EXPECT_EQ(suomi.size(), 20u);
  EXPECT_EQ(vieras.size(), 20u);
  EXPECT_EQ(äänet.size(), 20u);
  // Stripes: row 0 light cyan, row 1 light yellow.
  EXPECT_EQ(w.Koti.Image().pixelColor(2, 2), QColor(0xC0, 0xFF, 0xFF));
  EXPECT_EQ(Rivin_väri(w.Koti, w, 1), QColor(0xFF, 0xFF, 0xE0));
  int peru = 0;
  w.Form_Unload(peru);
  EXPECT_FALSE(MODULE1::Tehtävä_auki[10]);
}

TEST_F(Sananpeittoikkuna, pieni_valinta_ja_vaihtoehtojen_määrä) {
  Sanasto_äänin(8);
  MODULE1::Nykyinen_oppilas.Asetusjono[2] = u'0';  // level 3 off, level 2 on
  Sananpeitto& w = Avaa();
  EXPECT_EQ(w.Sanamäärä, 7);  // the word without a sound is never a row
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 7);
  EXPECT_EQ(w.Vaihtoehtoja, 4);
  platform::formtesting::reset();
  MODULE1::Nykyinen_oppilas.Asetusjono[1] = u'0';
  EXPECT_EQ(Avaa().Vaihtoehtoja, 3);
}

struct Vihjetapaus {
  QString vieras, suomi;
  QStringList muut;  // other foreign words with the same Finnish word
  QString täysi, lyhyt;
};

TEST_F(Sananpeittoikkuna, alkuvihje_synonyymien_mukaan) {
  const std::vector<Vihjetapaus> tapaukset{
      {u"hund"_s, u"koira"_s, {}, u"h"_s, u"h"_s},
      {u"stol"_s, u"tuoli"_s, {u"stolpe"_s}, u"s _ _ _"_s, u"s"_s},
      {u"bil"_s, u"auto"_s, {u"buss"_s}, u"bi"_s, u"bi"_s},
      {u"katt"_s, u"kissa"_s, {u"kanin"_s}, u"k _ t..."_s, u"k"_s},
  };
  for (const auto& t : tapaukset) {
    std::vector<SanaTietue> sanat{Sana(t.vieras, t.suomi)};
    for (const QString& m : t.muut) sanat.push_back(Sana(m, t.suomi));
    Aseta_sanasto(sanat);
    Sananpeitto w;
    const SanaTietue& s = MODULE1::Sanasto[1];
    EXPECT_EQ(w.Muodosta_alkuvihje(s.Vierassana, s.Suomisana, true), t.täysi) << t.vieras.toStdString();
    EXPECT_EQ(w.Muodosta_alkuvihje(s.Vierassana, s.Suomisana, false), t.lyhyt) << t.vieras.toStdString();
  }
}

TEST_F(Sananpeittoikkuna, kirjoittaminen_väärin_ja_oikein) {
  Sananpeitto& w = Avaa();
  w.Tehtävän_valitsin_MouseUp(0, 1);
  EXPECT_EQ(w.Tehtävätapa, Sananpeitto::Kirjoittaminen);
  EXPECT_FALSE(w.Tehtävän_valitsin(0).Visible());
  EXPECT_TRUE(w.räpsäytä.Enabled());
  ASSERT_TRUE(w.Anna_vastaus.Visible());
  EXPECT_EQ(w.Nykyinen_rivi, 0);
  EXPECT_EQ(w.Anna_vastaus.Text(), u"o"_s);
  EXPECT_FALSE(w.LK_Vieras_Nappi.Enabled());
  const QString sana = Rivin(w, 0).Vierassana.trimmed();
  // Typing the hint letter again behind the hint leaves one letter.
  Kirjoita(w, u"o"_s);
  EXPECT_EQ(w.Anna_vastaus.Text(), u"o"_s);
  // A wrong word: the deduction, the marks on the row, the box hidden.
  Tyhjennä(w);
  Kirjoita(w, u"Ord"_s);
  Enter(w);
  EXPECT_FALSE(w.Anna_vastaus.Visible());
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165);
  EXPECT_EQ(w.Rivi_ratkaistu[0], 0);
  EXPECT_EQ(w.Vastausteksti[1], u"Ord"_s);
  EXPECT_EQ(MODULE1::Sanasto[std::size_t(w.Rivin_sanan_numero(0))].Virheitä, -1);
  // Any key brings the box back with the wrong text.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Shift);
  ASSERT_TRUE(w.Anna_vastaus.Visible());
  EXPECT_EQ(w.Anna_vastaus.Text(), u"Ord"_s);
  Tyhjennä(w);
  Kirjoita(w, sana);
  Enter(w);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165 + 500);
  EXPECT_EQ(w.Rivi_ratkaistu[0], -1);
  EXPECT_EQ(w.Ratkaistuja, 1);
  // The word in green in both columns.
  EXPECT_GT(Värin_pisteet(w.Vieras, w, 0, QColor(0, 0x80, 0)), 10);
  EXPECT_GT(Värin_pisteet(w.Koti, w, 0, QColor(0, 0x80, 0)), 10);
  // The status follows the first answer only.
  EXPECT_EQ(MODULE1::Sanasto[std::size_t(w.Rivin_sanan_numero(0))].Ratkaistu, 0);
  // The box moved on to the next open row.
  EXPECT_EQ(w.Nykyinen_rivi, 1);
  EXPECT_TRUE(w.Anna_vastaus.Visible());
}

TEST_F(Sananpeittoikkuna, kirjoittamisen_näppäimet) {
  Sananpeitto& w = Avaa();
  // Before a mode only the function keys act.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Down);
  EXPECT_FALSE(w.Anna_vastaus.Visible());
  w.Tehtävän_valitsin_MouseUp(0, 1);
  // Up from row 0 goes to the last open row; Esc only hides the box.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Up);
  EXPECT_EQ(w.Nykyinen_rivi, w.Sanamäärä - 1);
  platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
  EXPECT_FALSE(w.Anna_vastaus.Visible());
  EXPECT_TRUE(MODULE1::Tehtävä_auki[10]);
  // A space-only answer is empty: the full hint again, nothing recorded.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Down);
  EXPECT_EQ(w.Nykyinen_rivi, 0);
  Tyhjennä(w);
  Kirjoita(w, u"   "_s);
  Enter(w);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 0);
  EXPECT_EQ(w.Vastausteksti[1], u"o"_s);
  // Ctrl+S types ß.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Shift);
  Tyhjennä(w);
  platform::formtesting::typeKey(w.Anna_vastaus.widget(), Qt::Key_S, u"\x13"_s, Qt::ControlModifier);
  EXPECT_EQ(w.Anna_vastaus.Text(), u"ß"_s);
  // Esc with the box hidden leaves the window.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
  platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(MODULE1::Tehtävä_auki[10]);
}

TEST_F(Sananpeittoikkuna, vastinesana_kelpaa) {
  Sananpeitto& w = Avaa();
  const QString sana = Rivin(w, 0).Vierassana.trimmed();
  DISKFILE::Vastineryhmät = {u";"_s + sana + u";variant;"_s};
  DISKFILE::Vastineraja = 1;
  w.Tehtävän_valitsin_MouseUp(0, 1);
  Tyhjennä(w);
  Kirjoita(w, u"variant"_s);
  Enter(w);
  EXPECT_EQ(w.Rivi_ratkaistu[0], -1);
}

TEST_F(Sananpeittoikkuna, monivalinta_oikein_ja_väärin) {
  Sananpeitto& w = Avaa();
  w.Tehtävän_valitsin_MouseUp(1, 1);
  EXPECT_EQ(w.Tehtävätapa, Sananpeitto::Monivalinta);
  // Every row has four wrong options, none its own word nor repeated.
  for (int i = 1; i <= w.Sanamäärä; ++i) {
    std::set<int> rivin;
    for (int j = 1; j < 5; ++j) {
      const int v = w.Väärät_vaihtoehdot[std::size_t(i)][std::size_t(j)];
      EXPECT_GT(v, 0);
      EXPECT_NE(v, w.Rivin_sana[std::size_t(i)]);
      rivin.insert(v);
    }
    EXPECT_EQ(rivin.size(), 4u) << i;
  }
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, 2));
  ASSERT_TRUE(w.Monivalinta_vaihtoehdot.Visible());
  EXPECT_EQ(w.Nykyinen_rivi, 2);
  EXPECT_TRUE(w.Viiva1(0).Visible());
  ASSERT_EQ(w.Vaihtoehtotekstit.size(), 6);
  const QString oikea = Rivin(w, 2).Suomisana;
  const int k = int(w.Vaihtoehtotekstit.indexOf(oikea));
  ASSERT_GE(k, 1);
  const int väärä = k == 1 ? 2 : 1;
  const auto rivin_y = [&](int n) { return platform::pixelsFromTwipsY((n - 0.5) * w.Rivin_korkeus); };
  platform::formtesting::click(w.Monivalinta_vaihtoehdot.widget(), {5, rivin_y(väärä)});
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165);
  EXPECT_TRUE(w.Monivalinta_vaihtoehdot.Visible());
  // The same row clicked again keeps the list as it is.
  const QStringList ennen = w.Vaihtoehtotekstit;
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, 2));
  EXPECT_EQ(w.Vaihtoehtotekstit, ennen);
  platform::formtesting::click(w.Monivalinta_vaihtoehdot.widget(), {5, rivin_y(k)});
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165 + 500);
  EXPECT_FALSE(w.Monivalinta_vaihtoehdot.Visible());
  EXPECT_FALSE(w.Viiva1(0).Visible());
  EXPECT_EQ(w.Rivi_ratkaistu[2], -1);
  // Down goes to the next open row and opens the list there.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Down);
  EXPECT_EQ(w.Nykyinen_rivi, 3);
  EXPECT_TRUE(w.Monivalinta_vaihtoehdot.Visible());
}

// The list opened on the first row below the character reaches up over it.
// After a wrong and a right pick the character's stage shows what lies
// under it now: no piece of the list, its red mark or its lines.
TEST_F(Sananpeittoikkuna, valintalistasta_ei_jää_palaa_hahmon_päälle) {
  Sananpeitto& w = Avaa();
  w.Tehtävän_valitsin_MouseUp(1, 1);
  w.räpsäytä.fire();
  ASSERT_TRUE(w.Einari_tausta.Visible());
  const QRect lava = w.Einari_tausta.widget()->geometry();
  const QRect koti = w.Koti.widget()->geometry();
  const auto rivin_ylä = [&](int r) { return koti.top() + platform::pixelsFromTwipsY(r * w.Rivin_korkeus); };
  int r = 0;
  while (r < w.Sanamäärä && rivin_ylä(r) <= lava.bottom()) ++r;
  ASSERT_LT(r, w.Sanamäärä);
  // Lines of the list from 0; a wrong one among the first two.
  const auto oikea = [&] { return int(w.Vaihtoehtotekstit.indexOf(Rivin(w, r).Suomisana)) - 1; };
  const auto väärä = [&] { return oikea() == 0 ? 1 : 0; };
  const auto valitse = [&](int k) {
    platform::formtesting::click(w.Monivalinta_vaihtoehdot.widget(),
                                 {5, platform::pixelsFromTwipsY((k + 0.5) * w.Rivin_korkeus)});
  };
  const auto näyttää_alustansa = [&w] {
    const QImage nyt = w.Einari_tausta.Image();
    w.Piirrä_hahmo();
    return w.Einari_tausta.Image() == nyt;
  };
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, r));
  ASSERT_TRUE(w.Monivalinta_vaihtoehdot.Visible());
  const QRect lista = w.Monivalinta_vaihtoehdot.widget()->geometry();
  ASSERT_TRUE(lista.intersects(lava));
  ASSERT_LT(lista.top() + platform::pixelsFromTwipsY(väärä() * w.Rivin_korkeus), lava.bottom());
  valitse(väärä());
  // Moved to a row further down, and back.
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, r + 2));
  EXPECT_TRUE(näyttää_alustansa());
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, r));
  valitse(väärä());
  valitse(oikea());
  ASSERT_FALSE(w.Monivalinta_vaihtoehdot.Visible());
  ASSERT_EQ(w.Rivi_ratkaistu[std::size_t(r)], -1);
  const QImage jäi = w.Einari_tausta.Image();
  int punaisia = 0;
  for (int y = 0; y < jäi.height(); ++y)
    for (int x = 0; x < jäi.width(); ++x) punaisia += jäi.pixelColor(x, y) == QColor(0xC0, 0, 0);
  EXPECT_EQ(punaisia, 0);
  EXPECT_TRUE(näyttää_alustansa());
}

TEST_F(Sananpeittoikkuna, kuuntelu_nauhalta) {
  Sananpeitto& w = Avaa();
  w.Tehtävän_valitsin_MouseUp(2, 1);
  EXPECT_TRUE(w.Kasetti.Visible());
  EXPECT_TRUE(w.Kasetin_rulla.Enabled());
  EXPECT_FALSE(w.Koti.Enabled());
  EXPECT_TRUE(w.Kupla.Visible());
  // The first click starts the tape in step play and says a word.
  w.Kasetti_MouseDown(1, 1);
  EXPECT_EQ(w.Kasetti.Tag(), Sananpeitto::Askeltaen);
  EXPECT_EQ(w.Lausuttuja, 1);
  EXPECT_EQ(w.Soittokerta, 1);
  EXPECT_TRUE(w.Lausunta_tauko.Enabled());
  EXPECT_TRUE(w.Koti.Enabled());
  const int K = w.Kuunneltava_rivi;
  const int väärä = (K + 1) % w.Sanamäärä;
  // A wrong row flashes red and costs the heard word.
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, väärä));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165);
  EXPECT_TRUE(w.Vaihda_väri.Enabled());
  EXPECT_EQ(w.Vaihda_väri.Tag(), QString::number(väärä));
  EXPECT_EQ(w.Soittokerta, 3);
  w.Vaihda_väri.fire();
  EXPECT_FALSE(w.Vaihda_väri.Enabled());
  // The right row: points, green in both columns, the tape winds on.
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, K));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165 + 500);
  EXPECT_EQ(w.Ratkaistuja, 1);
  EXPECT_TRUE(w.Nauhan_kelaus);
  EXPECT_EQ(w.Vierityspalkki.Value(), 1);
  for (int i = 0; i < 12; ++i) w.Kasetin_rulla.fire();
  EXPECT_EQ(w.Vierityspalkki.Value(), 10);
  EXPECT_FALSE(w.Nauhan_kelaus);
  // In step play nothing waits: another row only turns the sentence bar off.
  platform::formtesting::click(w.Koti.widget(), Rivin_piste(w, väärä));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -165 + 500);
  // The label strip switches to continuous play; the next word comes from
  // the pause clock.
  w.Kasetti_MouseDown(float(w.Kasetti.Width() / 2), float(w.Kasetti.Height() * 0.8));
  EXPECT_EQ(w.Kasetti.Tag(), Sananpeitto::Jatkuvasti);
  w.Lausunta_tauko.fire();
  EXPECT_EQ(w.Lausuttuja, 2);
  EXPECT_NE(w.Kuunneltava_rivi, K);
}

TEST_F(Sananpeittoikkuna, hahmo_ja_kupla) {
  Sananpeitto& w = Avaa();
  EXPECT_FALSE(w.Einari_tausta.Visible());
  EXPECT_FALSE(w.räpsäytä.Enabled());
  w.Tehtävän_valitsin_MouseUp(0, 1);
  w.räpsäytä.fire();
  EXPECT_TRUE(w.Einari_tausta.Visible());
  EXPECT_EQ(w.Einari_tausta.Tag(), u"Kiinni"_s);
  EXPECT_GE(w.räpsäytä.Interval(), 1000);
  w.räpsäytä.fire();
  EXPECT_TRUE(w.Einari_tausta.Tag().isEmpty());
  EXPECT_LE(w.räpsäytä.Interval(), 200);
  // The bubble: a message shown, the same again changes nothing.
  VIESTIT::Viestit.resize(200);
  VIESTIT::Viestit[170].Teksti = u"Napsauta kasettia, niin kuulet sanan."_s;
  w.Näytä_puhekupla(170);
  EXPECT_TRUE(w.Kupla.Visible());
  EXPECT_EQ(w.LBL_Ohjeteksti.Caption(), VIESTIT::Viestit[170].Teksti);
  const double koko = w.LBL_Ohjeteksti.Font().Size;
  w.LBL_Ohjeteksti.setFontSize(5);
  w.Näytä_puhekupla(170);
  EXPECT_DOUBLE_EQ(w.LBL_Ohjeteksti.Font().Size, 5);
  EXPECT_GT(koko, 5);
  w.Näytä_puhekupla(0);
  EXPECT_FALSE(w.Kupla.Visible());
}

TEST_F(Sananpeittoikkuna, apu_vähentää_kerran_avoimelta_riviltä) {
  Sananpeitto& w = Avaa();
  Kehystesti::Nollaa_koukut();
  // Before a mode every row is solved: the card costs nothing.
  Sulje_apukortti();
  w.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 0);
  w.Tehtävän_valitsin_MouseUp(0, 1);
  for (int n = 0; n < 2; ++n) {
    Sulje_apukortti();
    w.OL_Apua_MouseUp(1, 0, 1, 1);
  }
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -200);
}

TEST_F(Sananpeittoikkuna, päävalikosta_tulokseen) {
  Päävalikon_tehtävät::Rekisteröi<Sananpeitto>({10});
  ASSERT_TRUE(Päävalikon_tehtävät::On_käytettävissä(10));
  Harjoita_valikosta<Sananpeitto>(10, [](Sananpeitto& w) {
    platform::formtesting::click(w.Tehtävän_valitsin(0).widget());
    Tyhjennä(w);
    Kirjoita(w, u"x"_s);
    Enter(w);
    platform::formtesting::typeKey(w.widget(), Qt::Key_Shift);
    Tyhjennä(w);
    Kirjoita(w, Rivin(w, 0).Vierassana.trimmed());
    Enter(w);
    platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
    platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
  });
  EXPECT_EQ(platform::forms::Loaded<Sananpeitto>(), nullptr);
  // 500 - 165 of 10000: 3 %.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[9].Määrä, 1);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[9].Keskiarvo, 3);
}

}  // namespace
