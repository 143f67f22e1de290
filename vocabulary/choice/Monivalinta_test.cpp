#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "vocabulary/frame/FHelp.h"

#include "platform/forms/forms.h"

#include <QTimer>
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

class Valintatesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    GLOBAL::Perusasetukset.Virhevähennys = 0.33;
    std::vector<SanaTietue> sanat;
    const QStringList vieraat{u"hund"_s, u"katt"_s, u"häst"_s, u"ko"_s,  u"gris"_s, u"får"_s,
                              u"get"_s,  u"anka"_s, u"gås"_s,  u"mus"_s, u"räv"_s,  u"varg"_s};
    for (int i = 0; i < vieraat.size(); ++i) {
      SanaTietue s = Sana(vieraat[i], u"suomi%1"_s.arg(i));
      s.Kuvanumero = static_cast<std::int16_t>(i + 1);
      s.On_kuva = -1;
      s.Sanaääni = static_cast<std::int16_t>(100 + i);
      s.Vieraslause = (u"Jag ser en *"_s + vieraat[i] + u"* här."_s).leftJustified(120);
      s.Suomilause = u"Näen eläimen."_s.leftJustified(120);
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
    // All three levels: 6 choices in mode 1, 5 in modes 2 and 3.
    MODULE1::Nykyinen_oppilas.Asetusjono.replace(0, 3, u"111"_s);
  }
  Monivalinta& Avaa(std::int16_t tyyppi) {
    GLOBAL::Aloita_harjoitustila(tyyppi);
    return platform::forms::Load<Monivalinta>();
  }
  static QString Oikea(const Monivalinta& w) {
    const auto& q = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)];
    return w.Tila == 3 ? q.Tekstit[0] : q.Tekstit[1];
  }
  static int Oikean_paikka(const Monivalinta& w) {
    for (int k = 0; k <= w.Vaihtoehtoraja; ++k)
      if (w.Sana(k).Caption() == Oikea(w)) return k;
    return -1;
  }
  static void Enter(Monivalinta& w) {
    int k = 13;
    w.Form_KeyPress(k);
  }
};

struct Tilatapaus {
  std::int16_t tyyppi, tila;
  int vaihtoehtoja;
};

TEST_F(Valintatesti, tyyppi_antaa_tilan_ja_kuusi_kysymystä) {
  for (const Tilatapaus& t : std::vector<Tilatapaus>{{12, 1, 6}, {13, 2, 5}, {14, 3, 5}}) {
    SCOPED_TRACE(t.tyyppi);
    auto& w = Avaa(t.tyyppi);
    EXPECT_EQ(w.Tila, t.tila);
    EXPECT_TRUE(MODULE1::Tehtävä_auki[12] && MODULE1::Tehtävä_auki[13] && MODULE1::Tehtävä_auki[14]);
    ASSERT_EQ(Monivalintatehtävä::Kysymykset.size(), 6u);
    EXPECT_EQ(w.Vaihtoehtoraja + 1, t.vaihtoehtoja);
    EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 6);
    EXPECT_EQ(w.Info.Caption(), u"1 / 6");
    // The drawn order is a permutation of the option texts.
    std::set<int> järjestys(w.Vaihtoehtojärjestys.begin(), w.Vaihtoehtojärjestys.end());
    EXPECT_EQ(järjestys.size(), w.Vaihtoehtojärjestys.size());
    // Mode 1 never asks one Finnish word twice.
    std::set<QString> suomeksi;
    for (const auto& q : Monivalintatehtävä::Kysymykset) suomeksi.insert(q.Suomeksi[0]);
    if (t.tila == 1) EXPECT_EQ(suomeksi.size(), 6u);
    platform::forms::Unload<Monivalinta>();
    platform::forms::collectUnloaded();
    EXPECT_FALSE(MODULE1::Tehtävä_auki[12] || MODULE1::Tehtävä_auki[13] || MODULE1::Tehtävä_auki[14]);
  }
}

TEST_F(Valintatesti, aukkolause_ja_oikea_vastaus) {
  auto& w = Avaa(13);
  const auto& q = Monivalintatehtävä::Kysymykset[0];
  const QString sana = platform::vb::Trim(MODULE1::Sanasto[std::size_t(q.Sanat[0])].Vierassana);
  EXPECT_EQ(q.Tekstit[1], sana);
  EXPECT_EQ(q.Tekstit[0], u"Jag ser en ___ här."_s);
  EXPECT_FALSE(w.LK_Vieras_Nappi.Enabled());
  w.Valittu = Oikean_paikka(w);
  Enter(w);
  EXPECT_EQ(w.Nykyinen_kysymys, 1);
  EXPECT_EQ(platform::vb::Trim(q.Tekstit[0]), u"Jag ser en "_s + sana + u" här."_s);
  EXPECT_EQ(w.Kysymys.Caption(), w.Kysymys.Caption().trimmed());
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, 1667);
}

TEST_F(Valintatesti, väärä_vastaus_maksaa_joka_kerta_ja_kysymys_jää) {
  auto& w = Avaa(14);
  const int oikea = Oikean_paikka(w);
  w.Valittu = oikea == 0 ? 1 : 0;
  Enter(w);
  Enter(w);
  EXPECT_EQ(w.Nykyinen_kysymys, 0);
  w.Valittu = oikea;
  Enter(w);
  EXPECT_EQ(w.Nykyinen_kysymys, 1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, -550 - 550 + 1667);
}

TEST_F(Valintatesti, kuudes_oikea_päättää_ja_selaus_näyttää_vastaukset) {
  auto& w = Avaa(14);
  for (int i = 0; i < 6; ++i) {
    w.Valittu = Oikean_paikka(w);
    Enter(w);
  }
  EXPECT_EQ(w.Tehtävä_valmis, -1);
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_EQ(MODULE1::Kohdevihjeet, 0);
  EXPECT_FALSE(w.Seuraava.Enabled());
  EXPECT_TRUE(w.Edellinen.Visible());
  const float pisteet = GLOBAL::Harjoitustila.Pisteet;
  Enter(w);
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, pisteet);
  w.Edellinen_Click();
  EXPECT_EQ(w.Nykyinen_kysymys, 4);
  EXPECT_EQ(w.Sana(w.Valittu).Caption(), Oikea(w));
  EXPECT_TRUE(w.Seuraava.Enabled());
  for (int i = 0; i < 4; ++i) w.Edellinen_Click();
  EXPECT_EQ(w.Nykyinen_kysymys, 0);
  EXPECT_FALSE(w.Edellinen.Enabled());
}

TEST_F(Valintatesti, nuolet_kiertävät_vaihtoehdot) {
  auto& w = Avaa(14);
  int vasen = 37;
  w.Form_KeyDown(vasen, 0);
  EXPECT_EQ(w.Valittu, w.Vaihtoehtoraja);
  int oikea = 39;
  w.Form_KeyDown(oikea, 0);
  EXPECT_EQ(w.Valittu, 0);
}

TEST_F(Valintatesti, sanan_rakentaminen_näppäimillä) {
  auto& w = Avaa(12);
  const QString sana = Oikea(w);
  for (QChar c : sana) {
    int k = c.toUpper().unicode();
    if (c == u'å') k = 221;
    if (c == u'ä') k = 222;
    if (c == u'ö') k = 192;
    w.Form_KeyDown(k, 0);
  }
  EXPECT_EQ(w.OSana.Caption(), sana);
  EXPECT_EQ(w.Kirjainpaikka, sana.size());
  int bs = 8;
  w.Form_KeyDown(bs, 0);
  EXPECT_EQ(w.OSana.Caption(), sana.chopped(1) + u"_"_s);
  // End stops in front of the blank, the place left to fill.
  int loppu = 35;
  w.Form_KeyDown(loppu, 0);
  EXPECT_EQ(w.Kirjainpaikka, sana.size() - 1);
  // A wrong word: the right letters stay, the wait restores them.
  Enter(w);
  EXPECT_EQ(w.Nykyinen_kysymys, 0);
  EXPECT_TRUE(w.OSana_kello.Enabled());
  EXPECT_EQ(w.Palauta_sana, -1);
  for (int i = 0; i < 30; ++i) w.OSana_kello_Timer();
  EXPECT_FALSE(w.OSana_kello.Enabled());
  EXPECT_EQ(w.OSana.Caption(), sana.chopped(1) + u"_"_s);
  EXPECT_EQ(w.Kirjainpaikka, sana.size() - 1);
  int k = sana.back().toUpper().unicode();
  w.Form_KeyDown(k, 0);
  EXPECT_EQ(w.OSana.Caption(), sana);
  Enter(w);
  EXPECT_EQ(w.Nykyinen_kysymys, 1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, -550 + 1667);
}

struct Kirjaintapaus {
  QString kirjain;
  int luokka;
};

TEST_F(Valintatesti, kirjainten_luokat) {
  for (const auto& t : std::vector<Kirjaintapaus>{{u"a"_s, 0}, {u"Ö"_s, 0}, {u"œ"_s, 0}, {u"b"_s, 1}, {u"Z"_s, 1},
                                                  {u"ß"_s, 1}, {u"ç"_s, 1}, {u"e"_s, 0}, {u"1"_s, -1}, {u"_"_s, -1}})
    EXPECT_EQ(Monivalinta::Luokittele_kirjain(t.kirjain), t.luokka) << t.kirjain.toStdString();
}

TEST_F(Valintatesti, kuolleet_näppäimet_tekevät_aksentin) {
  auto& w = Avaa(12);
  int aksentti = 219, e = 'E';
  w.Form_KeyDown(aksentti, 0);
  w.Form_KeyDown(e, 0);
  EXPECT_EQ(w.OSana.Caption(), u"é"_s);
  int treema = 186, a = 'A', u = 'U';
  w.Form_KeyDown(treema, 0);
  w.Form_KeyDown(a, 0);
  w.Form_KeyDown(u, 1);
  EXPECT_EQ(w.OSana.Caption(), u"éaÜ"_s);
}

TEST_F(Valintatesti, liian_pieni_sanasto_kerrotaan_ja_ikkuna_piiloutuu) {
  Sanat(3, 3);
  for (std::size_t i = 1; i < MODULE1::Sanasto.size(); ++i) MODULE1::Sanasto[i].Kuvanumero = std::int16_t(i);
  testsupport::boxes().expect(platform::msgbox::Ok);
  // As the dispatch shows it: the modal show returns by itself.
  Päävalikon_tehtävät::Rekisteröi<Monivalinta>({14});
  GLOBAL::Aloita_harjoitustila(14);
  Päävalikon_tehtävät::Tehtäväikkunat[14].Näytä();
  auto* w = platform::forms::Loaded<Monivalinta>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Kysymykset_valmiina);
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

TEST_F(Valintatesti, esc_poistuu_vain_ilman_estoa) {
  auto& w = Avaa(12);
  w.Show();
  EXPECT_EQ(w.Ohjeviestin_numero(), 191);
  MODULE1::Toimintaesto[MODULE1::Apukortti_auki] = -1;
  int esc = 27;
  w.Form_KeyDown(esc, 0);
  EXPECT_TRUE(w.Visible());
  MODULE1::Toimintaesto = {};
  esc = 27;
  w.Form_KeyDown(esc, 0);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(w.Kello.Enabled());
}

TEST_F(Valintatesti, apukortti_vähentää_kerran_kohdetta_kohden) {
  GLOBAL::Perusasetukset.Apuvähennys = 0.40;
  auto& w = Avaa(13);
  for (int kerta = 0; kerta < 2; ++kerta) {
    QTimer::singleShot(0, [] {
      if (auto* k = platform::forms::Loaded<FHelp>()) {
        int esc = 27;
        k->Form_KeyDown(esc, 0);
      }
    });
    int f2 = 113;
    w.Form_KeyDown(f2, 0);
  }
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, -667);
  EXPECT_EQ(MODULE1::Apukortti.Vierassana, Monivalintatehtävä::Kysymykset[0].Tekstit[1]);
}

// The selection frame has bars one can see: their thickness comes from
// the panel as laid out, not from its size before the layout.
TEST_F(Valintatesti, valintakehyksen_palkeilla_on_paksuus) {
  for (std::int16_t tyyppi : {13, 14}) {
    SCOPED_TRACE(tyyppi);
    auto& w = Avaa(tyyppi);
    const int paksuus = static_cast<int>(std::nearbyint(w.Paneeli.Height() * 0.03));
    ASSERT_GT(paksuus, 0);
    EXPECT_EQ(w.Kursorit(0).Height(), paksuus);
    EXPECT_EQ(w.Kursorit(1).Width(), paksuus);
    EXPECT_EQ(w.Kursorit(3).Width(), paksuus);
    EXPECT_EQ(w.Kursorit(2).Height(), paksuus);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(w.Kursorit(k).Visible());
    platform::forms::Unload<Monivalinta>();
    platform::forms::collectUnloaded();
  }
}

// An option word may be as wide as its cell, wider than the selection
// frame's inside where the bars are thick (a full screen): the words are
// drawn over the bars, so none loses its first or last letter under them.
TEST_F(Valintatesti, vaihtoehdot_piirtyvät_valintakehyksen_päälle) {
  auto& w = Avaa(13);
  const QObjectList pino = w.Sana(0).widget()->parentWidget()->children();
  for (int k = 0; k < 6; ++k)
    for (int b = 0; b < 4; ++b) {
      ASSERT_EQ(w.Kursorit(b).widget()->parentWidget(), w.Sana(k).widget()->parentWidget());
      EXPECT_GT(pino.indexOf(w.Sana(k).widget()), pino.indexOf(w.Kursorit(b).widget()))
          << "option " << k << ", bar " << b;
    }
}

// Picture choice fits every question anew: a long text after a short one
// gets a smaller font and stays inside the frame.
TEST_F(Valintatesti, kuvavalinnan_kysymys_sovitetaan_joka_kerta) {
  auto& w = Avaa(14);
  auto& q = Monivalintatehtävä::Kysymykset[1];
  q.Tekstit[0] = u"en mycket lång ordning av ord som inte ryms"_s;
  const double koko0 = w.Kysymys.Font().Size;
  w.Näytä_kysymys(1);
  EXPECT_LT(w.Kysymys.Font().Size, koko0);
  EXPECT_LE(w.Kysymys.Width(), w.Väripohja.Width());
  EXPECT_EQ(w.Kysymys.Caption(), q.Tekstit[0]);
}

class Tekstitilatesti : public Valintatesti {
protected:
  void TearDown() override {
    Monivalintatehtävä::Nollaa();
    Valintatesti::TearDown();
  }
  // The reading text of the fixture's first n words, opened as a caller
  // of the fourth mode does.
  Monivalinta& Avaa_teksti(int n, QString teksti = QString()) {
    std::vector<std::int16_t> sanat;
    for (int i = 1; i <= n; ++i) sanat.push_back(std::int16_t(i));
    Monivalintatehtävä::Tekstitehtävä t = Monivalintatehtävä::Tekstitehtävä_lauseista(sanat);
    if (!teksti.isNull()) t.Teksti = teksti;
    Monivalintatehtävä::Odottava_teksti = t;
    return Avaa(13);
  }
  static int Oikea_vaihtoehto(const Monivalinta& w) {
    const auto& q = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)];
    for (int k = 0; k <= w.Vaihtoehtoraja; ++k)
      if (w.Sana(k).Caption() == q.Tekstit[1]) return k;
    return -1;
  }
  static QStringList Näkyvät_sanat(const Monivalinta& w) {
    QStringList sanat;
    for (int k = w.Ensimmäinen_näkyvä;; k = (k + 1) % 100) {
      if (w.Sana2(k).Visible()) sanat << w.Sana2(k).Caption();
      if (k == w.Viimeinen_näkyvä) break;
    }
    return sanat;
  }
};

TEST_F(Tekstitilatesti, tekstitehtävä_avautuu_lukuvaiheeseen) {
  auto& w = Avaa_teksti(6);
  EXPECT_EQ(w.Tila, 4);
  ASSERT_TRUE(w.Kysymykset_valmiina);
  EXPECT_FALSE(Monivalintatehtävä::Odottava_teksti.has_value()) << "the load takes the text";
  ASSERT_EQ(Monivalintatehtävä::Kysymykset.size(), 6u);
  // Text 1 is the answer; the other options are other pictured words.
  for (const auto& q : Monivalintatehtävä::Kysymykset) {
    EXPECT_EQ(q.Tekstit[1], platform::vb::Trim(MODULE1::Sanasto[std::size_t(q.Sanat[1])].Vierassana));
    std::set<std::int16_t> kuvat;
    for (int j = 1; j <= 4; ++j) kuvat.insert(q.Kuvat[std::size_t(j)]);
    EXPECT_EQ(kuvat.size(), 4u);
    EXPECT_TRUE(q.Tekstit[5].isEmpty());
  }
  EXPECT_EQ(w.Vaihtoehtoraja, 3);
  // The reading phase: text, scroll bar, photo and "Kysymykset"; the
  // options, the number row's base and arrows wait.
  EXPECT_TRUE(w.Tekstipohja.Visible());
  EXPECT_TRUE(w.Hissi.Visible());
  EXPECT_TRUE(w.Vihjevalokuva.Visible());
  EXPECT_TRUE(w.Btn_Siirry_Kysymyksiin.Visible());
  EXPECT_EQ(w.Btn_Siirry_Kysymyksiin.Caption(), u"Kysymykset"_s);
  EXPECT_FALSE(w.Numeropohja.Visible());
  EXPECT_FALSE(w.Btn_EdNumero.Visible());
  EXPECT_FALSE(w.Kursori.Visible());
  for (int k = 0; k <= w.Vaihtoehtoraja; ++k) EXPECT_FALSE(w.Vihjekuva(k).Visible());
  EXPECT_EQ(w.Numerolaatikko, 5);
  EXPECT_EQ(w.Kysymysnumero(0).BackColor(), Monivalinta::Korostusväri);
  EXPECT_EQ(w.Kysymysnumero(1).BackColor(), Monivalinta::Virheväri);
  EXPECT_EQ(w.Kysymysnumero(5).Caption(), u"6"_s);
  EXPECT_FALSE(w.Kysymysnumero(6).Visible());
  // The text stands left of the scroll bar, the column right of the panel's 60 %.
  EXPECT_LE(w.Tekstipohja.Left() + w.Tekstipohja.Width(), w.Hissi.Left());
  EXPECT_LE(w.Hissi.Left() + w.Hissi.Width(), w.Väripohja.Left() + 1);
  // The first page shows the marks in the open marks' colour.
  ASSERT_GE(w.Sanamäärä, 6 * 4);
  EXPECT_TRUE(w.Tekstisanat.contains(u"(1)"_s));
  const int merkki = static_cast<int>(w.Tekstisanat.indexOf(u"(1)"_s));
  EXPECT_EQ(w.Sanavärit[std::size_t(merkki)], Monivalinta::Avoimen_merkin_väri);
  EXPECT_EQ(w.Sanavärit[0], 0) << "<musta> after the page colour";
  EXPECT_EQ(w.Tekstipohja.BackColor(), 0xE0FFFF);
  EXPECT_TRUE(w.Sana2(merkki).Visible());
}

TEST_F(Tekstitilatesti, apu_lukuvaiheessa_siirtyy_kysymyksiin_ilmaiseksi) {
  GLOBAL::Perusasetukset.Apuvähennys = 0.40;
  auto& w = Avaa_teksti(6);
  w.Show();
  int f2 = 113;
  w.Form_KeyDown(f2, 0);
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, 0);
  EXPECT_FALSE(w.Btn_Siirry_Kysymyksiin.Visible());
  EXPECT_FALSE(w.Vihjevalokuva.Visible());
  EXPECT_TRUE(w.Numeropohja.Visible());
  EXPECT_TRUE(w.Btn_EdNumero.Visible() && w.Btn_SeurNumero.Visible());
  EXPECT_TRUE(w.Kursori.Visible());
  EXPECT_TRUE(w.Info.Visible());
  EXPECT_TRUE(w.Info.Caption().startsWith(u"Tehty"_s));
  EXPECT_TRUE(w.Info.Caption().endsWith(u" / 6"_s));
  EXPECT_EQ(w.Lbl_Tehty.Caption(), u"0"_s);
  for (int k = 0; k <= w.Vaihtoehtoraja; ++k) EXPECT_TRUE(w.Vihjekuva(k).Visible());
  // Two options a row.
  EXPECT_EQ(w.Vihjekuva(0).Top(), w.Vihjekuva(1).Top());
  EXPECT_GT(w.Vihjekuva(2).Top(), w.Vihjekuva(0).Top());
  EXPECT_EQ(w.Vihjekuva(2).Left(), w.Vihjekuva(0).Left());
}

TEST_F(Tekstitilatesti, oikea_vastaus_merkitsee_ja_siirtyy_seuraavaan_avoimeen) {
  auto& w = Avaa_teksti(6);
  w.Btn_Siirry_Kysymyksiin_Click();
  // A wrong answer costs and leaves the question.
  w.Valittu = Oikea_vaihtoehto(w) == 0 ? 1 : 0;
  Enter(w);
  EXPECT_EQ(w.Nykyinen_kysymys, 0);
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, -550);
  // Question 3 first, then the next open one after it is 4.
  w.Kysymysnumero_Click(2);
  EXPECT_EQ(w.Nykyinen_kysymys, 2);
  EXPECT_EQ(w.Kysymysnumero(2).BackColor(), Monivalinta::Korostusväri);
  w.Valittu = Oikea_vaihtoehto(w);
  Enter(w);
  EXPECT_EQ(w.Kysymysvärit[2], Monivalinta::Oikein_väri);
  EXPECT_EQ(w.Nykyinen_kysymys, 3);
  const int merkki = static_cast<int>(w.Tekstisanat.indexOf(u"(3)"_s));
  EXPECT_EQ(w.Sanavärit[std::size_t(merkki)], Monivalinta::Valmiin_väri);
  EXPECT_EQ(w.Lbl_Tehty.Caption(), u"1"_s);
  // A question answered is shown with its answer and takes no more Enter.
  w.Kysymysnumero_Click(2);
  EXPECT_EQ(w.Sana(w.Valittu).Caption(), Monivalintatehtävä::Kysymykset[2].Tekstit[1]);
  const float pisteet = GLOBAL::Harjoitustila.Pisteet;
  Enter(w);
  EXPECT_EQ(GLOBAL::Harjoitustila.Pisteet, pisteet);
  // The rest in order; from the last the search wraps back to the first open.
  for (int n : {3, 4, 5, 0, 1}) {
    SCOPED_TRACE(n);
    w.Näytä_kysymys(n);
    w.Valittu = Oikea_vaihtoehto(w);
    Enter(w);
  }
  EXPECT_EQ(w.Oikein_vastattuja, 6);
  EXPECT_EQ(w.Tehtävä_valmis, -1);
  EXPECT_EQ(w.Lbl_Tehty.Caption(), u"6"_s);
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_FALSE(w.Edellinen.Visible());
}

TEST_F(Tekstitilatesti, sana_tekstissä_vie_seuraavan_merkin_kysymykseen) {
  auto& w = Avaa_teksti(6);
  const int merkki3 = static_cast<int>(w.Tekstisanat.indexOf(u"(3)"_s));
  ASSERT_GT(merkki3, 0);
  // Reading: a click does nothing.
  w.Sana2_Click(merkki3);
  EXPECT_EQ(w.Nykyinen_kysymys, 0);
  w.Btn_Siirry_Kysymyksiin_Click();
  w.Sana2_Click(merkki3);
  EXPECT_EQ(w.Nykyinen_kysymys, 2);
  // A plain word before the mark of 3 takes question 3 too; one after it 4.
  w.Sana2_Click(0);
  EXPECT_EQ(w.Nykyinen_kysymys, 0);
  w.Sana2_Click(merkki3 - 1);
  EXPECT_EQ(w.Nykyinen_kysymys, 2);
  w.Sana2_Click(merkki3 + 1);
  EXPECT_EQ(w.Nykyinen_kysymys, 3);
  w.Btn_EdNumero_Click();
  EXPECT_EQ(w.Nykyinen_kysymys, 2);
  w.Btn_SeurNumero_Click();
  w.Btn_SeurNumero_Click();
  EXPECT_EQ(w.Nykyinen_kysymys, 4);
  EXPECT_EQ(w.Kysymysnumero(4).BackColor(), Monivalinta::Korostusväri);
}

TEST_F(Tekstitilatesti, numerot_seuraavat_rivin_yli) {
  auto& w = Avaa_teksti(12);
  ASSERT_EQ(Monivalintatehtävä::Kysymykset.size(), 12u);
  const int b = w.Numerolaatikko + 1;
  ASSERT_GE(b, 3);
  ASSERT_LT(b, 12);
  w.Btn_Siirry_Kysymyksiin_Click();
  w.Näytä_kysymys(b - 1);
  EXPECT_EQ(w.Kysymysnumero(b - 1).BackColor(), Monivalinta::Korostusväri);
  // One past the last shown number: every number moves up by one.
  w.Btn_SeurNumero_Click();
  EXPECT_EQ(w.Nykyinen_kysymys, b);
  EXPECT_EQ(w.Kysymysnumero(0).Caption(), u"2"_s);
  EXPECT_EQ(w.Kysymysnumero(b - 1).Caption(), QString::number(b + 1));
  EXPECT_EQ(w.Kysymysnumero(b - 1).BackColor(), Monivalinta::Korostusväri);
  EXPECT_EQ(w.Kysymysnumero(0).BackColor(), Monivalinta::Virheväri);
  for (int n = b - 1; n >= 1; --n) w.Näytä_kysymys(n);
  EXPECT_EQ(w.Kysymysnumero(0).Caption(), u"2"_s);
  w.Btn_EdNumero_Click();
  EXPECT_EQ(w.Kysymysnumero(0).Caption(), u"1"_s);
  EXPECT_EQ(w.Kysymysnumero(0).BackColor(), Monivalinta::Korostusväri);
  // A mark far on in the text moves the numbers the whole way.
  const int merkki = static_cast<int>(w.Tekstisanat.indexOf(u"(12)"_s));
  ASSERT_GT(merkki, 0);
  w.Hissi.setValue(w.Hissi.Max());
  int nappi = -1;
  for (int k = 0; k < 100; ++k)
    if (w.Sana2(k).Visible() && w.Näytetyt_sanat[std::size_t(k)] == merkki) nappi = k;
  ASSERT_GE(nappi, 0) << "the last mark is on the last page";
  w.Sana2_Click(nappi);
  EXPECT_EQ(w.Nykyinen_kysymys, 11);
  EXPECT_EQ(w.Kysymysnumero(b - 1).Caption(), u"12"_s);
  EXPECT_EQ(w.Kysymysnumero(b - 1).BackColor(), Monivalinta::Korostusväri);
}

struct Merkintätapaus {
  QString teksti;
  QStringList sanat;
  std::vector<std::int32_t> värit;
  int kuvamerkkejä, kuva, ääni;
};

TEST_F(Tekstitilatesti, merkintöjen_jäsennys) {
  const std::vector<Merkintätapaus> tapaukset{
      // A colour tag between blanks colours what follows; one written
      // against a word takes the word with it.
      {u"<musta> yksi <SININEN_3> kaksi"_s, {u"yksi"_s, u"kaksi"_s}, {0, 0xFF0000}, 0, 0, 0},
      {u"<musta> yksi <sininen_3>kaksi kolme"_s, {u"yksi"_s, u"kolme"_s}, {0, 0}, 0, 0, 0},
      {u"<musta> a < sininen_3> b <tuntematon> c"_s, {u"a"_s, u"b"_s, u"c"_s}, {0, 0, 0}, 0, 0, 0},
      {u"<musta> a <KUVABV12> b"_s, {u"a"_s, u"b"_s}, {0, 0}, 1, 12, 0},
      {u"<musta> a <KUVA> b <kuva BV3>"_s, {u"a"_s, u"b"_s}, {0, 0}, 1, 0, 0},
      {u"<musta> a <ääni:7> b"_s, {u"a"_s, u"b"_s}, {0, 0}, 0, 0, 7},
  };
  auto& w = Avaa_teksti(6);
  for (const Merkintätapaus& t : tapaukset) {
    SCOPED_TRACE(t.teksti.toStdString());
    w.Merkkiteksti = t.teksti;
    w.Jäsennä_teksti();
    EXPECT_EQ(w.Tekstisanat, t.sanat);
    EXPECT_EQ(w.Sanavärit, t.värit);
    EXPECT_EQ(w.Merkkirivejä, t.kuvamerkkejä);
    if (t.kuvamerkkejä > 0) {
      EXPECT_EQ(w.Merkkitaulu[1][1], t.kuva);
      EXPECT_EQ(w.Merkkitaulu[1][0], 1) << "the mark stands before the word after it";
    }
    EXPECT_EQ(w.Merkintäluku, t.ääni);
  }
}

TEST_F(Tekstitilatesti, kappaleet_ja_rivinvaihdot) {
  auto& w = Avaa_teksti(6);
  // One line break runs on; a blank line (or several) starts a paragraph.
  w.Merkkiteksti = u"<musta> yksi\r\nkaksi\r\n\r\n\r\nkolme neljä\r\n\r\nviisi"_s;
  w.Jäsennä_teksti();
  EXPECT_EQ(w.Tekstisanat, (QStringList{u"yksi"_s, u"kaksi"_s, u"kolme"_s, u"neljä"_s, u"viisi"_s}));
  EXPECT_EQ(w.Kappalealut, (std::vector<int>{0, 2, 4}));
  // A short page fits at the largest size the search reaches.
  EXPECT_EQ(w.Valittu_fonttikoko(), 35);
  EXPECT_EQ(w.Rivialut[1], 0);
  EXPECT_EQ(w.Rivialut[2], -1);
  EXPECT_EQ(w.Rivialut[3], 2);
  EXPECT_EQ(w.Sana2(2).Top() - w.Sana2(0).Top(), 2 * w.Sana2(0).Height());
  // A text of one word.
  w.Merkkiteksti = u"sana"_s;
  w.Jäsennä_teksti();
  EXPECT_EQ(w.Tekstisanat, QStringList{u"sana"_s});
  EXPECT_TRUE(w.Sana2(0).Visible());
}

TEST_F(Tekstitilatesti, pitkä_teksti_vierii_rivi_kerrallaan) {
  QString teksti = u"<musta>"_s;
  for (int i = 0; i < 400; ++i) teksti += u" sana%1"_s.arg(i) + (i % 37 == 36 ? u"\r\n\r\n"_s : QString());
  auto& w = Avaa_teksti(6, teksti);
  ASSERT_EQ(w.Sanamäärä, 399);
  ASSERT_GT(w.Hissi.Max(), w.Hissi.Min());
  EXPECT_EQ(w.Sana2(0).Caption(), u"sana0"_s);
  const QStringList alku = Näkyvät_sanat(w);
  // Down one line: the first line moves into the top margin, and the next
  // words come at the bottom; up again restores the first page.
  int alas = 40;
  w.Form_KeyDown(alas, 0);
  EXPECT_EQ(w.Hissi.Value(), 2);
  const QStringList toinen = Näkyvät_sanat(w);
  EXPECT_NE(toinen, alku);
  EXPECT_EQ(toinen.first(), u"sana0"_s) << "line 1 stays shown above line 2";
  int ylös = 38;
  w.Form_KeyDown(ylös, 0);
  EXPECT_EQ(w.Hissi.Value(), 1);
  EXPECT_EQ(Näkyvät_sanat(w).first(), u"sana0"_s);
  // A jump lays the page out afresh: the words of the page follow each
  // other in the text without a gap, through the ring of labels.
  for (int arvo : {w.Hissi.Max(), w.Hissi.Max() / 2, 3}) {
    SCOPED_TRACE(arvo);
    w.Hissi.setValue(arvo);
    for (int k = 0; k < 6; ++k) {
      w.Form_KeyDown(alas, 0);
    }
    const QStringList sanat = Näkyvät_sanat(w);
    ASSERT_FALSE(sanat.isEmpty());
    const int eka = sanat.first().mid(4).toInt();
    for (int i = 0; i < sanat.size(); ++i) EXPECT_EQ(sanat[i], u"sana%1"_s.arg(eka + i));
  }
  int sivu_ylös = 33;
  for (int k = 0; k < 40; ++k) w.Form_KeyDown(sivu_ylös, 0);
  EXPECT_EQ(w.Hissi.Value(), w.Hissi.Min());
}

}  // namespace
