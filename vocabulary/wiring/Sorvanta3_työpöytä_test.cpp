// Sorvanta3 on a desktop, from the program's own wiring on its demo data:
// windows closed by the desktop take their own way out, the tiles greyed
// for a missing sound device start nothing, a word dropped where it cannot
// answer costs nothing, the login takes typing at once, and the second click
// of a double click that opened an exercise does not reach it.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Näyttöteemat.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/keyburst.h"
#include "platform/testsupport/testhelpers.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

class Sorvanta3_työpöydällä : public Sorvanta3n_demokulku {
protected:
  // Any exercise window, once its modal show runs.
  static platform::Form* Harjoitusikkuna() {
    return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm()));
  }
  static QString Tulostiedosto() { return MODULE1::Tulostiedoston_polku(MODULE1::Nykyinen_oppilas.Nimi); }
};

// The main menu closed by the desktop asks the quit question; No keeps the
// menu, Yes saves the pupil and the session's results and ends the program.
TEST_F(Sorvanta3_työpöydällä, päävalikon_sulku_kysyy_ja_tallentaa_tulokset) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu(u"Aino"_s);
  ASSERT_NE(valikko, nullptr);
  ASSERT_FALSE(MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty());
  {
    testsupport::ModalAnswerer tekijä(Harjoitusikkuna, [](platform::Form& f) {
      vastaukset::Kuvasanat(f);
      vastaukset::Näppäin(f, Qt::Key_Escape);
    });
    valikko->Kuva_Click(0);
    ASSERT_EQ(tekijä.answered(), 1);
  }
  EXPECT_FALSE(YLEISET::Tiedosto_olemassa(Tulostiedosto()));
  testsupport::boxes().expect(platform::msgbox::No, u"Haluatko varmasti lopettaa?"_s);
  valikko->widget()->close();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(platform::forms::Loaded<Päävalikko>(), valikko);
  EXPECT_TRUE(valikko->Visible());
  testsupport::boxes().expect(platform::msgbox::Yes, u"Ohjelman sulkeminen"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { valikko->widget()->close(); }), 0);
  ASSERT_TRUE(YLEISET::Tiedosto_olemassa(Tulostiedosto()));
  MODULE1::Istunnon_tulokset = {};
  MODULE1::Lue_tulokset();
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Määrä, 1) << "the last exercise is in the results file";
}

// Every exercise window closed by the desktop after a wrong and a right
// answer leaves as its exit button does: its result is recorded.
TEST_F(Sorvanta3_työpöydällä, harjoitusikkunan_sulku_kirjaa_tuloksen) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  std::int16_t tyyppi = 0;
  testsupport::ModalAnswerer tekijä(Harjoitusikkuna, [&](platform::Form& f) {
    vastaukset::Tyypin_vastaukset[std::size_t(tyyppi)](f);
    f.widget()->close();
    if (f.Visible()) ADD_FAILURE() << "a desktop close left " << f.Name().toStdString() << " open";
  });
  for (tyyppi = 1; tyyppi <= 18; ++tyyppi) {
    SCOPED_TRACE(tyyppi);
    const int ennen = tekijä.answered();
    valikko->Kuva_Click(tyyppi - 1);
    EXPECT_EQ(tekijä.answered() - ennen, 1) << "the window showed and closed";
    EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[std::size_t(tyyppi - 1)].Määrä, 1) << "recorded once";
    EXPECT_TRUE(valikko->Enabled());
  }
}

// The login window closed by the desktop asks its own quit question.
TEST_F(Sorvanta3_työpöydällä, kirjautumisen_sulku_kysyy_lopetusta) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  FA& kirjautuminen = *platform::forms::Loaded<FA>();
  testsupport::boxes().expect(platform::msgbox::No, u"Haluatko sulkea ohjelman?"_s);
  kirjautuminen.widget()->close();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(platform::forms::Loaded<FA>(), &kirjautuminen);
  EXPECT_TRUE(kirjautuminen.Visible());
  testsupport::boxes().expect(platform::msgbox::Yes, u"Lopetus"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { kirjautuminen.widget()->close(); }), 0);
}

// The splash and the wait window have no way out of their own: a desktop
// close leaves the start going on to the login, and the wait window loaded.
TEST_F(Sorvanta3_työpöydällä, aloitus_ja_odotusikkuna_eivät_sulkeudu) {
  auto& alku = platform::forms::Load<Startti::Ikkuna>();
  alku.widget()->close();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; })) << "the start went on";
  auto& odotus = platform::forms::Load<Odotusformi>();
  odotus.Näytä_odotus();
  odotus.widget()->close();
  EXPECT_EQ(platform::forms::Loaded<Odotusformi>(), &odotus);
  odotus.Piilota_odotus();
}

// The topic window closed by the desktop is cancelled, as by "Peruuta":
// the menu builds no new selection.
TEST_F(Sorvanta3_työpöydällä, aihevalinnan_sulku_peruu) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  ASSERT_TRUE(MODULE1::Asetukset_hyväksytty) << "the login accepted the topics";
  const QString asetukset = MODULE1::Nykyinen_oppilas.Asetusjono;
  testsupport::ModalAnswerer sulkija([] { return platform::forms::Loaded<Asetus2>(); }, [](platform::Form& f) {
    static_cast<Asetus2&>(f).Ch_taso(0).setValue(0);
    f.widget()->close();
  });
  valikko->OL_Asetukset_MouseUp(1, 0, 10, 10);
  ASSERT_EQ(sulkija.answered(), 1);
  EXPECT_EQ(platform::forms::Loaded<Asetus2>(), nullptr);
  EXPECT_FALSE(MODULE1::Asetukset_hyväksytty);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Asetusjono, asetukset);
}

// The display themes closed by the desktop put back the theme of the
// opening, as "Peruuta" does.
TEST_F(Sorvanta3_työpöydällä, teemojen_sulku_palauttaa_teeman) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  const std::int16_t kuva = MODULE1::Taustakuvan_numero;
  std::int16_t askeleen_jälkeen = kuva;
  testsupport::ModalAnswerer sulkija([] { return platform::forms::Loaded<Näyttöteemat>(); },
                                     [&](platform::Form& f) {
                                       static_cast<Näyttöteemat&>(f).Askella_taustaa(-1);
                                       askeleen_jälkeen = MODULE1::Taustakuvan_numero;
                                       f.widget()->close();
                                     });
  valikko->Avaa_käyttikset.raiseClick();
  ASSERT_EQ(sulkija.answered(), 1);
  ASSERT_NE(askeleen_jälkeen, kuva) << "the step changed the picture";
  EXPECT_EQ(platform::forms::Loaded<Näyttöteemat>(), nullptr);
  EXPECT_EQ(MODULE1::Taustakuvan_numero, kuva);
}

// Without a sound output the sound exercises' tiles are grey and disabled:
// a click on one starts nothing, while an available tile opens.
TEST_F(Sorvanta3_työpöydällä, harmaa_ruutu_ei_avaa_harjoitusta_ilman_äänilaitetta) {
  platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  QStringList avatut;
  testsupport::ModalAnswerer sulkija(Harjoitusikkuna, [&](platform::Form& f) {
    avatut << f.Name();
    vastaukset::Näppäin(f, Qt::Key_Escape);
  });
  for (std::int16_t tyyppi : {2, 4, 15, 16}) {
    SCOPED_TRACE(tyyppi);
    auto& ruutu = valikko->Kuva(tyyppi - 1);
    EXPECT_FALSE(ruutu.Enabled());
    platform::formtesting::click(ruutu.widget(), {5, 5});
    EXPECT_NE(GLOBAL::Harjoitustila.Tyyppi, tyyppi) << "no exercise of the type began";
  }
  EXPECT_TRUE(avatut.isEmpty()) << avatut.join(u", "_s).toStdString();
  platform::formtesting::click(valikko->Kuva(0).widget(), {5, 5});
  EXPECT_EQ(avatut, QStringList{u"FKT"_s});
}

}  // namespace

namespace {

// A label of the word hunt dragged with the mouse and dropped at the middle
// of `kohde`.
void Raahaa(Osuma& w, int nimiö, QWidget* kohde) {
  QWidget* lähde = w.L1(nimiö).widget();
  const QPoint alku(4, 4);
  QMouseEvent painallus(QEvent::MouseButtonPress, alku, lähde->mapToGlobal(alku), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(lähde, &painallus);
  const QPoint yllä = kohde->mapToGlobal(kohde->rect().center());
  const QPoint paikka = lähde->mapFromGlobal(yllä);
  QMouseEvent liike(QEvent::MouseMove, paikka, yllä, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(lähde, &liike);
  QMouseEvent vapautus(QEvent::MouseButtonRelease, paikka, yllä, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(lähde, &vapautus);
}

// A box wholly inside the strip whose word stands on a label, and that label.
std::pair<int, int> Näkyvä_pari(Osuma& w) {
  const QRect kaista = w.Osuma_Pohja.widget()->rect();
  for (int i = 0; i < w.Kuvamäärä; ++i) {
    if (!w.P2(i).Enabled() || !kaista.contains(w.P2(i).widget()->geometry())) continue;
    for (int n = 0; n < w.Kuvamäärä - 2; ++n)
      if (w.L1(n).Visible() && w.L1(n).Tag() == w.P2(i).Tag()) return {i, n};
  }
  return {-1, -1};
}

// In the word hunt a word dropped on a picture already found, or on the help
// button while help is not offered, costs nothing and opens nothing.
TEST_F(Sorvanta3_työpöydällä, osumassa_pudotus_löydetylle_kuvalle_tai_harmaalle_avulle_ei_maksa) {
  Muuta_asetus(u"Apunäyttö = 1"_s, u"Apunäyttö = 0"_s);
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  int kortteja = 0;
  testsupport::ModalAnswerer apu([] { return platform::forms::Loaded<FHelp>(); }, [&](platform::Form& f) {
    ++kortteja;
    static_cast<FHelp&>(f).X.raiseClick();
  });
  bool tehty = false;
  testsupport::ModalAnswerer tekijä(Harjoitusikkuna, [&](platform::Form& f) {
    auto& w = static_cast<Osuma&>(f);
    const auto [ruutu, nimiö] = Näkyvä_pari(w);
    ASSERT_GE(ruutu, 0);
    Raahaa(w, nimiö, w.P2(ruutu).widget());
    ASSERT_EQ(w.Ratkaistuja, 1) << "the word found its picture";
    ASSERT_FALSE(w.P2(ruutu).Enabled());
    ASSERT_FALSE(w.OL_Apua.Enabled());
    const float pisteet = GLOBAL::Harjoitustila.Pisteet;
    const int toinen = w.Valittu_sana;
    Raahaa(w, toinen, w.P2(ruutu).widget());
    EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, pisteet) << "a drop on the found picture";
    Raahaa(w, toinen, w.OL_Apua.widget());
    EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, pisteet) << "a drop on the grey help button";
    EXPECT_EQ(w.Ratkaistuja, 1);
    tehty = true;
    w.OL_Poistu_MouseUp(1, 0, 1, 1);
  });
  valikko->Kuva_Click(2);
  EXPECT_TRUE(tehty);
  EXPECT_EQ(kortteja, 0);
}

// The login takes typing at once: its name box has the focus when it shows.
TEST_F(Sorvanta3_työpöydällä, kirjautuminen_ottaa_kirjoituksen_heti) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr && platform::forms::Loaded<FA>()->Visible(); }));
  FA& kirjautuminen = *platform::forms::Loaded<FA>();
  QWidget* kohdistus = QApplication::focusWidget();
  ASSERT_NE(kohdistus, nullptr);
  EXPECT_EQ(kohdistus, kirjautuminen.Nimi.widget());
  for (QChar c : u"aino"_s) platform::formtesting::typeKey(kohdistus, Qt::Key_unknown, QString(c));
  EXPECT_EQ(kirjautuminen.Nimi.Text(), u"Aino");
  // It covers the screen, and a desktop that shrinks it is refused: the
  // level boxes under the login stay on the screen.
  const QSize koko = kirjautuminen.widget()->size();
  EXPECT_EQ(koko, QSize(platform::Screen::WidthPixels(), platform::Screen::HeightPixels()));
  kirjautuminen.widget()->resize(koko / 2);
  EXPECT_EQ(kirjautuminen.widget()->size(), koko);
}

// A name typed as soon as the login shows, while it still holds its input
// for a new window's moment, lands whole in its name box.
TEST_F(Sorvanta3_työpöydällä, heti_kirjautumisen_näkyessä_kirjoitettu_nimi_tulee_kokonaan) {
  const bool piti = testsupport::typeAsWindowAppears(
      []() -> platform::Form* {
        platform::forms::Load<Startti::Ikkuna>();
        Odota([] { return platform::forms::Loaded<FA>() != nullptr && platform::forms::Loaded<FA>()->Visible(); });
        return platform::forms::Loaded<FA>();
      },
      u"aino korhonen"_s);
  ASSERT_NE(platform::forms::Loaded<FA>(), nullptr);
  EXPECT_TRUE(piti);
  EXPECT_EQ(platform::forms::Loaded<FA>()->Nimi.Text(), u"Aino Korhonen");
}

// "Aino Korhonen" typed from the moment the start window shows, through
// the hand-over to the login, on a loaded machine, in each of the
// typist's ways: every letter lands in the name box, once and in order.
TEST_F(Sorvanta3_työpöydällä, aloitusikkunasta_asti_kirjoitettu_nimi_tulee_kokonaan_ja_järjestyksessä) {
  const auto alusta = [this] {
    TearDown();
    SetUp();
  };
  testsupport::TypistFromFirstWindow::eachWay(u"Aino Korhonen"_s, alusta, [](auto& kirjoittaja, const auto& tapa) {
    SCOPED_TRACE(tapa.name);
    platform::forms::Load<Startti::Ikkuna>();
    ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr && platform::forms::Loaded<FA>()->Visible(); }));
    EXPECT_TRUE(kirjoittaja.finish());
    FA* fa = platform::forms::Loaded<FA>();
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(fa->Nimi.Text(), u"Aino Korhonen"_s);
  });
}

// A click on a greyed button of the login, as the desktop clicks, leaves
// the keyboard in the name box: the next letter lands there.
TEST_F(Sorvanta3_työpöydällä, harmaan_napin_napsautus_jättää_näppäimistön_nimikenttään) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr && platform::forms::Loaded<FA>()->Visible(); }));
  FA& fa = *platform::forms::Loaded<FA>();
  int harmaita = 0;
  for (platform::CommandButton* nappi : {&fa.Oppilas_OK, &fa.Peru, &fa.Lopeta, &fa.Muuta, &fa.Uusi}) {
    if (nappi->Enabled() || !nappi->Visible()) continue;
    SCOPED_TRACE(nappi->Caption().toStdString());
    ++harmaita;
    fa.Nimi.setText(QString());
    fa.Nimi.SetFocus();
    platform::DoEvents();
    platform::formtesting::desktopClick(nappi->widget(), nappi->widget()->rect().center());
    EXPECT_EQ(fa.widget()->focusWidget(), fa.Nimi.widget());
    testsupport::queueKeys(u"a"_s);
    testsupport::deliverQueuedKeys();
    EXPECT_EQ(fa.Nimi.Text(), u"A"_s);
  }
  EXPECT_GE(harmaita, 1) << "Muuta is greyed on a fresh login";
}

// A click on the level panel right of a level's caption is a click beside
// the boxes: the name typed goes on in the name box, and a Space after it
// is the name's, not a tick taken off the level.
TEST_F(Sorvanta3_työpöydällä, napsautus_tasopaneelin_tyhjään_jättää_näppäimistön_nimikenttään) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr && platform::forms::Loaded<FA>()->Visible(); }));
  FA& fa = *platform::forms::Loaded<FA>();
  platform::CheckBox& edistynyt = fa.Ch_taso(2);
  ASSERT_TRUE(edistynyt.Visible());
  ASSERT_EQ(edistynyt.Value(), 1);
  testsupport::desktop::activate(fa.widget());
  testsupport::desktop::type(u"Ai"_s);
  QWidget* taso = edistynyt.widget();
  testsupport::desktop::click(taso, {taso->width() - 5, taso->height() / 2});
  testsupport::desktop::type(u"no "_s);
  EXPECT_EQ(fa.Nimi.Text().trimmed(), u"Aino"_s);
  EXPECT_EQ(fa.widget()->focusWidget(), fa.Nimi.widget());
  EXPECT_EQ(edistynyt.Value(), 1);
}

// The second click of a double click on a tile lands in the exercise that
// the first click opened, while that window still holds its input: it
// answers nothing. With no hold the same click answers (a wrong one).
TEST_F(Sorvanta3_työpöydällä, kaksoisnapsautuksen_toinen_napsautus_ei_vastaa) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  for (const int pidätys : {0, 60000}) {
    SCOPED_TRACE(pidätys);
    platform::setNewWindowInputHold(pidätys);
    QWidget* ruutu = valikko->Kuva(0).widget();
    const QPoint kohta = ruutu->mapToGlobal(ruutu->rect().center());
    float pisteet = 1;
    testsupport::whenModalOpen([] { return platform::forms::Loaded<FKT>(); }, [&](platform::Form& f) {
      QWidget* alla = f.widget()->childAt(f.widget()->mapFromGlobal(kohta));
      ASSERT_NE(alla, nullptr);
      const QPoint paikka = alla->mapFromGlobal(kohta);
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, paikka, kohta, Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(alla, &e);
      }
      pisteet = GLOBAL::Harjoitustila.Pisteet;
      static_cast<FKT&>(f).OL_Poistu_MouseUp(1, 0, 1, 1);
    });
    platform::formtesting::click(ruutu, ruutu->rect().center());
    platform::setNewWindowInputHold(0);
    EXPECT_EQ(pisteet == 0, pidätys != 0) << "score after the second click: " << pisteet;
  }
}

}  // namespace
