// The dialogue's help page shows the current line's Finnish, which the line
// hands over as its hint (typed lines) or as its translation (lines chosen
// beside the hint), under no heading or label left empty, and the page has no
// extra-hint part; the comprehension page shows the current question under
// its question heading.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/help/windows/frmApu.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "platform/testsupport/modalwindows.h"

#include <functional>

namespace {

using namespace Qt::StringLiterals;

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

struct Dialogin_sivu {
  int nappi;  // on the board of section 2
  int tikit;  // pacing ticks before the page is asked for
  const char* mitä;
};

class Dialogin_apusivut : public Lindron_dialogin_apusivu, public testing::WithParamInterface<Dialogin_sivu> {};

TEST_P(Dialogin_apusivut, rivin_suomennos_näkyy_ilman_tyhjiä_otsikoita) {
  const Dialogin_sivu d = GetParam();
  Dialogimalli::Apusivu tiedot;
  std::int16_t alityyppi = 0, puhuja = -1;
  const QStringList rivit = Apusivu<frmDialogi>(2, d.nappi, [&](frmDialogi& f) {
    for (int i = 0; i < d.tikit; ++i) f.taimeri.Timer();
    alityyppi = f.Peli.Alityyppi;
    puhuja = f.Peli.Rivi().Puhuja;
    tiedot = f.Peli.ppApunäyttö_tiedot();
  });
  const QString sivu = rivit.join(u'|');
  ASSERT_FALSE(tiedot.Ratkaisu.isEmpty()) << d.mitä;
  // The demo gives every typed line and every chosen task line its Finnish.
  const QString suomeksi = alityyppi == 1 ? tiedot.Kysymys : tiedot.Suomennos;
  if (alityyppi != 2) EXPECT_FALSE(suomeksi.trimmed().isEmpty()) << d.mitä;
  if (alityyppi == 3) EXPECT_NE(puhuja, 0) << d.mitä;
  EXPECT_TRUE(sivu.contains(u"Oikea repliikki: "_s + tiedot.Ratkaisu)) << sivu.toStdString();
  const qsizetype otsikko = rivit.indexOf(u"Suomennos"_s);
  if (!tiedot.Kysymys.trimmed().isEmpty()) {
    ASSERT_GE(otsikko, 0) << sivu.toStdString();
    ASSERT_LT(otsikko + 1, rivit.size());
    EXPECT_EQ(rivit[otsikko + 1].trimmed(), tiedot.Kysymys.trimmed()) << sivu.toStdString();
  }
  if (!tiedot.Suomennos.trimmed().isEmpty())
    EXPECT_TRUE(rivit.contains(tiedot.Suomennos.trimmed())) << sivu.toStdString();
  if (suomeksi.trimmed().isEmpty()) EXPECT_LT(otsikko, 0) << sivu.toStdString();
  // No heading without its text under it, no label without its value.
  for (qsizetype i = 0; i < rivit.size(); ++i) {
    const QString rivi = rivit[i].trimmed();
    EXPECT_FALSE(rivi.endsWith(u':')) << sivu.toStdString();
    if (rivi == u"Suomennos"_s || rivi == u"Vihje"_s)
      EXPECT_TRUE(i + 1 < rivit.size() && !rivit[i + 1].trimmed().isEmpty()) << sivu.toStdString();
  }
  EXPECT_FALSE(sivu.contains(u"Lisävihje"_s)) << sivu.toStdString();
  EXPECT_FALSE(sivu.contains(u'<')) << sivu.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lindro, Dialogin_apusivut,
                         testing::Values(Dialogin_sivu{2, 0, "kirjoitus_tavallinen_rivi"},
                                         Dialogin_sivu{2, 1, "kirjoitus_tehtavarivi"},
                                         Dialogin_sivu{3, 1, "valinta_vihjeella"},
                                         Dialogin_sivu{4, 1, "valinta_suomennoksella"}),
                         [](const testing::TestParamInfo<Dialogin_sivu>& i) { return std::string(i.param.mitä); });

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
