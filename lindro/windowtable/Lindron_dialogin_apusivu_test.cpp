// The dialogue's help page shows the current line's hint under its hint
// heading, and the page has no extra-hint part; the comprehension page shows
// the current question under its question heading.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/help/windows/frmApu.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "platform/testsupport/modalwindows.h"

#include <functional>

namespace {

class Lindron_dialogin_apusivu : public Lindron_demokulku {
protected:
  // Opens exercise `nappi` of section `jakso`, notes what `lue` reads of the
  // window, then its help page's text; the page's lines.
  template <class Ikkuna>
  static QStringList Apusivu(int jakso, int nappi, const std::function<void(Ikkuna&)>& lue) {
    Lindro::frmPäävalikko* valikko = Avaa_jakso(jakso);
    if (!valikko) return {};
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    QString sivu;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      auto& f = dynamic_cast<Ikkuna&>(lomake);
      lue(f);
      testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                                 [&sivu](platform::Form& apu) {
                                   sivu = dynamic_cast<frmApu&>(apu).TXapunäyttö.document().Text();
                                   platform::forms::Unload(apu);
                                 });
      f.ppApunäyttö();
      platform::forms::collectUnloaded();
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko->Nappi(nappi));
    platform::forms::collectUnloaded();
    return sivu.split(QLatin1Char('\n'));
  }
};

TEST_F(Lindron_dialogin_apusivu, vihje_näkyy_vihjeen_kohdalla) {
  QString vihje;
  const QStringList rivit =
      Apusivu<frmDialogi>(2, 2, [&vihje](frmDialogi& f) { vihje = f.Peli.ppApunäyttö_tiedot().Kysymys; });
  ASSERT_FALSE(vihje.trimmed().isEmpty());
  const qsizetype otsikko = rivit.indexOf(QStringLiteral("Vihje"));
  ASSERT_GE(otsikko, 0) << rivit.join(u'|').toStdString();
  ASSERT_LT(otsikko + 1, rivit.size());
  EXPECT_EQ(rivit[otsikko + 1].trimmed(), vihje.trimmed()) << rivit.join(u'|').toStdString();
  EXPECT_FALSE(rivit.join(u'\n').contains(QStringLiteral("Lisävihje"))) << rivit.join(u'|').toStdString();
}

TEST_F(Lindron_dialogin_apusivu, ymmärtämisen_kysymys_näkyy_kysymyksen_kohdalla) {
  QString kysymys, ratkaisu;
  const QStringList rivit = Apusivu<FrmYmmärtäminen>(1, 6, [&](FrmYmmärtäminen& f) {
    kysymys = f.Peli.Kysymys().Kysymys;
    ratkaisu = f.Peli.Kysymys().Vaihtoehdot.value(0);
  });
  const QString sivu = rivit.join(u'\n');
  ASSERT_FALSE(kysymys.trimmed().isEmpty());
  const qsizetype otsikko = rivit.indexOf(QStringLiteral("Kysymys"));
  ASSERT_GE(otsikko, 0) << sivu.toStdString();
  ASSERT_LT(otsikko + 2, rivit.size());
  EXPECT_EQ(rivit[otsikko + 1].trimmed(), kysymys.trimmed()) << sivu.toStdString();
  EXPECT_TRUE(rivit[otsikko + 2].contains(ratkaisu)) << sivu.toStdString();
  EXPECT_FALSE(sivu.contains(QStringLiteral("Lisävihje"))) << sivu.toStdString();
  EXPECT_FALSE(sivu.contains(u'<')) << sivu.toStdString();
}

}  // namespace
