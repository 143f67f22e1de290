// Lindro from its own wiring: a wrong answer in every window where the
// pupil types her answers (the sentence, word and picture dictation, the
// gap-fill family, the typed picture words, the typed dialogue and the big
// picture)
// is corrected by each way the pupil comes back into it, with the desktop's
// keys and clicks, once the screen help the exercise opens with is closed;
// the item is solved at its share less the one wrong attempt.
#include "lindro/dictation/mSanelu.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/windowtable/Väärän_vastauksen_korjaus.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/pictureword/window/frmKuvasana.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using väärän_vastauksen_korjaus::Korjaus;
using väärän_vastauksen_korjaus::Laatikko;
namespace työpöytä = testsupport::desktop;

// The dictation box of the entry whose model is `malli`, the boxes open;
// another box is the next one (the one before it for the last).
std::optional<Laatikko> Sanelun_laatikko(platform::Form& lomake, const QString& malli) {
  auto* f = dynamic_cast<lindro::frmSanelu*>(&lomake);
  if (!f) return std::nullopt;
  if (f->TimerFocus.Enabled()) f->TimerFocus.fire();
  platform::DoEvents();
  const auto& kohdat = lindro::mSanelu::Kierroskohdat;
  for (std::size_t k = 0; k < kohdat.size(); ++k) {
    if (kohdat[k].Sana != malli || !f->Teksti.exists(int(k))) continue;
    Laatikko l = väärän_vastauksen_korjaus::Vastauslaatikko(f->Teksti(int(k)), std::int16_t(k + 1));
    väärän_vastauksen_korjaus::Rivin_laatikko(l, f->Teksti, int(k), [f](int i) { return f->Peli.Ratkaistu(i); });
    return l;
  }
  return std::nullopt;
}

// The picture dictation: the word of the picture the window asks for,
// whose answer box a click on that picture opens.
std::optional<Laatikko> Kuvasanelun_laatikko(platform::Form& lomake, const QString&) {
  auto* f = dynamic_cast<lindro::frmSanelu*>(&lomake);
  if (!f || f->Peli.Laji() != 4) return std::nullopt;
  const int t = f->Peli.Nykyinen_kohta;
  const auto& kohdat = lindro::mSanelu::Kierroskohdat;
  if (t < 0 || std::size_t(t) >= kohdat.size() || !f->kuva.exists(t)) return std::nullopt;
  Laatikko l = väärän_vastauksen_korjaus::Vastauslaatikko(f->Teksti(0), std::int16_t(t + 1));
  l.tule = [f, t] {
    työpöytä::click(f->kuva(t).widget(), {3, 3});
    EXPECT_EQ(f->Teksti(0).EditMode(), 0) << "the box is open";
  };
  l.malli = kohdat[std::size_t(t)].Sana.trimmed();
  return l;
}

// The big picture "Pihalla" in kind 1: the marker whose word is `malli`,
// opened by a click on it; another box is the answer box opened on the
// next open marker.
std::optional<Laatikko> Isokuvan_laatikko(platform::Form& lomake, const QString& malli) {
  auto* f = dynamic_cast<lindro::frmIsokuva*>(&lomake);
  if (!f) return std::nullopt;
  const int n = int(f->IsokuvanTietorakenne.size()) - 1;
  for (int k = 1; k <= n && f->lblSana.exists(k); ++k) {
    if (f->IsokuvanTietorakenne[std::size_t(k)].Sana != malli) continue;
    Laatikko l = väärän_vastauksen_korjaus::Vastauslaatikko(f->rtfSana, std::int16_t(k));
    l.tule = [f, k] {
      työpöytä::click(f->lblSana(k).widget(), {3, 3});
      EXPECT_EQ(f->Nykyinen_kohde, k);
    };
    l.toiseen = [f, k] {
      const int toinen = k < f->Kohteita() ? k + 1 : k - 1;
      työpöytä::click(f->lblSana(toinen).widget(), {3, 3});
      EXPECT_EQ(f->Nykyinen_kohde, toinen);
    };
    return l;
  }
  return std::nullopt;
}

// The typed dialogue "Hei, mikä nimesi on?": the answer box on Olle's
// first line once the lines before it are shown.
std::optional<Laatikko> Dialogin_laatikko(platform::Form& lomake, const QString&) {
  auto* f = dynamic_cast<frmDialogi*>(&lomake);
  if (!f) return std::nullopt;
  for (int i = 0; i < 20 && !f->rtfVastaus.Visible(); ++i) f->taimeri.Timer();
  if (!f->rtfVastaus.Visible()) return std::nullopt;
  return väärän_vastauksen_korjaus::Vastauslaatikko(f->rtfVastaus, f->Peli.Nykyinen_rivi);
}
// The dialogue writes a wrong line back without its punctuation, which its
// check leaves out.
QString Ilman_välimerkkejä(const QString& t) {
  QString s = t;
  s.remove(QRegularExpression(u"[.,!?:;]"_s));
  return s.simplified();
}

// The typed picture words: the word of the first picture, whose answer box
// a click on the picture opens; another box is the one of the next picture.
std::optional<Laatikko> Kuvasanan_laatikko(platform::Form& lomake, const QString&) {
  auto* f = dynamic_cast<lindro::frmKuvasana*>(&lomake);
  if (!f || lindro::mKuvasana::Kohteita < 2) return std::nullopt;
  const auto avaa = [f](int i) {
    työpöytä::click(f->Im_kuva(i).widget(), {3, 3});
    EXPECT_EQ(f->Palaute.Tag(), QString::number(i));
  };
  Laatikko l = väärän_vastauksen_korjaus::Vastauslaatikko(f->Palaute, 1);
  l.tule = [avaa] { avaa(0); };
  l.toiseen = [avaa] { avaa(1); };
  l.malli = lindro::mKuvasana::Kohteet[0].Sana;
  return l;
}

class Lindron_korjaus : public Lindron_demokulku, public testing::WithParamInterface<Korjaus> {};

TEST_P(Lindron_korjaus, korjattu_vastaus_ratkaisee_kohdan) {
  Harjoituksessa(GetParam().kohde.jakso, GetParam().kohde.harjoitus,
                 [](platform::Form& f) { väärän_vastauksen_korjaus::Korjaa(f, GetParam()); });
}

using väärän_vastauksen_korjaus::Aukon_laatikko;

// Lindro weighs every wrong attempt of these windows whole, but a near
// miss of a changed sentence, which costs 8 % of one for "bre" in place of
// "brev.", as in the workbook.
INSTANTIATE_TEST_SUITE_P(
    Lindro, Lindron_korjaus,
    testing::ValuesIn(väärän_vastauksen_korjaus::Korjaukset({
        {"lausesanelu", 10, u"Mamma läser en bok."_s, u"Mamma läser en bo"_s, 100.0f, false, Sanelun_laatikko},
        {"sanasanelu", 1, u"en mamma"_s, u"en mam"_s, 100.0f, false, Sanelun_laatikko},
        {"aukko", 12, u"gammalt"_s, u"gam"_s, 100.0f, true, Aukon_laatikko},
        {"aukko1", 2, u"arbetar"_s, u"arb"_s, 100.0f, true, Aukon_laatikko},
        {"cloze1", 3, u"lyssnade"_s, u"lyss"_s, 100.0f, true, Aukon_laatikko},
        {"muunnos", 7, u"Hon skrev ett brev."_s, u"Hon skrev ett bre"_s, 8.0f, true, Aukon_laatikko},
        {"cloze3", 13, u"hundar"_s, u"hun"_s, 100.0f, true, Aukon_laatikko},
        {"saanto", 17, u"spelar"_s, u"spe"_s, 100.0f, true, Aukon_laatikko},
        {"kuvasanelu", 16, {}, {}, 100.0f, false, Kuvasanelun_laatikko, 1, false, false},
        {"kuvasana", 1, {}, {}, 100.0f, false, Kuvasanan_laatikko, 2, true, false},
        {"dialogi", 2, u"Hej! Jag heter Olle."_s, u"Hej! Jag heter Oll"_s, 100.0f, false, Dialogin_laatikko, 2,
         false, false, Ilman_välimerkkejä},
        {"isokuva", 6, u"en sol"_s, u"en so"_s, 100.0f, false, Isokuvan_laatikko, 2, true, false},
    })),
    väärän_vastauksen_korjaus::Nimi);

}  // namespace
