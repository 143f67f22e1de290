// One look file for two programs: Pelvio3 and Lindro keep a pupil's look in
// one file of her language. Each session is a program of its own on the
// shared register: its login, an exercise and the log-out through the
// program's own wiring. What the pupil chose in Pelvio3 stays Pelvio3's
// whatever Lindro's sessions did between, and Lindro wears its own skins.
#include "concurrency/Työkirjan_rekisteri.h"

#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"
#include "lindro/windowtable/Lindron_kytkentä.h"
#include "platform/runtime/servicepoint.h"

// Named: the folder's tests build as one unit.
namespace yhteinen_olemus {

using namespace yhteinen_kansio;
using testsupport::TempFolder;

class Yhteinen_olemustiedosto : public ::testing::Test {
protected:
  void SetUp() override { työkirja::Nollaa(); }
  void TearDown() override { työkirja::Nollaa(); }
};

enum class Ohjelma { Pelvio3, Lindro };

struct Istunto {
  Ohjelma ohjelma;
  // The pupil chooses her skins in Pelvio3's login.
  bool valitsee = false;
};

// What she chooses: a blue bar, the winter theme and background, no dimming.
OlemusTietue Valinta() {
  OlemusTietue o;
  o.Painikepalkin_olemus = QStringLiteral("meri - sininen");
  o.Teema = QStringLiteral("talvi");
  o.Vaalennus = 0;
  o.Valikkotausta = QStringLiteral("talvi");
  return o;
}

QString Kuvaus(const OlemusTietue& o) {
  return QStringLiteral("%1, %2, %3, %4").arg(o.Painikepalkin_olemus, o.Teema, o.Valikkotausta).arg(o.Vaalennus);
}

// The pupil's look file as the register holds it.
QString Olemustiedosto(const QString& nimi) {
  const std::optional<KäyttäjäTietue> t = Tietue(nimi);
  if (!t) return QStringLiteral("ei tietuetta");
  const Tiedostopari& pari = t->Vihkotiedosto(1, 0);
  const std::optional<OlemusTietue> o = mOppilastiedot::Lue_olemustiedosto(mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto);
  return o ? Kuvaus(*o) : QStringLiteral("ei olemustiedostoa");
}

// One session: the bar it wears after the login, and the look file after its
// log-out.
int Aja(const Istunto& istunto, const QString& users, const QString& nimi) {
  platform::ServicePointBase::resetAllToStart();
  const bool lindro = istunto.ohjelma == Ohjelma::Lindro;
  if (lindro) Lindron_kytkentä::Kytke();
  else Pelvio3_kytkentä::Kytke();
  työkirja::Kurssi();
  työkirja::Asetukset(users, lindro ? QStringLiteral("1") : QStringLiteral("3"));
  työkirja::Kirjaudu(nimi);
  auto& asetukset = mKäyttäjäasetukset::Käyttäjäasetukset;
  if (istunto.valitsee) {
    // As the skin panel's OK leaves them.
    asetukset.Olemus = Valinta();
    asetukset.Asetukset.Valikkotausta = asetukset.Olemus.Valikkotausta;
    asetukset.Asetukset.Vaalennetut_taustat = asetukset.Olemus.Vaalennus;
  }
  const QString yllä = asetukset.Olemus.Painikepalkin_olemus;
  työkirja::Tee_harjoitus(1, 75);
  mOppilastiedot::Tallenna_oppilastiedot();
  testsupport::reportText((lindro ? QStringLiteral("Lindro: ") : QStringLiteral("Pelvio3: ")) + yllä +
                          QStringLiteral(" | ") + Olemustiedosto(nimi));
  return 0;
}

TEST_F(Yhteinen_olemustiedosto, EachProgramsLookEntriesSurviveTheOthersSave) {
  const QString valittu = Kuvaus(Valinta());
  const QString p3 = QStringLiteral("Pelvio3: meri - sininen | ") + valittu;
  const QString lindro = QStringLiteral("Lindro: bliukusin.ppz | ") + valittu;
  struct Rivi {
    const char* nimi;
    Ohjelma tekijä;  // the program the pupil was made in
    std::vector<Istunto> istunnot;
    QStringList nähty;
  };
  const Rivi rivit[] = {
      {"Lindro between two Pelvio3 logins", Ohjelma::Pelvio3,
       {{Ohjelma::Pelvio3, true}, {Ohjelma::Lindro}, {Ohjelma::Pelvio3}},
       {QStringLiteral("Pelvio3: meri - sininen | ") + valittu, lindro, p3}},
      {"Lindro twice, then Pelvio3", Ohjelma::Pelvio3,
       {{Ohjelma::Pelvio3, true}, {Ohjelma::Lindro}, {Ohjelma::Lindro}, {Ohjelma::Pelvio3}},
       {p3, lindro, lindro, p3}},
      {"a Lindro pupil, then the choice in Pelvio3, then Lindro and Pelvio3", Ohjelma::Lindro,
       {{Ohjelma::Lindro}, {Ohjelma::Pelvio3, true}, {Ohjelma::Lindro}, {Ohjelma::Pelvio3}},
       {QStringLiteral("Lindro: bliukusin.ppz | bliukusin.ppz, taustat.ptz, , 0"), p3, lindro, p3}},
  };
  for (const Rivi& r : rivit) {
    SCOPED_TRACE(r.nimi);
    TempFolder kansio;
    työkirja::Nollaa();
    platform::ServicePointBase::resetAllToStart();
    if (r.tekijä == Ohjelma::Lindro) Lindron_kytkentä::Kytke();
    else Pelvio3_kytkentä::Kytke();
    työkirja::Kurssi();
    työkirja::Asetukset(kansio, r.tekijä == Ohjelma::Lindro ? QStringLiteral("1") : QStringLiteral("3"));
    // The login window publishes the program's skins as it shows.
    for (std::int16_t laji = 0; laji < Olemuslaji::Lajeja; ++laji) {
      QString oletus;
      mKirjautuminen::Valitse_olemus(laji, oletus);
    }
    const QString nimi = työkirja::Valmis_oppilas();
    const QString users = mAsetukset::Kansiot.Users;
    QStringList nähty;
    for (const Istunto& istunto : r.istunnot) {
      const auto lapset = testsupport::runOneAfterAnother(1, [&](int) { return Aja(istunto, users, nimi); });
      Havainnot h;
      Tarkista_lapset(lapset, h);
      nähty << (h.isEmpty() ? lapset[0].text : h.join(u' '));
    }
    EXPECT_EQ(nähty.join(u'\n').toStdString(), r.nähty.join(u'\n').toStdString());
  }
}

}  // namespace yhteinen_olemus
