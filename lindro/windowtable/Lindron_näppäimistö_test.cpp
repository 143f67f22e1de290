// Lindro from its own wiring, with the pupil's clicks and keys as the desktop
// delivers them: after the screen help that an exercise opens with, after
// each window its bar opens over it and after a click on an empty part of
// the bar, the next key lands where the exercise takes it: the answer box
// of each window the pupil types into, the gap, the crossword's cursor
// cell, the keys of matching, comprehension and the word search, the
// speed game's tiles.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/Piilosanan_kohdistin.h"
#include "lindro/games/mPiilosana.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "lindro/games/window/frmPiilosana.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "lindro/pictureword/window/frmKuvasana.h"

using namespace Qt::StringLiterals;

namespace {

using namespace näppäimistön_paluu;

// ---- where the keys of each exercise window land

// A letter into the box that `laatikko` gives, which shows it.
Näppäily Laatikkoon(std::function<void(platform::Form&)> valmista,
                    std::function<platform::RichTextControl&(platform::Form&)> laatikko) {
  return {std::move(valmista), [laatikko](platform::Form& f) {
            platform::RichTextControl& l = laatikko(f);
            const qsizetype ennen = l.document().Text().count(u'x');
            työpöytä::type(u"x"_s);
            return l.Visible() && l.document().Text().count(u'x') == ennen + 1;
          }};
}

Näppäily Sanelun_laatikkoon() {
  return Laatikkoon(
      [](platform::Form& lomake) {
        auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
        if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
        // Kind 4: the picture heard is picked; the box opens.
        if (f.Peli.Laji() == 4 && f.Teksti(0).EditMode() != 0)
          työpöytä::click(f.kuva(f.Peli.Nykyinen_kohta).widget(), {5, 5});
        platform::DoEvents();
      },
      [](platform::Form& lomake) -> platform::RichTextControl& {
        auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
        return f.Teksti(f.Peli.Laji() == 4 ? 0 : f.Peli.Nykyinen_kohta);
      });
}

// Picture words of kind 5: the box opened on a picture.
Näppäily Kuvasanan_laatikkoon() {
  return Laatikkoon(
      [](platform::Form& lomake) {
        auto& f = dynamic_cast<lindro::frmKuvasana&>(lomake);
        if (!f.Palaute.Visible()) työpöytä::click(f.Im_kuva(0).widget(), {5, 5});
      },
      [](platform::Form& f) -> platform::RichTextControl& { return dynamic_cast<lindro::frmKuvasana&>(f).Palaute; });
}

// Big picture of kind 1: the box opened on a marker.
Näppäily Isokuvan_laatikkoon() {
  return Laatikkoon(
      [](platform::Form& lomake) {
        auto& f = dynamic_cast<lindro::frmIsokuva&>(lomake);
        if (!f.rtfSana.Visible()) f.lblSana_Click(1);
      },
      [](platform::Form& f) -> platform::RichTextControl& { return dynamic_cast<lindro::frmIsokuva&>(f).rtfSana; });
}

// The typed dialogue: the box on the pupil's line, once the lines before it
// have been heard.
Näppäily Dialogin_laatikkoon() {
  return Laatikkoon(
      [](platform::Form& lomake) {
        auto& f = dynamic_cast<frmDialogi&>(lomake);
        for (int i = 0; i < 20 && !f.rtfVastaus.Visible(); ++i) f.taimeri.Timer();
      },
      [](platform::Form& f) -> platform::RichTextControl& { return dynamic_cast<frmDialogi&>(f).rtfVastaus; });
}

// Comprehension: the right arrow goes on to the next task.
Näppäily Ymmärtämisen_nuoli() {
  return {nullptr, [](platform::Form& lomake) {
            auto& f = dynamic_cast<FrmYmmärtäminen&>(lomake);
            const int ennen = f.Peli.Nykyinen_tehtävä, n = f.Peli.Tehtäviä();
            if (n < 2) return false;
            työpöytä::key(Qt::Key_Right);
            return f.Peli.Nykyinen_tehtävä == (ennen + 1) % n;
          }};
}

// Word search: an arrow moves the keyboard cursor (right, then back left)
// to the next cell of a word that way, wrapping at the edges.
Näppäily Piilosanan_nuoli() {
  return {nullptr, [](platform::Form&) {
            static bool oikealle = false;
            oikealle = !oikealle;
            std::int16_t sarake = mPiilosana::Kohdistin_sarake, rivi = mPiilosana::Kohdistin_rivi;
            mPiilosana::Siirrä_kohdistinta(sarake, rivi, oikealle ? 2 : 6, mPiilosana::Ruudukko);
            const bool siirtyy = sarake != mPiilosana::Kohdistin_sarake || rivi != mPiilosana::Kohdistin_rivi;
            työpöytä::key(oikealle ? Qt::Key_Right : Qt::Key_Left);
            return siirtyy && mPiilosana::Kohdistin_sarake == sarake && mPiilosana::Kohdistin_rivi == rivi;
          }};
}

// The speed game during a turn: the key of the tile to press next is
// taken as that tile's press, a right one.
Näppäily Pelin_pallukkaan() {
  return {[](platform::Form& lomake) {
            auto& f = dynamic_cast<lindro::frmNopeuspeli&>(lomake);
            if (!f.Peli.Peli_käynnissä) f.btnAloita_Click();
            f.tmrViive_Timer();
          },
          [](platform::Form& lomake) {
            auto& f = dynamic_cast<lindro::frmNopeuspeli&>(lomake);
            const int ennen = f.Peli.Oikeiden_määrä;
            const int pallukka = f.Peli.Syttyneet[std::size_t(ennen)];
            työpöytä::type(QString(QChar(u"htrdv"[pallukka])));
            return f.Peli.Peli_käynnissä && f.Peli.Oikeiden_määrä == ennen + 1;
          }};
}

// The speed game after a turn: a letter into the word's answer box.
Näppäily Pelin_vastaukseen() {
  return {[](platform::Form& lomake) {
            auto& f = dynamic_cast<lindro::frmNopeuspeli&>(lomake);
            if (f.tbEngSana(0).Visible()) return;
            f.btnAloita_Click();
            for (int i = 0; i < 3; ++i) f.tmrViive_Timer();
            // A press ahead of the lit tiles ends the turn: a word to translate.
            f.PicNappi_MouseDown(f.Peli.Syttyneet[0] == 0 ? 1 : 0);
            ASSERT_TRUE(f.tbEngSana(0).Visible());
          },
          [](platform::Form& lomake) {
            auto& f = dynamic_cast<lindro::frmNopeuspeli&>(lomake);
            const qsizetype ennen = f.tbEngSana(0).Text().count(u'x');
            työpöytä::type(u"x"_s);
            return f.tbEngSana(0).Text().count(u'x') == ennen + 1;
          }};
}

struct Harjoituksen_näppäimet {
  const char* nimi;
  int jakso, nappi;  // of course 1; nappi 0: the speed game of the section
  std::function<Näppäily()> näppäily;
  friend void PrintTo(const Harjoituksen_näppäimet& h, std::ostream* os) { *os << h.nimi; }
};

class Lindron_näppäimistö : public Lindron_demokulku, public testing::WithParamInterface<Harjoituksen_näppäimet> {};

// The screen help that shows over the window at its first activation, then
// each window its bar opens and a click on the bar.
std::vector<Väli> Lindron_välit() {
  std::vector<Väli> v{{"the screen help it opened with", [](Palkkilomake&) { return true; }}};
  for (Väli& yhteinen : Yhteiset_välit()) v.push_back(std::move(yhteinen));
  return v;
}

TEST_P(Lindron_näppäimistö, seuraava_näppäin_menee_harjoitukseen) {
  const Harjoituksen_näppäimet& h = GetParam();
  Lindro::frmPäävalikko* valikko = Avaa_jakso(h.jakso);
  ASSERT_NE(valikko, nullptr);
  if (h.nappi == 0) Tee_jakso(*valikko, h.jakso, 3);
  const Näppäily n = h.näppäily();
  bool ajettu = false, avattu = false;
  testsupport::whenModalOpen(
      [] {
        auto* f = dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
        // Once the screen help it opened with has gone, all its call too.
        return f && f->isModalRunning() && !Näytön_ohje() && !mYleisetTolp::Apuikkuna_auki ? f : nullptr;
      },
      [&](platform::Form& f) {
        avattu = true;
        Jokaisen_välin_jälkeen(f, Lindron_välit(), n);
        ajettu = true;
        dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
      },
      500, 10,
      // The screen help the window opens with, closed by its arrow.
      [&avattu] {
        if (platform::Form* ohje = Näytön_ohje(); ohje && !avattu) Nuolella(*ohje);
      });
  testsupport::ModalAnswerer loppu(Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
  if (h.nappi == 0) {
    int b = 1, s = 0;
    float x = 10, y = 10;
    valikko->nBox[2]->MouseReleased(b, s, x, y);
  } else {
    Vapauta(valikko->Nappi(h.nappi));
  }
  platform::forms::collectUnloaded();
  EXPECT_TRUE(ajettu);
}

const Harjoituksen_näppäimet Lindron_harjoitukset[] = {
    {"sanasanelu", 1, 1, Sanelun_laatikkoon},
    {"lausesanelu", 1, 10, Sanelun_laatikkoon},
    {"kuvasanelu_kirjoittaen", 1, 16, Sanelun_laatikkoon},
    {"kuvasana_kirjoittaen", 2, 1, Kuvasanan_laatikkoon},
    {"isokuva_kirjoittaen", 2, 6, Isokuvan_laatikkoon},
    {"dialogi_kirjoittaen", 2, 2, Dialogin_laatikkoon},
    {"nopeuspelin_vastaus", 1, 0, Pelin_vastaukseen},
    {"nopeuspelin_pallukat", 1, 0, Pelin_pallukkaan},
    {"aukko", 1, 2, Aukkoon},
    {"ristikko", 1, 9, Ristikon_ruutuun},
    {"yhdistely", 1, 5, Yhdistelyn_enter},
    {"ymmartaminen", 1, 6, Ymmärtämisen_nuoli},
    {"piilosana", 2, 11, Piilosanan_nuoli},
};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_näppäimistö, testing::ValuesIn(Lindron_harjoitukset),
                         [](const testing::TestParamInfo<Harjoituksen_näppäimet>& i) { return std::string(i.param.nimi); });

}  // namespace
