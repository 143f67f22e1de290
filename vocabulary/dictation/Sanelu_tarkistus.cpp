// The dictation's answer path: a key typed into an answer box, the check
// of every changed row on Enter (a word letter by letter, a sentence after
// its clean-up and against its alternatives), the marks drawn in the
// feedback box, and the recording and the next row that follow.
#include "vocabulary/dictation/Sanelu.h"

#include "vocabulary/dictation/Sanelun_lauseet.h"
#include "vocabulary/frame/Erikoismerkit.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Vastineet.h"

#include "engine/dictation/Sanelun_tarkistus.h"
#include "platform/text/vbnumbers.h"

namespace {

using platform::vb::CInt;
using platform::vb::CLng;

QString Ilman_pilkkuja(const QString& t) { return MODULE1::Poista_merkki(t, QStringLiteral(",")); }

// The print height of a "*" that the marks lower to the middle of the box.
double Tähden_korkeus(const platform::PictureBox& ruutu) {
  // Six tenths of the text height stands for the star itself: a box 600 high with text 200 high
  // gives (600 - 120) / 2 = 240.
  return double(CLng(ruutu.Height() - 0.6 * ruutu.TextHeight(QStringLiteral("*"))) / 2);
}

}  // namespace

// The row that received the key doesn't matter: Enter goes through all rows and checks those
// changed since their last check. Each is evaluated first and recorded after, since Kirjaa_rivi
// reads the outcome from the row's state.
void Sanelu::Teksti_KeyPress(int, int& KeyAscii) {
  if (!Visible()) return;
  // A waiting special character takes the place of the typed key. The flag is cleared at the end,
  // so it replaces one key only.
  if (Erikoismerkit::Erikoismerkki_odottaa) KeyAscii = Erikoismerkit::Erikoismerkki;
  if (KeyAscii == 13) {
    KeyAscii = 0;
    // Stays set for the whole loop, so that text written by the check doesn't count as the pupil's
    // editing in Teksti_Change and drop the marks.
    Tarkistus_käynnissä = true;
    for (int r = 0; r <= Viimeinen_kohta; ++r) {
      if (!Muutettu[std::size_t(r)]) continue;
      if (Tila == 2)
        Tarkista_lause(r);
      else
        Tarkista_rivi(r);
      Kirjaa_rivi(r);
      // Cleared last, because the sentence check writes to the box and so sets the flag again. A
      // row left set would be charged once more on the next Enter.
      Muutettu[std::size_t(r)] = false;
    }
    Tarkistus_käynnissä = false;
  }
  if (KeyAscii == 19) KeyAscii = 0;
  Erikoismerkit::Erikoismerkki_odottaa = false;
}

void Sanelu::Tarkista_rivi(int i) {
  const QString malli = Sanelusanat[std::size_t(i)].Malliteksti.trimmed();
  QString vastaus = Teksti(i).Text().trimmed();
  // A missing final hyphen is forgiven: "för" for the model "för-" is compared and shown as
  // "för-".
  if (malli.endsWith(u'-') && !vastaus.endsWith(u'-')) vastaus += u'-';
  // Arvioi_sanavastaus takes its row from Nykyinen_rivi, so the row is lent to it and then put
  // back. Kirjaa_rivi starts its search for the next row from the pupil's own place.
  const std::int16_t entinen = Nykyinen_rivi;
  Nykyinen_rivi = std::int16_t(i);
  Arvioi_sanavastaus(malli, vastaus);
  Nykyinen_rivi = entinen;
}

// The row shown is the row under evaluation (Nykyinen_rivi while it runs):
// two items with the same word each keep their own marks.
void Sanelu::Arvioi_sanavastaus(const QString& malli, const QString& vastaus) {
  const int i = Nykyinen_rivi;
  auto& palaute = Palaute(i);
  auto& teksti = Teksti(i);
  palaute.Cls();
  palaute.setVisible(true);
  palaute.setCurrentY(0);
  // The left margin equals the space above centred text: a box 400 high with text 200 high starts
  // at 100.
  palaute.setCurrentX(double(CLng(palaute.Height() - palaute.TextHeight(vastaus)) / 2));
  // The comparison gets working copies, so the text printed below stays as it was answered.
  QString a = vastaus, m = malli;
  const bool oikein = DISKFILE::Tarkista_vastinesanat(a, m, 1) != 0 || malli.trimmed() == vastaus.trimmed();
  if (oikein) {
    Merkityt[std::size_t(i)].Unohda();
    teksti.setForeColor(Vihreä);
    teksti.setEnabled(false);
    teksti.setSelStart(0);
    palaute.setForeColor(Vihreä);
    if (Tila == 3) palaute.setCurrentX((palaute.Width() - palaute.TextWidth(vastaus)) / 2);
    palaute.Print(vastaus);
    palaute.Refresh();
    Sana_kirjoitettavana = false;
    IMAGES::Aloita_palauteanimaatio(*this, -1);
    // A beginner's picture word is silent here because Kaiutin_Click, which filled it in, plays it
    // after the check.
    if (Tila != 3 || !Aloittelija()) Soita_kohdan_ääni(i, 0, false);
    // Ratkaistuja doesn't yet include this row; Kirjaa_rivi adds it later. With eight rows and the
    // first word solved, 7 words are unspoken and 7 - 0 = 7, so the panel returns to offer the
    // next word. After the last word Lausumatta is 0 and it stays away.
    if (Tila == 3 && Lausumatta != 0 && Lausumatta == Viimeinen_kohta - Ratkaistuja) Kuuntelu_pohja.setVisible(true);
    return;
  }
  GENERAL::Vertaa_kirjaimittain(malli, vastaus, 3);
  palaute.Cls();
  if (Tila == 3) palaute.setCurrentX((palaute.Width() - palaute.TextWidth(vastaus)) / 2);
  // A single star marks a short answer, however many letters are missing: "bi" for "bilen" shows
  // as "bi*".
  const bool lyhyt = vastaus.trimmed().size() < malli.size();
  // The answer shown selected behind its marks.
  const QString näkyvä = vastaus + (lyhyt ? QStringLiteral("*") : QString());
  Merkitty_vastaus::Piirrä_valinta(palaute, palaute.CurrentX(), 0, palaute.TextWidth(näkyvä), palaute.Height());
  Piirrä_merkitty(palaute, vastaus, GENERAL::Kirjainmerkit);
  if (lyhyt) {
    palaute.setForeColor(Punainen);
    palaute.setCurrentY(Tähden_korkeus(palaute));
    const double x = palaute.CurrentX();
    palaute.Print(QStringLiteral("*"));
    palaute.setCurrentX(x + palaute.TextWidth(QStringLiteral("*")));
  }
  palaute.Refresh();
  Merkityt[std::size_t(i)].Näytä();
  IMAGES::Aloita_palauteanimaatio(*this, 0);
}

// The answer's characters one after another in their mark colours; a wrong
// space as "_"; a "*" and what follows it at the lowered height.
void Sanelu::Piirrä_merkitty(platform::PictureBox& ruutu, const QString& teksti, const std::vector<std::int32_t>& värit) {
  double x = ruutu.CurrentX(), y = ruutu.CurrentY();
  for (qsizetype k = 0; k < teksti.size(); ++k) {
    // Characters beyond the end of the colour list count as wrong.
    const std::int32_t väri = std::size_t(k) < värit.size() ? värit[std::size_t(k)] : Punainen;
    QString merkki(teksti[k]);
    if (merkki == u" " && väri == Punainen) merkki = QStringLiteral("_");
    if (merkki == u"*") y = Tähden_korkeus(ruutu);
    ruutu.setForeColor(väri);
    ruutu.setCurrentX(x);
    ruutu.setCurrentY(y);
    ruutu.Print(merkki);
    x += ruutu.TextWidth(merkki);
  }
  ruutu.setCurrentX(x);
  ruutu.setCurrentY(y);
}

// Cleans the answer step by step in the box itself, each step reading what the one before wrote:
// repeated spaces, then the end mark after the model's, then apostrophes. Commas are ignored in
// the comparison that follows. A rejected answer is marked against the alternative it resembles
// most, not necessarily the model.
void Sanelu::Tarkista_lause(int i) {
  auto& teksti = Teksti(i);
  auto& kohta = Sanelusanat[std::size_t(i)];
  teksti.setText(Sanelun_tarkistus::Korjaa_tuplavälit(teksti.Text().trimmed()));
  teksti.setText(Sanelun_tarkistus::Korjaa_loppumerkki(kohta.Malliteksti, teksti.Text().trimmed()));
  kohta.Malliteksti = Sanelun_lauseet::Korjaa_hipsut(kohta.Malliteksti);
  teksti.setText(Sanelun_lauseet::Korjaa_hipsut(teksti.Text().trimmed()));
  const QString A = teksti.Text().trimmed();
  // Filled before the verdict, since both outcomes use it: the right one to find the wording to
  // show, the wrong one to find the closest sentence.
  Vaihtoehtolauseet = Sanelun_lauseet::Tarkista_synonyymilauseet(kohta.Malliteksti);
  QString a = A, m = kohta.Malliteksti;
  if (Ilman_pilkkuja(A).trimmed() == Ilman_pilkkuja(kohta.Malliteksti) || DISKFILE::Tarkista_vastinesanat(a, m, 2) != 0) {
    Näytä_oikea_lause(i);
    return;
  }
  // Scores can be negative (an empty answer gives -40), so the start lies far below them. Only a
  // higher score replaces the best, so on a tie the earlier alternative stays.
  int paras = -100000;
  QString lähin = kohta.Malliteksti;
  for (const QString& vaihtoehto : Vaihtoehtolauseet) {
    const int pisteet = Sanelun_lauseet::Pisteytä_Lauseet(vaihtoehto, A);
    if (pisteet > paras) {
      paras = pisteet;
      lähin = vaihtoehto;
    }
  }
  Merkitse_lausevastaus(lähin, A, i);
}

void Sanelu::Näytä_oikea_lause(int i) {
  auto& palaute = Palaute(i);
  auto& teksti = Teksti(i);
  Merkityt[std::size_t(i)].Unohda();
  palaute.setVisible(true);
  teksti.setEnabled(false);
  palaute.setForeColor(Vihreä);
  palaute.Cls();
  for (const QString& vaihtoehto : Vaihtoehtolauseet) {
    // The sentence is found without regard to commas and then copied whole, so the box ends up
    // with the alternative's punctuation in place of the pupil's.
    if (Ilman_pilkkuja(vaihtoehto) != Ilman_pilkkuja(teksti.Text().trimmed())) continue;
    palaute.Print(vaihtoehto);
    teksti.setText(vaihtoehto);
  }
  palaute.Refresh();
  teksti.setForeColor(Vihreä);
  teksti.setSelStart(0);
  IMAGES::Aloita_palauteanimaatio(*this, -1);
  Soita_kohdan_ääni(i, 0, false);
}

void Sanelu::Merkitse_lausevastaus(QString malli, QString vastaus, int rivi) {
  auto& palaute = Palaute(rivi);
  IMAGES::Aloita_palauteanimaatio(*this, 0);
  palaute.Cls();
  const Sanelun_lauseet::Lausekohdistus kohdistus = Sanelun_lauseet::Kohdista(malli, vastaus, false);
  palaute.setVisible(true);
  // The box gets the aligned text, so the answer under the marks has the same words and spacing as
  // the drawing.
  Teksti(rivi).setText(kohdistus.Vastaus);
  palaute.Cls();
  double x = 0;
  const double tähti = Tähden_korkeus(palaute);
  // The answer shown selected behind its marks: its words, each with the
  // space after it, then a "*" and a space for each word missing.
  QString näkyvä;
  for (const auto& sana : kohdistus.Sanat) näkyvä += sana.Teksti + u' ';
  for (int k = 0; k < kohdistus.Puuttuvia; ++k) näkyvä += QStringLiteral("* ");
  Merkitty_vastaus::Piirrä_valinta(palaute, 0, 0, palaute.TextWidth(näkyvä.trimmed()), palaute.Height());
  const auto piirrä = [&](const QString& merkki, std::int32_t väri, double y) {
    palaute.setForeColor(väri);
    palaute.setCurrentX(x);
    palaute.setCurrentY(y);
    palaute.Print(merkki);
    x += palaute.TextWidth(merkki);
  };
  for (const auto& sana : kohdistus.Sanat) {
    for (qsizetype k = 0; k < sana.Teksti.size(); ++k) {
      // Merkit runs parallel to Teksti, one letter a character: "bo*" with "VVP" gives a green b
      // and o and a red star.
      const QChar m = sana.Merkit[k];
      const QString merkki(sana.Teksti[k]);
      std::int32_t väri = m == u'V' ? Vihreä : m == u'K' ? Keltainen : Punainen;
      // A comma is drawn black, as it takes no part in the comparison.
      if (merkki == u",") väri = 0;
      piirrä(merkki, väri, merkki == u"*" ? tähti : 0);
    }
    // The space is printed in the background colour only to move x on to the next word.
    piirrä(QStringLiteral(" "), palaute.BackColor(), 0);
  }
  for (int k = 0; k < kohdistus.Puuttuvia; ++k) {
    piirrä(QStringLiteral("*"), Punainen, tähti);
    piirrä(QStringLiteral(" "), palaute.BackColor(), 0);
  }
  Merkityt[std::size_t(rivi)].Näytä();
}

void Sanelu::Kirjaa_rivi(int i) {
  auto& tila = GLOBAL::Harjoitustila;
  const std::int16_t w = Rivin_sana(i);
  // In picture dictation the written word is worth two shares, the picture click having already
  // given one. With eight words that makes 24 shares of 10 000.
  const float pisteet = Tila == 3 ? 2 * tila.Tehtäväpisteet : tila.Tehtäväpisteet;
  const bool oikein = Ratkaistu(i);
  // Only the first check of a row sets the word's status: a word solved at the second try remains
  // recorded as wrong, although its points are still added.
  if (Sana_kirjattu[std::size_t(i)] == 0) {
    MODULE1::Päivitä_sanan_tila(w, oikein ? -1 : 0);
    Sana_kirjattu[std::size_t(i)] = -1;
  }
  if (!oikein) {
    IMAGES::Aloita_palauteanimaatio(*this, 0);
    MODULE1::Kirjaa_vastaus(w, CInt(-(pisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
    return;
  }
  MODULE1::Kirjaa_vastaus(w, CInt(pisteet), -1);
  if (Tila == 3) MODULE1::Estä_apu(*this);
  ++Ratkaistuja;
  const auto& kohta = Sanelusanat[std::size_t(i)];
  if (Tila != 3 && kohta.Kuvanumero > 0) {
    IMAGES::Lataa_kuva(Kaiutin(i), QStringLiteral("W"), QStringLiteral("P"), kohta.Kuvanumero);
    Kaiutin(i).Refresh();
  }
  if (Ratkaistuja < Viimeinen_kohta + 1) {
    if (Tila != 3) {
      int r = Nykyinen_rivi;
      // Looks for an unsolved row from the current one, itself included, and goes from the last
      // back to 0. The step count limits the walk to one round. If rows 0 and 1 are checked by one
      // Enter typed in row 1, recording row 0 stays at 1 and recording row 1 moves on to 2.
      for (int askel = 0; askel <= Viimeinen_kohta && Ratkaistu(r); ++askel) r = r >= Viimeinen_kohta ? 0 : r + 1;
      Nykyinen_rivi = std::int16_t(r);
      if (Teksti(r).Visible()) Teksti(r).SetFocus();
      Soita_kohdan_ääni(r, 1, false);
    } else {
      Kuuntelu_aloittamatta = true;
      Näytä_rivin_lauseet(i);
      MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
    }
    return;
  }
  // Every row is solved: the exercise closes. The counter is zeroed before Lopetuskello starts, so
  // the closing begins from nothing.
  MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  if (Palaute(Nykyinen_rivi).Visible()) Palaute(Nykyinen_rivi).SetFocus();
  if (Tila != 3) MODULE1::Kohdevihjeet = 0;
  MODULE1::Lopetuslaskuri = 0;
  MODULE1::Estä_apu(*this);
  Lopetuskello.setEnabled(true);
  Kuuntelu_pohja.setVisible(false);
}
