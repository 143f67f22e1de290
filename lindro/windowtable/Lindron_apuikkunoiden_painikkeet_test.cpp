// The diploma's and the program contents' buttons where the pupil sees them
// on their bottom bar: a press on the back arrow closes the window, a press
// on the printer opens the print dialog, and Esc leaves the contents.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/course/frmOhjelmaInfo.h"
#include "lindro/course/frmRaportti.h"
#include "engine/shell/mViestit.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"
#include "platform/testsupport/modalwindows.h"

#include <QFile>
#include <QWidget>

namespace {

using Lindron_apuikkunan_palkki = Lindron_demokulku;

// The control under the middle of the bar's k-th face (0 the first), in the
// window's pixels; the faces are 57 wide from 15 on, the bar 53 high.
QWidget* Kasvon_alla(platform::Form& ikkuna, int k, QPoint* kohta) {
  QWidget* w = ikkuna.widget();
  const QPoint keskellä(15 + 57 * k + 28, w->height() - 53 + 26);
  QWidget* alla = w->childAt(keskellä);
  if (alla && kohta) *kohta = alla->mapFrom(w, keskellä);
  return alla;
}

struct Ikkunan_painikkeet {
  const char* nimi;
  std::int32_t painike;  // the main menu's toolbar button that opens it
  std::function<platform::Form*()> ikkuna;
  std::function<platform::Control&(platform::Form&)> poistu, tulosta;
  friend void PrintTo(const Ikkunan_painikkeet& p, std::ostream* os) { *os << p.nimi; }
};

class Lindron_apuikkunan_painikkeet : public Lindron_demokulku,
                                      public testing::WithParamInterface<Ikkunan_painikkeet> {};

TEST_P(Lindron_apuikkunan_painikkeet, takaisin_sulkee_ja_tulostin_avaa_tulostuksen) {
  const Ikkunan_painikkeet& p = GetParam();
  mAsetukset::IniAsetukset.Tulostus = 1;
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  int dialogeja = 0;
  platform::CommonDialog::setPrinterDialog([&](platform::CommonDialog&) {
    ++dialogeja;
    return false;
  });
  bool auki = false, tulostin_oikeassa = false, takaisin_oikeassa = false;
  testsupport::whenModalOpen(p.ikkuna, [&](platform::Form& ikkuna) {
    auki = true;
    QPoint kohta;
    QWidget* tulostus = Kasvon_alla(ikkuna, 1, &kohta);
    tulostin_oikeassa = tulostus == p.tulosta(ikkuna).widget();
    if (tulostus) platform::formtesting::click(tulostus, kohta);
    EXPECT_TRUE(ikkuna.Visible()) << "a cancelled print leaves it up";
    QWidget* takaisin = Kasvon_alla(ikkuna, 0, &kohta);
    takaisin_oikeassa = takaisin == p.poistu(ikkuna).widget();
    if (takaisin) platform::formtesting::click(takaisin, kohta);
    if (ikkuna.Visible()) platform::forms::Unload(ikkuna);
  });
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, p.painike, *valikko);
  platform::forms::collectUnloaded();
  platform::CommonDialog::setPrinterDialog(nullptr);
  ASSERT_TRUE(auki);
  EXPECT_TRUE(tulostin_oikeassa);
  EXPECT_TRUE(takaisin_oikeassa);
  EXPECT_EQ(dialogeja, 1);
  EXPECT_EQ(p.ikkuna(), nullptr);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
}

template <class F>
std::function<platform::Form*()> Auki_oleva() {
  return [] { return platform::forms::Loaded<F>(); };
}

const Ikkunan_painikkeet Ikkunat[] = {
    {"diplomi", 10, Auki_oleva<Lindro::frmRaportti>(),
     [](platform::Form& f) -> platform::Control& { return dynamic_cast<Lindro::frmRaportti&>(f).IM_poistu; },
     [](platform::Form& f) -> platform::Control& { return dynamic_cast<Lindro::frmRaportti&>(f).Im_Tulosta; }},
    {"ohjelman_sisalto", 11, Auki_oleva<frmOhjelmaInfo>(),
     [](platform::Form& f) -> platform::Control& { return dynamic_cast<frmOhjelmaInfo&>(f).IM_poistu; },
     [](platform::Form& f) -> platform::Control& { return dynamic_cast<frmOhjelmaInfo&>(f).Im_Tulosta; }},
};
// Both are fixed tool windows kept out of the taskbar: the desktop gives
// them no minimise or maximise button, only the close, and the pupil cannot
// resize them.
TEST_P(Lindron_apuikkunan_painikkeet, kiinteä_työkaluikkuna_ilman_pienennystä_ja_suurennusta) {
  const Ikkunan_painikkeet& p = GetParam();
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  bool auki = false;
  testsupport::whenModalOpen(p.ikkuna, [&](platform::Form& ikkuna) {
    auki = true;
    const QWidget* w = ikkuna.widget();
    EXPECT_EQ(ikkuna.BorderStyle(), platform::border::FixedToolWindow);
    EXPECT_FALSE(ikkuna.ShowInTaskbar());
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_FALSE(w->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->minimumSize()) << "fixed at the size the window gave itself";
    platform::forms::Unload(ikkuna);
  });
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, p.painike, *valikko);
  platform::forms::collectUnloaded();
  EXPECT_TRUE(auki);
}

INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_apuikkunan_painikkeet, testing::ValuesIn(Ikkunat),
                         [](const testing::TestParamInfo<Ikkunan_painikkeet>& i) { return std::string(i.param.nimi); });

// Esc leaves the program contents as its back arrow does.
TEST_F(Lindron_apuikkunan_palkki, esc_sulkee_ohjelman_sisällön) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  bool suljettu = false;
  testsupport::whenModalOpen(Auki_oleva<frmOhjelmaInfo>(), [&](platform::Form& ikkuna) {
    platform::formtesting::typeKey(ikkuna.widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    suljettu = !ikkuna.Visible();
    if (!suljettu) platform::forms::Unload(ikkuna);
  });
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 11, *valikko);
  platform::forms::collectUnloaded();
  EXPECT_TRUE(suljettu);
}

// The program contents show each section's introduction of the demo under
// the section's name.
TEST_F(Lindron_apuikkunan_palkki, ohjelman_sisältö_näyttää_jaksojen_johdannot) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString teksti;
  testsupport::whenModalOpen(Auki_oleva<frmOhjelmaInfo>(), [&](platform::Form& ikkuna) {
    teksti = dynamic_cast<frmOhjelmaInfo&>(ikkuna).TxInfo.document().Text();
    platform::forms::Unload(ikkuna);
  });
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 11, *valikko);
  platform::forms::collectUnloaded();
  EXPECT_TRUE(teksti.contains(QStringLiteral("Tässä jaksossa opit kertomaan itsestäsi ja perheestäsi.")))
      << teksti.toStdString();
}

// The manual button opens the demo's manual in the program's help window,
// and the manual names every button of the bars by its tooltip.
TEST_F(Lindron_apuikkunan_palkki, ohjekirja_avautuu_ohjeikkunaan) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  platform::closeHelpFile();
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 12, *valikko);
  const QString ohje = platform::shownHelpFile();
  EXPECT_TRUE(ohje.endsWith(QStringLiteral("lindro.hlp"))) << ohje.toStdString();
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  QFile tiedosto(ohje);
  ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
  const QString teksti = QString::fromUtf8(tiedosto.readAll());
  // Back, screen help, dictionary, exercise help, listen, diploma, contents
  // and manual.
  for (int viesti : {35, 37, 41, 43, 45, 55, 39, 61}) {
    const QString nimi = mViestit::Viestitaulu.value(viesti).trimmed();
    ASSERT_FALSE(nimi.isEmpty()) << viesti;
    EXPECT_TRUE(teksti.contains(QStringLiteral("<b>") + nimi + QStringLiteral("</b>"))) << nimi.toStdString();
  }
  platform::closeHelpFile();
}

// The caption bar's "i": the about box comes up with its pages, the
// authors' page Lindro's own; Esc closes it.
TEST_F(Lindron_apuikkunan_palkki, tietoja_ohjelmasta_näkyy) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString tekijät;
  bool näkyi = false;
  testsupport::whenModalOpen(Auki_oleva<frmTietoja_ohjelmasta>(), [&](platform::Form& ikkuna) {
    näkyi = ikkuna.Visible();
    auto& laatikko = dynamic_cast<frmTietoja_ohjelmasta&>(ikkuna);
    if (laatikko.TX.exists(3)) tekijät = laatikko.TX(3).document().Text();
    int esc = 27;
    laatikko.Form_KeyPress(esc);
    if (ikkuna.Visible()) platform::forms::Unload(ikkuna);
  });
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Otsikkopalkki, 1, *valikko);
  platform::forms::collectUnloaded();
  EXPECT_TRUE(näkyi);
  EXPECT_TRUE(tekijät.startsWith(QStringLiteral("Tekijät"))) << tekijät.toStdString();
}

}  // namespace
