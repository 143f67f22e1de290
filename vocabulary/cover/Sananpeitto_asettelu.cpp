// The word cover's layout: the frame, the picture frame and topic photo,
// the words chosen, the mode buttons, the cassette, the two columns with
// their row height, the character and its bubble, the fonts fitted to the
// widest texts, and every word written into both columns.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::vb::CLng;

// Sizes run from the outside in: the word count is fixed first, then the photo and frame, and from
// the frame's width and height come the buttons, cassette, columns and character. The count and
// the columns' height give the row height, which sizes the answer box, choice list and topic
// picture. Testi_sana is a shared measuring label, so its font has to be set before a height or
// width is read from it. Fonts are fitted after the widest texts are known, and words are written
// last, over finished stripes. Word numbers outside the vocabulary fall back to record 0, so that
// record has to exist.
const SanaTietue& Asettelusana(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

}  // namespace

bool Sananpeitto::Asettele_ikkuna() {
  const auto& näyttö = GLOBAL::Näyttötiedot;
  // Sanavalinta counts from 1, so its size is one more than the words in it: 13 entries give 12
  // rows, 30 give the limit of 20. A lone entry 0 gives no rows, and the layout stops before
  // anything is moved.
  Sanamäärä = std::int16_t(std::min<std::size_t>(20, MODULE1::Sanavalinta.size() - 1));
  if (Sanamäärä <= 0) return false;
  Asettele_kaistat();

  const double kuvan_korkeus = Paneeli.Height() - 200;
  // A panel 9200 high gives a photo 9000 high and 2/3 * 9000 - 200 = 5800 wide. The frame's width
  // on the next lines is what remains, so its right edge meets the photo's left edge.
  const double kuvan_leveys = 2.0 / 3.0 * kuvan_korkeus - 200;
  Valokuva.Move(Paneeli.Width() - kuvan_leveys - 80, 75, kuvan_leveys, kuvan_korkeus);
  Taustakuva.Move(75, 75, Valokuva.Left() - 75, Valokuva.Height());
  const double TW = Taustakuva.Width(), TH = Taustakuva.Height();
  if (GLOBAL::Värimäärä >= 256) {
    IMAGES::Kuvakontrolli tausta(Taustakuva);
    std::int16_t numero = 0;
    IMAGES::Lataa_taustakuva(tausta, numero);
    väriPohja.setVisible(false);
  } else {
    väriPohja.setVisible(true);
  }
  väriPohja.Move(Taustakuva.Left(), Taustakuva.Top(), TW, TH);

  // Words have to be chosen before the row lookups below, the first of which picks the topic photo
  // from row 0. A false return here leaves the frame and photo already moved.
  if (!Valitse_sanat()) return false;
  IMAGES::Kuvakontrolli valokuva(Valokuva);
  MODULE1::Lataa_aihepiirikuva(valokuva, Rivin_sanan_numero(0), 1);

  const std::int32_t G = näyttö.Leveys_pikseli / 10;
  // Three buttons and two gaps fill the frame from 5 % to 95 % of its width. With TW 10000 and a
  // screen 1024 pixels wide, G is 102 and a button (9000 - 204) / 3 = 2932, so the last one ends
  // at 500 + 2 * 3034 + 2932 = 9500.
  const std::int32_t valitsimen_leveys = CLng(0.9 * TW - 2.0 * G) / 3;
  for (int i = 0; i < 3; ++i) {
    auto& valitsin = Tehtävän_valitsin(i);
    valitsin.Move(0.05 * TW + i * double(valitsimen_leveys + G), 0.025 * TH, valitsimen_leveys, 0.1 * TH);
    IMAGES::Lataa_kuva(valitsin, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, std::int16_t(101 + i));
  }
  if (GLOBAL::Äänitila == 0) MODULE1::Harmaanna_kuva(Tehtävän_valitsin(2), QString());

  const double kasetin_korkeus = 0.13 * TH;
  Kasetti.Move(0.05 * TW, 0.01 * TH, 1.5 * kasetin_korkeus, kasetin_korkeus);
  Kasetti.setFontName(QStringLiteral("MS Sans Serif"));
  Kasetti.setFontSize(SCREENS::Sovita_fonttikoko(Jatkuvasti, QStringLiteral("MS Sans Serif"), CLng(0.7 * Kasetti.Width()),
                                                 CLng(0.2 * Kasetti.Height()), 8, 48));
  Testi_sana.setFontName(Kasetti.Font().Name);
  Testi_sana.setFontSize(Kasetti.Font().Size);
  // Half the height left over when one line in the cassette's font stands in a strip 0.2 of the
  // cassette high. Testi_sana has just been given that font for this measurement.
  Kasettitekstin_siirto = std::int16_t(platform::vb::CInt(std::floor(0.2 * Kasetti.Height() - Testi_sana.Height()) / 2));

  Vieras.Move(0.05 * TW, 0.15 * TH, 0.45 * TW, 0.8 * TH);
  Koti.Move(Vieras.Left() + 1.01 * Vieras.Width(), Vieras.Top(), 0.45 * TW, Vieras.Height());

  // The sample has a mark above the capital and a tail below the line, so its height stands for a
  // full text line. The font is fitted to one row's share of the column height.
  Testi_sana.setCaption(QStringLiteral("Äj"));
  Testi_sana.setFontName(QStringLiteral("Arial"));
  Testi_sana.setAutoSize(true);
  Testi_sana.setFontSize(SCREENS::Sovita_fonttikoko(QStringLiteral("Äj"), QStringLiteral("Arial"), CLng(Koti.Width()),
                                                    CLng(Koti.Height() / Sanamäärä), 8, 48));

  const double hahmon_korkeus = 0.2 * Vieras.Height(), hahmon_leveys = 0.2 * TW;
  // The stage is centred on the right edge of Vieras with 80 % of its height above the column
  // tops, so a fifth overlaps the first rows.
  Einari_tausta.Move(Vieras.Left() + Vieras.Width() - hahmon_leveys / 2, Vieras.Top() - 0.8 * hahmon_korkeus,
                     hahmon_leveys, hahmon_korkeus);
  for (int i = 0; i < 2; ++i) einari(i).Move(einari(i).Left(), einari(i).Top(), hahmon_leveys, hahmon_korkeus);
  // The character pictures are drawn at the stage's size when they load.
  for (int i = 0; i < 3; ++i) Apu_einari(i).Move(0, 0, hahmon_leveys, hahmon_korkeus);
  Kupla.Move(Einari_tausta.Left() + Einari_tausta.Width(), Einari_tausta.Top(),
             0.9 * (Valokuva.Left() - Einari_tausta.Left() - Einari_tausta.Width()),
             Koti.Top() - 75 - 0.1 * Einari_tausta.Height());
  IMAGES::Lataa_kuva(Kupla, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 104);
  LBL_Ohjeteksti.Move(Kupla.Left() + 0.15 * Kupla.Width(), Kupla.Top() + 0.15 * Kupla.Height(), 0.7 * Kupla.Width(),
                      0.7 * Kupla.Height());

  const double h = Testi_sana.Height();
  // First the slack per row, then the text height is added back. With a height of 8000, 20 rows
  // and text 300 high, the slack is 100 and the row 400. Row positions in both columns are
  // multiples of this value.
  Rivin_korkeus = CLng((Vieras.ScaleHeight() - Sanamäärä * h) / Sanamäärä);
  Rivin_korkeus = CLng(h + Rivin_korkeus);
  Pic_Kuva.Move(Pic_Kuva.Left(), Pic_Kuva.Top(), 5.0 * Rivin_korkeus, 5.0 * Rivin_korkeus);
  Pic_Kuva.setVisible(false);

  // The widest texts the answer box, the list and the sentence bar show;
  // a tie keeps the first one measured.
  Pisin_sana.clear();
  Pisin_lause.clear();
  std::int32_t sanan_leveys = 0, lauseen_leveys = 0;
  const auto mittaa = [this](const QString& teksti) {
    Testi_sana.setCaption(teksti);
    return CLng(Testi_sana.Width());
  };
  // Rivin_sana is read from index 1 here, while the writing loop further down counts rows from 0.
  // The hint is measured too, because its spaced blanks can make it wider than the word itself.
  for (int r = 1; r <= Sanamäärä; ++r) {
    const SanaTietue& s = Asettelusana(Rivin_sana[std::size_t(r)]);
    for (const QString& t : {s.Vierassana.trimmed(), s.Suomisana.trimmed(), Muodosta_alkuvihje(s.Vierassana, s.Suomisana, true)}) {
      const std::int32_t w = mittaa(t);
      if (w > sanan_leveys) {
        sanan_leveys = w;
        Pisin_sana = t;
      }
    }
    // The foreign sentence is measured after its star marks are processed, in the same form in
    // which it is later shown.
    for (const QString& t : {MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0), s.Suomilause.trimmed()}) {
      const std::int32_t w = mittaa(t);
      if (w > lauseen_leveys) {
        lauseen_leveys = w;
        Pisin_lause = t;
      }
    }
  }
  Testi_sana.setCaption(QStringLiteral("Äj"));

  Anna_vastaus.Move(Anna_vastaus.Left(), Anna_vastaus.Top(), Koti.Width() - 30, Rivin_korkeus - 40);
  Anna_vastaus.setFontName(Testi_sana.Font().Name);
  // The lower limit passed here is 1 instead of the 8 used for the other texts. Both columns take
  // over the resulting size, so typed and written words look alike.
  Anna_vastaus.setFontSize(SCREENS::Sovita_fonttikoko(Pisin_sana.trimmed(), QStringLiteral("Arial"), CLng(0.94 * Koti.Width()),
                                                      Rivin_korkeus, 1, 48));

  Piirrä_raidat(Koti, Sanamäärä);
  Piirrä_raidat(Vieras, Sanamäärä);

  Monivalinta_vaihtoehdot.Move(1.05 * Koti.Left(), Koti.Top(), 0.96 * Koti.Width(), double(Vaihtoehtoja) * Rivin_korkeus);
  for (platform::PictureBox* sarake : {&Koti, &Vieras}) {
    sarake->setFontName(Anna_vastaus.Font().Name);
    sarake->setFontSize(Anna_vastaus.Font().Size);
  }
  Monivalinta_vaihtoehdot.setFontName(Anna_vastaus.Font().Name);
  Monivalinta_vaihtoehdot.setFontSize(SCREENS::Sovita_fonttikoko(Pisin_sana.trimmed(), QStringLiteral("Arial"),
                                                                 CLng(Monivalinta_vaihtoehdot.Width()), Rivin_korkeus, 8, 48));

  // Ten tape steps per word: 20 words give 201. The cassette's clock winds to ten times the number
  // of answers, so the two factors have to stay equal.
  Vierityspalkki.setMax(10 * Sanamäärä + 1);
  Rivi_lausuttu.assign(std::size_t(Sanamäärä) + 1, 0);
  for (int r = 0; r < Sanamäärä; ++r) {
    const SanaTietue& s = Asettelusana(Rivin_sanan_numero(r));
    Kirjoita_riville(Koti, std::int16_t(r), s.Suomisana, 0);
    Kirjoita_riville(Vieras, std::int16_t(r), s.Vierassana, 0);
    // -1 marks a row as done. The search for the next row to write looks for 0, so no row is open
    // after the layout alone.
    Rivi_ratkaistu[std::size_t(r)] = -1;
    Sana_kirjattu[std::size_t(r)] = 0;
  }

  // Both sentences share one size, fitted to the longest sentence in either language and to the
  // space from the home sentence's left edge to the bar's right end.
  const std::int16_t koko = SCREENS::Sovita_fonttikoko(Pisin_lause.trimmed(), QStringLiteral("Arial"),
                                                       CLng(LK_tausta.Width() - LK_koti_lause.Left()),
                                                       CLng(LK_Vieras_Nappi.Height()), 8, 48);
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
  const SanaTietue& ensimmäinen = Asettelusana(Rivin_sanan_numero(0));
  LK_koti_lause.setCaption(ensimmäinen.Suomilause.trimmed());
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(ensimmäinen.Vieraslause.trimmed(), 0));
  return true;
}
