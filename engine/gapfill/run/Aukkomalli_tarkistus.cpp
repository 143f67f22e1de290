// The check of one gap's answer, its marks in the text, the end of the
// exercise and the gap's answer clip.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;

namespace {

const QString Periaatteessa_oikein = QStringLiteral(
    "Hyvä, ratkaisusi on periaatteessa aivan oikein! Yritä kuitenkin keksiä tähän harjoituskohtaan samaa asiaa "
    "tarkoittava vaihtoehtoinen ilmaisu, joka vastaa paremmin harjoituksen tasoa ja/tai harjoituksen alussa "
    "annettua ohjetta!");

// Marks that end the search for a word's start. The apostrophe is not among them, so "don't"
// counts as one word.
bool Rajamerkki(QChar c) {
  static const QString merkit = QStringLiteral(" .:;!,?\"") + QChar(0x201D) + QChar(9) + QChar(10) + QChar(13);
  return merkit.contains(c);
}

}  // namespace

// Checks the answer of gap g and marks the result in the text; true means that the gap is now
// solved. An empty vastaus is filled from the gap, so the caller gets back the text that was
// checked. Each insertion can shift the fields, so positions are read again after it.
bool Aukkomalli::Tarkista_vastaus(std::int16_t g, QString& vastaus) {
  platform::RichDocument& doc = Doc();
  AukkokenttäTietue& k = Kentät[std::size_t(g)];
  k.Teksti = Aukon_teksti(g);
  if (vastaus.isEmpty()) vastaus = k.Teksti;
  const QString siisti = basAukko::Siisti_vastaus(vastaus);
  if (!Tehtävä.Kohdat.Onko(g)) return false;
  const AukkokohtaTietue& kohta = Tehtävä.Kohdat[g];
  const QString malli = basAukko::Mallivastaus(kohta);
  const std::int16_t vaihtoehto = basAukko::Etsi_vaihtoehto(kohta, siisti);
  if (siisti == malli || vaihtoehto != 0) {
    Kuvaa_tekstialue();
    // An alternative that is neither 0 (not found) nor -1 (fully right) gets a message only. The
    // gap stays unsolved and no points are booked.
    if (siisti != malli && vaihtoehto != -1) {
      platform::MsgBox(Periaatteessa_oikein, platform::msgbox::OkOnly);
      return false;
    }
    if (Tila != Aukkotila::Valinta1) Pisteet(kohta.Pistenumero, Pistetapahtuma::Ratkaistu, 100.0f);
    k.Ratkaistu = -1;
    QString numero;
    // The label is taken out before the answer is written and put back further down, unless
    // numbering is to be removed. Its text is kept in numero with the double filler cut to one.
    if (k.Numeroitu == -1) {
      Koodimuutos_käynnissä = true;
      Valitse(k.Alku + k.Numeron_siirtymä, k.Numeron_pituus);
      numero = doc.selText();
      numero.replace(Täyte + Täyte, Täyte);
      Lisäys_ennen_aukkoa = true;
      doc.setSelText(QString());
      Lisäys_ennen_aukkoa = false;
      Koodimuutos_käynnissä = false;
    }
    Koodimuutos_käynnissä = true;
    Valitse(k.Alku, k.Loppu - k.Alku);
    // A lone hyphen is the answer for "nothing belongs here" and leaves the gap empty.
    QString uusi = siisti == QStringLiteral("-") ? QString() : siisti;
    if (uusi != doc.selText()) Aseta_aukon_teksti(g, uusi);
    Kentät[std::size_t(g)].Teksti = uusi;
    Aktiivinen_aukko = g;
    Merkitse_oikea_vastaus(g);
    if (Kentät[std::size_t(g)].Numeroitu == -1 && !Poista_Numerointi) {
      const AukkokenttäTietue& r = Kentät[std::size_t(g)];
      Koodimuutos_käynnissä = true;
      const QString teksti = doc.Text();
      // The number goes in front of the word that holds the gap; at the
      // text's start the search ends there.
      int p = std::min<int>(r.Alku, int(teksti.size()) - 1);
      while (p > 0 && !Rajamerkki(teksti[p])) --p;
      // At a blank p stays, so the number goes in front of it; behind another mark, such as a line
      // break, it starts after the mark. For a gap at "n't" in "Say don't" the search runs from 6
      // to the blank at 3.
      if (p >= 0 && p < teksti.size() && Rajamerkki(teksti[p]) && teksti[p] != u' ') ++p;
      doc.setSelStart(std::max(0, p));
      platform::CharFormat vihreä;
      vihreä.color = Värit.Oikein;
      doc.formatSelection(vihreä);
      Lisäys_ennen_aukkoa = true;
      doc.setSelText(numero);
      Lisäys_ennen_aukkoa = false;
      Koodimuutos_käynnissä = false;
    }
    if (Tila != Aukkotila::Valinta1) Numeroi_pistekohdat();
    if (Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Cloze1 || Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Cloze3)
      Asettele_vihjeet(true);
    if (Tila != Aukkotila::Valinta1) Numeroi_pistekohdat();
    return true;
  }
  // Valinta2 returns here without marking the text or booking an error.
  if (Tila == Aukkotila::Valinta2) return false;
  Kuvaa_tekstialue();
  if (!siisti.isEmpty()) {
    Merkitse_väärä_vastaus(Täyte + siisti + Täyte, g);
  } else {
    Koodimuutos_käynnissä = true;
    // An empty answer is not an error: the gap just gets its blank text back and no points are
    // touched.
    Aseta_aukon_teksti(g, k.Tyhjä_teksti);
    Koodimuutos_käynnissä = false;
  }
  return false;
}

// Writes the wrong answer into the gap with each letter coloured by its mark. Merkitse_väärä
// supplies the aligned answer, a string of marks that runs parallel to it, and the weight of the
// error.
void Aukkomalli::Merkitse_väärä_vastaus(const QString& vastaus, std::int16_t g) {
  platform::RichDocument& doc = Doc();
  const AukkokohtaTietue& kohta = Tehtävä.Kohdat[g];
  basAukko::Väärän_vastauksen_merkinnät m = basAukko::Merkitse_väärä(kohta, vastaus);
  Pisteet(kohta.Pistenumero, Pistetapahtuma::Virhe, m.Paino);
  // No blank behind the marked answer: the caret after it stands right
  // behind its last mark.
  while (m.Kohdistettu.endsWith(u' ')) m.Kohdistettu.chop(1);
  // The marks must not outrun the shortened answer, or the colours would reach the filler and the
  // text behind it.
  if (m.Merkit.size() > m.Kohdistettu.size()) m.Merkit.truncate(m.Kohdistettu.size());
  Koodimuutos_käynnissä = true;
  doc.setSelStart(Kentät[std::size_t(g)].Alku + 1);
  Aseta_aukon_teksti(g, Täyte + m.Kohdistettu + Täyte);
  // Read after the new text is in place, so that it fits the field as it now stands.
  const std::int32_t alku = Kentät[std::size_t(g)].Alku;
  for (int j = 1; j <= m.Merkit.size(); ++j) {
    const QChar merkki = m.Merkit[j - 1];
    platform::CharFormat väri;
    if (merkki == u'P') väri.color = Värit.Väärin;
    else if (merkki == u'V') väri.color = Värit.Oikein;
    else if (merkki == u'K') väri.color = Värit.Osittain;
    else continue;
    // The filler takes up the place at alku, so with Alku 20 the first letter is at 21. Letters
    // without a known mark keep their colour.
    doc.formatText(alku + j, 1, väri);
  }
  doc.setSelLength(0);
  Koodimuutos_käynnissä = false;
}

// Adjusts the blank in front of a solved gap to the answer given, then colours the answer as
// right. Answers such as "'m" or "n't" join the word before them, while a full form needs a blank.
void Aukkomalli::Merkitse_oikea_vastaus(std::int16_t g) {
  platform::RichDocument& doc = Doc();
  const auto edessä = [&](const AukkokenttäTietue& k) { return k.Alku > 0 ? doc.Text().mid(k.Alku - 1, 1) : QString(); };
  const auto liittyvä = [](const QString& t) {
    const QString u = mYleinen::Yhtenäistä_heittomerkit(t);
    return u.startsWith(u'\'') || u.startsWith(QStringLiteral("n't")) || u.startsWith(u',');
  };
  // Looked up before the edits below, which change the character in front of the gap. A filler
  // counts as a blank too.
  const bool välilyönti = [&] {
    const QString c = edessä(Kentät[std::size_t(g)]);
    return c == QStringLiteral(" ") || c == Täyte;
  }();
  Koodimuutos_käynnissä = true;
  if (liittyvä(Kentät[std::size_t(g)].Teksti)) {
    if (välilyönti) {
      Valitse(Kentät[std::size_t(g)].Alku - 1, 1);
      Lisäys_ennen_aukkoa = true;
      doc.setSelText(QString());
      Lisäys_ennen_aukkoa = false;
    }
  } else if (Tehtävä.Kohdat.Onko(g) && liittyvä(basAukko::Mallivastaus(Tehtävä.Kohdat[g]))) {
    if (!välilyönti && Kentät[std::size_t(g)].Alku > 0) {
      doc.setSelStart(Kentät[std::size_t(g)].Alku);
      Lisäys_ennen_aukkoa = true;
      doc.setSelText(QStringLiteral(" "));
      Lisäys_ennen_aukkoa = false;
    }
  }
  Koodimuutos_käynnissä = false;
  const AukkokenttäTietue& k = Kentät[std::size_t(g)];
  const AukkokohtaTietue* kohta = Tehtävä.Kohdat.Onko(g) ? &Tehtävä.Kohdat[g] : nullptr;
  // The coloured stretch also takes in the neighbouring characters that the gap's item asks for on
  // each side.
  int alku = k.Alku - (kohta ? kohta->Merkintä_ennen : 0);
  int pituus = k.Loppu - k.Alku + (kohta ? kohta->Merkintä_ennen + kohta->Merkintä_jälkeen : 0);
  const QString teksti = doc.Text();
  // A single character is widened by a neighbour below code 64, such as a blank or a full stop.
  // The one after is used if a letter stands before, otherwise the one before. For "s" in "cats."
  // the full stop is included; between two letters the length stays 1.
  if (pituus == 1) {
    const auto koodi = [&](int i) { return i >= 0 && i < teksti.size() ? teksti[i].toUpper().unicode() : 0; };
    if (koodi(alku - 1) >= 64) {
      if (koodi(alku + 1) < 64) ++pituus;
    } else {
      --alku;
      ++pituus;
    }
  }
  // The steps to the left can go below 0 at the start of the text.
  alku = std::max(0, alku);
  platform::CharFormat muoto;
  muoto.color = Värit.Oikein;
  muoto.underline = false;
  muoto.bold = false;
  muoto.italic = false;
  // Also clears a background colour left over from an earlier wrong drop.
  muoto.backColor = platform::noBackColor;
  Koodimuutos_käynnissä = true;
  doc.formatText(alku, pituus, muoto);
  doc.setSelLength(0);
  Koodimuutos_käynnissä = false;
}

void Aukkomalli::Tehtävä_ratkaistu() {
  AsetaINFO();
  // With -1 the count no longer equals Aukkojen_määrä, so that comparison does not hold again
  // until the gaps are recounted.
  Ratkaistut_aukot = -1;
  mSounds::Ajastin& kello = mSounds::Lopetuskello();
  // Switched off and on so that the timer begins a full interval now, even if it was already
  // running.
  kello.Aseta_Enabled(false);
  kello.Aseta_Enabled(true);
}

// Plays the answer's clip and then, for a gap with context marks, the context clip. Palauteäänet
// must be on for either of them; each also has its own switch.
void Aukkomalli::Soita_vastauksen_leike(std::int16_t n, const QString& vastaus) {
  const Asetuslohko& a = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
  // The gap sounds, answer clips and context clips switches of the settings.
  if (a.Palauteäänet != 1) return;
  const QString vastausleike = basAukko::Muodosta_äänitunnus(n, Äänitunnus::Vastaus, 1, vastaus);
  QString konteksti;
  if (Tehtävä.Kohdat.Onko(n)) {
    const AukkokohtaTietue& k = Tehtävä.Kohdat[n];
    if (k.Kontekstimerkit_ennen + k.Kontekstimerkit_jälkeen != 0)
      konteksti = basAukko::Muodosta_äänitunnus(n, Äänitunnus::Konteksti, 1, vastaus);
  }
  // Stays 0 when no answer clip is played.
  std::int32_t aika = 0;
  if (!vastausleike.isEmpty() && a.Kuuntele_vastaus == 1 && Soita)
    aika = Soita(vastausleike, -2, mTuote::On_lindro() ? 1 : 2);
  if (!konteksti.isEmpty() && a.Kuuntele_konteksti == 1) {
    // A context clip still waiting from an earlier answer is stopped before the new one is set.
    ikkuna_.Pysäytä_taustaleike();
    // The context clip waits for the time Soita returned, for example 1200, so the two do not
    // overlap. Without an answer clip it starts after 1, that is almost at once.
    ikkuna_.Käynnistä_taustaleike(aika > 0 ? aika : 1, konteksti);
  }
}
