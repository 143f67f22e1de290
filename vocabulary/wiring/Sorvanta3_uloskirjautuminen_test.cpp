// The desktop ends Sorvanta3 under a pupil at the main menu or in the middle
// of an exercise (a log-out or shut-down's signal, or the X server gone):
// the session is kept as the main menu's quit keeps it, the exercise open
// recorded as its exit records it. Each case runs the program in a process
// of its own, which the desktop then ends, and reads the pupil's files back.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/testsupport/endedbydesktop.h"

#include <QDirIterator>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

class Sorvanta3_uloskirjautuminen : public Sorvanta3n_demokulku {
protected:
  // Aino logs in, does a picture-word round and is back at the main menu;
  // then, in the gap sentences when `aukkolauseissa`, with a wrong and a
  // right answer checked, the desktop ends the program.
  void Aino_valikossa(bool aukkolauseissa = false) {
    Päävalikko* valikko = Käynnistä_ja_kirjaudu(u"Aino"_s);
    ASSERT_NE(valikko, nullptr);
    {
      testsupport::ModalAnswerer tekijä(
          [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
          [](platform::Form& f) {
            vastaukset::Kuvasanat(f);
            vastaukset::Näppäin(f, Qt::Key_Escape);
          });
      valikko->Kuva_Click(0);
      ASSERT_EQ(tekijä.answered(), 1);
    }
    ASSERT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Määrä, 1);
    if (!aukkolauseissa) testsupport::waitForDesktopEnd(asennus.path());
    testsupport::whenModalOpen([] { return dynamic_cast<platform::Form*>(platform::forms::Loaded<FAU>()); },
                               [&](platform::Form& f) {
                                 vastaukset::Aukkolauseet(f);
                                 testsupport::waitForDesktopEnd(asennus.path());
                               });
    valikko->Kuva_Click(10);
    FAIL() << "the gap sentences did not open";
  }

  // The one file of the pupil folder with the extension, whole.
  static QByteArray Oppilaan_tiedosto(const QString& asennus, const QString& pääte, int pituus) {
    QStringList löydetyt;
    QDirIterator kaikki(asennus + u"/Oppilaat/ruotsi"_s, QDir::Files);
    while (kaikki.hasNext()) löydetyt << kaikki.next();
    QStringList omat;
    for (const QString& t : löydetyt)
      if (t.endsWith(u'.' + pääte)) omat << t;
    EXPECT_EQ(omat.size(), 1) << löydetyt.join(u' ').toStdString();
    EXPECT_EQ(löydetyt.size(), 2) << "nothing half-written beside: " << löydetyt.join(u' ').toStdString();
    if (omat.size() != 1) return {};
    QFile f(omat[0]);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray tavut = f.readAll();
    EXPECT_EQ(tavut.size(), pituus) << omat[0].toStdString();
    return tavut;
  }

  static void Istunto_tallessa(const testsupport::EndedProgram& loppu, int koodi, bool aukkolauseissa = false) {
    QString miksi;
    ASSERT_TRUE(testsupport::endedWith(loppu, koodi, &miksi)) << miksi.toStdString();
    const QByteArray tulokset = Oppilaan_tiedosto(loppu.folder, u"rap"_s, MODULE1::Tulostietueen_pituus);
    ASSERT_FALSE(tulokset.isEmpty()) << "the session's results file";
    const TulosTietue t = MODULE1::Lue_tulostietue(tulokset);
    EXPECT_EQ(t.Tyypit[0].Määrä, 1) << "the picture-word round is in the results";
    EXPECT_EQ(t.Tyypit[10].Määrä, aukkolauseissa ? 1 : 0) << "the gap sentences left open";
    EXPECT_EQ(t.Tehtäviä, aukkolauseissa ? 2 : 1);
    const OppilasTietue o = MODULE1::Lue_oppilastietue(Oppilaan_tiedosto(loppu.folder, u"qor"_s, MODULE1::Oppilastietueen_pituus));
    EXPECT_EQ(o.Nimi.trimmed(), u"Aino"_s);
  }
};

class Sorvanta3_signaalilla : public Sorvanta3_uloskirjautuminen, public testing::WithParamInterface<int> {};

// The signal, and a second one at once while the end saves: the files are
// whole and hold the session.
TEST_P(Sorvanta3_signaalilla, istunto_tallentuu) {
  if (testsupport::runsAsEndedProgram()) return Aino_valikossa();
  Istunto_tallessa(testsupport::endBySignals({GetParam(), SIGTERM}), 0);
}

INSTANTIATE_TEST_SUITE_P(Sorvanta3, Sorvanta3_signaalilla, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& i) {
                           return std::string(i.param == SIGTERM ? "SIGTERM" : i.param == SIGHUP ? "SIGHUP" : "SIGINT");
                         });

// The same in the middle of the gap sentences.
TEST_P(Sorvanta3_signaalilla, kesken_jätetty_tehtävä_kirjataan) {
  if (testsupport::runsAsEndedProgram()) return Aino_valikossa(true);
  Istunto_tallessa(testsupport::endBySignals({GetParam(), SIGTERM}), 0, true);
}

// The X server ends under the program: the session is saved before the
// windowing system ends the process.
TEST_F(Sorvanta3_uloskirjautuminen, näytön_katoaminen_tallentaa_istunnon) {
  if (testsupport::runsAsEndedProgram()) return Aino_valikossa();
  const testsupport::EndedProgram loppu = testsupport::endByDisplayLoss();
  if (loppu.noDisplay) GTEST_SKIP() << "no Xvfb on this machine";
  // Exit code 1: the windowing system's own end.
  Istunto_tallessa(loppu, 1);
}

TEST_F(Sorvanta3_uloskirjautuminen, näytön_katoaminen_kirjaa_kesken_jätetyn_tehtävän) {
  if (testsupport::runsAsEndedProgram()) return Aino_valikossa(true);
  const testsupport::EndedProgram loppu = testsupport::endByDisplayLoss();
  if (loppu.noDisplay) GTEST_SKIP() << "no Xvfb on this machine";
  Istunto_tallessa(loppu, 1, true);
}

}  // namespace
