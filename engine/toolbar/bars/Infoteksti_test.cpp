#include "engine/toolbar/bars/Palkkitesti.h"

#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;

TEST(Muotoilukoodit, poistetaan_koodit_ja_osaerottimet) {
  struct Tapaus {
    QString teksti, odotettu;
  };
  const Tapaus tapaukset[] = {
      {u""_s, u""_s},
      {u"ei koodeja"_s, u"ei koodeja"_s},
      {u"#v100Sana#n000 toinen"_s, u"Sana toinen"_s},
      {u"vasen¤#@000keski¤loppu"_s, u"vasenkeskiloppu"_s},
      {u"#n000#k010"_s, u""_s},
      // A "#" near the end takes what follows it, up to four characters.
      {u"loppu#v1"_s, u"loppu"_s},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(mVxPalkkiKoodi::Poista_muotoilukoodit(t.teksti), t.odotettu) << t.teksti.toStdString();
}

class Sovitus : public Palkkitesti {
protected:
  // Room for the middle part of a text whose left and end parts are given.
  int Kentän_leveys() {
    const PainikeTietue& k = Painiketaulu.Infokohteet[Infokohde::Infokenttä];
    return k.Oikea - k.Vasen - 22;
  }
  int Leveys(const QString& t) { return mVxPalkkiKoodi::Laske_tekstin_leveys(*ikkuna, t); }
  QString Sovita(const QString& t) {
    Painiketaulu.Infoteksti = t;
    mVxPalkkiKoodi::Sovita_infoteksti(*ikkuna);
    return Painiketaulu.Infoteksti;
  }
  void SetUp() override {
    Palkkitesti::SetUp();
    ikkuna = &Ikkuna();
  }
  frmTestipalkki* ikkuna = nullptr;
};

TEST_F(Sovitus, leveys_ei_laske_koodeja_ja_lihavoi) {
  // A code's style stays on the bar after the measuring: each width is
  // taken in its own statement, after a regular one.
  EXPECT_EQ(Leveys(QString()), 0);
  const int tavallinen = Leveys(u"Sana"_s);
  EXPECT_EQ(Leveys(u"#n000Sana"_s), tavallinen);
  const int lihava = Leveys(u"#n100Sana"_s);
  EXPECT_GT(lihava, tavallinen);
  // A "@" code changes nothing.
  Leveys(u"#n000"_s);
  EXPECT_EQ(Leveys(u"#@111Sana"_s), tavallinen);
}

TEST_F(Sovitus, mahtuva_teksti_jää_ennalleen_ilman_erottimia) {
  EXPECT_EQ(Sovita(u"lyhyt¤keski¤loppu"_s), u"lyhytkeskiloppu"_s);
  EXPECT_EQ(Sovita(u"¤keski"_s), u"keski"_s);
  // Fitting leaves the bar white and regular.
  EXPECT_EQ(ikkuna->picPalkki.ForeColor(), 0x00FFFFFF);
  EXPECT_FALSE(ikkuna->picPalkki.Font().Bold);
}

TEST_F(Sovitus, pitkä_keskiosa_lyhenee_pisteisiin_ennen_loppua) {
  const QString pitkä = QString(u"sanoja "_s).repeated(80);
  const QString tulos = Sovita(u"Alku: ¤"_s + pitkä + u"¤ (loppu)"_s);
  ASSERT_TRUE(tulos.startsWith(u"Alku: "_s));
  ASSERT_TRUE(tulos.endsWith(u"... (loppu)"_s));
  const int tila = Kentän_leveys() - Leveys(u"Alku: "_s) - Leveys(u" (loppu)"_s);
  const QString keski = tulos.mid(6, tulos.size() - 6 - 11);
  EXPECT_TRUE(pitkä.startsWith(keski));
  EXPECT_LE(Leveys(keski + u"..."_s), tila);
  // One character more would not have fitted.
  EXPECT_GT(Leveys(pitkä.left(keski.size() + 1) + u"..."_s), tila);
}

TEST_F(Sovitus, koodi_ennen_pisteitä_lähtee_seuraavan_merkin_kanssa) {
  // Shortened so that a code comes right before the dots: it goes whole,
  // with the character before it, and the text keeps valid mark-up.
  QString sanat;
  while (Leveys(sanat) <= Kentän_leveys()) sanat += u"x"_s;
  const QString tulos = Sovita(sanat + u"#v100#k000yz"_s);
  EXPECT_TRUE(tulos.endsWith(u"..."_s));
  EXPECT_FALSE(tulos.contains(u'#'));
  EXPECT_LE(Leveys(tulos), Kentän_leveys());
}

TEST_F(Sovitus, pitkä_loppu_ottaa_keskiosan_paikan) {
  const QString loppu = QString(u"loppu "_s).repeated(60);
  const QString tulos = Sovita(u"vasen¤keskiosa¤"_s + loppu);
  EXPECT_TRUE(tulos.startsWith(u"vasenloppu"_s));
  EXPECT_FALSE(tulos.contains(u"keskiosa"_s));
  EXPECT_TRUE(tulos.endsWith(u"..."_s));
}

TEST_F(Sovitus, näytä_ja_pysyvä_teksti_asettavat_kentän_vihjeen) {
  mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"#v100Pysyvä¤ teksti"_s, *ikkuna);
  EXPECT_EQ(Painiketaulu.Pysyvä_infoteksti, u"#v100Pysyvä teksti"_s);
  EXPECT_EQ(Painiketaulu.Infokohteet[Infokohde::Infokenttä].Vihjeteksti, u"Pysyvä teksti"_s);
  mVxPalkkiKoodi::Näytä_infoteksti(u"Hetken #k000teksti"_s, *ikkuna);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"Hetken #k000teksti"_s);
  EXPECT_EQ(Painiketaulu.Pysyvä_infoteksti, u"#v100Pysyvä teksti"_s);
}

}  // namespace
