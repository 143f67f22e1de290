#pragma once
// A key held down in an exercise window, as the desktop gives it with its
// key repeats: Return held on a wrong answer checks or takes it on its
// press, which charges one wrong attempt (the crossword one for each wrong
// letter its check finds), and its repeats charge nothing, however long
// they go on. Shared by Pelvio3's and Lindro's tables.
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/windowtable/Väärän_vastauksen_korjaus.h"
#include "platform/forms/form.h"
#include "platform/testsupport/desktopinput.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace pidetty_näppäin {

// About two thirds of a second of a held key.
constexpr int Toistoja = 20;

// The wrong attempts charged so far, over every score slot.
inline int Virheitä() {
  int n = 0;
  for (std::size_t i = 1; i < mPisteytys::Pistepaikat.size(); ++i) n += mPisteytys::Pistepaikat[i].Virheet;
  return n;
}

struct Pidetty_enter {
  const char* nimi;
  int jakso;  // Lindro's section; 0 in Pelvio3
  int harjoitus;  // Pelvio3's menu number, Lindro's button of the section
  // A wrong answer made ready for Return, the keyboard where Return goes.
  std::function<void(platform::Form&)> väärä_vastaus;
  // One wrong attempt for the answer; else one for each wrong letter.
  bool yksi = true;
  friend void PrintTo(const Pidetty_enter& p, std::ostream* os) { *os << p.nimi; }
};

inline std::string Nimi(const testing::TestParamInfo<Pidetty_enter>& i) { return i.param.nimi; }

// In the open window: the wrong answer made ready, Return held on it.
inline void Pidä_enter(platform::Form& f, const Pidetty_enter& p) {
  p.väärä_vastaus(f);
  const int ennen = Virheitä();
  int painallus = -1;
  testsupport::desktop::hold(u'\r', Toistoja, [&] { painallus = Virheitä() - ennen; });
  if (p.yksi) EXPECT_EQ(painallus, 1) << "the press";
  else EXPECT_GE(painallus, 1) << "the press";
  EXPECT_EQ(Virheitä() - ennen - painallus, 0) << "the key repeats";
}

// ---- wrong answers in the windows both programs show

// Wrong letters where the window takes them: the active gap, the
// crossword's cursor cell and on along its word.
inline void Vääriä_kirjaimia(platform::Form&) { testsupport::desktop::type(QStringLiteral("qqq")); }

// A choice group in the text: the group's other word clicked once, which
// Return takes.
inline void Ryhmän_toinen_sana(platform::Form& lomake) {
  auto& f = dynamic_cast<FrmAukko&>(lomake);
  const Aukkomalli& m = f.Malli();
  for (std::size_t i = 1; i < m.Kentät.size(); ++i)
    if (m.Kentät[i].Koodi.startsWith(u'V'))
      return testsupport::desktop::click(f.TXa.widget(), väärän_vastauksen_korjaus::Tekstin_pikseli(f, m.Kentät[i].Alku + 1));
  FAIL() << "no other word in a group";
}

// Lettered options beside the text: a wrong option of the active gap
// picked by its letter.
inline void Väärän_vaihtoehdon_kirjain(platform::Form& lomake) {
  auto& f = dynamic_cast<FrmAukko&>(lomake);
  const Aukkomalli& m = f.Malli();
  const std::int16_t g = m.Aktiivinen_aukko;
  ASSERT_GT(g, 0);
  const QString oikea = basAukko::Mallivastaus(m.Tehtävä.Kohdat[g]);
  for (const auto& lappu : m.Vaihtoehdot)
    if (lappu.Näkyvä && m.Lapun_aukko(lappu) == g && lappu.Teksti.mid(3).trimmed() != oikea)
      return testsupport::desktop::type(lappu.Teksti.left(1));
  FAIL() << "no wrong option";
}

// Matching: a word of another sentence selected with the first sentence.
inline void Toisen_lauseen_sana(platform::Form& lomake) {
  auto& f = dynamic_cast<frmYhdistely&>(lomake);
  int toisen = 0;
  for (int i = 1; i <= f.Peli.Kohtien_lkm(); ++i)
    if (f.Peli.Sanan_kohta(i) != 1) toisen = i;
  ASSERT_NE(toisen, 0);
  testsupport::desktop::click(f.lblSana(toisen).widget(), {2, 2});
  testsupport::desktop::click(f.lblLause(1).widget(), {2, 2});
}

}  // namespace pidetty_näppäin
