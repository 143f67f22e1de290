// The desktop's end of Sorvanta3 from each state a lesson can end in leaves
// the pupil's files as the close of the window on show leaves them, once
// answered so as to end: nothing at the login or its topic window, the
// session from the main menu, and the exercise open recorded with it as
// its exit records it: half done (one exercise of each window), or with
// its last item done (its end timer counting, its bubble up, or the pupil
// back in it from the bubble); the book view records nothing. Each case runs the program twice: closed
// here, ended by the desktop in a process of its own.
#include "vocabulary/dictionary/Tarmelo.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/testsupport/endedbydesktop.h"

#include <QDir>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

using Tilassa = std::function<void()>;

struct Tila {
  const char* nimi;
  // Runs the program to the state and calls `tilassa` there.
  std::function<void(Sorvanta3n_demokulku& t, const Tilassa& tilassa)> tilaan;
  // At the state: the close of what is on show, answered so as to end;
  // empty: the main window's close.
  std::function<void()> sulje;
};

class Sorvanta3n_työpöydän_loppu : public Sorvanta3n_demokulku, public testing::WithParamInterface<Tila> {
public:
  using Sorvanta3n_demokulku::Käynnistä_ja_kirjaudu;
  using Sorvanta3n_demokulku::Odota;
};

// The login's close or the main menu's, each with its question answered Yes.
void Sulje_pääikkuna() {
  if (FA* kirjautuminen = platform::forms::Loaded<FA>()) {
    testsupport::boxes().expect(platform::msgbox::Yes, u"Haluatko sulkea ohjelman?"_s);
    kirjautuminen->widget()->close();
  } else if (Päävalikko* valikko = platform::forms::Loaded<Päävalikko>()) {
    testsupport::boxes().expect(platform::msgbox::Yes, u"Haluatko varmasti lopettaa?"_s);
    valikko->widget()->close();
  }
}

// The login window up, Aino made there with "Uusi" and her password twice:
// her name and password in the boxes, "Keskitaso" unticked.
FA* Aino_kirjautumisessa() {
  platform::forms::Load<Startti::Ikkuna>();
  if (!Sorvanta3n_työpöydän_loppu::Odota([] { return platform::forms::Loaded<FA>() != nullptr; })) return nullptr;
  FA& kirjautuminen = *platform::forms::Loaded<FA>();
  kirjautuminen.Nimi.setText(u"Aino"_s);
  kirjautuminen.Uusi_Click();
  for (int kerta = 0; kerta < 2; ++kerta) {
    kirjautuminen.Salasana.setText(u"kala"_s);
    kirjautuminen.Oppilas_OK_Click();
  }
  kirjautuminen.Ch_taso(1).setValue(0);
  return &kirjautuminen;
}

// The topic window the login's OK opens, `tilassa` run inside it.
void Aiheissa(FA& kirjautuminen, const Tilassa& tilassa) {
  testsupport::whenModalOpen([] { return platform::forms::Loaded<Asetus2>(); },
                             [&](platform::Form&) { tilassa(); });
  kirjautuminen.Oppilas_OK_Click();
}

platform::Form* Tehtäväikkuna() {
  return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm()));
}

// Aino's matching exercise from the main menu with every pair made: its end
// timer counts. `lopussa` runs inside the window then.
void Yhdistely_tehtynä(Sorvanta3n_työpöydän_loppu& t, const std::function<void(Yhdistely&)>& lopussa) {
  Päävalikko* valikko = t.Käynnistä_ja_kirjaudu(u"Aino"_s);
  ASSERT_NE(valikko, nullptr);
  // The same words in both runs.
  platform::vb::Randomize(3);
  bool auki = false;
  testsupport::whenModalOpen(Tehtäväikkuna, [&](platform::Form& f) {
    auki = true;
    auto& w = dynamic_cast<Yhdistely&>(f);
    for (int pari = 0; pari < w.Parien_määrä; ++pari) {
      int rivi = -1;
      for (int k = 0; k < 6; ++k)
        if (w.Lausejärjestys[std::size_t(k)] == pari) rivi = k;
      ASSERT_GE(rivi, 0);
      w.Sana_MouseDown(pari);
      w.Lause_DragDrop(rivi);
    }
    ASSERT_TRUE(w.Lopetuskello.Enabled());
    lopussa(w);
  });
  valikko->Kuva_Click(16);
  ASSERT_TRUE(auki);
}

// The end timer's 30th tick: the bubble asks, `kuplassa` runs inside it.
void Kuplaan(Yhdistely& w, const std::function<void(Ohjeformi&)>& kuplassa) {
  testsupport::whenModalOpen([] { return platform::forms::Loaded<Ohjeformi>(); },
                             [&](platform::Form& f) { kuplassa(static_cast<Ohjeformi&>(f)); });
  for (int tikki = 0; tikki < 30 && w.Lopetuskello.Enabled(); ++tikki) w.Lopetuskello.fire();
}

void Sulje_tehtävä() { Tehtäväikkuna()->widget()->close(); }

// Aino in the exercise of the type (1..18) with a wrong and a right answer
// checked and items left: its exit records the points so far.
Tila Kesken(const char* nimi, std::int16_t tyyppi) {
  return {nimi,
          [tyyppi](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
            Päävalikko* valikko = static_cast<Sorvanta3n_työpöydän_loppu&>(t).Käynnistä_ja_kirjaudu(u"Aino"_s);
            ASSERT_NE(valikko, nullptr);
            platform::vb::Randomize(3);
            bool auki = false;
            testsupport::whenModalOpen(Tehtäväikkuna, [&](platform::Form& f) {
              auki = true;
              vastaukset::Tyypin_vastaukset[std::size_t(tyyppi)](f);
              if (testing::Test::HasFatalFailure()) return;
              ASSERT_FALSE(dynamic_cast<Kehysikkuna&>(f).Lopetuskello.Enabled()) << "items left";
              ASSERT_NE(GLOBAL::Harjoitustila.Tuloksia, 0);
              ASSERT_NE(GLOBAL::Harjoitustila.Pisteet, 0.0f);
              tilassa();
            });
            valikko->Kuva_Click(tyyppi - 1);
            ASSERT_TRUE(auki);
          },
          Sulje_tehtävä};
}

const Tila Tilat[] = {
    {"kirjautuminen_alussa",
     [](Sorvanta3n_demokulku&, const Tilassa& tilassa) {
       platform::forms::Load<Startti::Ikkuna>();
       ASSERT_TRUE(Sorvanta3n_työpöydän_loppu::Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
       tilassa();
     },
     {}},
    // The topic window from the login: its close is "<= Edellinen".
    {"aihevalinta_kirjautumisesta",
     [](Sorvanta3n_demokulku&, const Tilassa& tilassa) {
       FA* kirjautuminen = Aino_kirjautumisessa();
       ASSERT_NE(kirjautuminen, nullptr);
       Aiheissa(*kirjautuminen, tilassa);
     },
     [] { platform::forms::Loaded<Asetus2>()->widget()->close(); }},
    // Back at the login from the topic window.
    {"kirjautuminen_aihevalinnan_jalkeen",
     [](Sorvanta3n_demokulku&, const Tilassa& tilassa) {
       FA* kirjautuminen = Aino_kirjautumisessa();
       ASSERT_NE(kirjautuminen, nullptr);
       Aiheissa(*kirjautuminen, [] { static_cast<Asetus2*>(platform::forms::Loaded<Asetus2>())->Btn_Takaisin_Click(); });
       ASSERT_NE(platform::forms::Loaded<FA>(), nullptr);
       tilassa();
     },
     {}},
    {"paavalikko",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       ASSERT_NE(static_cast<Sorvanta3n_työpöydän_loppu&>(t).Käynnistä_ja_kirjaudu(u"Aino"_s), nullptr);
       tilassa();
     },
     {}},
    // The login's quit question up with Aino typed in: the question itself
    // is answered Yes.
    {"kirjautumisen_lopetuskysymys",
     [](Sorvanta3n_demokulku&, const Tilassa& tilassa) {
       FA* kirjautuminen = Aino_kirjautumisessa();
       ASSERT_NE(kirjautuminen, nullptr);
       testsupport::QuestionAtState kysymys(u"Haluatko sulkea ohjelman?"_s, tilassa);
       kirjautuminen->widget()->close();
     },
     [] {}},
    // The main menu's quit question up.
    {"valikon_lopetuskysymys",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       Päävalikko* valikko = static_cast<Sorvanta3n_työpöydän_loppu&>(t).Käynnistä_ja_kirjaudu(u"Aino"_s);
       ASSERT_NE(valikko, nullptr);
       testsupport::QuestionAtState kysymys(u"Haluatko varmasti lopettaa?"_s, tilassa);
       valikko->widget()->close();
     },
     [] {}},
    // The topic window from the main menu: its close is "&Peruuta".
    {"aihevalinta_valikosta",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       Päävalikko* valikko = static_cast<Sorvanta3n_työpöydän_loppu&>(t).Käynnistä_ja_kirjaudu(u"Aino"_s);
       ASSERT_NE(valikko, nullptr);
       testsupport::whenModalOpen([] { return platform::forms::Loaded<Asetus2>(); },
                                  [&](platform::Form&) { tilassa(); });
       valikko->OL_Asetukset_MouseUp(1, 0, 1, 1);
     },
     [] { platform::forms::Loaded<Asetus2>()->widget()->close(); }},
    // The exercise's close is its exit button: the pupil saved, the run
    // recorded.
    {"lopetusajastin",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       Yhdistely_tehtynä(static_cast<Sorvanta3n_työpöydän_loppu&>(t), [&](Yhdistely&) { tilassa(); });
     },
     Sulje_tehtävä},
    // The bubble's close leaves the exercise as its exit does.
    {"kupla",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       Yhdistely_tehtynä(static_cast<Sorvanta3n_työpöydän_loppu&>(t),
                         [&](Yhdistely& w) { Kuplaan(w, [&](Ohjeformi&) { tilassa(); }); });
     },
     [] { platform::forms::Loaded<Ohjeformi>()->widget()->close(); }},
    // One exercise of each window, half done.
    Kesken("kesken_kuvasana", 1),
    Kesken("kesken_kuvasanelu", 2),
    Kesken("kesken_sanaosuma", 3),
    Kesken("kesken_sanapiilo", 5),
    Kesken("kesken_isoristikko", 7),
    Kesken("kesken_matoristikko", 9),
    Kesken("kesken_sananpeitto", 10),
    Kesken("kesken_aukkolause", 11),
    Kesken("kesken_sanavalinta", 12),
    Kesken("kesken_yhdistely", 17),
    Kesken("kesken_isokuva", 18),
    // The book view's exit records nothing; the main menu's quit follows.
    {"kirjanakyma",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       Päävalikko* valikko = static_cast<Sorvanta3n_työpöydän_loppu&>(t).Käynnistä_ja_kirjaudu(u"Aino"_s);
       ASSERT_NE(valikko, nullptr);
       testsupport::whenModalOpen([] { return platform::forms::Loaded<Tarmelo>(); },
                                  [&](platform::Form&) { tilassa(); });
       valikko->OL_Tarmelo_MouseUp(1, 0, 1, 1);
     },
     Sulje_tehtävä},
    {"kuplasta_takaisin",
     [](Sorvanta3n_demokulku& t, const Tilassa& tilassa) {
       Yhdistely_tehtynä(static_cast<Sorvanta3n_työpöydän_loppu&>(t), [&](Yhdistely& w) {
         Kuplaan(w, [](Ohjeformi& kupla) { kupla.Kupla_Palaa_Click(); });
         ASSERT_TRUE(w.Visible());
         tilassa();
       });
     },
     Sulje_tehtävä},
};

// The password's one-way form has a salt of its own in each run.
testsupport::FolderTree Ilman_salasanaa(testsupport::FolderTree puu) {
  for (auto& [polku, tavut] : puu) {
    if (!polku.endsWith(u".qor"_s) || tavut.size() < MODULE1::Oppilastietueen_pituus) continue;
    OppilasTietue o = MODULE1::Lue_oppilastietue(tavut);
    o.Salasana.clear();
    tavut = MODULE1::Oppilastietueen_tavut(o) + tavut.mid(MODULE1::Oppilastietueen_pituus);
  }
  return puu;
}

TEST_P(Sorvanta3n_työpöydän_loppu, jättää_oppilaan_tiedostot_kuten_sulku) {
  const Tila& tila = GetParam();
  const testsupport::EndAgainstClose vertailu = testsupport::endAgainstClose(
      asennus.path(), u"/Oppilaat"_s, [&](const Tilassa& tilassa) { tila.tilaan(*this, tilassa); },
      tila.sulje ? tila.sulje : Sulje_pääikkuna, Sulje_pääikkuna, Ilman_salasanaa);
  ASSERT_TRUE(vertailu.fault.isEmpty()) << vertailu.fault.toStdString();
  EXPECT_TRUE(vertailu.differences.isEmpty()) << "the desktop's end left, against the close:\n"
                                              << vertailu.differences.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sorvanta3, Sorvanta3n_työpöydän_loppu, testing::ValuesIn(Tilat),
                         [](const testing::TestParamInfo<Tila>& i) { return std::string(i.param.nimi); });

// The pupil folder is gone (a share that dropped) and a failed save's
// warning is up when the desktop ends the program: the end's own saves
// fail too, and say so, although the pupil has heard of it already.
class Varoitus_auki : public platform::MessageBoxService {
public:
  explicit Varoitus_auki(Tilassa tilassa) : tilassa_(std::move(tilassa)) { platform::setMessageBoxService(this); }
  int showMessage(const platform::MessageBoxRequest& pyyntö) override {
    if (pyyntö.title == u"Varoitus"_s) tilassa_();
    return platform::msgbox::Ok;
  }
  QString showInput(const platform::InputBoxRequest&) override { return {}; }

private:
  Tilassa tilassa_;
};

TEST_F(Sorvanta3n_demokulku, epäonnistunut_tallennus_kirjataan_varoituksen_ollessa_auki) {
  if (testsupport::runsAsEndedProgram()) {
    ASSERT_NE(Käynnistä_ja_kirjaudu(u"Aino"_s), nullptr);
    ASSERT_TRUE(QDir(asennus.path()).rename(u"Oppilaat/ruotsi"_s, u"Oppilaat/poissa"_s));
    Varoitus_auki varoitus([&] { testsupport::waitForDesktopEnd(asennus.path()); });
    MODULE1::Tallenna_oppilas();
    FAIL() << "no warning";
  }
  const testsupport::EndedProgram loppu = testsupport::endBySignals({SIGTERM});
  QString miksi;
  ASSERT_TRUE(testsupport::endedWith(loppu, 0, &miksi)) << miksi.toStdString();
  EXPECT_TRUE(loppu.output.contains(u"Varoitus: Oppilastietojen tallentaminen ei onnistu."_s)) << loppu.output.toStdString();
}

}  // namespace
