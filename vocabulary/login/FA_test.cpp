#include "vocabulary/login/FA.h"

#include "vocabulary/frame/Asetus2.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/Kehystesti.h"

#include "engine/login/Vanhan_muodon_oppilas.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/foldertree.h"
#include "platform/testsupport/keyburst.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/testhelpers.h"

#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class Kirjautuminen : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    GLOBAL::Perusasetukset.PisteidenTallennus = -1;
    // The pupil starts from the topic window as it opens.
    aiheet = std::make_unique<testsupport::ModalAnswerer>(
        [] { return platform::forms::Loaded<Asetus2>(); },
        [this](platform::Form& f) {
          auto& w = static_cast<Asetus2&>(f);
          if (aloita) w.Btn_Aloita_Click(); else w.Btn_Takaisin_Click();
        });
    std::vector<SanaTietue> sanat{Sana(u"hund"_s, u"koira"_s, 1, 1), Sana(u"katt"_s, u"kissa"_s, 2, 1),
                                  Sana(u"häst"_s, u"hevonen"_s, 3, 2)};
    QString teksti;
    for (const auto& s : sanat) teksti += MODULE1::Sanatietueen_teksti(s);
    Kirjoita_salattu(u"Tehtavat/SWE3.qor"_s, teksti);
    MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
  }
  void TearDown() override {
    aiheet.reset();
    Kehystesti::TearDown();
  }
  FA& Avaa() {
    auto& fa = platform::forms::Load<FA>();
    fa.Show();
    return fa;
  }
  // A pupil on disk with the password's one-way form and the levels.
  void Luo_oppilas(const QString& nimi, const QString& salasana, const QString& tasot = u"111"_s) {
    Tallenna_muodolla(nimi, MODULE1::Salaa_salasana(salasana), tasot);
  }
  // The same with a stored form as it is (an older one, a damaged one).
  void Tallenna_muodolla(const QString& nimi, const QString& muoto, const QString& tasot = u"111"_s) {
    OppilasTietue o = MODULE1::Oletusoppilas();
    o.Nimi = MODULE1::Kiinteä(nimi, 50);
    o.Salasana = muoto;
    o.Asetusjono = MODULE1::Oletusasetusjono(tasot);
    const OppilasTietue talteen = MODULE1::Nykyinen_oppilas;
    MODULE1::Nykyinen_oppilas = o;
    MODULE1::Tallenna_oppilas();
    MODULE1::Nykyinen_oppilas = talteen;
  }
  static bool Päävalikossa() { return platform::forms::Loaded<Päävalikko>() != nullptr; }
  std::unique_ptr<testsupport::ModalAnswerer> aiheet;
  bool aloita = true;
};

// The version label stands in sight at the top right, 100 twips under the
// title bar and 100 twips in from its right end, over the background picture.
TEST_F(Kirjautuminen, versio_näkyy_oikeassa_yläkulmassa) {
  auto& fa = Avaa();
  const auto& v = fa.Versio_numero;
  EXPECT_EQ(v.Caption(), u" Versio 1.0 NET ");
  EXPECT_DOUBLE_EQ(v.Top(), fa.Otsikkorivi.Height() + 100);
  EXPECT_NEAR(v.Left() + v.Width(), fa.Otsikkorivi.Width() - 100, 15);
  QWidget* w = v.widget();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(fa.widget()->childAt(w->geometry().center()), w) << "nothing covers it";
}

TEST_F(Kirjautuminen, nimi_siistitään_kirjoitettaessa) {
  auto& fa = Avaa();
  const std::vector<std::pair<QString, QString>> tapaukset{
      {u"anna  maija  lehto-virta"_s, u"Anna Maija Lehto-Virta"_s},
      {u"  pekka"_s, u"Pekka"_s},
      {u"ville3 !virtanen"_s, u"Ville Virtanen"_s},
      {u"ÅSA ÖRN"_s, u"Åsa Örn"_s},
  };
  for (const auto& [kirjoitettu, odotettu] : tapaukset) {
    fa.Nimi.setText(kirjoitettu);
    EXPECT_EQ(fa.Nimi.Text(), odotettu);
  }
}

// A click beside the boxes, on the window's picture or on the panel that
// holds them, takes no keys: the typing goes on in the box it was going to.
TEST_F(Kirjautuminen, napsautus_kenttien_viereen_jättää_näppäimistön_kenttään) {
  auto& fa = Avaa();
  testsupport::desktop::typeIntoBoxesWithClicksBeside(
      fa.Oppilaslaatikko.widget(), {{fa.Nimi.widget(), u"aino"_s}, {fa.Salasana.widget(), u"kala"_s}});
  EXPECT_EQ(fa.Nimi.Text(), u"Aino"_s);
  EXPECT_EQ(fa.Salasana.Text().toUpper(), u"KALA"_s);
}

TEST_F(Kirjautuminen, tyhjä_kirjautuminen_ei_tallenna_mitään) {
  auto& fa = Avaa();
  EXPECT_TRUE(fa.Oppilas_OK.Enabled());
  fa.Oppilas_OK_Click();
  EXPECT_TRUE(Päävalikossa());
  EXPECT_TRUE(MODULE1::Kirjautuminen_ohi);
  EXPECT_TRUE(MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty());
  EXPECT_EQ(MODULE1::Sanasto.size(), 4u);
  EXPECT_TRUE(QDir(kansio.file(u"Oppilaat"_s)).entryList(QDir::Files).isEmpty());
}

TEST_F(Kirjautuminen, oikea_salasana_tuo_oppilaan_tasot) {
  Luo_oppilas(u"Anna Alanko"_s, u"KISSA"_s, u"010"_s);
  auto& fa = Avaa();
  fa.Nimi.setText(u"Anna Alanko"_s);
  EXPECT_FALSE(fa.Oppilas_OK.Enabled());
  EXPECT_FALSE(fa.Uusi.Enabled());
  fa.Nimi.LostFocus();
  fa.Salasana.setText(u"kiss"_s);
  EXPECT_FALSE(fa.Oppilas_OK.Enabled());
  EXPECT_EQ(fa.Salasana.Text(), u"KISS");
  fa.Salasana.setText(u"kissa"_s);
  EXPECT_TRUE(fa.Oppilas_OK.Enabled());
  EXPECT_TRUE(fa.Muuta.Enabled());
  EXPECT_EQ(fa.Ch_taso(0).Value(), 0);
  EXPECT_EQ(fa.Ch_taso(1).Value(), 1);
  EXPECT_EQ(fa.Ch_taso(2).Value(), 0);
  fa.Oppilas_OK_Click();
  EXPECT_TRUE(Päävalikossa());
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Asetusjono.left(3), u"010");
  // Only the level-2 word is selected.
  EXPECT_EQ(MODULE1::Sanavalinta, (std::vector<std::int16_t>{0, 2}));
}

// A stored pupil's name typed, then every way out of it and the log-in
// without a name: neither her levels nor her record go with it.
TEST_F(Kirjautuminen, nimetön_kirjautuminen_ei_tuo_mitään_tallennetusta) {
  Luo_oppilas(u"Aino Korhonen"_s, u"KISSA"_s, u"010"_s);
  const auto kirjoita_aino = [](FA& fa, const QString& salasana) {
    fa.Nimi.setText(u"Aino Korhonen"_s);
    fa.Nimi.LostFocus();
    if (!salasana.isEmpty()) fa.Salasana.setText(salasana);
  };
  const auto enter = [](platform::TextBox& kenttä) {
    int näppäin = 13;
    kenttä.KeyPress(näppäin);
  };
  struct Tapaus {
    const char* mikä;
    std::function<void(FA&)> askeleet;
  };
  const Tapaus tapaukset[] = {
      {"wrong password, Enter, the name emptied, Enter",
       [&](FA& fa) {
         kirjoita_aino(fa, u"koira"_s);
         enter(fa.Salasana);
         EXPECT_FALSE(Päävalikossa());
         fa.Nimi.setText(QString());
         enter(fa.Nimi);
       }},
      {"no password, Esc answered no, the name emptied, Enter",
       [&](FA& fa) {
         kirjoita_aino(fa, QString());
         testsupport::boxes().expect(platform::msgbox::No, u"Haluatko sulkea ohjelman?"_s);
         int esc = 27;
         fa.Form_KeyDown(esc, 0);
         fa.Nimi.setText(QString());
         enter(fa.Nimi);
       }},
      {"right password, the name emptied, Enter",
       [&](FA& fa) {
         kirjoita_aino(fa, u"kissa"_s);
         EXPECT_EQ(fa.Ch_taso(0).Value(), 0);
         fa.Nimi.setText(QString());
         enter(fa.Nimi);
       }},
      {"right password, another name, the name emptied, OK",
       [&](FA& fa) {
         kirjoita_aino(fa, u"kissa"_s);
         fa.Nimi.setText(u"Bertta"_s);
         fa.Nimi.setText(QString());
         fa.Oppilas_OK_Click();
       }},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
    auto& fa = Avaa();
    tapaus.askeleet(fa);
    EXPECT_TRUE(Päävalikossa());
    EXPECT_TRUE(MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty());
    EXPECT_EQ(MODULE1::Nykyinen_oppilas.Asetusjono.left(3), u"111");
    EXPECT_EQ(MODULE1::Sanavalinta.size(), 4u);
    platform::formtesting::reset();
  }
}

TEST_F(Kirjautuminen, uusi_oppilas_salasana_kahdesti) {
  auto& fa = Avaa();
  fa.Nimi.setText(u"Ville Virtanen"_s);
  EXPECT_TRUE(fa.Uusi.Enabled());
  fa.Uusi_Click();
  EXPECT_EQ(fa.Kirjautumistila, 3);
  EXPECT_EQ(fa.Oppilaslaatikko_teksti.Caption(), u"Uudet oppilastiedot");
  EXPECT_TRUE(fa.Peru.Visible());
  fa.Salasana.setText(u"omena"_s);
  fa.Oppilas_OK_Click();
  EXPECT_EQ(fa.Oppilaslaatikko_teksti.Caption(), u"Anna salasana uudestaan");
  EXPECT_TRUE(fa.Salasana.Text().isEmpty());
  fa.Salasana.setText(u"omena"_s);
  fa.Oppilas_OK_Click();
  EXPECT_EQ(fa.Kirjautumistila, 1);
  EXPECT_EQ(fa.Oppilaslaatikko_teksti.Caption(), u"Oppilastiedot");
  ASSERT_TRUE(YLEISET::Tiedosto_olemassa(MODULE1::Oppilastiedoston_polku(u"Ville Virtanen"_s)));
  MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(u"Ville Virtanen"_s));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(MODULE1::Nykyinen_oppilas.Salasana, u"OMENA"_s));
  EXPECT_FALSE(Päävalikossa());
}

// A new pupil from the keyboard in one burst, every key already waiting:
// the name, Return (which is "Uusi" and moves to the password box), the
// password, Return (which asks for it again), the password again, Return
// (which creates her). Each box gets its own letters, nothing twice, and
// the pupil file holds her name and a form of her password. In the last
// case one more Return in the name box logs her in.
TEST_F(Kirjautuminen, uusi_oppilas_yhtenä_purskeena) {
  struct Tapaus {
    const char* selitys;
    QString näppäimet;
    testsupport::Overlap limitys;
    QString nimi;
    bool kirjautuu;
  };
  using testsupport::Overlap;
  const Tapaus tapaukset[] = {
      {"one key at a time", u"aino\rkissa\rkissa\r"_s, Overlap::None, u"Aino"_s, false},
      // Return held over the first letter of each password.
      {"rolled over", u"eino\rkissa\rkissa\r"_s, Overlap::Rolled, u"Eino"_s, false},
      {"finnish letters", u"åke äijälä\rkissa\rkissa\r"_s, Overlap::Rolled, u"Åke Äijälä"_s, false},
      // Tab on to "Uusi" and Space on it, which acts when it comes up.
      {"tab and space to new", u"sini\tkissa\t\t\t \rkissa\r"_s, Overlap::Rolled, u"Sini"_s, false},
      {"and logs in", u"iida\rkissa\rkissa\r\r"_s, Overlap::Rolled, u"Iida"_s, true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.selitys);
    if (FA* vanha = platform::forms::Loaded<FA>()) platform::forms::Unload(*vanha);
    auto& fa = Avaa();
    fa.Nimi.SetFocus();
    platform::DoEvents();
    const int ennen = static_cast<int>(QDir(kansio.file(u"Oppilaat"_s)).entryList({u"*.qor"_s}, QDir::Files).size());
    testsupport::queueKeys(t.näppäimet, t.limitys);
    testsupport::deliverQueuedKeys();
    EXPECT_EQ(QDir(kansio.file(u"Oppilaat"_s)).entryList({u"*.qor"_s}, QDir::Files).size(), ennen + 1);
    const QString polku = MODULE1::Oppilastiedoston_polku(t.nimi);
    if (!YLEISET::Tiedosto_olemassa(polku)) {
      ADD_FAILURE() << "no pupil file";
      continue;
    }
    const OppilasTietue o = MODULE1::Lue_oppilastietue(platform::readWholeFile(polku).value_or(QByteArray()));
    EXPECT_EQ(o.Nimi.trimmed(), t.nimi);
    EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(o.Salasana, u"KISSA"_s));
    EXPECT_FALSE(mKirjautuminen::Salasana_täsmää(o.Salasana, u"KISS"_s));
    if (t.kirjautuu) {
      EXPECT_TRUE(Päävalikossa());
      EXPECT_EQ(MODULE1::Nykyinen_oppilas.Nimi.trimmed(), t.nimi);
      platform::forms::unloadAll();
      continue;
    }
    EXPECT_EQ(fa.Nimi.Text(), t.nimi);
    EXPECT_EQ(fa.Salasana.Text(), u"KISSA"_s);
    EXPECT_EQ(fa.Kirjautumistila, 1);
    EXPECT_EQ(fa.Oppilaslaatikko_teksti.Caption(), u"Oppilastiedot"_s);
    EXPECT_TRUE(fa.Oppilas_OK.Enabled());
    EXPECT_FALSE(fa.Uusi.Enabled());
    EXPECT_TRUE(fa.Muuta.Enabled());
    EXPECT_FALSE(Päävalikossa());
  }
}

// A pupil file of the older form: the password lets the pupil in, and the
// login writes the file in the current form, the rest of it as it was.
TEST_F(Kirjautuminen, vanhan_muodon_salasana_päästää_ja_tallentuu_uudessa_muodossa) {
  Tallenna_muodolla(u"Anna Alanko"_s, vanha_muoto::Kissa, u"010"_s);
  const QString polku = MODULE1::Oppilastiedoston_polku(u"Anna Alanko"_s);
  const OppilasTietue ennen = MODULE1::Lue_oppilastietue(platform::readWholeFile(polku).value_or(QByteArray()));
  auto& fa = Avaa();
  fa.Nimi.setText(u"Anna Alanko"_s);
  fa.Nimi.LostFocus();
  fa.Salasana.setText(u"kissa"_s);
  ASSERT_TRUE(fa.Oppilas_OK.Enabled());
  fa.Oppilas_OK_Click();
  EXPECT_TRUE(Päävalikossa());
  MODULE1::Lue_oppilas(polku);
  const OppilasTietue jälkeen = MODULE1::Nykyinen_oppilas;
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(jälkeen.Salasana));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(jälkeen.Salasana, u"KISSA"_s));
  OppilasTietue muu = jälkeen;
  muu.Salasana = ennen.Salasana;
  EXPECT_EQ(muu, ennen);
}

TEST_F(Kirjautuminen, väärä_salasana_ei_muuta_vanhaa_muotoa) {
  Tallenna_muodolla(u"Anna Alanko"_s, vanha_muoto::Kissa);
  auto& fa = Avaa();
  fa.Nimi.setText(u"Anna Alanko"_s);
  fa.Nimi.LostFocus();
  fa.Salasana.setText(u"koira"_s);
  EXPECT_FALSE(fa.Oppilas_OK.Enabled());
  MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(u"Anna Alanko"_s));
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Salasana, vanha_muoto::Kissa);
}

// A damaged password field lets nobody in, whatever is typed.
TEST_F(Kirjautuminen, vioittunut_salasanakenttä_ei_päästä_ketään) {
  for (const QString& muoto : {QString(20, u' '), u"$$$$$$$$$$$$$$$$$$$$"_s, u"CiFk5zP6B8EJt/ghehd!"_s,
                               u"$AQIDBAX/EV94E8yCYPZ"_s}) {
    Tallenna_muodolla(u"Anna Alanko"_s, muoto);
    auto& fa = Avaa();
    fa.Nimi.setText(u"Anna Alanko"_s);
    fa.Nimi.LostFocus();
    for (const QString& kirjoitettu : {u"kissa"_s, muoto, QString()}) {
      fa.Salasana.setText(kirjoitettu);
      EXPECT_FALSE(fa.Oppilas_OK.Enabled()) << muoto.toStdString();
    }
    platform::forms::Unload(fa);
    platform::forms::collectUnloaded();
  }
}

TEST_F(Kirjautuminen, eri_salasanat_varoittavat) {
  auto& fa = Avaa();
  fa.Nimi.setText(u"Ville Virtanen"_s);
  fa.Uusi_Click();
  fa.Salasana.setText(u"omena"_s);
  fa.Oppilas_OK_Click();
  fa.Salasana.setText(u"paaryna"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Antamasi salasanat poikkeavat."_s);
  fa.Oppilas_OK_Click();
  EXPECT_EQ(fa.Kirjautumistila, 3);
  EXPECT_FALSE(YLEISET::Tiedosto_olemassa(MODULE1::Oppilastiedoston_polku(u"Ville Virtanen"_s)));
}

TEST_F(Kirjautuminen, nimen_muutos_siirtää_tulokset) {
  Luo_oppilas(u"Anna Alanko"_s, u"KISSA"_s);
  kansio.write(u"Oppilaat/"_s + MODULE1::Muodosta_tiedostonimi(u"Anna Alanko"_s) + u".rap"_s, "tulokset");
  auto& fa = Avaa();
  fa.Nimi.setText(u"Anna Alanko"_s);
  fa.Nimi.LostFocus();
  fa.Salasana.setText(u"KISSA"_s);
  fa.Muuta_Click();
  EXPECT_EQ(fa.Kirjautumistila, 2);
  fa.Nimi.setText(u"Anna Lehto"_s);
  fa.Salasana.setText(u"KISSA"_s);
  fa.Oppilas_OK_Click();  // the repeat of the password
  fa.Salasana.setText(u"KISSA"_s);
  fa.Oppilas_OK_Click();
  EXPECT_EQ(fa.Kirjautumistila, 1);
  EXPECT_FALSE(YLEISET::Tiedosto_olemassa(MODULE1::Oppilastiedoston_polku(u"Anna Alanko"_s)));
  EXPECT_TRUE(YLEISET::Tiedosto_olemassa(MODULE1::Oppilastiedoston_polku(u"Anna Lehto"_s)));
  EXPECT_TRUE(YLEISET::Tiedosto_olemassa(MODULE1::Tulostiedoston_polku(u"Anna Lehto"_s)));
  EXPECT_FALSE(YLEISET::Tiedosto_olemassa(MODULE1::Tulostiedoston_polku(u"Anna Alanko"_s)));
}

// The new record is written before the old one goes: a write that fails
// (here a folder stands where the new file would) keeps the pupil as they
// were, name and password, in memory too (the next save writes the record),
// and says so.
TEST_F(Kirjautuminen, epäonnistunut_nimen_muutos_säilyttää_vanhan_oppilaan) {
  Luo_oppilas(u"Anna Alanko"_s, u"KISSA"_s);
  QDir().mkpath(platform::resolvePath(MODULE1::Oppilastiedoston_polku(u"Anna Lehto"_s)));
  auto& fa = Avaa();
  fa.Nimi.setText(u"Anna Alanko"_s);
  fa.Nimi.LostFocus();
  fa.Salasana.setText(u"KISSA"_s);
  fa.Muuta_Click();
  fa.Nimi.setText(u"Anna Lehto"_s);
  fa.Salasana.setText(u"KOIRA"_s);
  fa.Oppilas_OK_Click();  // the repeat of the password
  fa.Salasana.setText(u"KOIRA"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Oppilastietoja ei voitu tallentaa"_s);
  fa.Oppilas_OK_Click();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(fa.Kirjautumistila, 2);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Nimi.trimmed(), u"Anna Alanko");
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(MODULE1::Nykyinen_oppilas.Salasana, u"KISSA"_s));
  EXPECT_FALSE(mKirjautuminen::Salasana_täsmää(MODULE1::Nykyinen_oppilas.Salasana, u"KOIRA"_s));
  EXPECT_TRUE(YLEISET::Tiedosto_olemassa(MODULE1::Oppilastiedoston_polku(u"Anna Alanko"_s)));
}

// A pupil file that cannot be read (empty, or cut short): the pupil is told
// once, in Finnish, however often she leaves the name box; nobody gets in on
// it and nothing is written because of it, also while another pupil logs
// in; once the file is whole again its pupil logs in and her next save is
// written.
TEST_F(Kirjautuminen, lukukelvoton_oppilastiedosto_kerrotaan_kerran_eikä_mitään_kirjoiteta) {
  struct Tapaus {
    const char* mikä;
    qsizetype tavuja;
  };
  const Tapaus tapaukset[] = {{"zero-length pupil file", 0}, {"cut pupil file", 2000}};
  const QString aino = u"Aino Aalto"_s, lauri = u"Lauri Lind"_s;
  Luo_oppilas(aino, u"KISSA"_s);
  Luo_oppilas(lauri, u"KISSA"_s);
  const QString tiedosto = platform::resolvePath(MODULE1::Oppilastiedoston_polku(aino));
  const QByteArray ehjä = platform::readWholeFile(MODULE1::Oppilastiedoston_polku(aino)).value_or(QByteArray());
  ASSERT_EQ(ehjä.size(), MODULE1::Oppilastietueen_pituus);
  const auto kirjoita = [](FA& fa, const QString& nimi) {
    fa.Nimi.setText(nimi);
    fa.Nimi.LostFocus();
    fa.Salasana.setText(u"kissa"_s);
  };
  const QString viesti = u"Virhe käyttäjärekisterissä.\r\n\r\nKäyttäjätunnuksen \"Aino Aalto\" tiedoissa on virhe."
                         u"\r\n\r\nOta yhteys tukihenkilöön!"_s;
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    testsupport::boxes().reset();
    platform::formtesting::reset();
    MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
    {
      QFile f(tiedosto);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ehjä.left(t.tavuja));
    }
    const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.path());
    testsupport::boxes().expect(platform::msgbox::Ok, viesti);
    auto& fa = Avaa();
    kirjoita(fa, aino);
    fa.Nimi.LostFocus();  // back in the name box and out again
    ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
    EXPECT_EQ(testsupport::boxes().lastPrompt(), viesti);
    EXPECT_FALSE(fa.Oppilas_OK.Enabled());
    EXPECT_FALSE(fa.Uusi.Enabled());
    EXPECT_FALSE(fa.Muuta.Enabled());
    kirjoita(fa, lauri);
    fa.Oppilas_OK_Click();
    EXPECT_TRUE(Päävalikossa());
    EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
    EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(kansio.path())), QString());

    platform::formtesting::reset();
    {
      QFile f(tiedosto);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ehjä);
    }
    auto& uudestaan = Avaa();
    kirjoita(uudestaan, aino);
    uudestaan.Oppilas_OK_Click();
    EXPECT_TRUE(Päävalikossa());
    MODULE1::Nykyinen_oppilas.Sanatilajono[0] = u'3';
    EXPECT_TRUE(MODULE1::Tallenna_oppilas());
    EXPECT_EQ(platform::readWholeFile(MODULE1::Oppilastiedoston_polku(aino)).value_or(QByteArray()).at(121), '3');
    EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  }
}

TEST_F(Kirjautuminen, peruttu_aihevalinta_palauttaa_kirjautumiseen) {
  aloita = false;
  auto& fa = Avaa();
  fa.Oppilas_OK_Click();
  EXPECT_EQ(aiheet->answered(), 1);
  EXPECT_FALSE(Päävalikossa());
  EXPECT_TRUE(fa.Oppilas_OK.Enabled());
  EXPECT_FALSE(MODULE1::Kirjautuminen_ohi);
}

TEST_F(Kirjautuminen, tasot_eivät_tyhjene_ja_ylimmät_piilossa_alemmassa_tasossa) {
  GLOBAL::Tuotetaso = u"1"_s;
  auto& fa = Avaa();
  EXPECT_FALSE(fa.Ch_taso(1).Visible());
  EXPECT_FALSE(fa.Ch_taso(2).Visible());
  EXPECT_EQ(fa.Ch_taso(1).Value(), 0);
  fa.Ch_taso(0).setValue(0);
  EXPECT_EQ(fa.Ch_taso(0).Value(), 1);
  EXPECT_EQ(fa.Ch_taso(1).Value(), 0);
  EXPECT_EQ(fa.Ch_taso(2).Value(), 0);
}

TEST_F(Kirjautuminen, vain_nimi_kun_tallennus_pois) {
  GLOBAL::Perusasetukset.PisteidenTallennus = 0;
  auto& fa = Avaa();
  EXPECT_FALSE(fa.Uusi.Visible());
  EXPECT_FALSE(fa.Muuta.Visible());
  EXPECT_FALSE(fa.Salasana.Enabled());
  fa.Nimi.setText(u"Ville"_s);
  EXPECT_TRUE(fa.Oppilas_OK.Enabled());
}

TEST_F(Kirjautuminen, lopetus_kysyy_ensin) {
  auto& fa = Avaa();
  testsupport::boxes().expect(platform::msgbox::No, u"Haluatko sulkea ohjelman?"_s);
  int esc = 27;
  fa.Form_KeyDown(esc, 0);
  testsupport::boxes().expect(platform::msgbox::Yes, u"Lopetus"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { fa.Lopeta_Click(); }), 0);
}

}  // namespace

namespace {

// The whole way from the login box through the topic window to the main
// menu, with the real windows.
TEST_F(Kirjautuminen, kirjautumisesta_päävalikkoon) {
  aiheet.reset();
  auto& fa = Avaa();
  QTimer::singleShot(0, [] {
    auto* aiheet = platform::forms::Loaded<Asetus2>();
    ASSERT_NE(aiheet, nullptr);
    EXPECT_EQ(aiheet->Btn_Aloita.Caption(), u"Aloita =>");
    aiheet->Btn_Aloita_Click();
  });
  fa.Oppilas_OK_Click();
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  ASSERT_NE(valikko, nullptr);
  EXPECT_TRUE(valikko->Visible());
  EXPECT_TRUE(MODULE1::Kirjautuminen_ohi);
  EXPECT_EQ(MODULE1::Sanavalinta.size(), 4u);
  EXPECT_EQ(GLOBAL::Käytetyt_tasot, (std::array<std::int16_t, 3>{-1, -1, -1}));
}

}  // namespace
