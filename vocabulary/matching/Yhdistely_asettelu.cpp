// The matching window's layout: six rows of hint picture, word beginning
// and sentence in the exercise area; one font size for the words and one
// for the sentences, each sentence in at most two lines.
#include "vocabulary/matching/Yhdistely.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

using platform::vb::CLng;

// Lays out the matching window from the outside in: frame and panels, then pictures, words and
// sentences. The order is binding, because each step measures what the one before has placed:
// Kuvakoko decides the word column, and the width of that column decides where the sentences start
// and how wide they are. Lausejärjestys is drawn along with the words and tells which pair's
// sentence stands in which row. Yhdistelysanat must be filled beforehand; an entry with Sananumero
// 0 is a row without a pair and stays hidden.
void Yhdistely::Asettele_ikkuna() {
  Yhdistetyt = 0;
  Move(0, 0, GLOBAL::Näyttötiedot.Leveys_twip, GLOBAL::Näyttötiedot.Korkeus_twip);
  SCREENS::Asettele_paneelit(*this);
  SCREENS::Asettele_ohjauspalkki(*this);
  SCREENS::Piirrä_otsikkorivi(*this, QString());
  Paneeli.Move(0, Otsikkorivi.Height(), OL_Panel.Width(), LK_Panel.Top() - Otsikkorivi.Height());
  Väripohja.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Taustakuva.Move(75, 75, Väripohja.Width(), Väripohja.Height());
  MODULE1::Aseta_LK_painikkeet(*this, 0, -1, -1);
  Näytä_lauseet(Yhdistelysanat[0].Sananumero, false);
  platform::DoEvents();
  Asettele_vihjekuvat();
  Asettele_sanat();
  Asettele_lauseet();
  const std::int16_t koko = MODULE1::Sovita_sanojen_fonttikoko(CLng(LK_tausta.Width() - LK_koti_lause.Left()),
                                                              CLng(LK_Vieras_Nappi.Height()));
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
  GLOBAL::Harjoitustila.Sanajoukko.assign(1, 0);
}

void Yhdistely::Asettele_vihjekuvat() {
  const std::int32_t W = CLng(Väripohja.Width());
  IMAGES::Kuvakontrolli tausta(Taustakuva);
  std::int16_t numero = 0;
  IMAGES::Lataa_taustakuva(tausta, numero);
  Taustakuva.setVisible(true);
  // The picture is square and takes the smaller of a width limit and a height limit. With a 12000
  // by 9000 ground and Marginaali 100, the width allows 2750 and the height (9000 - 900) / 6 =
  // 1350, so 1350 is used.
  Kuvakoko = std::int16_t((W / 2 - 5 * Marginaali) / 2);
  const std::int32_t korkeuden = CLng(Väripohja.Height() - 9 * Marginaali) / 6;
  if (korkeuden < Kuvakoko) Kuvakoko = std::int16_t(korkeuden);
  // The height left over is cut into nine gaps: two above the first row, five between the rows and
  // two below the last. In the same example g is 100 and the rows begin at 200, 1650, 3100 and so
  // on.
  const std::int32_t g = CLng(Väripohja.Height() - 6.0 * Kuvakoko) / 9;
  Rivin_yläreuna = std::int16_t(2 * g);
  for (int i = 0; i < 6; ++i) {
    auto& kuva = Vihjekuva(i);
    kuva.Move(2 * Marginaali + 75, Rivin_yläreuna + 75, Kuvakoko, Kuvakoko);
    Rivin_yläreuna = std::int16_t(Rivin_yläreuna + Kuvakoko + g);
    const std::int16_t n = Yhdistelysanat[std::size_t(i)].Kuvanumero;
    // Only the loading depends on the pair. The control is moved in any case, since words and
    // sentences take their row from its Top.
    if (n != 0 && Yhdistelysanat[std::size_t(i)].Sananumero != 0) {
      IMAGES::Lataa_kuva(kuva, QStringLiteral("W"), QStringLiteral("P"), n);
      kuva.setVisible(true);
    }
  }
}

void Yhdistely::Asettele_sanat() {
  for (int k = 0; k < 6; ++k) {
    bool toistuu = true;
    while (toistuu) {
      // Int(6 * Rnd) gives 0 to 5, and a number already among the first k is drawn again, so the
      // six entries end as a permutation. For k = 0 the searched range is empty and the first draw
      // stands.
      Lausejärjestys[std::size_t(k)] = std::int16_t(platform::vb::Int(6 * double(platform::vb::Rnd())));
      toistuu = std::find(Lausejärjestys.begin(), Lausejärjestys.begin() + k, Lausejärjestys[std::size_t(k)]) !=
                Lausejärjestys.begin() + k;
    }
  }
  Sanan_fonttikoko = GLOBAL::Näyttötiedot.Leveys_pikseli < 800 ? 36 : 48;
  Sanasarakkeen_leveys = 0;
  int leveimmän = 0;
  for (int i = 0; i < 6; ++i) {
    auto& sana = Sana(i);
    sana.setFontName(QStringLiteral("Arial"));
    sana.setFontSize(Sanan_fonttikoko);
    sana.setCaption(Yhdistelysanat[std::size_t(i)].Alkuosa);
    // The words are compared at one common size; the widest one then sets the size for the whole
    // column.
    if (sana.Width() > Sanasarakkeen_leveys) {
      Sanasarakkeen_leveys = std::int16_t(std::min(sana.Width(), 32767.0));
      leveimmän = i;
    }
  }
  const std::int32_t W = CLng(Väripohja.Width());
  const std::int16_t koko = SCREENS::Sovita_fonttikoko(
      Yhdistelysanat[std::size_t(leveimmän)].Alkuosa, QStringLiteral("Arial"),
      CLng(1.5 * Kuvakoko) + (W / 2 - 4 * Marginaali) / 2, CLng(Vihjekuva(0).Height()));
  for (int i = 0; i < 6; ++i) Sana(i).setFontSize(koko);
  // Measured again, because the width found above belongs to the trial size and Asettele_lauseet
  // builds on this one.
  Sanasarakkeen_leveys = std::int16_t(CLng(Sana(leveimmän).Width()));
  for (int i = 0; i < 6; ++i) {
    auto& sana = Sana(i);
    sana.Move(4 * Marginaali + Kuvakoko + 75, Vihjekuva(i).Top() + CLng(Kuvakoko - sana.Height()) / 2 + 75);
    sana.setForeColor(Avoin);
    sana.setVisible(Yhdistelysanat[std::size_t(i)].Sananumero != 0);
  }
}

// Plays through the line breaking in the label Apu, word by word, and tells whether the sentence
// fits its box in two lines. The box, its caption and Rivikorkeus must be set first. Apu is left
// at the size tried, which the caller reads back.
bool Yhdistely::Lause_mahtuu(int k, int koko) {
  Apu.setFontSize(koko);
  Apu.setCaption(QString());
  const QString teksti = Lause(k).Caption();
  Rivitysvaihe = 1;
  QString rivi;
  for (int a = 0; a < teksti.size();) {
    if (Apu.Height() > Lause(k).Height()) return false;
    const int väli = int(teksti.indexOf(u' ', a));
    // A piece keeps its trailing space: "En _mpa." is measured as "En " and then "En _mpa.".
    const QString pala = väli < 0 ? teksti.mid(a) : teksti.mid(a, väli - a + 1);
    rivi += pala;
    Apu.setCaption(rivi);
    if (Apu.Width() > Lause(k).Width()) {
      // A second line is possible only if one line is no higher than Rivikorkeus, half the box; a
      // third is never allowed.
      if (Apu.Height() > Rivikorkeus || Rivitysvaihe == 2) return false;
      Rivitysvaihe = 2;
      rivi = pala;
      Apu.setCaption(rivi);
    }
    a = väli < 0 ? int(teksti.size()) : väli + 1;
  }
  return true;
}

void Yhdistely::Asettele_lauseet() {
  Rivikorkeus = std::int16_t(std::floor(0.4 * Kuvakoko));
  for (int k = 0; k < 6; ++k) {
    auto& lause = Lause(k);
    lause.setFontName(QStringLiteral("Arial"));
    lause.setAutoSize(false);
    // Eight margins on the left and ten taken from the width leave two margins free at the right
    // edge.
    lause.Move(Sanasarakkeen_leveys + Kuvakoko + 8 * Marginaali + 75, Vihjekuva(k).Top() + Kuvakoko / 10 + 75,
               Väripohja.Width() - Kuvakoko - Sanasarakkeen_leveys - 10 * Marginaali, 2.0 * Rivikorkeus);
  }
  Apu.setFontName(Lause(0).Font().Name);
  // Higher than the first size tried, 48, so the first sentence replaces it.
  int yhteinen = 100;
  for (int k = 0; k < 6; ++k) {
    Lause(k).setCaption(Yhdistelysanat[std::size_t(Lausejärjestys[std::size_t(k)])].Aukkolause);
    // Below 4 points a sentence is left as it is.
    int koko = 48;
    while (!Lause_mahtuu(k, koko) && koko > 4) koko = YLEISET::Pienennä_fonttikokoa(std::int16_t(koko));
    yhteinen = std::min<int>(yhteinen, int(Apu.Font().Size));
  }
  for (int k = 0; k < 6; ++k) {
    auto& lause = Lause(k);
    lause.setFontSize(yhteinen);
    lause.setForeColor(Avoin);
    // Top must be set before the height: it centres the two-line box, 2 * Rivikorkeus, in the
    // picture's height. After setHeight the difference would be 0.
    lause.setTop(Vihjekuva(k).Top() + CLng(Kuvakoko - lause.Height()) / 2 + 75);
    lause.setHeight(Kuvakoko);
    lause.setVisible(Yhdistelysanat[std::size_t(Lausejärjestys[std::size_t(k)])].Sananumero != 0);
  }
}
