// The word cover's writing mode: the start hint of a covered word, the
// answer box's corrections and special letters, and the check on Enter
// with its letter marks, recording and the move to the next open row.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/frame/Erikoismerkit.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Vastineet.h"

#include "platform/text/vbnumbers.h"

namespace {

using platform::vb::CInt;

// Checks a typed word and steers the pupil through the open rows. Typing passes through the change
// handler, which stores the text and trims a repeated first letter; Enter hides the box, paints
// the letter marks and then branches to the right or wrong path. A right answer repaints the row
// and opens the next unsolved one, while a wrong one leaves its marks and the row unsolved. Rows
// count from 0, but Vastausteksti and Väärä_vastaus keep a row's text at row + 1. Record 0 has to
// exist, as it stands in for word numbers out of range.
const SanaTietue& Kirjoitettava(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

}  // namespace

// Builds the shortest start that tells the word from others with the same Suomisana. For "start"
// beside "stop", the base is "s", the shared t becomes a blank and the differing a is shown: "s _
// a...". The short form stops before the first blank and gives "s".
QString Sananpeitto::Muodosta_alkuvihje(const QString& vierassana, const QString& suomisana, bool täysi) const {
  const QString W = vierassana.trimmed();
  if (W.isEmpty()) return QString();
  const QString R = MODULE1::Poista_alkusana(W, std::int16_t(W.size()));
  QString pohja = W.left(1);
  if (R.toLower() != W.toLower()) {
    const qsizetype kohta = R.isEmpty() ? -1 : W.indexOf(R);
    // When the leading word is dropped, the base runs through the first letter of the rest: if
    // "the house" leaves "house", the base is "the h".
    if (kohta >= 0) pohja = W.left(kohta + 1);
  }
  QString tunnettu = pohja, lisä;
  bool jatkettu = false;
  const auto& sanasto = MODULE1::Sanasto;
  for (std::size_t i = 1; i < sanasto.size(); ++i) {
    const SanaTietue& s = sanasto[i];
    if (s.Suomisana != suomisana) continue;
    const QString toinen = s.Vierassana.trimmed();
    // Only words that still fit the known start need telling apart. That start only grows, so a
    // word once ruled out stays ruled out and one pass is enough.
    if (toinen == W || !toinen.startsWith(tunnettu)) continue;
    for (qsizetype j = tunnettu.size(); j < W.size(); ++j) {
      if (j < toinen.size() && toinen[j] == W[j]) {
        lisä += QStringLiteral(" _");
        tunnettu += W[j];
        jatkettu = true;
        continue;
      }
      if (lisä.contains(u'_')) lisä += u' ';
      lisä += W[j];
      tunnettu += W[j];
      break;
    }
  }
  QString tulos = pohja + lisä;
  // Dots are added only when a blank was used and letters remain, so a plain hint such as "be"
  // gets none.
  if (jatkettu && tunnettu.size() < W.size()) tulos += QStringLiteral("...");
  if (!täysi) {
    const qsizetype viiva = tulos.indexOf(QStringLiteral(" _"));
    if (viiva >= 0) tulos = tulos.left(viiva).trimmed();
  }
  return tulos;
}

void Sananpeitto::Anna_vastaus_Change() {
  const QString teksti = Anna_vastaus.Text();
  if (Nykyinen_rivi + 1 < Vastausteksti.size()) Vastausteksti[Nykyinen_rivi + 1] = teksti;
  Merkitty.Muuttui();
  // Clearing the stored pointer position makes the character's blink clock see movement and
  // restart its idle count, so typing normally keeps the resting character from setting in.
  Osoitin_x = 0;
  // At 2 the correction is over and later text is left alone. Counted from 0, the first two
  // changes are examined.
  if (Muutoslaskuri == 2) return;
  ++Muutoslaskuri;
  const SanaTietue& s = Kirjoitettava(Rivin_sanan_numero(Nykyinen_rivi));
  Alkuvihje = Muodosta_alkuvihje(s.Vierassana, s.Suomisana, false);
  const QString W = s.Vierassana.trimmed();
  const bool kaksi_samaa = W.size() >= 2 && W[0] == W[1];
  // The pupil may type the first letter although the hint already gave it: for "talo", "tt"
  // becomes "t". A word that itself starts with a double letter, such as "aamu", needs a third one
  // before anything is cut.
  const bool sääntö_a = Alkuvihje.size() == 1 && teksti.size() > 1 && teksti[1] == Alkuvihje[0] && W.size() >= 2 && !kaksi_samaa;
  const bool sääntö_b = kaksi_samaa && teksti.size() > 2 && !Alkuvihje.isEmpty() && teksti[2] == Alkuvihje[0];
  if (sääntö_a || sääntö_b) {
    Anna_vastaus.setText(teksti.mid(1));
    Anna_vastaus.setSelStart(int(Anna_vastaus.Text().size()));
    Muutoslaskuri = 2;
  }
}

void Sananpeitto::Anna_vastaus_KeyDown(int& KeyCode, int Shift) {
  if (!Anna_vastaus.Visible()) return;
  Merkitty.Näppäin(KeyCode);
  Erikoismerkit::Valitse(KeyCode, Shift);
}

void Sananpeitto::Anna_vastaus_KeyPress(int& KeyAscii) {
  KeyAscii = Erikoismerkit::Ota(KeyAscii);
  if (KeyAscii == 19) KeyAscii = 0;
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  // The row is copied because a right answer opens another row before this handler returns. The
  // text is likewise read before the box is hidden.
  const int rivi = Nykyinen_rivi;
  const SanaTietue& s = Kirjoitettava(Rivin_sanan_numero(rivi));
  const QString W = s.Vierassana.trimmed();
  QString teksti = Anna_vastaus.Text().trimmed();
  // A word stored with a final hyphen accepts the answer without it: "re" is checked as "re-".
  if (W.endsWith(u'-') && !teksti.endsWith(u'-')) teksti += u'-';
  Näytä_rivin_lauseet(rivi);
  Piilota_vastauskenttä();
  // Wipes the row back to its stripe before new text is drawn. Row 3 at height 400 covers 1200 to
  // 1599, leaving row 4 untouched.
  Vieras.Line(0, double(rivi) * Rivin_korkeus, Vieras.Width(), double(rivi + 1) * Rivin_korkeus - 1, Raidan_väri(rivi), 2);
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  // Text still empty here is not scored. The short hint is kept as the row's answer text, while
  // the full hint is painted in the column.
  if (teksti.isEmpty()) {
    Vastausteksti[rivi + 1] = Muodosta_alkuvihje(s.Vierassana, s.Suomisana, false);
    Kirjoita_riville(Vieras, std::int16_t(rivi), Muodosta_alkuvihje(s.Vierassana, s.Suomisana, true), 0);
    return;
  }
  Vastausteksti[rivi + 1] = teksti;
  Merkitse_vastaus(rivi, teksti);
  // The check gets copies, so teksti and W stay intact for the exact comparison and the
  // repainting. The marks are already drawn by now; only the right path paints over them.
  QString vastaus = teksti, malli = W;
  if (DISKFILE::Tarkista_vastinesanat(vastaus, malli, 1) != 0 || teksti == W)
    Oikea_kirjoitus(rivi, teksti);
  else
    Väärä_kirjoitus(rivi);
}

void Sananpeitto::Merkitse_vastaus(int rivi, const QString& teksti) {
  Testi_sana.setCaption(QStringLiteral("Äj"));
  Testi_sana.setFontName(Vieras.Font().Name);
  Testi_sana.setFontSize(Vieras.Font().Size);
  // Centres the line in its row: row 2 at height 400 with text 300 high starts at 800 + 50 = 850.
  const double y = double(rivi) * Rivin_korkeus + (Rivin_korkeus - Testi_sana.Height()) / 2;
  Piirrä_merkit(Vieras, 0.03 * Vieras.Width(), y, rivi, teksti);
}

// Kirjainmerkit is shared and read straight after the comparison, its entries serving directly as
// pen colours. Letters beyond its end count as wrong.
void Sananpeitto::Piirrä_merkit(platform::PictureBox& pinta, double x, double y, int rivi, const QString& teksti,
                                int valittu_alkaen) {
  const SanaTietue& s = Kirjoitettava(Rivin_sanan_numero(rivi));
  GENERAL::Vertaa_kirjaimittain(s.Vierassana, teksti, 3);
  const auto& merkit = GENERAL::Kirjainmerkit;
  const auto väri = [&](qsizetype i) {
    return std::size_t(i) < merkit.size() ? merkit[std::size_t(i)] : GENERAL::merkki::Väärin;
  };
  QString näkyvä = teksti;
  for (qsizetype i = 0; i < näkyvä.size(); ++i)
    if (näkyvä[i] == u' ' && väri(i) == GENERAL::merkki::Väärin) näkyvä[i] = u'_';
  const bool lyhyt = teksti.trimmed().size() < s.Vierassana.trimmed().size();
  // The selection is painted first so the letters land on top of it. It runs from the chosen
  // letter to the end, including the star of a short answer.
  if (valittu_alkaen >= 0) {
    const double alku = pinta.TextWidth(näkyvä.left(valittu_alkaen));
    Merkitty_vastaus::Piirrä_valinta(pinta, x + alku,
                                     0, pinta.TextWidth(näkyvä + (lyhyt ? QStringLiteral("*") : QString())) - alku,
                                     pinta.Height());
  }
  for (qsizetype i = 0; i < näkyvä.size(); ++i) {
    pinta.setForeColor(väri(i));
    pinta.setCurrentX(x);
    pinta.setCurrentY(y);
    pinta.Print(näkyvä.mid(i, 1));
    x += pinta.TextWidth(näkyvä.mid(i, 1));
  }
  if (lyhyt) {
    pinta.setForeColor(Väärin);
    pinta.setCurrentX(x);
    pinta.setCurrentY(y + Rivin_korkeus / 4.0);
    pinta.Print(QStringLiteral("*"));
  }
}

void Sananpeitto::Oikea_kirjoitus(int rivi, const QString& teksti) {
  IMAGES::Aloita_palauteanimaatio(*this, -1);
  Vieras.Line(0, double(rivi) * Rivin_korkeus, Vieras.Width(), double(rivi + 1) * Rivin_korkeus - 1, Raidan_väri(rivi), 2);
  Kirjoita_riville(Vieras, std::int16_t(rivi), teksti, Oikein);
  const std::int16_t w = Rivin_sanan_numero(rivi);
  const SanaTietue& s = Kirjoitettava(w);
  MODULE1::Kirjaa_vastaus(w, CInt(GLOBAL::Harjoitustila.Tehtäväpisteet), -1);
  Kirjaa_rivin_tila(rivi, true);
  Kirjoita_riville(Koti, std::int16_t(rivi), s.Suomisana, Oikein);
  Nykyinen_sana = std::int16_t(rivi + 1);
  ++Ratkaistuja;
  Lataa_aihekuva_välillä(rivi);
  MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  Rivi_ratkaistu[std::size_t(rivi)] = -1;
  Vieras.Refresh();
  SOUNDS::Soita_ääni(false, s.Sanaääni, 1);
  if (Ratkaistuja >= Sanamäärä) {
    Aloita_lopetuskello();
    Pic_Kuva.setVisible(false);
    return;
  }
  // Starts below the solved row and wraps round: from row 18 of 20 it tries 19, 0, 1 and so on.
  // The solved row was set to -1 above, so it is not taken as open.
  int r = rivi;
  for (int askel = 0; askel < Sanamäärä; ++askel) {
    r = (r + 1) % Sanamäärä;
    if (Rivi_ratkaistu[std::size_t(r)] == 0) break;
  }
  Avaa_vastauskenttä(std::int16_t(r));
}

void Sananpeitto::Väärä_kirjoitus(int rivi) {
  if (rivi + 1 < Väärä_vastaus.size()) Väärä_vastaus[rivi + 1] = Vastausteksti.value(rivi + 1);
  IMAGES::Aloita_palauteanimaatio(*this, 0);
  // The deduction is the task's points times the error factor, so 10 points at 0.5 record -5.
  // Ratkaistuja and Rivi_ratkaistu are left alone, and the row can be tried again.
  MODULE1::Kirjaa_vastaus(Rivin_sanan_numero(rivi),
                          CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
  Kirjaa_rivin_tila(rivi, false);
}
