// Lindro on a class machine with no sound output: a pupil who logs in after
// another pupil, or after a pupil without a name, gets what the first pupil
// of a fresh start gets. Each pupil opens section 1, where an exercise that
// is heard tells her first that nothing will sound, and answers in its
// gap-fill; the next pupil is told too, and finds the board as the first
// pupil of the start found it.
#include "engine/login/windows/ensimmäisenä_ja_toisena.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"
#include "platform/sound/sounddevices.h"

namespace {

namespace ej = ensimmäisenä_ja_toisena;

class Lindron_ensimmäisenä_ja_toisena : public Lindron_demokulku, public testing::WithParamInterface<bool> {
protected:
  // A fresh start on a machine without sound output: the program as before
  // its start, an empty register, the demo settings but the default pupil's.
  void Käynnistä(bool oletusoppilas) {
    TearDown();
    SetUp();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
    if (asetukset.isEmpty()) asetukset = asennus.read(QStringLiteral("lindro.ini"));
    ej::Uusi_asennus(asennus, QStringLiteral("lindro.ini"), asetukset, oletusoppilas);
  }

  // The board's buttons and bars as they stand.
  static QString Taulu(Lindro::frmPäävalikko& v) {
    QStringList osat;
    for (int n = 1; n <= 20; ++n) osat << QStringLiteral("%1%2").arg(v.Nappi(n).Visible()).arg(v.Nappi(n).Enabled());
    for (int i = 1; i <= 5; ++i) osat << QStringLiteral("b%1%2").arg(v.nBox[std::size_t(i)]->Visible()).arg(v.nBox[std::size_t(i)]->Enabled());
    for (int i = 1; i <= 4; ++i) osat << QStringLiteral("e%1").arg(v.Esine_auki(i));
    // The speed game's plays of each section, in memory.
    for (const std::int16_t kerrat : mYleisetTolp::Pelikerrat) osat << QString::number(kerrat);
    return osat.join(u' ') + u' ' + ej::Palkit();
  }

  static void Istunto(ej::Jälki& j) {
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    j << QStringLiteral("kurssit ") + Taulu(*valikko);
    Vapauta(valikko->Nappi(5));
    j << QStringLiteral("jakso 1 ") + Taulu(*valikko);
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    // "Etsi kuva" is heard: opened and left.
    Kun_ikkuna_on_auki([&j](platform::Form& f) {
      j << QStringLiteral("kuultava ") + ej::Palkit();
      platform::forms::Unload(f);
    });
    Vapauta(valikko->Nappi(15));
    platform::forms::collectUnloaded();
    // The gap-fill, an item answered rightly; the screen help, then the end
    // feedback.
    Heti_kirjoitettu vastaus;
    Kun_ikkuna_on_auki([&](platform::Form& f) {
      j << QStringLiteral("aukot ") + ej::Palkit();
      Kirjoita_heti_ja_palaa(vastaus)(f);
    });
    Vapauta(valikko->Nappi(2));
    platform::forms::collectUnloaded();
    j << QStringLiteral("vastattu %1 %2 ikkunoita %3").arg(vastaus.ratkaistu).arg(vastaus.vastaus).arg(palaute.answered());
    j << QStringLiteral("lopuksi ") + Taulu(*valikko);
  }

  ej::Ohjelma Lindro() {
    ej::Ohjelma o;
    o.käynnistä = [this](bool oletusoppilas) { Käynnistä(oletusoppilas); };
    o.valikko = [] { return platform::forms::Loaded<Lindro::frmPäävalikko>(); };
    o.istunto = Istunto;
    o.laatikot = {{QStringLiteral("ei soita ääniä"), platform::msgbox::Ok}};
    return o;
  }

  QByteArray asetukset;
};

TEST_P(Lindron_ensimmäisenä_ja_toisena, toinen_oppilas_saa_saman_kuin_ensimmäinen) {
  const ej::Jälki ensimmäisenä = ej::Sama_kuin_ensimmäisenä(Lindro(), GetParam());
  const QString jälki = ensimmäisenä.join(u'\n');
  // What the comparison is about, met by the first pupil of the start.
  EXPECT_TRUE(jälki.contains(QStringLiteral("laatikko Ilmoitus|") + Lindro::Harjoitusikkunat::Äänettömän_koneen_ilmoitus))
      << jälki.toStdString();
  EXPECT_TRUE(jälki.contains(u"vastattu 1")) << "her answer";
  EXPECT_TRUE(jälki.contains(u"<nimi>.usr: tietue")) << "her record";
  EXPECT_TRUE(jälki.contains(u"<tulokset>: tulokset Bertta istuntoja 1")) << "her results";
}

INSTANTIATE_TEST_SUITE_P(Nimetön, Lindron_ensimmäisenä_ja_toisena, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "oletusoppilas" : "ilman_rekisteria");
                         });

}  // namespace
