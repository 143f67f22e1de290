// A typed answer judged wrong in the big picture and in the typed dialogue
// stays in its box, shown selected: the first key replaces it whole, also
// after a click into the box, which keeps it selected; End lets the pupil
// finish it where the caret goes; Backspace takes it away. The answer made right then solves the item, and
// the item has cost one wrong answer: an Enter on the unchanged wrong
// answer is no second one.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/games/window/frmIsokuva.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/desktopinput.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;

// The right end of the box's first line: a click there puts the caret
// behind the text.
void Napsauta_loppuun(platform::RichTextControl& laatikko) {
  QWidget* w = laatikko.widget();
  const QRectF loppu = laatikko.PlaceOf(laatikko.document().length());
  työpöytä::click(w, QPoint(w->width() - 3, platform::pixelsFromTwipsY(loppu.center().y())));
}

struct Paluu {
  const char* nimi;
  QString väärä;  // typed and judged wrong first
  // The way back and what the pupil types then, before her Enter.
  std::function<void(platform::Form&, platform::RichTextControl&)> tie;
  QString korjaus;
  friend void PrintTo(const Paluu& p, std::ostream* os) { *os << p.nimi; }
};

struct Ikkunan_paluu {
  Paluu paluu;
  int jakso, nappi;
  // Readies the box of the first item and gives it; the item's score slot.
  std::function<platform::RichTextControl&(platform::Form&)> laatikko;
  std::function<int(platform::Form&)> kohta;
  std::function<int(platform::Form&)> väärät, oikeat;
  float jäljellä;  // the item's score after one wrong answer
  QString oikea;   // what the box holds as Enter solves it (the wrong one replaced)
  friend void PrintTo(const Ikkunan_paluu& i, std::ostream* os) { *os << i.paluu.nimi; }
};

void Näppäile(const QString& teksti) { työpöytä::type(teksti); }

class Lindron_väärän_vastauksen_paluu : public Lindron_demokulku,
                                        public testing::WithParamInterface<Ikkunan_paluu> {};

TEST_P(Lindron_väärän_vastauksen_paluu, korjattu_vastaus_ratkaisee_yhden_virheen_hinnalla) {
  const Ikkunan_paluu& t = GetParam();
  Lindro::frmPäävalikko* valikko = Avaa_jakso(t.jakso);
  ASSERT_NE(valikko, nullptr);
  bool auki = false;
  int väärät_tarkistuksen_jälkeen = -1, väärät_toisen_enterin_jälkeen = -1, väärät = -1, oikeat = -1;
  float jäljellä = -1;
  QString valittu, ennen_enteriä;
  Kun_ikkuna_on_auki([&](platform::Form& f) {
    auki = true;
    työpöytä::activate(f.widget());
    platform::RichTextControl& laatikko = t.laatikko(f);
    const int k = t.kohta(f);
    Näppäile(t.paluu.väärä + u"\r"_s);
    väärät_tarkistuksen_jälkeen = t.väärät(f);
    valittu = laatikko.document().selText();
    // Enter again on the answer as the check left it.
    Näppäile(u"\r"_s);
    väärät_toisen_enterin_jälkeen = t.väärät(f);
    t.paluu.tie(f, laatikko);
    Näppäile(t.paluu.korjaus);
    ennen_enteriä = laatikko.document().Text().trimmed();
    Näppäile(u"\r"_s);
    väärät = t.väärät(f);
    oikeat = t.oikeat(f);
    jäljellä = mPisteytys::Pistepaikat[std::size_t(k)].Jäljellä;
    dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
  });
  testsupport::ModalAnswerer loppu(näppäimistön_paluu::Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
  Vapauta(valikko->Nappi(t.nappi));
  platform::forms::collectUnloaded();
  ASSERT_TRUE(auki);
  EXPECT_EQ(väärät_tarkistuksen_jälkeen, 1);
  EXPECT_FALSE(valittu.trimmed().isEmpty()) << "the wrong answer shown selected";
  EXPECT_EQ(väärät_toisen_enterin_jälkeen, 1);
  if (!t.oikea.isEmpty()) EXPECT_EQ(ennen_enteriä, t.oikea);
  EXPECT_EQ(oikeat, 1) << ennen_enteriä.toStdString();
  EXPECT_EQ(väärät, 1);
  EXPECT_NEAR(jäljellä, t.jäljellä, 0.01);
}

// Big picture "Pihalla": marker 2 is the sun, "en sol"; eight items of 12.5
// points, a wrong answer takes a fifth of one.
platform::RichTextControl& Isokuvan_laatikko(platform::Form& lomake) {
  auto& f = dynamic_cast<lindro::frmIsokuva&>(lomake);
  if (!f.rtfSana.Visible() || f.Nykyinen_kohde != 2) f.lblSana_Click(2);
  return f.rtfSana;
}
Ikkunan_paluu Isokuvassa(Paluu p, QString oikea = {}) {
  return {std::move(p),
          2,
          6,
          Isokuvan_laatikko,
          [](platform::Form&) { return 2; },
          [](platform::Form& f) { return int(dynamic_cast<lindro::frmIsokuva&>(f).Väärät); },
          [](platform::Form& f) { return int(dynamic_cast<lindro::frmIsokuva&>(f).Oikeat); },
          10.0F,
          std::move(oikea)};
}

// The typed dialogue "Hei, mikä nimesi on?": Olle's first line, one of three
// lines of 33.3 points.
platform::RichTextControl& Dialogin_laatikko(platform::Form& lomake) {
  auto& f = dynamic_cast<frmDialogi&>(lomake);
  for (int i = 0; i < 20 && !f.rtfVastaus.Visible(); ++i) f.taimeri.Timer();
  EXPECT_TRUE(f.rtfVastaus.Visible());
  return f.rtfVastaus;
}
Ikkunan_paluu Dialogissa(Paluu p, QString oikea = {}) {
  return {std::move(p),
          2,
          2,
          Dialogin_laatikko,
          [](platform::Form& f) { return int(dynamic_cast<frmDialogi&>(f).Peli.Nykyinen_rivi); },
          [](platform::Form& f) { return int(dynamic_cast<frmDialogi&>(f).Peli.Väärät); },
          [](platform::Form& f) { return int(dynamic_cast<frmDialogi&>(f).Peli.Oikeat); },
          100.0F / 3 * 0.8F,
          std::move(oikea)};
}

const auto Ei_mitään = [](platform::Form&, platform::RichTextControl&) {};
const auto End = [](platform::Form&, platform::RichTextControl&) { työpöytä::key(Qt::Key_End); };
const auto Askelpalautin = [](platform::Form&, platform::RichTextControl&) {
  työpöytä::key(Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
};
const auto Napsautus = [](platform::Form&, platform::RichTextControl& l) { Napsauta_loppuun(l); };

const Ikkunan_paluu Paluut[] = {
    Isokuvassa({"isokuva_ensimmainen_nappain", u"en sul"_s, Ei_mitään, u"en sol"_s}, u"en sol"_s),
    Isokuvassa({"isokuva_end", u"en so"_s, End, u"l"_s}),
    Isokuvassa({"isokuva_askelpalautin", u"en sul"_s, Askelpalautin, u"en sol"_s}, u"en sol"_s),
    Isokuvassa({"isokuva_napsautus_laatikkoon", u"en so"_s, Napsautus, u"en sol"_s}, u"en sol"_s),
    Isokuvassa({"isokuva_napsautus_merkkiin", u"en sul"_s,
                [](platform::Form& lomake, platform::RichTextControl&) {
                  auto& f = dynamic_cast<lindro::frmIsokuva&>(lomake);
                  työpöytä::click(f.lblSana(2).widget(), {3, 3});
                },
                u"en sol"_s},
               u"en sol"_s),
    Dialogissa({"dialogi_ensimmainen_nappain", u"Hej jag"_s, Ei_mitään, u"Hej! Jag heter Olle."_s},
               u"Hej! Jag heter Olle."_s),
    Dialogissa({"dialogi_end", u"Hej! Jag heter"_s, End, u" Olle."_s}),
    Dialogissa({"dialogi_askelpalautin", u"Hej jag"_s, Askelpalautin, u"Hej! Jag heter Olle."_s},
               u"Hej! Jag heter Olle."_s),
    Dialogissa({"dialogi_napsautus", u"Hej! Jag heter"_s, Napsautus, u"Hej! Jag heter Olle."_s},
               u"Hej! Jag heter Olle."_s),
};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_väärän_vastauksen_paluu, testing::ValuesIn(Paluut),
                         [](const testing::TestParamInfo<Ikkunan_paluu>& i) { return std::string(i.param.paluu.nimi); });

}  // namespace
