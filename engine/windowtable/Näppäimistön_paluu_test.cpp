// Pelvio3 from its own wiring, with the pupil's clicks and keys as the
// desktop delivers them: whatever window closed over an exercise, and
// wherever in the exercise window she clicked, the next key lands where the
// exercise takes it (the gap-fill's active gap, the dictation's current
// field, the crossword's cursor cell, the Enter of matching and placement).
#include "engine/dictation/window/frmSanelu.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "engine/windowtable/Väärän_vastauksen_korjaus.h"
#include "platform/forms/twips.h"

using namespace Qt::StringLiterals;

namespace {

using namespace näppäimistön_paluu;

using Näppäimistön_paluu = Demokulku;

// ---- where the keys of each exercise window land

// Dictation: a letter into the current answer field, which stays current.
Näppäily Sanelun_kenttään() {
  return {[](platform::Form& lomake) {
            auto& f = dynamic_cast<frmSanelu&>(lomake);
            if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
            platform::DoEvents();
          },
          [](platform::Form& lomake) {
            auto& f = dynamic_cast<frmSanelu&>(lomake);
            const int k = f.Peli.Nykyinen_kohta;
            const qsizetype ennen = f.Teksti(k).document().Text().count(u'x');
            työpöytä::type(u"x"_s);
            return f.Peli.Nykyinen_kohta == k && f.Teksti(k).document().Text().count(u'x') == ennen + 1;
          }};
}

// Placement: Enter runs the check, which pauses between its steps.
Näppäily Sijoittelun_enter() {
  return {nullptr, [](platform::Form&) {
            int tauot = 0;
            std::uint32_t tikit = 0;
            mSijoittelu::Tikkilaskuri = [&tikit] { return tikit += 250; };
            mSijoittelu::Odotuksen_kuuntelija = [&tauot](std::int32_t) { ++tauot; };
            työpöytä::type(u"\r"_s);
            mSijoittelu::Odotuksen_kuuntelija = nullptr;
            mSijoittelu::Tikkilaskuri = nullptr;
            return tauot > 0;
          }};
}

// Between the pupil's clicks: a click between the dictation's first two
// answer fields, on its panel.
Väli Kenttien_väliin() {
  return {"a click between two answer fields", [](Palkkilomake& lomake) {
            auto& s = dynamic_cast<frmSanelu&>(lomake);
            const platform::RichTextControl &eka = s.Teksti(0), &toka = s.Teksti(1);
            const double y = (eka.Top() + eka.Height() + toka.Top()) / 2;
            const QPoint kohta(platform::pixelsFromTwipsX(eka.Left() + eka.Width() / 2), platform::pixelsFromTwipsY(y));
            QWidget* alla = s.Paneeli.widget()->childAt(kohta);
            EXPECT_TRUE(!alla || !platform::Control::of(alla) || platform::Control::of(alla) == &s.Paneeli ||
                        dynamic_cast<platform::PictureBox*>(platform::Control::of(alla)))
                << "the point lies between the fields";
            työpöytä::click(s.Paneeli.widget(), kohta);
            return true;
          }};
}

struct Harjoituksen_näppäimet {
  const char* nimi;
  std::int16_t harjoitus;
  std::function<Näppäily()> näppäily;
  std::function<std::vector<Väli>()> välit = Yhteiset_välit;
  friend void PrintTo(const Harjoituksen_näppäimet& h, std::ostream* os) { *os << h.nimi; }
};

std::vector<Väli> Aukkotehtävän_välit() {
  std::vector<Väli> v = Yhteiset_välit();
  v.push_back(Tulostus(false));
  v.push_back(Tulostus(true));
  return v;
}
std::vector<Väli> Sanelun_välit() {
  std::vector<Väli> v = Yhteiset_välit();
  v.push_back(Kenttien_väliin());
  return v;
}

class Harjoitusikkunan_näppäimet : public Näppäimistön_paluu,
                                   public testing::WithParamInterface<Harjoituksen_näppäimet> {};

// Whatever window closed over the exercise, and wherever on its bars or
// panels the pupil clicked, the next key lands where the exercise takes it.
TEST_P(Harjoitusikkunan_näppäimet, seuraava_näppäin_menee_harjoitukseen) {
  const Harjoituksen_näppäimet& h = GetParam();
  const Näppäily n = h.näppäily();
  Harjoituksessa(h.harjoitus, [&](platform::Form& f) { Jokaisen_välin_jälkeen(f, h.välit(), n); });
}

const Harjoituksen_näppäimet Pelvion_harjoitukset[] = {
    {"aukko", 1, Aukkoon, Aukkotehtävän_välit},          {"yhdistely", 5, Yhdistelyn_enter},
    {"sijoittelu", 6, Sijoittelun_enter},                 {"sanelu", 7, Sanelun_kenttään, Sanelun_välit},
    {"ristikko", 9, Ristikon_ruutuun},
};
INSTANTIATE_TEST_SUITE_P(Pelvio3, Harjoitusikkunan_näppäimet, testing::ValuesIn(Pelvion_harjoitukset),
                         [](const testing::TestParamInfo<Harjoituksen_näppäimet>& i) { return std::string(i.param.nimi); });

// A half-typed answer is finished after a click on the instructions'
// "Lisäohje" link, or on the text beside the gap: the letters typed after
// it go on behind what the gap holds, and the answer is judged right.
TEST_F(Näppäimistön_paluu, lisäohjeen_tai_tekstin_napsautuksen_jälkeen_kirjoitus_jatkuu_aukossa) {
  Harjoituksessa(1, [](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    Aukkomalli& m = f.Malli();
    const std::int16_t g = m.Aktiivinen_aukko;
    ASSERT_GT(g, 0);
    const QString vastaus = basAukko::Mallivastaus(m.Tehtävä.Kohdat[g]);
    ASSERT_GE(vastaus.size(), 2);
    const auto linkki = f.TXa.document().field(f.Lisätietolinkki);
    ASSERT_TRUE(linkki);
    const auto pikseli = [&f](int kohta) {
      const QRectF paikka = f.TXa.PlaceOf(kohta);
      return QPoint(platform::pixelsFromTwipsX(paikka.left()) + 2, platform::pixelsFromTwipsY(paikka.center().y()));
    };
    const auto aukossa = [&] {
      const AukkokenttäTietue& aukko = m.Kentät[std::size_t(g)];
      return f.TXa.document().Text().mid(aukko.Alku + 1, aukko.Loppu - aukko.Alku - 2);
    };
    struct Kohta {
      const char* nimi;
      std::function<int()> kohta;
    } const kohdat[] = {{"Lisäohje", [&] { return f.TXa.document().field(f.Lisätietolinkki)->start + 1; }},
                        {"the text beside the gap", [&] { return m.Kentät[std::size_t(g)].Loppu + 2; }}};
    for (const Kohta& k : kohdat) {
      SCOPED_TRACE(k.nimi);
      työpöytä::type(vastaus.left(2));
      työpöytä::click(f.TXa.widget(), pikseli(k.kohta()));
      ASSERT_EQ(basAukkoField::Aukko_kohdassa(m.Kentät, f.TXa.document().selStart(), m.Tila), 0);
      työpöytä::type(vastaus.mid(2));
      EXPECT_TRUE(aukossa().startsWith(vastaus)) << aukossa().toStdString();
      for (qsizetype i = 0; i < vastaus.size(); ++i) työpöytä::type(u"\b"_s);
    }
    työpöytä::type(vastaus.left(2));
    työpöytä::click(f.TXa.widget(), pikseli(kohdat[1].kohta()));
    työpöytä::type(vastaus.mid(2) + u"\r"_s);
    EXPECT_EQ(m.Kentät[std::size_t(g)].Ratkaistu, -1);
  });
}

// ---- a wrong answer corrected

using väärän_vastauksen_korjaus::Korjaus;
using väärän_vastauksen_korjaus::Laatikko;

// The dictation box of the row whose model is `malli`, the boxes open;
// another box is the next one (the one before it for the last).
std::optional<Laatikko> Sanelun_laatikko(platform::Form& lomake, const QString& malli) {
  auto* f = dynamic_cast<frmSanelu*>(&lomake);
  if (!f) return std::nullopt;
  if (f->TimerFocus.Enabled()) f->TimerFocus.fire();
  platform::DoEvents();
  for (std::size_t k = 0; k < mSanelu::Sanelurivit.size(); ++k) {
    if (mSanelu::Sanelurivit[k].Teksti != malli || !f->Teksti.exists(int(k))) continue;
    Laatikko l = väärän_vastauksen_korjaus::Vastauslaatikko(f->Teksti(int(k)), mSanelu::Sanelurivit[k].Kohta);
    väärän_vastauksen_korjaus::Rivin_laatikko(l, f->Teksti, int(k), [f](int i) { return f->Peli.Valmis(i); });
    return l;
  }
  return std::nullopt;
}

class Väärän_vastauksen_korjaus : public Näppäimistön_paluu, public testing::WithParamInterface<Korjaus> {};

// Each way back into a wrong answer corrects it: the box holds what the
// check takes, and the item is solved at its share less the one wrong
// attempt ("bok" for "boken" costs a tenth of one, 270 of 300).
TEST_P(Väärän_vastauksen_korjaus, korjattu_vastaus_ratkaisee_kohdan) {
  Harjoituksessa(GetParam().kohde.harjoitus,
                 [](platform::Form& f) { väärän_vastauksen_korjaus::Korjaa(f, GetParam()); });
}

using väärän_vastauksen_korjaus::Aukon_laatikko;

// Every typing window of the workbook: the dictation of sentences and of
// words, and the gap-fill window in each mode that takes typed answers.
// A near miss of a sentence costs a share of a wrong attempt (a tenth for
// "bok" in place of "boken" in the dictation, 8 % for "bre" in place of
// "brev." in a changed sentence).
INSTANTIATE_TEST_SUITE_P(
    Pelvio3, Väärän_vastauksen_korjaus,
    testing::ValuesIn(väärän_vastauksen_korjaus::Korjaukset({
        {"lausesanelu", 7, u"Flickan läser boken."_s, u"Flickan läser bok"_s, 10.0f, false, Sanelun_laatikko},
        {"sanasanelu", 15, u"en bil"_s, u"en bi"_s, 100.0f, false, Sanelun_laatikko},
        {"aukko", 11, u"gammalt"_s, u"gam"_s, 100.0f, true, Aukon_laatikko},
        {"aukko1", 1, u"arbetar"_s, u"arb"_s, 100.0f, true, Aukon_laatikko},
        {"cloze1", 2, u"lyssnade"_s, u"lyss"_s, 100.0f, true, Aukon_laatikko},
        {"muunnos", 4, u"Hon skrev ett brev."_s, u"Hon skrev ett bre"_s, 8.0f, true, Aukon_laatikko},
        {"tripla", 10, u"mig"_s, u"m"_s, 100.0f, true, Aukon_laatikko},
        {"cloze3", 12, u"hundar"_s, u"hun"_s, 100.0f, true, Aukon_laatikko},
        {"saanto", 14, u"spelar"_s, u"spe"_s, 100.0f, true, Aukon_laatikko},
    })),
    väärän_vastauksen_korjaus::Nimi);

}  // namespace
