// Pelvio3 on a class machine: a pupil who logs in after another pupil, or
// after a pupil without a name, gets what the first pupil of a fresh start
// gets. Each pupil opens her textbook from the menu and at a topic of her
// report, sees the rule presentation and switches its translation off,
// answers in an exercise, and leaves in test mode; the next pupil's reader
// is told that it may print, her presentation shows the translation and
// her aids are there.
#include "engine/help/rule/frmSääntö.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/login/windows/ensimmäisenä_ja_toisena.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/scoring/windows/mPisteytys_raportti.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "platform/cipher/textcipher.h"
#include "platform/ipc/testing/receiverthread.h"
#include "platform/ipc/windowtags.h"

#include <memory>

namespace {

namespace ej = ensimmäisenä_ja_toisena;
using demosyöte::Ladattu;

class Ensimmäisenä_ja_toisena : public Demokulku, public testing::WithParamInterface<bool> {
protected:
  // A fresh start: the program as before its start, an empty register, the
  // demo settings but the default pupil's.
  void Käynnistä(bool oletusoppilas) {
    lukija.reset();
    TearDown();
    SetUp();
    if (asetukset.isEmpty()) asetukset = asennus.read(QStringLiteral("OrviXq.ini"));
    ej::Uusi_asennus(asennus, QStringLiteral("OrviXq.ini"), asetukset, oletusoppilas);
  }

  // The middle of the entry, on the menu's bar, as the pupil clicks it.
  static void Napsauta(frmPäävalikko& valikko, const PainikeTietue& kohta, int y) {
    platform::formtesting::click(valikko.picPalkki.widget(), {(kohta.Vasen + kohta.Oikea) / 2, y});
  }
  static void Napsauta_painiketta(frmPäävalikko& valikko, std::int16_t kasvo) {
    for (int i = 1; i <= 12; ++i)
      if (mVxPalkkiKoodi::Painiketaulu.Painikkeet[i].Kasvo == kasvo)
        return Napsauta(valikko, mVxPalkkiKoodi::Painiketaulu.Painikkeet[i], 67);
    ADD_FAILURE() << "no button of face " << kasvo;
  }

  static void Valitse(std::int16_t harjoitus) {
    QString polku = mValikkoMain::Valikkopolku(harjoitus);
    while (polku.endsWith(u'.')) polku.chop(1);
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
  }
  static void Avaa_valittu(frmPäävalikko& valikko) {
    int enter = 13;
    valikko.Form_KeyDown(enter, 0);
    platform::forms::collectUnloaded();
  }

  // The rule presentation's five ticks as it shows them.
  static QString Rastit(frmSääntö& s) {
    return QStringLiteral("rastit %1|%2|%3|%4|%5")
        .arg(s.Lbl_VierasNäkyy.Caption(), s.Lbl_SuomennosNäkyy.Caption(), s.Lbl_DiaRasti.Caption(),
             s.Lbl_TaustameluRasti.Caption(), s.Lbl_ÄäniraitaRasti.Caption());
  }

  // Her figures in the report, without its dates and use time.
  static QString Raportin_luvut() {
    const RaporttiTietue& r = mPisteytys::Raportti;
    QStringList l{r.Oppilas, QString::number(r.Käyttömäärä), QString::number(r.Kokonaispisteet),
                  QString::number(r.Keskiarvo), QString::number(r.TehdytHarjoitukset),
                  QString::number(r.Harjoitusmäärä), QString::number(r.Apu1), QString::number(r.Apu2),
                  QString::number(r.Sk1), QString::number(r.Sk2)};
    for (int i = 1; i <= 5; ++i) l << r.Paihe_avain[std::size_t(i)] << QString::number(r.Ptul[std::size_t(i)]);
    for (int i = 1; i <= 20; ++i) l << QString::number(r.Atul[std::size_t(i)]);
    return QStringLiteral("raportti ") + l.join(u'|');
  }

  void Istunto(ej::Jälki& j) {
    frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    j << QStringLiteral("valikko ") + ej::Palkit();

    // The textbook from the menu's button.
    Napsauta_painiketta(*valikko, Kasvo::Kirja);

    // The rule exercise presents its rule: the pupil switches its
    // translation off and closes it, then leaves the exercise.
    Valitse(14);
    testsupport::whenModalOpen(Ladattu<frmSääntö>(), [&j](platform::Form& f) {
      auto& esitys = dynamic_cast<frmSääntö&>(f);
      j << Rastit(esitys);
      platform::formtesting::click(esitys.Lbl_SuomennosNäkyy.widget(), {2, 2});
      j << Rastit(esitys);
      esitys.widget()->close();
      if (esitys.Visible()) platform::forms::Unload(esitys);
    });
    testsupport::whenModalOpen(
        [] { return dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); },
        [&j](platform::Form& f) {
          j << QStringLiteral("säännön harjoitus ") + ej::Palkit();
          dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
        });
    Avaa_valittu(*valikko);

    // An item of exercise 1 answered rightly; its end feedback shows.
    Valitse(1);
    {
      testsupport::ModalAnswerer palaute(Ladattu<frmPalaute>(), [](platform::Form& f) { platform::forms::Unload(f); });
      Heti_kirjoitettu vastaus;
      Kun_ikkuna_on_auki([&](platform::Form& f) {
        j << QStringLiteral("harjoitus ") + ej::Palkit();
        Kirjoita_heti_ja_palaa(vastaus)(f);
      });
      Avaa_valittu(*valikko);
      j << QStringLiteral("vastattu %1 %2 palaute %3").arg(vastaus.ratkaistu).arg(vastaus.vastaus).arg(palaute.answered());
    }

    // The report: her figures, and its first topic opens the textbook there.
    testsupport::whenModalOpen(Ladattu<frmRaportti>(), [&j](platform::Form& f) {
      auto& raportti = dynamic_cast<frmRaportti&>(f);
      j << Raportin_luvut();
      for (const platform::FieldInfo& k : raportti.TXraportti.document().fields())
        if (k.kind != 0 && !k.data.isEmpty()) {
          raportti.TXraportti.LinkClick(k.id, k.kind, k.data);
          break;
        }
      platform::forms::Unload(raportti);
    });
    Napsauta_painiketta(*valikko, Kasvo::Raportti);
    platform::forms::collectUnloaded();

    // Last, test mode: what she leaves for the pupil after her.
    Napsauta(*valikko, mVxPalkkiKoodi::Painiketaulu.Infopainikkeet[2], 20);
    j << QStringLiteral("lopuksi ") + ej::Palkit();
  }

  ej::Ohjelma Pelvio3() {
    ej::Ohjelma o;
    o.käynnistä = [this](bool oletusoppilas) { Käynnistä(oletusoppilas); };
    o.valikko = [] { return platform::forms::Loaded<frmPäävalikko>(); };
    o.istunto = [this](ej::Jälki& j) { Istunto(j); };
    // Her login starts a reader of her own; her log-out ends it.
    o.ennen_kirjautumista = [this] {
      lukija = std::make_unique<ipctesting::ReceiverThread>(platform::windowtag::Ruotsi);
      ASSERT_TRUE(lukija->listening());
    };
    o.uloskirjautumisen_jälkeen = [this](ej::Jälki& j) {
      for (const QByteArray& c : lukija->commands())
        j << QStringLiteral("lukijalle ") + platform::decipherText(c.left(c.size() - 1));
      lukija.reset();
    };
    o.laatikot = {{QStringLiteral("testitilassa"), platform::msgbox::Ok},
                  {QStringLiteral("harjoitustilassa"), platform::msgbox::Ok}};
    return o;
  }

  QByteArray asetukset;
  std::unique_ptr<ipctesting::ReceiverThread> lukija;
};

TEST_P(Ensimmäisenä_ja_toisena, toinen_oppilas_saa_saman_kuin_ensimmäinen) {
  const ej::Jälki ensimmäisenä = ej::Sama_kuin_ensimmäisenä(Pelvio3(), GetParam());
  // What the comparison is about, met by the first pupil of the start.
  const QString jälki = ensimmäisenä.join(u'\n');
  EXPECT_TRUE(jälki.contains(u"lukijalle sisällys\nlukijalle enable_print=true\nlukijalle visible=true"))
      << jälki.toStdString();
  EXPECT_TRUE(jälki.contains(u"lukijalle open=")) << "her report's topic";
  EXPECT_TRUE(jälki.contains(u"rastit X|X|")) << "the translation shown";
  EXPECT_TRUE(jälki.contains(u"laatikko Harjoitus-/testitila|Olet nyt ohjelman testitilassa"));
  EXPECT_TRUE(jälki.contains(u"vastattu 1")) << "her answer";
  EXPECT_TRUE(jälki.contains(u"<nimi>.usr: tietue")) << "her record";
  EXPECT_TRUE(jälki.contains(u"<tulokset>: tulokset Bertta istuntoja 1")) << "her results";
  EXPECT_TRUE(jälki.contains(u"<olemus>: ")) << "her look";
  lukija.reset();
}

INSTANTIATE_TEST_SUITE_P(Nimetön, Ensimmäisenä_ja_toisena, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "oletusoppilas" : "ilman_rekisteria");
                         });

}  // namespace
