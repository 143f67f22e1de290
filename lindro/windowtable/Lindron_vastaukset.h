#pragma once
// What a new pupil does in each of Lindro's exercise windows on the demo
// data, through the window's own events: a wrong answer, then a right one.
// The demo runs and the desktop's end from the middle of an exercise share
// them.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/Piilosanan_sijoittelu.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/run/basAukko_tilat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "lindro/button/Näppäin.h"
#include "lindro/dialogue/mDialogi.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/mPiilosana.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/frmPiilosana.h"
#include "lindro/listening/mKummankuulet.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "lindro/listening/window/Frmkummankuulet.h"
#include "lindro/pictureword/mKuvasana.h"
#include "lindro/pictureword/window/frmKuvasana.h"
#include "platform/forms/formtesting.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace lindron_vastaukset {

using namespace Qt::StringLiterals;

// The mouse as the window system sends its events to a control.
struct Hiiri : harjoitusikkunatesti::Harjoitusikkunatesti {
  using Harjoitusikkunatesti::Kaksoisnapsauta;
  using Harjoitusikkunatesti::Napsauta;
  using Harjoitusikkunatesti::Vedä;
};

inline void Enter(platform::Control& ohjain) { platform::formtesting::typeKey(ohjain.widget(), Qt::Key_Return, u"\r"_s); }

// ---- a wrong and a right answer in each window, as a pupil gives them

inline void Sanelu(platform::Form& lomake) {
  auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
  if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
  ASSERT_GE(f.Teksti.Count(), 2);
  platform::formtesting::commitText(f.Teksti(1).widget(), u"fel"_s);
  Enter(f.Teksti(1));
  EXPECT_FALSE(f.Peli.Ratkaistu(1));
  platform::formtesting::commitText(f.Teksti(0).widget(), lindro::mSanelu::Kierroskohdat[0].Sana);
  Enter(f.Teksti(0));
  EXPECT_TRUE(f.Peli.Ratkaistu(0));
}

inline void Aukot(platform::Form& lomake) {
  auto& f = dynamic_cast<FrmAukko&>(lomake);
  Aukkomalli& m = f.Malli();
  ASSERT_GE(m.Aukkojen_määrä, 1);
  std::int16_t g = 1;
  while (g < std::int16_t(m.Kentät.size()) && !basAukko::Onko_aukkokenttä(m.Kentät, g)) ++g;
  ASSERT_LT(g, std::int16_t(m.Kentät.size()));
  if (m.Tila == Aukkotila::Valinta1 || m.Tila == Aukkotila::Valinta2) {
    // The choices of the active gap: a wrong one, then the right one.
    const QString oikea = basAukko::Mallivastaus(m.Tehtävä.Kohdat[m.Aktiivinen_aukko]);
    int oikea_i = -1, väärä_i = -1;
    for (int i = 0; i <= f.Lbl_YOVaihtoehto.UBound(); ++i) {
      if (!f.Lbl_YOVaihtoehto.exists(i) || !f.Lbl_YOVaihtoehto(i).Visible()) continue;
      (f.Lbl_YOVaihtoehto(i).Caption().endsWith(oikea) ? oikea_i : väärä_i) = i;
    }
    ASSERT_GE(oikea_i, 0) << oikea.toStdString();
    ASSERT_GE(väärä_i, 0);
    f.Lbl_YOVaihtoehto(väärä_i).DblClick();
    f.Lbl_YOVaihtoehto(oikea_i).DblClick();
  } else {
    // The right answer typed into the first gap and checked with Enter, a
    // wrong one checked in the next.
    const QString oikea = basAukko::Mallivastaus(m.Tehtävä.Kohdat[g]);
    const QRectF paikka = f.TXa.PlaceOf(m.Kentät[std::size_t(g)].Alku + 1);
    f.TXa.MouseDown(1, 0, float(paikka.left() + 1), float(paikka.center().y()));
    f.TXa.raiseClick();
    for (const QChar c : oikea) platform::formtesting::typeKey(f.TXa.widget(), Qt::Key_unknown, QString(c));
    Enter(f.TXa);
    EXPECT_EQ(m.Kentät[std::size_t(g)].Ratkaistu, -1) << oikea.toStdString();
    std::int16_t toinen = g + 1;
    while (toinen < std::int16_t(m.Kentät.size()) && !basAukko::Onko_aukkokenttä(m.Kentät, toinen)) ++toinen;
    ASSERT_LT(toinen, std::int16_t(m.Kentät.size()));
    QString väärä = u"xyz"_s;
    EXPECT_FALSE(m.Tarkista_vastaus(toinen, väärä));
  }
  EXPECT_GE(m.Ratkaistut_aukot, 1);
}

inline void Yhdistely(platform::Form& lomake) {
  auto& f = dynamic_cast<frmYhdistely&>(lomake);
  const auto sana = [&f](int k) {
    for (int i = 1; i <= f.Peli.Kohtien_lkm(); ++i)
      if (f.Peli.Sanan_kohta(i) == k) return i;
    return 0;
  };
  ASSERT_GE(f.Peli.Kohtien_lkm(), 2);
  Hiiri::Vedä(f.lblSana(sana(2)), f.lblLause(1));
  f.timerPalauta_värit.fire();
  Hiiri::Vedä(f.lblSana(sana(1)), f.lblLause(1));
  EXPECT_TRUE(f.Peli.Lause_ratkaistu(1));
}

inline void Ymmärtäminen(platform::Form& lomake) {
  auto& f = dynamic_cast<FrmYmmärtäminen&>(lomake);
  const auto valinta = [&f](const QString& teksti) {
    for (int i = 0; i <= f.Vaihtoehto.UBound(); ++i)
      if (f.Vaihtoehto(i).Visible() && f.Vaihtoehto(i).Caption() == teksti) return i;
    return -1;
  };
  const KysymysTietue& kysymys = f.Peli.Kysymys();
  ASSERT_GE(kysymys.Vaihtoehdot.size(), 2);
  const int väärä = valinta(kysymys.Vaihtoehdot[1]), oikea = valinta(kysymys.Vaihtoehdot[0]);
  ASSERT_GE(väärä, 0);
  ASSERT_GE(oikea, 0);
  Hiiri::Kaksoisnapsauta(f.Vaihtoehto(väärä));
  f.TimerUusiTehtävä.Timer();
  Hiiri::Kaksoisnapsauta(f.Vaihtoehto(oikea));
  EXPECT_EQ(f.Peli.Oikeat_vastaukset, 1);
  EXPECT_EQ(f.Peli.Väärät_vastaukset, 1);
}

inline void Ristikko(platform::Form& lomake) {
  auto& f = dynamic_cast<frmIsoristikko&>(lomake);
  ASSERT_FALSE(mIsoristikko::Ristikkosanat.empty());
  const QString sana = mIsoristikko::Ristikkosanat[0].Sana;
  const auto kirjoita = [&f](const QString& teksti) {
    for (const QChar c : teksti) platform::formtesting::typeKey(f.widget(), Qt::Key_unknown, QString(c));
    platform::formtesting::typeKey(f.widget(), Qt::Key_Return, u"\r"_s);
  };
  // Every letter right but the last, then the last one.
  kirjoita(sana.left(sana.size() - 1).toLower() + u"q"_s);
  EXPECT_GE(mIsoristikko::Vääriä_kirjaimia, 1);
  kirjoita(sana.right(1).toLower());
  EXPECT_TRUE(mIsoristikko::On_ratkaistu(0));
}

inline void Kuvasana(platform::Form& lomake) {
  auto& f = dynamic_cast<lindro::frmKuvasana&>(lomake);
  namespace ks = lindro::mKuvasana;
  ASSERT_GE(ks::Kohteita, 2);
  const int s = ks::Sanajärjestys[std::size_t(ks::Valittu_paikka)];
  Hiiri::Kaksoisnapsauta(f.Im_kuva((s + 1) % ks::Kohteita));
  EXPECT_EQ(ks::Väärin, 1);
  Hiiri::Napsauta(f.Im_kuva(s));
  int enter = 13;
  f.Form_KeyPress(enter);
  EXPECT_EQ(ks::Ratkaistuja, 1);
}

inline void Dialogi(platform::Form& lomake) {
  auto& f = dynamic_cast<frmDialogi&>(lomake);
  // The lines before the pupil's are heard and shown in turn.
  for (int i = 0; i < 20 && !f.rtfVastaus.Visible(); ++i) f.taimeri.Timer();
  ASSERT_TRUE(f.rtfVastaus.Visible());
  // A task line holds the right answer without its speaker.
  const QString rivi = mDialogi::Rivit[std::size_t(f.Peli.Nykyinen_rivi)].Repliikki;
  int enter = 13;
  f.rtfVastaus.document().setText(u"Nej"_s);
  f.rtfVastaus.KeyPress(enter);
  f.rtfVastaus.document().setText(rivi);
  f.rtfVastaus.KeyPress(enter = 13);
  EXPECT_EQ(f.Peli.Väärät, 1);
  EXPECT_EQ(f.Peli.Oikeat, 1) << rivi.toStdString();
}

// A press and release on a Lindro button, as the pupil clicks it.
inline void Paina(Näppäin& nappi) {
  int b = 1, s = 0;
  float x = 10, y = 10;
  nappi.Kuva().MouseDown(b, s, x, y);
  nappi.Kuva().MouseUp(b, s, x, y);
}

inline void Kumpi(platform::Form& lomake) {
  auto& f = dynamic_cast<Frmkummankuulet&>(lomake);
  f.Timer2.Timer();
  const QString oikea = f.Peli.Pari().Sana1;
  const bool ykkönen = f.Teksti1_nappi.TopText().startsWith(oikea);
  Paina(ykkönen ? f.Teksti2_nappi : f.Teksti1_nappi);
  f.Timer1.Timer();
  Paina(ykkönen ? f.Teksti1_nappi : f.Teksti2_nappi);
  EXPECT_EQ(f.Peli.Tilat.at(1), 1) << oikea.toStdString();
}

inline void Isokuva(platform::Form& lomake) {
  auto& f = dynamic_cast<lindro::frmIsokuva&>(lomake);
  ASSERT_GE(f.Kohteita(), 1);
  f.lblSana_Click(1);
  ASSERT_TRUE(f.rtfSana.Visible());
  const auto kirjoita = [&f](const QString& teksti) {
    f.rtfSana.document().setText(teksti);
    int enter = 13;
    f.rtfSana_KeyPress(enter);
  };
  kirjoita(u"fel"_s);
  kirjoita(f.IsokuvanTietorakenne[1].Sana);
  EXPECT_EQ(f.Väärät, 1);
  EXPECT_EQ(f.Oikeat, 1);
}

inline void Piilosana(platform::Form& lomake) {
  auto& f = dynamic_cast<lindro::frmPiilosana&>(lomake);
  namespace ps = mPiilosana;
  f.box_Paint();
  ASSERT_FALSE(ps::Sanat.empty());
  const PiilosanaTietue& s = ps::Sanat[0];
  const int n = int(s.Sana.size()) - 1;
  const int x0 = s.Sarake - 1, y0 = s.Rivi - 1;
  const Piilosuunta::Askel askel = Piilosuunta::Askeleen_muutos(s.Suunta);
  const auto paina = [&f](int x, int y) {
    const float k = float(f.Ruudun_koko);
    f.box_MouseDown(1, 0, (x + 0.5F) * k, (y + 0.5F) * k);
  };
  // From its first letter to a cell off every line from it (and no word's
  // start, which would start anew), then to its last letter.
  paina(x0, y0);
  for (const auto& [dx, dy] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {2, -1}, {1, -2}, {-2, 1}, {-1, -2}, {-2, -1}}) {
    const int x = x0 + dx, y = y0 + dy;
    if (!ps::Ruudukko.Sisällä(x, y) || ps::Ruudukko.Ruutu(x, y).Alkavat != 0) continue;
    paina(x, y);
    break;
  }
  EXPECT_EQ(ps::Virheitä, 1);
  paina(x0 + askel.dx * n, y0 + askel.dy * n);
  EXPECT_EQ(ps::Löydettyjä, 1) << s.Sana.toStdString();
}

// An exercise of course 1 by its section and button, the window it opens in
// and a wrong and a right answer there.
struct Lindron_harjoitus {
  int jakso;  // of course 1
  int nappi;
  const char* ikkuna;
  void (*vastaa)(platform::Form&);
  bool apusivu = true;  // the toolbar's help opens a page
};

inline std::string Harjoituksen_tunnus(const Lindron_harjoitus& h) {
  return "jakso_" + std::to_string(h.jakso) + "_nappi_" + std::to_string(h.nappi);
}

// One exercise of each window.
inline const Lindron_harjoitus Lindron_ikkunoiden_harjoitukset[] = {
    {1, 1, "frmSanelu", Sanelu},       {1, 2, "FrmAukko", Aukot},          {1, 5, "frmYhdistely", Yhdistely},
    {1, 6, "FrmYmmärtäminen", Ymmärtäminen}, {1, 9, "frmIsoristikko", Ristikko}, {1, 11, "frmKuvasana", Kuvasana},
    {2, 2, "frmDialogi", Dialogi},     {2, 5, "Frmkummankuulet", Kumpi},   {2, 6, "frmIsokuva", Isokuva},
    {2, 11, "frmPiilosana", Piilosana}};

}  // namespace lindron_vastaukset
