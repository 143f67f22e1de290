// The gap-fill run: state, the gap records at load and their preparation.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/text/vbnumbers.h"

#include <QTime>
#include <cmath>

namespace vb = platform::vb;

// Tehtävä refers to the shared exercise record of mHarjoitukset, so the run works on the same data
// as the rest of the engine. The three callbacks get working defaults here and can be replaced
// afterwards.
Aukkomalli::Aukkomalli(Aukkoikkuna& ikkuna) : Tehtävä(mHarjoitukset::Aukkotehtävä), ikkuna_(ikkuna) {
  Pisteytä = [](std::int16_t kohta, std::int16_t tapahtuma, float paino) {
    bool sakotetaan = true;
    mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
  };
  Soita = [](const QString& tunnus, std::int32_t loppu, std::int32_t laji) {
    QString t = tunnus;
    return basAukko::Soita_leike(mSounds::MCISoitin(), t, loppu, laji, 1);
  };
  // Rounded to the nearest hundredth: 12347 ms gives 1235. The count starts again from 0 at
  // midnight.
  Kello = [] { return static_cast<std::int32_t>(std::lround(QTime::currentTime().msecsSinceStartOfDay() / 10.0)); };
  Sanat.resize(1);
  Sanat[0].Koko = 14.25;
  Vaihtoehdot.resize(1);
  Vaihtoehdot[0].Teksti = QStringLiteral("a) Vaihtoehto");
  Numerot.resize(1);
  Numerot[0].Teksti = QStringLiteral("(1)");
  Vihjeet.resize(1);
  Vihjeet[0].Koko = 9.75;
  Vihjeet[0].Lihava = true;
  Vihjeet[0].Väri = 0xFF0000;
  Vihjeet[0].Automaattikoko = false;
}

platform::RichDocument& Aukkomalli::Doc() { return ikkuna_.Teksti(); }

Aukkotekstin_elementit Aukkomalli::Elementit() {
  return {Tehtävä, Kentät, Järjestys, mHarjoitukset::Nykyinen_tyyppi == Harjoitustyyppi::Valinta};
}

// The range test on Tila comes before Tilat is indexed, so the mode of a failed load (-1) has no
// items. With the switches as Aloita_lataus sets them, an item with Pois_1 = 1 is left out and one
// with Pois_2 = 1 stays in.
bool Aukkomalli::Kuuluu_tilaan(int n) const {
  if (!Tehtävä.Kohdat.Onko(n) || Tila < 0 || Tila > 20) return false;
  const AukkokohtaTietue& k = Tehtävä.Kohdat[n];
  if (k.Tilat[std::size_t(Tila)] == 0) return false;
  if (k.Pois_1 == 1 && !Pois_1_mukaan) return false;
  if (k.Pois_2 == 1 && !Pois_2_mukaan) return false;
  return true;
}

// In Valinta1 a record may be a choice word added behind the real gaps, so its item comes from its
// code: a record with the code "V#3#1" speaks for item 3. A code without a number, and every other
// mode, gives the record's own index.
std::int16_t Aukkomalli::Aukon_kohta(std::int16_t g) const {
  if (Tila == Aukkotila::Valinta1 && g > 0 && std::size_t(g) < Kentät.size()) {
    const std::int16_t n = basAukko::Aukon_numero_koodista(Kentät[std::size_t(g)].Koodi);
    if (n != 0) return n;
  }
  return g;
}

std::int16_t Aukkomalli::Pistenumero(std::int16_t kohta) const {
  return Tehtävä.Kohdat.Onko(kohta) ? Tehtävä.Kohdat[kohta].Pistenumero : 0;
}

void Aukkomalli::Pisteet(std::int16_t pistenumero, std::int16_t tapahtuma, float paino) {
  if (Pisteytä) Pisteytä(pistenumero, tapahtuma, paino);
  AsetaINFO();
}

void Aukkomalli::Valitse(std::int32_t alku, std::int32_t pituus) { Doc().select(alku, std::max(0, pituus)); }

// A label without automatic sizing keeps the width and height it was given.
void Aukkomalli::Mitoita(Lappu& lappu) const {
  if (!lappu.Automaattikoko) return;
  platform::TextFont f{lappu.Fontti, lappu.Koko, lappu.Lihava, false};
  const platform::TextExtent e = platform::textMeasurer().measure(f, lappu.Teksti);
  lappu.Leveys = e.width;
  lappu.Korkeus = e.height;
}

// The cover is a single flag, not a count: one Piilota_kansikuva takes it away however many times
// this was called, and the window is told only of real changes.
void Aukkomalli::Kuvaa_tekstialue() {
  if (Kansikuva_näkyvissä) return;
  Kansikuva_näkyvissä = true;
  ikkuna_.Kansikuva_muuttui(true);
}

void Aukkomalli::Piilota_kansikuva() {
  if (!Kansikuva_näkyvissä) return;
  Kansikuva_näkyvissä = false;
  ikkuna_.Kansikuva_muuttui(false);
}

// ---- load

void Aukkomalli::Aloita_lataus() {
  Valintatapahtumat_pois = false;
  Linkki_hiirellä = false;
  Kuuntelupaino_konteksti = 70;
  Kuuntelupaino_virke = 50;
  Päivitettävä_kohta = -1;
  Täyte = QString(QChar(0xA0));
  Aktiivinen_aukko = 0;
  Edellinen_aukko = 0;
  Valittu_kohta = 0;
  Ikkuna_valmis = false;
  Sanapankin_alaraja = Sanapankin_yläraja = 0;
  Värit = Aukkovärit{};
  // Entry 3 of the colour set is its red (entry 1 is the right-answer green).
  Värit.Väärin = static_cast<std::int32_t>(mAsetukset::Värisarja[3] ? mAsetukset::Värisarja[3] : 0xFF);
  // An entry of 0 in the colour set counts as not set, here and for the red above, and the fixed
  // colour is used instead.
  Värit.Osittain = static_cast<std::int32_t>(mAsetukset::Värisarja[2] ? mAsetukset::Värisarja[2] : 0xFFFF);
  Tila = basAukko::Aukkotila();
  Aukon_leveystapa = 3;
  Pois_1_mukaan = false;
  Pois_2_mukaan = true;
  Ratkaistut_aukot = 0;
  Aukkojen_määrä = 0;
  Kentät.clear();
  // Slot 0 is a placeholder; the gaps are walked from slot 1, so this order holds none.
  Järjestys.assign(1, 0);
}

void Aukkomalli::Lataus_epäonnistui() {
  Tila = Aukkotila::Ei_aukkoja;
  Järjestys.assign(1, 0);
}

// Turns the fields of the loaded text into gap records and takes the field marks away. Tila and
// the exercise's items must be in place first. The count is only returned; storing it in
// Aukkojen_määrä is left to the caller.
std::int16_t Aukkomalli::Luo_aukkokentät() {
  platform::RichDocument& doc = Doc();
  const int yläraja = Tehtävä.Kohdat.Mitoitettu ? std::max(0, Tehtävä.Kohdat.Yläraja()) : 0;
  // One record for each item number plus the unused record 0: items up to 12 give 13 records.
  // Items that are not dimensioned leave record 0 alone.
  Kentät.assign(std::size_t(yläraja) + 1, AukkokenttäTietue{});
  int n = doc.nextField(0);
  // Not cleared in this method; Valmistele_aukot clears it when the gaps are ready.
  Koodimuutos_käynnissä = true;
  Tekstin_pituus = doc.length();
  std::int16_t määrä = 0;
  // Both branches delete the field they handled, so searching from 0 again finds the next one and
  // the loop ends when no field is left.
  while (n != 0) {
    const auto tieto = doc.field(n);
    if (!tieto) break;
    // Read again for each field, since a removed "-" shortens the text and shifts what follows.
    const QString teksti = doc.Text();
    const bool on_aukko = Tila != Aukkotila::Ei_aukkoja && std::size_t(n) < Kentät.size() && Kuuluu_tilaan(n);
    if (on_aukko) {
      AukkokenttäTietue& k = Kentät[std::size_t(n)];
      const AukkokohtaTietue& kohta = Tehtävä.Kohdat[n];
      k.Ei_aukko = 0;
      ++määrä;
      doc.setCurrentField(n);
      k.Alku = tieto->start;
      // A context that would reach before the text's start is cut there.
      const int ennen = std::clamp<int>(kohta.Kontekstimerkit_ennen, 0, k.Alku);
      // With 30 characters asked for and the gap starting at 12, ennen is 12 and the context is
      // the text from 0 to 12.
      k.Konteksti_ennen = teksti.mid(k.Alku - ennen, ennen);
      k.Loppu = k.Alku + tieto->length;
      // A negative length would make mid return the whole rest of the text, hence the floor of 0;
      // a length past the end is cut by mid itself.
      k.Konteksti_jälkeen = teksti.mid(k.Loppu, std::max(0, kohta.Kontekstimerkit_jälkeen));
      const platform::CharFormat muoto =
          platform::richformat::resolved(doc.charFormat(k.Alku, 1), doc.defaultFormat());
      k.Fonttikoko = muoto.fontSize.value_or(12);
      k.Kenttätieto = tieto->extraData;
      k.Teksti = teksti.mid(k.Alku, tieto->length);
      k.Koodi = tieto->data;
      doc.deleteField(n, false);
      platform::CharFormat sininen;
      sininen.color = 0xFF0000;
      if (Tila != Aukkotila::Valinta1) sininen.underline = true;
      Lisäys_ennen_aukkoa = true;
      doc.formatText(k.Alku, k.Loppu - k.Alku, sininen);
      Lisäys_ennen_aukkoa = false;
    } else {
      if (std::size_t(n) < Kentät.size()) Kentät[std::size_t(n)].Ei_aukko = -1;
      doc.setCurrentField(n);
      // Picks a character near the field to copy the look from: a field at 10 of length 3 uses
      // position 14, while one at 49 in a text of 50 looks back to 47. The clamp below keeps the
      // place inside the text.
      const int vieressä = tieto->start + 2 < doc.length() ? tieto->start + tieto->length + 1 : tieto->start - 2;
      const platform::CharFormat naapuri = doc.charFormat(std::clamp(vieressä, 0, std::max(0, doc.length() - 1)), 1);
      platform::CharFormat musta;
      musta.color = 0;
      // A field that is no gap in this mode takes the background, underline, bold and italic of
      // its surroundings, so that nothing shows where it was.
      musta.backColor = naapuri.backColor.value_or(platform::noBackColor);
      musta.underline = naapuri.underline.value_or(false);
      musta.bold = naapuri.bold;
      musta.italic = naapuri.italic;
      Valitse(tieto->start, tieto->length);
      doc.formatText(tieto->start, tieto->length, musta);
      // A field holding only "-" goes together with its text; any other leaves its text behind as
      // ordinary text. The length is then stored again, so that the next change is measured from
      // the shortened text.
      if (teksti.mid(tieto->start, tieto->length) == QStringLiteral("-")) {
        doc.deleteField(n, true);
        Tekstin_pituus = doc.length();
      } else {
        doc.deleteField(n, false);
      }
      doc.setSelLength(0);
    }
    n = doc.nextField(0);
  }
  return määrä;
}

// Needs the records of Luo_aukkokentät. The titles and Valmistele_aukot both follow the order made
// here.
void Aukkomalli::Numeroi_pistekohdat() { Järjestys = basAukko::Numeroi_pistekohdat(Tehtävä, Kentät, Tila); }

// Slot 0 stays empty and slot j gets the title of the j-th gap in order. If the order is items 4
// and 2 and item 4 has no title of its own, slot 1 shows the task's title and slot 2 that of item
// 2.
QStringList Aukkomalli::Pistepaikkojen_otsikot() const {
  QStringList otsikot(Aukkojen_määrä + 1);
  int j = 0;
  const auto& tehtävälinkit = Tehtävä.Tiedot.Tehtäväpykälät;
  const QString tehtävän = tehtävälinkit.Onko(1) ? tehtävälinkit[1].Teksti1 : QString();
  for (std::size_t p = 1; p < Järjestys.size(); ++p) {
    const int n = Järjestys[p];
    if (!Kuuluu_tilaan(n) || std::size_t(n) >= Kentät.size() || Kentät[std::size_t(n)].Ei_aukko != 0) continue;
    // The list was sized from Aukkojen_määrä, so a longer order must stop here before it writes
    // past the end.
    if (++j > Aukkojen_määrä) break;
    const auto& linkit = Tehtävä.Kohdat[n].Aukkopykälät;
    const QString oma = linkit.Onko(1) ? linkit[1].Teksti1 : QString();
    otsikot[j] = oma.isEmpty() ? tehtävän : oma;
  }
  return otsikot;
}

void Aukkomalli::Lue_tila_asetukset() {
  Numerointi_Oletus = basAukko::Lue_aukkoasetus(Tila, QStringLiteral("Numerointi_Oletus"));
  Poista_Numerointi = basAukko::Lue_aukkoasetus(Tila, QStringLiteral("Poista_Numerointi"));
  Piilota_vihje = basAukko::Lue_aukkoasetus(Tila, QStringLiteral("Piilota_vihje"));
}

QString Aukkomalli::Aukon_teksti(std::int16_t g) {
  const AukkokenttäTietue& k = Kentät[std::size_t(g)];
  return Doc().Text().mid(k.Alku, std::max(0, k.Loppu - k.Alku));
}

// Replaces the gap's text through the selection, then puts the caller's caret and selection back.
// The index g is not checked.
void Aukkomalli::Aseta_aukon_teksti(std::int16_t g, const QString& teksti) {
  platform::RichDocument& doc = Doc();
  AukkokenttäTietue& k = Kentät[std::size_t(g)];
  const int kohta = doc.selStart(), pituus = doc.selLength();
  Valitse(k.Alku, k.Loppu - k.Alku);
  // At least one character is asked for, so that an empty gap still yields a background to keep.
  const platform::CharFormat ennen = doc.charFormat(k.Alku, std::max(1, k.Loppu - k.Alku));
  // Without the selection events the change is taken at the position
  // recorded before the call: callers put the caret at or inside the gap.
  const bool oli = Valintatapahtumat_pois;
  Valintatapahtumat_pois = true;
  // The change event runs inside this call and moves the records, so k.Loppu is already the new
  // end when the format is set below: a gap at 10 to 14 given six characters ends at 16.
  doc.setSelText(teksti);
  Valintatapahtumat_pois = oli;
  k.Teksti = teksti;
  platform::CharFormat muoto;
  muoto.underline = true;
  muoto.backColor = ennen.backColor.value_or(platform::noBackColor);
  doc.formatText(k.Alku, k.Loppu - k.Alku, muoto);
  doc.select(std::min(kohta, doc.length()), pituus);
}

// Aukon_leveystapa picks the width to fill: 1 this item's answer 0, 2 its widest answer, 3 the
// mean of answer 0 over the mode's items, 4 the mean of each item's widest, 5 the mean of this
// item's answers, 6 the mean of all answers of those items. Another value gives an empty filler.
QString Aukkomalli::Muodosta_aukon_täyte(std::int16_t n) {
  const int r = Aukon_leveystapa;
  const auto& kohdat = Tehtävä.Kohdat;
  std::vector<int> käsiteltävät;
  if (r == 1 || r == 2 || r == 5) käsiteltävät.push_back(n);
  else if (r == 3 || r == 4 || r == 6)
    for (int i = 1; kohdat.Mitoitettu && i <= kohdat.Yläraja(); ++i) käsiteltävät.push_back(i);
  platform::TextFont mitta{QStringLiteral("Arial"), 12};
  double e = 0, ka = 0;
  int c = 0;
  for (int i : käsiteltävät) {
    if (!kohdat.Onko(i)) continue;
    const AukkokohtaTietue& k = kohdat[i];
    if ((k.Pois_1 == 1 && !Pois_1_mukaan) || (k.Pois_2 == 1 && !Pois_2_mukaan)) continue;
    if (Tila < 0 || Tila > 20 || k.Tilat[std::size_t(Tila)] == 0) continue;
    // Way 4 needs the widest answer of each item by itself, so the maximum starts afresh.
    if (r == 4) e = 0;
    const int viimeinen = (r == 1 || r == 3) ? 0 : (k.Vastaukset.Mitoitettu ? k.Vastaukset.Yläraja() : -1);
    for (int a = 0; a <= viimeinen; ++a) {
      if (!k.Vastaukset.Onko(a) || k.Vastaukset[a].Teksti.isEmpty()) continue;
      const double w = platform::textMeasurer().measure(mitta, k.Vastaukset[a].Teksti.trimmed()).width;
      e = std::max(e, w);
      if (r != 4) {
        // A running mean, rounded at every step: widths 100, 130 and 120 give 100, 115 and then
        // 350 / 3, rounded to 117.
        ka = vb::CLng((w + ka * c) / (c + 1));
        ++c;
      }
    }
    if (r == 4) {
      ka = vb::CLng((e + ka * c) / (c + 1));
      ++c;
    }
  }
  // The floor of 1 keeps the divisions below from dividing by a zero width.
  const double f = std::max(1, platform::textMeasurer().measure(mitta, Täyte).width);
  double m = 0;
  if (r == 1 || r == 2) m = e / f;
  else if (r >= 3 && r <= 6) m = ka / f;
  else return {};
  // Adding a half before rounding takes fractions upwards: 7.2 becomes 7.7 and gives 8 fillers.
  const int kerrat = std::max(0, int(vb::Round(m + 0.5)));
  return QString(kerrat, Täyte[0]);
}

void Aukkomalli::Valmistele_aukot() {
  platform::RichDocument& doc = Doc();
  int k = 0;
  // Walked as a copy, so that handlers run by the text changes below cannot disturb the loop.
  const std::vector<std::int16_t> järjestys = Järjestys;
  for (std::size_t p = 1; p < järjestys.size(); ++p) {
    const std::int16_t g = järjestys[p];
    if (std::size_t(g) >= Kentät.size() || Kentät[std::size_t(g)].Ei_aukko != 0) continue;
    Koodimuutos_käynnissä = true;
    // Aseta_aukon_teksti relies on the caret standing at the gap, and koko_kohdassa reads the size
    // there.
    doc.setSelStart(Kentät[std::size_t(g)].Alku);
    Tekstin_pituus = doc.length();
    bool numeroidaan = basAukko::Numeroidaanko_aukot(Tila, Numerointi_Oletus);
    // The record whose flags are set below: the gap itself, in Valinta1 the gap named by an "O#"
    // code, or -1 to leave this one out.
    std::int16_t r = g;
    const auto koko_kohdassa = [&] {
      return platform::richformat::resolved(doc.charFormat(doc.selStart(), 1), doc.defaultFormat())
          .fontSize.value_or(12);
    };
    switch (Tila) {
      case Aukkotila::Aukko1:
      case Aukkotila::Aukko2:
      case Aukkotila::Cloze1:
      case Aukkotila::Cloze2:
      case Aukkotila::Cloze3:
        // Read before the filler replaces the text; the number label is set in this size later.
        Kentät[std::size_t(g)].Fonttikoko = koko_kohdassa();
        Aseta_aukon_teksti(g, Täyte + Muodosta_aukon_täyte(g) + Täyte);
        break;
      case Aukkotila::Muunnos:
        numeroidaan = false;
        Aseta_aukon_teksti(g, Täyte + Muodosta_aukon_täyte(g) + Täyte);
        break;
      case Aukkotila::Valinta2:
        Kentät[std::size_t(g)].Fonttikoko = koko_kohdassa();
        Aseta_aukon_teksti(g, Muodosta_aukon_täyte(g));
        break;
      case Aukkotila::Valinta1:
        if (Kentät[std::size_t(g)].Koodi.contains(QStringLiteral("O#"))) {
          r = basAukko::Aukon_numero_koodista(Kentät[std::size_t(g)].Koodi);
        } else {
          r = -1;
          numeroidaan = false;
        }
        break;
      default: r = -1; break;
    }
    if (r < 0 || std::size_t(r) >= Kentät.size()) continue;
    AukkokenttäTietue& t = Kentät[std::size_t(r)];
    t.Numeroitu = 0;
    // In the modes that fill the gap, Teksti is by now the filler just written, so this is the
    // look of an unanswered gap. The flags are cleared after the filling because Teksti_muuttui
    // can have passed it on as an edit.
    t.Tyhjä_teksti = t.Teksti;
    t.Tarkistamatta = 0;
    t.Kirjoitettu = 0;
    if (!numeroidaan) continue;
    t.Numeroitu = -1;
    if (Tila == Aukkotila::Valinta1) continue;
    // Counted only for gaps that get a label here, so the numbers shown have no holes.
    ++k;
    doc.setSelStart(Kentät[std::size_t(g)].Alku);
    const QString nimi = QStringLiteral(" (") + QString::number(k) + QStringLiteral(")") + Täyte + Täyte;
    // The label goes in exactly at the gap's start. The flag tells Siirrä_elementit to push the
    // gap behind it instead of taking it into the answer: a gap at 40 moves to 46 for " (3)" and
    // two fillers.
    Lisäys_ennen_aukkoa = true;
    doc.setSelText(nimi);
    Lisäys_ennen_aukkoa = false;
    // Kept relative to the gap's start, so it stays right when text further up changes: here -6
    // with length 6, or -7 and 7 from label 10 on.
    t.Numeron_siirtymä = -static_cast<std::int32_t>(nimi.size());
    t.Numeron_pituus = static_cast<std::int32_t>(nimi.size());
    platform::CharFormat muoto;
    muoto.fontSize = Kentät[std::size_t(g)].Fonttikoko;
    muoto.bold = false;
    muoto.underline = false;
    muoto.color = 0;
    muoto.italic = false;
    muoto.backColor = platform::noBackColor;
    // Every attribute is set, so that the label does not take over the gap's blue and underline.
    doc.formatText(t.Alku + t.Numeron_siirtymä, t.Numeron_pituus, muoto);
  }
  Koodimuutos_käynnissä = false;
}

// ---- the text's change and selection

void Aukkomalli::Teksti_muuttui() {
  // Tekstin_pituus is not updated on this way out either, so changes made under the flag are not
  // measured here.
  if (Päivitys_käynnissä) return;
  const std::int32_t uusi = Doc().length();
  // A change is known by its length alone, so pure formatting moves nothing. The records are moved
  // before the caret is looked up below, since Aukko_kohdassa needs the new positions.
  if (uusi != Tekstin_pituus && Tekstin_pituus > 0) {
    Aukkotekstin_elementit e = Elementit();
    basAukko::Siirrä_elementit(e, Valinnan_alku, Tekstin_pituus, uusi, Lisäys_ennen_aukkoa);
  }
  if (uusi != Tekstin_pituus) {
    const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, Doc().selStart(), Tila);
    if (g != 0) Aukkoa_muokattu(g);
  }
  Tekstin_pituus = uusi;
  Aseta_vierityspalkin_alue(Doc().textHeight());
}

// The scroll bar counts in hundreds of twips: a text 12345 high gives 123. A height that rounds to
// 0 keeps the earlier maximum.
void Aukkomalli::Aseta_vierityspalkin_alue(double tekstin_korkeus) {
  const std::int32_t h = vb::CLng(tekstin_korkeus / 100.0);
  if (h > 0 && ikkuna_.Vierityspalkin_maksimi() != h) ikkuna_.Aseta_vierityspalkin_maksimi(h);
}
