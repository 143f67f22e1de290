// The gap-sentence window's answer check on Enter, the answer written into
// the text, the feedback box, the end of the exercise and scrolling.
#include "vocabulary/gapfill/FAU.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Vastineet.h"

#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>

namespace a = AUKKO;
using platform::vb::CInt;

namespace AUKKO {

// Each channel comes out no lower than `taso`, as the OR only sets bits: level 190 (binary
// 10111110) turns a channel of 65 (01000001) into 255 and leaves 190 for a channel of 0. The
// picture goes to Format_RGB32 first because the loop below reads each pixel as a 32-bit QRgb, and
// that format wants 0xFF in its top byte.
QImage Haalista_kuva(const QImage& lähde, int taso) {
  QImage kuva = lähde.convertToFormat(QImage::Format_RGB32);
  const QRgb harmaa = qRgb(taso, taso, taso);
  for (int y = 0; y < kuva.height(); ++y) {
    auto* rivi = reinterpret_cast<QRgb*>(kuva.scanLine(y));
    for (int x = 0; x < kuva.width(); ++x) rivi[x] = (rivi[x] | harmaa) | 0xFF000000u;
  }
  return kuva;
}

}  // namespace AUKKO

// Puts the typed answer into the word's whole foreign sentence and compares the sentences, so the
// result rests on the sentence and not on the gap's answer list. Returns 1 on a match and 0
// otherwise, also when the gap's word number lies outside the vocabulary; Tarkista_vastaus then
// goes on to the gap's own check.
std::int16_t FAU::Tarkasta_Lause_kokonaan() {
  const auto& aukko = a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)];
  if (aukko.Sana < 1 || std::size_t(aukko.Sana) >= MODULE1::Sanasto.size()) return 0;
  const QString ensimmäinen = aukko.Vastaukset.section(u';', 0, 0);
  const QString m = MODULE1::Käsittele_tähtimerkit(MODULE1::Sanasto[std::size_t(aukko.Sana)].Vieraslause.trimmed(), 0);
  // A gap whose column lies beyond the sentence takes nothing after it.
  const int perään = std::max<int>(int(m.size()) - aukko.Kohta - int(ensimmäinen.size()) + 1, 0);
  // Kohta counts from 1. In a sentence of 15 characters with a four-letter answer at column 8, the
  // first 7 characters stay, the typed text follows, and 15 - 8 - 4 + 1 = 4 characters close the
  // sentence.
  const QString b = m.left(std::max(aukko.Kohta - 1, 0)) + Kursori.Text().trimmed() + m.right(perään);
  QString lause = b.trimmed(), malli = m.trimmed();
  if (DISKFILE::Tarkista_vastinesanat(lause, malli, 2) != 0 || b == m) return 1;
  return 0;
}

// Returns 1 for a right answer, and 0 without booking anything when the typing box is hidden. The
// whole sentence is tried first; the gap's own check runs only if that fails, and it may rewrite
// the typed text, hence the copy and the caret put back within the new length.
std::int16_t FAU::Tarkista_vastaus() {
  if (!Kursori.Visible()) return 0;
  const int g = a::Aktiivinen_aukko;
  auto& aukko = a::Lauseaukot[std::size_t(g)];
  std::int16_t r = Tarkasta_Lause_kokonaan();
  if (r != 1) {
    QString teksti = Kursori.Text(), tagi = Pohja.Tag(), lähin;
    const int kohta = Kursori.SelStart();
    r = a::Tarkista_aukon_vastaus(teksti, tagi, lähin);
    if (teksti != Kursori.Text()) {
      Kursori.setText(teksti);
      Kursori.setSelStart(std::min<int>(kohta, int(teksti.size())));
    }
    Pohja.setTag(tagi);
    if (r != 1 && !lähin.isEmpty()) Näytä_palaute(teksti, lähin);
  }
  const auto& tila = GLOBAL::Harjoitustila;
  // Only the first answer to a gap, right or wrong, changes the word's status; -1 marks the gap as
  // booked. Points are booked on every try.
  const bool ensimmäinen = std::size_t(g) < Sanatila_kirjattu.size() && Sanatila_kirjattu[std::size_t(g)] != -1;
  if (r == 1) {
    Merkitty.Piilota();
    MODULE1::Kirjaa_vastaus(aukko.Sana, CInt(tila.Tehtäväpisteet), -1);
    if (ensimmäinen && aukko.Sana >= 1) {
      MODULE1::Päivitä_sanan_tila(aukko.Sana, -1);
      Sanatila_kirjattu[std::size_t(g)] = -1;
    }
    IMAGES::Aloita_palauteanimaatio(*this, 1);
    if (aukko.Sana >= 1 && std::size_t(aukko.Sana) < MODULE1::Sanasto.size())
      SOUNDS::Soita_ääni(false, MODULE1::Sanasto[std::size_t(aukko.Sana)].Lauseääni, 0);
    // The order matters here: the answer is written into the text of the gap still active, the
    // text is redrawn with it, and only then does Seuraava_aukko move on.
    aukko.Ratkaistu = 1;
    if (++Ratkaistut_aukot == a::Aukkomäärä) MODULE1::Kohdevihjeet = 0;
    Kirjoita_vastaus_tekstiin();
    a::Kirjoitus_käynnissä = 0;
    Piirrä_teksti();
    Pohja.Refresh();
    Seuraava_aukko();
    Kursori.setSelStart(0);
  } else {
    // The deduction is a share of the gap's points: with 10000 / 21 = 476.19 points and a share of
    // 0.33 it is 157.14, booked as -157. A gap without a word is booked under number 0.
    MODULE1::Kirjaa_vastaus(aukko.Sana >= 1 ? aukko.Sana : 0,
                            CInt(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
    if (ensimmäinen && aukko.Sana >= 1) {
      MODULE1::Päivitä_sanan_tila(aukko.Sana, 0);
      Sanatila_kirjattu[std::size_t(g)] = -1;
    }
    IMAGES::Aloita_palauteanimaatio(*this, 0);
  }
  return r;
}

// Replaces the gap's characters in the shared text and keeps all positions behind it true. If a
// gap of 6 characters takes a 4-letter answer, a later gap on the row moves from column 20 to 18,
// and the following rows start 2 earlier. Skipping either shift would make later rows and gaps
// read the wrong characters.
void FAU::Kirjoita_vastaus_tekstiin() {
  const int g = a::Aktiivinen_aukko;
  auto& aukko = a::Lauseaukot[std::size_t(g)];
  const int r = aukko.Rivi;
  const QString T = Kursori.Text();
  const int L0 = aukko.Pituus, L1 = int(T.size());
  const QString rivi = a::Rivin_teksti(r);
  const QString uusi = rivi.left(aukko.Kohta - 1) + T + rivi.mid(aukko.Kohta - 1 + L0);
  const int alku = a::Tekstirivit[std::size_t(r)].Alku;
  a::Aukkoteksti = a::Aukkoteksti.left(alku) + uusi + a::Aukkoteksti.mid(alku + int(rivi.size()));
  aukko.Pituus = std::int16_t(L1);
  for (int h = g + 1; h <= a::Aukkomäärä; ++h)
    if (a::Lauseaukot[std::size_t(h)].Rivi == r) a::Lauseaukot[std::size_t(h)].Kohta = std::int16_t(a::Lauseaukot[std::size_t(h)].Kohta + L1 - L0);
  for (std::size_t k = std::size_t(r) + 1; k < a::Tekstirivit.size(); ++k)
    a::Tekstirivit[k].Alku = std::int16_t(a::Tekstirivit[k].Alku + L1 - L0);
}

void FAU::Näytä_palaute(const QString& kirjoitettu, const QString& lähin) {
  const bool lyhyt = kirjoitettu.size() < lähin.size();
  const double koko = Kursori.Font().Size;
  // The Size label serves as a measure: its width with the star included sets the box's width,
  // which is never less than the typing box's.
  Size.setFontSize(koko);
  Size.setCaption(kirjoitettu + (lyhyt ? QStringLiteral("*") : QString()));
  Palaute.setBackColor(Kursori.BackColor());
  Palaute.Move(Kursori.Left(), Kursori.Top(), std::max(Kursori.Width(), Size.Width()), Kursori.Height());
  Palaute.setFontSize(koko);
  Palaute.ZOrder(0);
  Palaute.Cls();
  auto& pinta = Palaute.surface();
  const platform::Font fontti{QStringLiteral("Times New Roman"), koko, true};
  // The answer shown selected behind its marks, the typing box's text.
  Merkitty_vastaus::Piirrä_valinta(Palaute, 0, 0, Size.Width(), Palaute.Height());
  // The letters one after another, each in its own colour.
  double x = 0;
  const auto& merkit = GENERAL::Kirjainmerkit;
  for (int u = 0; u < kirjoitettu.size(); ++u) {
    const std::int32_t väri = std::size_t(u) < merkit.size() ? merkit[std::size_t(u)] : 0;
    // A wrong space is printed as an underscore, since a coloured space would show nothing.
    const QString c = kirjoitettu[u] == u' ' && väri == GENERAL::merkki::Väärin ? QStringLiteral("_") : kirjoitettu.mid(u, 1);
    Tulosta_jatkaen(pinta, x, 0, c, fontti, väri);
  }
  if (lyhyt)
    Tulosta_jatkaen(pinta, x, (Palaute.Height() - 0.6 * pinta.TextHeight(QStringLiteral("*"), fontti)) / 2,
                    QStringLiteral("*"), fontti, GENERAL::merkki::Väärin);
  Tulosta_jatkaen(pinta, x, 0, QStringLiteral(" "), fontti, Palaute.BackColor());
  Palaute.Refresh();
  Merkitty.Näytä();
}

// Brings the last state of the text to the screen before the closing picture is drawn whole over
// it, then hides the typing box and starts the frame's ending.
void FAU::Loppu() {
  Loppu_aloitettu = 1;
  Sijoita_kursori();
  Piirrä_rivi(a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Rivi);
  platform::DoEvents();
  MODULE1::Lopetuslaskuri = 0;
  if (a::Aktiivinen_aukko == a::Aukkomäärä) Vieritä_sivu_alas();
  Piirrä_tausta(Seuraavan_rivin_kuva(), false);
  Kursori.setVisible(false);
  Aloita_lopetus();
}

void FAU::Vieritä_rivi_alas() {
  // The lowest top row is rows - visible + 1: with 30 rows and 10 visible it is 21, which shows
  // rows 21 to 30.
  if (a::Ylin_rivi + 1 > a::Rivimäärä - Näkyvät_rivit + 1) return;
  ++a::Ylin_rivi;
  Piirrä_teksti();
}

void FAU::Vieritä_rivi_ylös() {
  if (a::Ylin_rivi < 2) return;
  --a::Ylin_rivi;
  Piirrä_teksti();
}

void FAU::Vieritä_sivu_alas() {
  if (a::Ylin_rivi > a::Rivimäärä - Näkyvät_rivit) return;
  // A page moves by one row less than is visible, so one row stays in sight: from 1 to 10 with 10
  // visible rows, and from 15 only to 21 of 30 rows.
  a::Ylin_rivi = std::int16_t(std::min(a::Ylin_rivi + Näkyvät_rivit - 1, a::Rivimäärä - Näkyvät_rivit + 1));
  Piirrä_teksti();
}

void FAU::Vieritä_sivu_ylös() {
  if (a::Ylin_rivi <= 1) return;
  a::Ylin_rivi = std::int16_t(std::max(a::Ylin_rivi - Näkyvät_rivit + 1, 1));
  Piirrä_teksti();
}

// The bar's Max tells how many rows fit, so both values are taken from it. A change made during
// drawing stops after that, or it would start another drawing inside the first.
void FAU::Pysty_Scrolli_Change() {
  a::Ylin_rivi = std::int16_t(Pysty_Scrolli.Value());
  Näkyvät_rivit = std::int16_t(a::Rivimäärä - Pysty_Scrolli.Max() + 1);
  if (Piirto_käynnissä == 1) return;
  Piirrä_teksti();
  if (Pohja.Visible()) Pohja.SetFocus();
  Pohja.Refresh();
  Kohdista_kirjoitus();
  // Drawing the text has covered the whole picture, so it is drawn again when a finished exercise
  // is scrolled back to its end.
  if (Ratkaistut_aukot == a::Aukkomäärä && Pysty_Scrolli.Value() == Pysty_Scrolli.Max()) {
    Piirrä_tausta(Seuraavan_rivin_kuva(), false);
    Kursori.setVisible(false);
    Merkitty.Piilota();
  }
}
