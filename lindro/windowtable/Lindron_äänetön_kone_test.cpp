// On a machine with no sound output the pupil is told once, before the
// first exercise that is heard, that nothing will sound and where the
// answer can be seen; the listening button stays grey in the exercise.
#include "lindro/windowtable/Lindron_demokulkutesti.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/Pistetila.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/menu.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"


using namespace Qt::StringLiterals;

namespace {

class Kuultavan_apu : public Lindron_demokulku {
protected:
  // The score state before and after the pupil opens the help page of
  // exercise `harjoitus` of section `jakso` once.
  static std::pair<Pistetila, Pistetila> Apusivu_osuuksina(int jakso, int harjoitus) {
    std::pair<Pistetila, Pistetila> tilat;
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    if (!valikko) return tilat;
    valikko->ppPalaa();
    Vapauta(valikko->Nappi(4 + jakso));
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      tilat.first = Pistetila::Nyt();
      testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                                 [](platform::Form& apu) { platform::forms::Unload(apu); });
      if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) ikkuna->ppApunäyttö();
      platform::forms::collectUnloaded();
      tilat.second = Pistetila::Nyt();
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko->Nappi(harjoitus));
    platform::forms::collectUnloaded();
    return tilat;
  }
  // The visible entries of the popup that the right button opens on gap 1
  // of the gap-fill exercise of section 1, the listening submenu's as
  // "Kuuntele/" and the caption.
  static QStringList Aukon_valikko() {
    QStringList näkyvät;
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    if (!valikko) return näkyvät;
    valikko->ppPalaa();
    Vapauta(valikko->Nappi(5));
    Kun_ikkuna_on_auki([&näkyvät](platform::Form& lomake) {
      if (auto* aukko = dynamic_cast<FrmAukko*>(&lomake)) {
        platform::setPopupMenuChooser([&näkyvät](platform::Menu& ylä) -> platform::Menu* {
          for (const auto& k : ylä.items()) {
            if (!k->Visible()) continue;
            näkyvät << k->Caption();
            if (k->Caption() == u"Kuuntele"_s)
              for (const auto& a : k->items())
                if (a->Visible()) näkyvät << k->Caption() + u'/' + a->Caption();
          }
          return nullptr;
        });
        const QRectF paikka = aukko->TXa.PlaceOf(aukko->Malli().Kentät[1].Alku + 1);
        aukko->TXa.MouseDown(2, 0, float(paikka.left() + 1), float(paikka.center().y()));
        platform::setPopupMenuChooser(nullptr);
      }
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko->Nappi(2));
    platform::forms::collectUnloaded();
    return näkyvät;
  }
};

struct Kuultava {
  int jakso, harjoitus;
  const char* nimi;
};
// Items that can only be answered by hearing them: every dictation kind
// (kinds 3 and 4 name their target picture only by its word), the typed
// dialogue, the listening step of picture words and the listening types.
constexpr Kuultava Kuultavat[] = {{1, 1, "Sanelu 1"},      {1, 10, "Sanelu 2"},   {1, 15, "Etsi kuva"},
                                  {1, 16, "Sanelu 4"},     {2, 9, "Sanelu"},      {2, 2, "Dialogi 1"},
                                  {1, 19, "Kuvasana 3"},   {2, 5, "Kumman kuulet"}, {1, 8, "Kuuntele ja vastaa"}};
void PrintTo(const Kuultava& k, std::ostream* os) { *os << k.nimi; }
// Items whose choices are read: their help page costs also without sound.
constexpr Kuultava Luettavat[] = {{2, 3, "Dialogi 2"}, {2, 4, "Dialogi 3"}, {1, 2, "Aukko"}};

class Lindron_äänetön_kone : public Kuultavan_apu {
protected:
  void SetUp() override {
    Kuultavan_apu::SetUp();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  }
  // Opens exercise `harjoitus` of the section on the board and closes it at
  // once; the listening button's state inside it.
  static std::int16_t Avaa_ja_sulje(Lindro::frmPäävalikko& valikko, int harjoitus) {
    std::int16_t kuuntelu = 0;
    Kun_ikkuna_on_auki([&kuuntelu](platform::Form& lomake) {
      kuuntelu = mVxPalkkiKoodi::Painiketaulu.Painikkeet[6].Tila;
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko.Nappi(harjoitus));
    platform::forms::collectUnloaded();
    return kuuntelu;
  }
  static int Ilmoituksia() {
    int n = 0;
    for (const testsupport::ShownBox& b : testsupport::boxes().shown())
      if (b.request.prompt == Lindro::Harjoitusikkunat::Äänettömän_koneen_ilmoitus) {
        // The desktop lists the box by its own title, not the program's name.
        EXPECT_EQ(b.request.title, QStringLiteral("Ilmoitus"));
        ++n;
      }
    return n;
  }
};

TEST_F(Lindron_äänetön_kone, kuuntelutehtävä_kertoo_kerran_ettei_ääniä_kuulu) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  // A gap-fill is read: nothing to tell.
  Avaa_ja_sulje(*valikko, 2);
  EXPECT_EQ(Ilmoituksia(), 0);
  // "Etsi kuva": told before the window, which shows with its listening
  // button grey.
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  EXPECT_EQ(Avaa_ja_sulje(*valikko, 15), Painiketila::Pois);
  EXPECT_EQ(Ilmoituksia(), 1);
  // The next listening tasks of the run say nothing more.
  Avaa_ja_sulje(*valikko, 1);
  Avaa_ja_sulje(*valikko, 19);
  EXPECT_EQ(Ilmoituksia(), 1);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

TEST_F(Lindron_äänetön_kone, kumman_kuulet_kertoo_sen_ensimmäisenä) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  valikko->ppPalaa();
  Vapauta(valikko->Nappi(6));
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_sulje(*valikko, 5);
  EXPECT_EQ(Ilmoituksia(), 1);
}

// Whichever item that can only be heard a run opens first, the pupil is told
// before it.
class Ensimmäinen_kuultava : public Lindron_äänetön_kone, public testing::WithParamInterface<Kuultava> {};

TEST_P(Ensimmäinen_kuultava, kertoo_ettei_ääniä_kuulu) {
  const Kuultava& k = GetParam();
  Lindro::frmPäävalikko* valikko = Avaa_jakso(k.jakso);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_sulje(*valikko, k.harjoitus);
  EXPECT_EQ(Ilmoituksia(), 1) << k.nimi;
  EXPECT_TRUE(testsupport::boxes().allAnswered()) << k.nimi;
}

INSTANTIATE_TEST_SUITE_P(Kuultavat, Ensimmäinen_kuultava, testing::ValuesIn(Kuultavat),
                         [](const testing::TestParamInfo<Kuultava>& info) {
                           std::string nimi = info.param.nimi;
                           for (char& c : nimi)
                             if (c == ' ') c = '_';
                           return nimi;
                         });

// With a sound output nothing is told (the fixture's machine has one).
TEST_F(Lindron_demokulku, kuuntelutehtävä_ei_kerro_mitään_kun_ääni_kuuluu) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  Kun_ikkuna_on_auki([](platform::Form& lomake) { platform::forms::Unload(lomake); });
  Vapauta(valikko->Nappi(15));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

// Without a sound device the help page is the only way to such an item:
// it costs nothing, but counts as a help for the item, the run and the
// pupil, as anywhere.
TEST_F(Lindron_äänetön_kone, kuultavan_kohdan_apusivu_ei_maksa_mutta_lasketaan) {
  ASSERT_NE(Avaa_jakso(1), nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  for (const Kuultava& k : Kuultavat) {
    const auto [ennen, jälkeen] = Apusivu_osuuksina(k.jakso, k.harjoitus);
    ASSERT_FALSE(ennen.Jäljellä.empty()) << k.nimi;
    EXPECT_EQ(ennen.Jäljellä, jälkeen.Jäljellä) << k.nimi;
    EXPECT_EQ(jälkeen.Apuja_lisää(ennen), (std::array<int, 3>{1, 1, 1})) << k.nimi;
  }
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  // What is read costs as on any machine.
  for (const Kuultava& k : Luettavat) {
    const auto [ennen, jälkeen] = Apusivu_osuuksina(k.jakso, k.harjoitus);
    ASSERT_FALSE(ennen.Jäljellä.empty()) << k.nimi;
    EXPECT_NE(ennen.Jäljellä, jälkeen.Jäljellä) << k.nimi;
    EXPECT_EQ(jälkeen.Apuja_lisää(ennen), (std::array<int, 3>{1, 1, 1})) << k.nimi;
  }
}

// The gap-fill's popup offers nothing to listen to without an output, as
// its toolbar's listening button is grey; the rest of the menu stays.
TEST_F(Lindron_äänetön_kone, aukon_valikossa_ei_ole_kuunneltavaa) {
  ASSERT_NE(Avaa_jakso(1), nullptr);
  const QStringList näkyvät = Aukon_valikko();
  EXPECT_FALSE(näkyvät.contains(u"Kuuntele"_s)) << näkyvät.join(u", "_s).toStdString();
  EXPECT_FALSE(näkyvät.contains(u"Pysäytä"_s));
  EXPECT_FALSE(näkyvät.isEmpty());
}

TEST_F(Kuultavan_apu, aukon_valikossa_on_kuunneltavaa_kun_ääni_kuuluu) {
  ASSERT_NE(Avaa_jakso(1), nullptr);
  const QStringList näkyvät = Aukon_valikko();
  EXPECT_TRUE(näkyvät.contains(u"Kuuntele"_s)) << näkyvät.join(u", "_s).toStdString();
  EXPECT_TRUE(näkyvät.contains(u"Kuuntele/Virke"_s));
  EXPECT_TRUE(näkyvät.contains(u"Pysäytä"_s));
}

// Where the words are heard the help page costs its share, as for any item.
TEST_F(Kuultavan_apu, apusivu_maksaa_kun_ääni_kuuluu) {
  ASSERT_NE(Avaa_jakso(1), nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  for (const Kuultava& k : Kuultavat) {
    const auto [ennen, jälkeen] = Apusivu_osuuksina(k.jakso, k.harjoitus);
    ASSERT_FALSE(ennen.Jäljellä.empty()) << k.nimi;
    EXPECT_NE(ennen.Jäljellä, jälkeen.Jäljellä) << k.nimi;
    EXPECT_EQ(jälkeen.Apuja_lisää(ennen), (std::array<int, 3>{1, 1, 1})) << k.nimi;
  }
}

}  // namespace
