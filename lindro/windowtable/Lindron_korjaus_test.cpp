// Lindro from its own wiring: a wrong answer in its sentence and word
// dictation and in its typed gap-fill is corrected by each way the pupil
// comes back into it, with the desktop's keys and clicks, once the screen
// help the exercise opens with is closed; the item is solved at its share
// less the one wrong attempt.
#include "lindro/dictation/mSanelu.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/windowtable/Väärän_vastauksen_korjaus.h"
#include "lindro/dictation/window/frmSanelu.h"

using namespace Qt::StringLiterals;

namespace {

using väärän_vastauksen_korjaus::Korjaus;
using väärän_vastauksen_korjaus::Laatikko;

// The dictation box of the entry whose model is `malli`, the boxes open.
std::optional<Laatikko> Sanelun_laatikko(platform::Form& lomake, const QString& malli) {
  auto* f = dynamic_cast<lindro::frmSanelu*>(&lomake);
  if (!f) return std::nullopt;
  if (f->TimerFocus.Enabled()) f->TimerFocus.fire();
  platform::DoEvents();
  const auto& kohdat = lindro::mSanelu::Kierroskohdat;
  for (std::size_t k = 0; k < kohdat.size(); ++k) {
    if (kohdat[k].Sana != malli || !f->Teksti.exists(int(k))) continue;
    platform::RichTextControl* kenttä = &f->Teksti(int(k));
    return Laatikko{[kenttä] { testsupport::desktop::click(kenttä->widget(), {4, 4}); },
                    [kenttä] { return kenttä->document().Text(); }, nullptr, std::int16_t(k + 1)};
  }
  return std::nullopt;
}

class Lindron_korjaus : public Lindron_demokulku, public testing::WithParamInterface<Korjaus> {};

TEST_P(Lindron_korjaus, korjattu_vastaus_ratkaisee_kohdan) {
  Harjoituksessa(1, GetParam().kohde.harjoitus,
                 [](platform::Form& f) { väärän_vastauksen_korjaus::Korjaa(f, GetParam()); });
}

// Lindro weighs every wrong attempt of these windows whole.
INSTANTIATE_TEST_SUITE_P(
    Lindro, Lindron_korjaus,
    testing::ValuesIn(väärän_vastauksen_korjaus::Korjaukset({
        {"lausesanelu", 10, u"Mamma läser en bok."_s, u"Mamma läser en bo"_s, 100.0f, false, Sanelun_laatikko},
        {"sanasanelu", 1, u"en mamma"_s, u"en mam"_s, 100.0f, false, Sanelun_laatikko},
        {"aukko", 12, u"gammalt"_s, u"gam"_s, 100.0f, true, väärän_vastauksen_korjaus::Aukon_laatikko},
    })),
    väärän_vastauksen_korjaus::Nimi);

}  // namespace
