#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "vocabulary/frame/FHelp.h"

#include "platform/forms/forms.h"

#include <QTimer>
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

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
  int loppu = 35;
  w.Form_KeyDown(loppu, 0);
  EXPECT_EQ(w.Kirjainpaikka, sana.size());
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

}  // namespace
