// The gap field driver, the active gap, the selection and mouse events of the
// text, and Timer1.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;

// The position asked for is Alku + 1, the first typing position of the gap, not its opening
// character. Index 0 is no gap, so 0, negative and too large numbers give an empty rectangle.
QRectF Aukkomalli::Aukon_paikka(std::int16_t g) const {
  if (g <= 0 || std::size_t(g) >= Kentät.size()) return {};
  return ikkuna_.Kohdan_paikka(Kentät[std::size_t(g)].Alku + 1);
}

// laji picks the edge: 1 is left, 2 top, 3 bottom. Other values give 0, and so does a number that
// is no gap, because its rectangle is empty; a caller cannot tell that 0 from a real edge at 0.
double Aukkomalli::Aukon_näyttöpaikka(std::int16_t g, int laji) const {
  const QRectF paikka = Aukon_paikka(g);
  switch (laji) {
    case 1: return paikka.left();
    case 2: return paikka.top();
    case 3: return paikka.bottom();
    default: return 0;
  }
}

// Marks the gap as typed in and waiting for a check, with -1 as true. The flags are set before the
// text is compared, so a key that leaves the same text still queues the gap; the hint timer starts
// only when the text really differs from the stored one.
void Aukkomalli::Aukkoa_muokattu(std::int16_t g) {
  if (g <= 0 || std::size_t(g) >= Kentät.size()) return;
  AukkokenttäTietue& k = Kentät[std::size_t(g)];
  // A solved gap keeps its answer: a key in it must not queue it for a
  // second check, which would count it solved twice.
  if (k.Ratkaistu == -1) return;
  k.Kirjoitettu = -1;
  k.Tarkistamatta = -1;
  const QString teksti = Aukon_teksti(g);
  if (teksti == k.Teksti) return;
  if (Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Cloze1 || Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Cloze3)
    ikkuna_.Käynnistä_päivitys(1500);
  k.Teksti = teksti;
}

// Moves the highlight: the old gap gets its resting background, the new one its active colour, and
// the caret goes to the first typing position. Edellinen_aukko is the only record of where the
// highlight stands, so it is written last.
void Aukkomalli::Korosta_aktiivinen_aukko(std::int16_t p) {
  if (p <= 0 || std::size_t(p) >= Kentät.size()) return;
  platform::RichDocument& doc = Doc();
  // The old value is kept and put back because some callers already hold the flag on; clearing it
  // here would let their later changes run as the pupil's.
  const bool oli = Koodimuutos_käynnissä;
  Koodimuutos_käynnissä = true;
  if (Edellinen_aukko > 0 && std::size_t(Edellinen_aukko) < Kentät.size()) {
    const AukkokenttäTietue& e = Kentät[std::size_t(Edellinen_aukko)];
    platform::CharFormat tausta;
    // An unsolved choice in Valinta1 falls back to the colour of its group; elsewhere the
    // background is cleared.
    const bool ryhmä = Tila == Aukkotila::Valinta1 && e.Ratkaistu == 0;
    tausta.backColor = ryhmä ? Värit.Valintaryhmä : platform::noBackColor;
    if (e.Loppu > e.Alku) doc.formatText(e.Alku, e.Loppu - e.Alku, tausta);
  }
  const AukkokenttäTietue& k = Kentät[std::size_t(p)];
  platform::CharFormat tausta;
  if (Tila == Aukkotila::Valinta1) {
    // In Valinta1 the solved state is read from the record that Aukon_kohta gives for the choice,
    // not from the choice's own record.
    const std::int16_t n = Aukon_kohta(p);
    const bool ratkaistu = std::size_t(n) < Kentät.size() && Kentät[std::size_t(n)].Ratkaistu != 0;
    tausta.backColor = ratkaistu ? Värit.Aktiivinen_aukko : Värit.Aktiivinen_valinta;
  } else {
    tausta.backColor = Värit.Aktiivinen_aukko;
  }
  if (k.Loppu > k.Alku) doc.formatText(k.Alku, k.Loppu - k.Alku, tausta);
  doc.setSelStart(std::min(k.Alku + 1, doc.length()));
  Koodimuutos_käynnissä = oli;
  Edellinen_aukko = p;
}

// Makes g the active gap and brings everything that follows it along: score numbers, highlight,
// hint word, scrolling and score meter. A gap that is active already gets none of this, only its
// caret position back; the option part for Valinta2 at the end runs in both cases.
void Aukkomalli::Vaihda_aktiivinen_aukkokohta(std::int16_t g) {
  if (Päivitys_käynnissä) return;
  platform::RichDocument& doc = Doc();
  const int c = doc.selStart();
  if (!basAukko::Onko_aukkokenttä(Kentät, g)) return;
  if (g == Aktiivinen_aukko) {
    doc.setSelStart(c);
  } else {
    // Set before the calls below, because Sana_hiiri_alas and the option labels may come back to
    // this method, and the same gap must then count as unchanged.
    Aktiivinen_aukko = g;
    Numeroi_pistekohdat();
    const std::int16_t s = Pistenumero(Aukon_kohta(g));
    Koodimuutos_käynnissä = true;
    Korosta_aktiivinen_aukko(g);
    // The flag is off from here on, whatever it was on entry. A caller that needs it on has to set
    // it again after the call.
    Koodimuutos_käynnissä = false;
    Edellinen_aukko = g;
    if (Tila == Aukkotila::Aukko2) {
      // In Aukko2 Kenttätieto holds the number of the gap's hint word, written by
      // Luo_vihjesanat_tilaan, and that number is also its index in Sanat.
      const int lappu = vb::CInt(vb::Val(Kentät[std::size_t(g)].Kenttätieto));
      Sana_hiiri_alas(lappu, 1, false);
    }
    // The top edge is tried first, then the bottom, and each position is read anew, so a scroll
    // made for the top is seen by the second round.
    for (int laji : {2, 3}) {
      const double y = Aukon_näyttöpaikka(g, laji);
      const double H = ikkuna_.Tekstin_korkeus();
      // Scrolls so that the edge comes to the middle of the view. With H 400, zoom 100 and the
      // scroll at 1000, an edge at 390 is beyond 380, and the new scroll is 390 + 1000 - 200 =
      // 1190, which puts the edge at 200.
      if ((y > 0.95 * H && ikkuna_.Vierityspalkki_näkyvissä()) || y < 0.01 * H)
        ikkuna_.Aseta_vieritys(y / (ikkuna_.Zoom() / 100.0) + ikkuna_.Vieritys() - H / 2);
    }
    // Place 0 holds the figure for the whole exercise, the others one gap each; the meter gets
    // both.
    const auto& paikat = mPisteytys::Pistepaikat;
    if (s >= 0 && std::size_t(s) < paikat.size() && !paikat.empty())
      ikkuna_.Päivitä_pistemittari(paikat[std::size_t(s)].Jäljellä, paikat[0].Jäljellä);
  }
  if (Tila == Aukkotila::Valinta2) {
    for (std::size_t i = 0; i < Vaihtoehdot.size(); ++i) {
      if (Lapun_aukko(Vaihtoehdot[i]) != Aktiivinen_aukko) continue;
      // The first option of the gap is picked only if the picked one belongs to another gap.
      // Vaihtoehto_napsautettu calls this method again, but has set Valittu_kohta by then, so this
      // test ends the recursion.
      const bool valittu_samaa = Valittu_kohta >= 0 && std::size_t(Valittu_kohta) < Vaihtoehdot.size() &&
                                 Lapun_aukko(Vaihtoehdot[std::size_t(Valittu_kohta)]) == Aktiivinen_aukko;
      if (!valittu_samaa) Vaihtoehto_napsautettu(int(i));
      break;
    }
    Asettele_vaihtoehdot();
  }
}

// Takes the choices with code V in group n out of play. The records stay in place, since other
// code refers to gaps by index; the zeroed range is what makes the shifting loop in Aktivoi_aukko
// pass over them.
void Aukkomalli::Poista_valintasanat(std::int16_t n) {
  for (std::size_t i = 1; i < Kentät.size(); ++i) {
    AukkokenttäTietue& k = Kentät[i];
    if (!k.Koodi.startsWith(u'V') || basAukko::Aukon_numero_koodista(k.Koodi) != n) continue;
    k.Ei_aukko = -1;
    k.Alku = 0;
    k.Loppu = 0;
  }
}

// Carries out what choosing a gap means in the current state: Valinta1 judges the choice, Cloze2
// drops the picked word, Valinta2 answers with the picked option, and the others only place the
// caret for typing. The gap is made active first, so the branches can rely on Aktiivinen_aukko.
void Aukkomalli::Aktivoi_aukko(std::int16_t a) {
  if (!basAukko::Onko_aukkokenttä(Kentät, a)) return;
  platform::RichDocument& doc = Doc();
  Vaihda_aktiivinen_aukkokohta(a);
  if (Tila == Aukkotila::Valinta1) {
    AukkokenttäTietue& k = Kentät[std::size_t(a)];
    const std::int16_t n = basAukko::Aukon_numero_koodista(k.Koodi);
    // A right choice that is solved already only plays its sound again; it must not be scored
    // twice.
    if (k.Koodi.contains(u'O') && k.Ratkaistu == -1) {
      if (Soita) Soita(basAukko::Muodosta_äänitunnus(n, Äänitunnus::Vastaus, 1), -2, mTuote::On_lindro() ? 1 : 2);
      return;
    }
    if (k.Koodi.startsWith(u'O')) {
      // Pistenumero(n) is read on the next line, so the numbering has to be current before it.
      Numeroi_pistekohdat();
      Pisteet(Pistenumero(n), Pistetapahtuma::Ratkaistu, 100.0f);
      Soita_vastauksen_leike(n, QString());
      ikkuna_.Pysäytä_päivitys();
      Koodimuutos_käynnissä = true;
      platform::CharFormat vihreä;
      vihreä.backColor = Värit.Oikein;
      doc.formatText(k.Alku, k.Loppu - k.Alku, vihreä);
      doc.setSelLength(0);
      Kuvaa_tekstialue();
      // Must come before the replacement below: the V records would otherwise be shifted with the
      // text although their words are gone from it.
      Poista_valintasanat(n);
      AukkokenttäTietue& r = Kentät[std::size_t(a)];
      // The whole group is replaced by the right word. With Alku 20, Loppu 26, Ryhmä_ennen 8 and
      // Ryhmä_jälkeen 5 the range runs from 14 to 32, so 18 characters go. The end is held to the
      // document's length for a group that closes the text.
      const std::int32_t alku = r.Alku - r.Ryhmä_ennen + 2;
      const std::int32_t loppu = std::min<std::int32_t>(r.Loppu + r.Ryhmä_jälkeen + 1, doc.length());
      doc.select(alku, loppu - alku);
      // The group goes as one change in front of the gap's new place.
      Lisäys_ennen_aukkoa = true;
      // While the text is exchanged the gap records do not match it yet. This flag stops
      // Valinta_muuttui at its first line, so not even the last caret position is noted from them.
      Valintatapahtumat_pois = true;
      const std::int32_t vanha = doc.length();
      const QString teksti = r.Teksti;
      Päivitys_käynnissä = true;
      doc.setSelText(teksti);
      Päivitys_käynnissä = false;
      Valintatapahtumat_pois = false;
      Lisäys_ennen_aukkoa = false;
      // The change in length moves what lies behind the group. Putting 6 characters in place of 18
      // gives -12, and a gap at 40 to 46 moves to 28 to 34.
      const std::int32_t d = doc.length() - vanha;
      for (std::size_t i = 1; i < Kentät.size(); ++i) {
        AukkokenttäTietue& m = Kentät[i];
        // The solved gap gets its range separately below, and records zeroed by
        // Poista_valintasanat have no place to move.
        if (i == std::size_t(a) || m.Alku + m.Loppu <= 0) continue;
        if (m.Alku >= loppu) {
          m.Alku += d;
          m.Loppu += d;
        }
      }
      {
        Aukkotekstin_elementit e = Elementit();
        const auto kentät = Kentät;  // the gap records are moved above
        basAukko::Siirrä_elementit(e, alku, vanha, doc.length(), true);
        Kentät = kentät;
      }
      Tekstin_pituus = doc.length();
      // The gap now covers just the word that was put in. The range must be right before
      // Tarkista_vastaus is called.
      r.Alku = alku;
      r.Loppu = alku + static_cast<std::int32_t>(teksti.size());
      QString tyhjä;
      Tarkista_vastaus(a, tyhjä);
      Valittu_kohta = 0;
      Koodimuutos_käynnissä = false;
      // Ratkaistut_aukot is compared a few lines down, so it has to be counted after the check.
      Laske_ratkaistu();
      doc.setSelLength(0);
      Piilota_kansikuva();
      if (Ratkaistut_aukot == Aukkojen_määrä) {
        Tehtävä_ratkaistu();
      } else {
        // 0 means that no open gap is left to go to; the active gap then stays.
        const std::int16_t seuraava = basAukkoField::Seuraava_avoin_aukko(Kentät, Aktiivinen_aukko);
        if (seuraava != 0) {
          Vaihda_aktiivinen_aukkokohta(seuraava);
          doc.setSelStart(Kentät[std::size_t(Aktiivinen_aukko)].Alku + 1);
        }
      }
      return;
    }
    // Any other choice counts as an error. It is coloured for 1000 timer units, after which
    // Päivitä calls Valinta1_korostus to paint the active colour over it.
    Numeroi_pistekohdat();
    Pisteet(Pistenumero(n), Pistetapahtuma::Virhe, 100.0f);
    Koodimuutos_käynnissä = true;
    platform::CharFormat punainen;
    punainen.backColor = Värit.Väärin;
    doc.formatText(k.Alku, k.Loppu - k.Alku, punainen);
    doc.setSelLength(0);
    ikkuna_.Käynnistä_päivitys(1000);
    Koodimuutos_käynnissä = false;
  } else if (Tila == Aukkotila::Cloze2) {
    const AukkokenttäTietue& k = Kentät[std::size_t(a)];
    if (k.Ratkaistu == 0 && k.Ei_aukko == 0) {
      // A gap that already holds a word does not take another; the pupil only hears a beep.
      if (!k.Kenttätieto.isEmpty()) {
        ikkuna_.Piippaa();
      } else {
        // The word picked in the bank becomes the one to drop. With no valid pick, Raahattava_sana
        // keeps the word it had.
        if (Valittu_kohta >= 0 && std::size_t(Valittu_kohta) < Sanat.size())
          Raahattava_sana = Sanat[std::size_t(Valittu_kohta)].Teksti;
        if (Pudota_sana_aukkoon(a)) {
          ikkuna_.Käynnistä_päivitys(0);
          Laske_ratkaistu();
        } else {
          Pisteet(Pistenumero(Edellinen_aukko), Pistetapahtuma::Virhe, 100.0f);
        }
      }
    }
  } else if (Tila == Aukkotila::Valinta2) {
    Vaihtoehto_kaksoisnapsautettu(Valittu_kohta);
  } else {
    const AukkokenttäTietue& k = Kentät[std::size_t(a)];
    // A gap both typed in and solved gets neither caret nor focus.
    if (!(k.Kirjoitettu != 0 && k.Ratkaistu != 0)) {
      doc.setSelStart(k.Alku + 1);
      doc.setSelLength(0);
      ikkuna_.Anna_fokus();
    }
  }
  if (Ratkaistut_aukot == Aukkojen_määrä && Aukkojen_määrä > 0) Tehtävä_ratkaistu();
  Koodimuutos_käynnissä = false;
}

// ---- selection and mouse

void Aukkomalli::Valinta_muuttui() {
  // Handles each move of the caret or selection. First the position is noted, then the selection
  // is fitted to the gaps, then the gap under it is made active and the text is opened or locked
  // for typing. Each correction made here runs under Koodimuutos_käynnissä, so that the event it
  // raises stops after the noting part.
  if (Valintatapahtumat_pois) return;
  platform::RichDocument& doc = Doc();
  Valinnan_alku = doc.selStart();
  Valinnan_pituus = doc.selLength();
  // Where the caret stands in a gap, for a key that brings it back there.
  if (doc.selLength() == 0) {
    if (const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, doc.selStart(), Tila)) {
      Viimeisin_aukko = g;
      // Kept relative to the start of the gap, so it still holds when the gap has moved in the
      // text; Kirjoituksen_kohta turns it back into a position.
      Viimeisin_kohta = doc.selStart() - Kentät[std::size_t(g)].Alku;
    }
  }
  // The noting above is wanted for the program's own moves too; the fitting below is not, as it
  // would undo them.
  if (Päivitys_käynnissä || Koodimuutos_käynnissä) return;
  std::int16_t A = Aktiivinen_aukko;
  std::int16_t c = basAukkoField::Aukko_kohdassa(Kentät, doc.selStart(), Tila);
  const bool aktiivinen_on = A > 0 && std::size_t(A) < Kentät.size();
  if (c != basAukkoField::Aukko_kohdassa(Kentät, doc.selStart() + doc.selLength() + 1, Tila) &&
      ikkuna_.Muokkaustila() == 0 && aktiivinen_on) {
    const AukkokenttäTietue& a = Kentät[std::size_t(A)];
    Koodimuutos_käynnissä = true;
    // A selection that leaves the gap is cut to the active one. If it starts inside, only its
    // length changes: start 12 and Loppu 20 give 7. If it starts at or before Alku, the start
    // moves and the old end stays: 5 to 14 with Alku 10 becomes 11 to 14.
    if (a.Alku < doc.selStart()) {
      doc.setSelLength(a.Loppu - Valinnan_alku - 1);
    } else {
      const int vanha_loppu = doc.selStart() + doc.selLength();
      doc.setSelStart(a.Alku + 1);
      doc.setSelLength(std::max(0, vanha_loppu - (a.Alku + 1)));
    }
    Koodimuutos_käynnissä = false;
    // The start may have moved into another gap, so both the gap and the noted values are read
    // again.
    c = basAukkoField::Aukko_kohdassa(Kentät, doc.selStart(), Tila);
    Valinnan_alku = doc.selStart();
    Valinnan_pituus = doc.selLength();
  }
  // Position Loppu is behind the closing character. One step back puts the caret where typing
  // still belongs to the gap.
  if (c != 0 && doc.selStart() == Kentät[std::size_t(c)].Loppu && doc.selLength() == 0) {
    Koodimuutos_käynnissä = true;
    doc.setSelStart(doc.selStart() - 1);
    Koodimuutos_käynnissä = false;
    Valinnan_alku = doc.selStart();
  }
  // The filler behind the letters typed is the program's drawing of the
  // gap, not the pupil's text: a caret put there (a click on the gap's
  // empty underline) goes behind the letters, as End puts it, so that the
  // next ones join them.
  if (c != 0 && doc.selLength() == 0 && Kirjoitustila() && doc.selStart() > Kirjoituksen_loppu(c)) {
    Koodimuutos_käynnissä = true;
    doc.setSelStart(Kirjoituksen_loppu(c));
    Koodimuutos_käynnissä = false;
    Valinnan_alku = doc.selStart();
  }
  // Until the window is ready the caret may pass through gaps without making them active.
  if (Ikkuna_valmis && c != 0 && c != A) {
    Vaihda_aktiivinen_aukkokohta(c);
    A = Aktiivinen_aukko;
  }
  if (Tila == Aukkotila::Cloze2 || Koodimuutos_käynnissä) return;
  if (c != 0 && c == A) {
    const AukkokenttäTietue& k = Kentät[std::size_t(c)];
    const bool valitseva = Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Valinta1 || Tila == Aukkotila::Valinta2;
    // Mode 0 is given only to an open gap in a state where the pupil types; solved gaps, removed
    // ones and the choosing states get 2.
    ikkuna_.Aseta_muokkaustila(!valitseva && k.Ei_aukko == 0 && k.Ratkaistu == 0 ? 0 : 2);
    return;
  }
  // A selection whose start is outside the active gap is trimmed to it. With Alku 10 and Loppu 20,
  // a start of 5 and length 10 become 11 and 4; length 30 would first leave 24 and is then cut to
  // 9. One that ends before the gap would go negative and is held to 0.
  if (doc.selLength() >= 1 && A > 0 && std::size_t(A) < Kentät.size()) {
    const AukkokenttäTietue& a = Kentät[std::size_t(A)];
    Koodimuutos_käynnissä = true;
    int alku = doc.selStart(), pituus = doc.selLength();
    if (alku <= a.Alku + 1) {
      pituus -= a.Alku - alku + 1;
      alku = a.Alku + 1;
    }
    if (alku + pituus - 1 >= a.Loppu) pituus = a.Loppu - alku;
    doc.select(alku, std::max(0, pituus));
    Koodimuutos_käynnissä = false;
  } else {
    ikkuna_.Aseta_muokkaustila(2);
  }
}

// Setting the caret where it already stands is no change, so the handler is called directly in
// that case. The comparison has to be made before the caret is set.
void Aukkomalli::Aseta_kohdistin(std::int32_t p) {
  platform::RichDocument& doc = Doc();
  const bool sama = doc.selStart() == p && doc.selLength() == 0;
  doc.setSelStart(p);
  if (sama) Valinta_muuttui();
}

namespace {
// The position behind the last character of gap k that `tyhjä` does not
// count, at least the gap's first typing position.
template <class Tyhjä>
std::int32_t Sisällön_loppu(const AukkokenttäTietue& k, const QString& teksti, Tyhjä tyhjä) {
  // Steps back from the last position in the gap. With Alku 10, Loppu 20 and three letters typed,
  // p runs from 19 to 14, just behind the letter at 13. In an empty gap it stops at 11, as the
  // character at Alku itself is not looked at.
  std::int32_t p = std::min<std::int32_t>(k.Loppu - 1, static_cast<std::int32_t>(teksti.size()));
  while (p - 1 > k.Alku && tyhjä(teksti.at(p - 1))) --p;
  return std::max(p, k.Alku + 1);
}
}  // namespace

// Blanks at the end count as empty here, so the selection of an old answer ends at its last
// letter. As in the next two methods, g is not checked and must be a valid gap, and Täyte must not
// be empty.
std::int32_t Aukkomalli::Vastauksen_loppu(std::int16_t g) {
  const QChar täyte = Täyte.front();
  return Sisällön_loppu(Kentät[std::size_t(g)], Doc().Text(), [täyte](QChar c) { return c == täyte || c == u' '; });
}

// Only the filler counts as empty, so a blank just typed is kept. With two letters and a blank
// from 11 on this gives 14, while Vastauksen_loppu gives 13.
std::int32_t Aukkomalli::Kirjoituksen_loppu(std::int16_t g) {
  const QChar täyte = Täyte.front();
  return Sisällön_loppu(Kentät[std::size_t(g)], Doc().Text(), [täyte](QChar c) { return c == täyte; });
}

// The place where typing goes on in g: the last noted caret position if it was in this gap,
// otherwise behind the letters. It is clamped because the text may have become shorter since; the
// lower bound cannot exceed the upper, as Sisällön_loppu returns at least Alku + 1.
std::int32_t Aukkomalli::Kirjoituksen_kohta(std::int16_t g) {
  const std::int32_t alku = Kentät[std::size_t(g)].Alku + 1, loppu = Kirjoituksen_loppu(g);
  if (Viimeisin_aukko != g) return loppu;
  return std::clamp(Kentät[std::size_t(g)].Alku + Viimeisin_kohta, alku, loppu);
}

// True for a gap whose answer was found wrong and that has not been solved since.
bool Aukkomalli::Vanha_vastaus(std::int16_t g) const {
  return g > 0 && std::size_t(g) < Kentät.size() && Kentät[std::size_t(g)].Väärä_vastaus == -1 &&
         Kentät[std::size_t(g)].Ratkaistu == 0;
}

// Enters the gap at its first position, and selects an earlier wrong answer so that typing
// replaces it. An answer of nothing but blanks and filler leaves no selection, only the caret.
void Aukkomalli::Tule_aukkoon(std::int16_t g) {
  if (g <= 0 || std::size_t(g) >= Kentät.size()) return;
  const std::int32_t alku = Kentät[std::size_t(g)].Alku + 1;
  Aseta_kohdistin(alku);
  if (!Vanha_vastaus(g)) return;
  const std::int32_t loppu = Vastauksen_loppu(g);
  if (loppu > alku) Doc().select(alku, loppu - alku);
}

// Forgetting the active gap makes the switch count as a change. If gap 3 is active while the
// highlight is still on 2, Aktiivinen_aukko becomes 0 and the call then paints 3.
void Aukkomalli::Korosta_aktiivisena(std::int16_t g) {
  // Vaihda_aktiivinen_aukkokohta moves the highlight only to another gap.
  if (g == Aktiivinen_aukko && Edellinen_aukko != g) Aktiivinen_aukko = 0;
  Vaihda_aktiivinen_aukkokohta(g);
}

// Runs after Hiiri_alas, which has noted the state before the click; the caret has moved by now,
// so that state cannot be found here any more. The two notes are used once and cleared, so that a
// later call does not read old ones.
void Aukkomalli::Napsautus() {
  const std::int16_t c = basAukkoField::Aukko_kohdassa(Kentät, Doc().selStart(), Tila);
  const std::int16_t ennen = Aukko_ennen_napsautusta;
  const bool vanha_valittuna = Vanha_valittuna_napsautettaessa;
  Aukko_ennen_napsautusta = 0;
  Vanha_valittuna_napsautettaessa = false;
  if (c == 0) {
    // A click outside the gaps breaks a pair that had begun.
    Klikkausaika = 0;
    Klikkausaukko = 0;
    return;
  }
  if (c != Aktiivinen_aukko) Vaihda_aktiivinen_aukkokohta(c);
  // A click that comes into a gap whose answer was found wrong shows that
  // answer selected, and a click on it shown selected keeps it so: the
  // first letter replaces it. Once an arrow, Home or End let the pupil
  // edit it, a click in the gap places the caret.
  if ((c != ennen || vanha_valittuna) && Doc().selLength() == 0 && Vanha_vastaus(c)) Tule_aukkoon(c);
  // Without a clock the time is 0, which also means no first click, so double clicks are then
  // never found.
  const std::int32_t t = Kello ? Kello() : 0;
  if (Klikkausaika != 0 && Klikkausaukko == Aktiivinen_aukko) {
    // The second click in the same gap ends the pair even if it came too late. Clicks at 100 and
    // 160 are 60 apart, so nothing is activated, and a click at 170 begins a new pair. A click in
    // another gap starts a pair there.
    if (t - Klikkausaika <= 45 &&
        (Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Valinta1 || Tila == Aukkotila::Valinta2))
      Kaksoisnapsautus();
    Klikkausaika = 0;
    Klikkausaukko = 0;
  } else {
    Klikkausaika = t;
    Klikkausaukko = Aktiivinen_aukko;
  }
}

// The pair is forgotten first, so that a third quick click is not joined to it; then the active
// gap is carried out as chosen.
void Aukkomalli::Kaksoisnapsautus() {
  Klikkausaika = 0;
  Klikkausaukko = 0;
  Koodimuutos_käynnissä = true;
  Doc().setSelLength(0);
  Koodimuutos_käynnissä = false;
  Aktivoi_aukko(Aktiivinen_aukko);
}

void Aukkomalli::Hiiri_alas(int painike, std::int32_t P, int kenttä, bool testitila) {
  platform::RichDocument& doc = Doc();
  if (painike == 1) {
    // Noted before the caret moves, because Aseta_kohdistin below can change both the active gap
    // and the selection.
    Aukko_ennen_napsautusta = Aktiivinen_aukko;
    Vanha_valittuna_napsautettaessa = Vanha_vastaus(Aktiivinen_aukko) && doc.selLength() > 0;
  }
  if (painike == 1 && P != -1) {
    Koodimuutos_käynnissä = true;
    doc.setSelLength(0);
    const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, P, Tila);
    // Only a click on an open gap lets Valinta_muuttui do its full work and make the gap active.
    // Elsewhere the flag stays on and just the position is noted.
    if (g != 0 && Kentät[std::size_t(g)].Ratkaistu == 0 && Kentät[std::size_t(g)].Ei_aukko == 0)
      Koodimuutos_käynnissä = false;
    if (g == 0) ikkuna_.Aseta_muokkaustila(2);
    // A click where the caret already stands moves nothing, yet it must
    // open the gap as a move there would.
    Aseta_kohdistin(P);
    Koodimuutos_käynnissä = false;
    if (kenttä == 0 && g == 0 && !mTuote::On_lindro() &&
        basAukko::Elementti_kohdassa(Elementit(), Elementti::Laatikko, P) != 0) {
      Tutki_koppi(P);
      // If Tutki_koppi found something to show, the menu opens with those items alone, and the
      // ones for gaps, sound and dictionary are hidden.
      if (Valikko.TekstiPykälä[0].Näkyvä) {
        Valikko.AukkoPykälä[0].Näkyvä = false;
        Valikko.TekstiPykäläViiva.Näkyvä = false;
        Valikko.kuuntele.Näkyvä = false;
        Valikko.Stop.Näkyvä = false;
        Valikko.Sanakirja.Näkyvä = false;
        Valikko.Apua.Näkyvä = false;
        ikkuna_.Näytä_ponnahdusvalikko();
        return;
      }
    }
    // The clicked position is left in the menu item for the dictionary to read.
    Valikko.Sanakirja.Tag = QString::number(P);
  } else if (painike == 2 && !testitila) {
    Valikko.Stop.Näkyvä = true;
    if (P == -1) return;
    doc.setSelStart(P);
    std::int32_t p = P;
    Tutki_kuuntelu(p, false);
    std::int32_t g = basAukkoField::Aukko_kohdassa(Kentät, P, Tila);
    if (g != 0) {
      Vaihda_aktiivinen_aukkokohta(static_cast<std::int16_t>(g));
      // Making a gap active does not repaint one that is active already, so an open choice in
      // Valinta1 is highlighted here again.
      if (Tila == Aukkotila::Valinta1 && basAukko::Onko_aukkokenttä(Kentät, g)) {
        const std::int16_t n = Aukon_kohta(static_cast<std::int16_t>(g));
        if (std::size_t(n) < Kentät.size() && Kentät[std::size_t(n)].Ratkaistu == 0)
          Korosta_aktiivinen_aukko(static_cast<std::int16_t>(g));
      }
    } else {
      // Adding 1000 keeps field numbers apart from gap numbers in the call below; 0 stands for
      // neither.
      g = kenttä != 0 ? kenttä + 1000 : 0;
    }
    Tutki_kuuntelu(g, true);
    if (!mTuote::On_lindro()) Tutki_koppi(P);
    Tutki_klikattu_sana(P);
    const bool ääni = Kuuntelu_tarjolla();
    Valikko.Stop.Näkyvä = ääni;
    Valikko.kuuntele.Näkyvä = ääni;
    ikkuna_.Näytä_ponnahdusvalikko();
    // Once the menu has been shown the lists are cut back to item 0, so that the next click does
    // not add to this one's items.
    Valikko.TekstiPykälä.resize(1);
    Valikko.AukkoPykälä.resize(1);
  }
  Koodimuutos_käynnissä = false;
}

void Aukkomalli::Hiiri_liikkuu(std::int32_t P) {
  if (P <= 0) return;
  if (!mTuote::On_lindro() && basAukko::Elementti_kohdassa(Elementit(), Elementti::Laatikko, P) != 0) {
    QString t = QStringLiteral("Kielioppilinkki");
    MuutaInforiviä(t);
    return;
  }
  std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, P, Tila);
  if (g == 0) {
    AsetaINFO();
    // A tooltip is left alone while the info timer is running.
    if (!ikkuna_.Infoajastin_käy()) ikkuna_.Aseta_työkaluvihje(QString());
    ikkuna_.Aseta_osoitin(0);
    return;
  }
  if (!Ikkuna_valmis) return;
  ikkuna_.Pysäytä_infoajastin();
  ikkuna_.Aseta_osoitin(12);
  // From here g is the item number that Aukon_kohta gives, which in Valinta1 is shared by the
  // choices of a group.
  g = Aukon_kohta(g);
  // An info text of the item's own goes before the standard message, also when the gap is solved.
  if (Tehtävä.Kohdat.Onko(g) && !Tehtävä.Kohdat[g].Aukon_infoteksti.isEmpty()) {
    QString t = mYleinen::Muotoilukoodi(64, 0) + Tehtävä.Kohdat[g].Aukon_infoteksti;
    MuutaInforiviä(t);
    return;
  }
  if (std::size_t(g) >= Kentät.size() || Kentät[std::size_t(g)].Ratkaistu != 0) return;
  // 0 means that the state has no tooltip, as in Cloze2, which gets only the info line.
  int vihje = 0, info = 0;
  switch (Tila) {
    case Aukkotila::Aukko1:
    case Aukkotila::Aukko2:
    case Aukkotila::Cloze1:
    case Aukkotila::Cloze3: vihje = 173; info = 174; break;
    case Aukkotila::Cloze2: info = 180; break;
    case Aukkotila::Valinta1: vihje = 181; info = 182; break;
    case Aukkotila::Valinta2: AsetaINFO(); return;
    case Aukkotila::Muunnos: vihje = 187; info = 188; break;
    default: return;
  }
  if (vihje != 0) ikkuna_.Aseta_työkaluvihje(mViestit::Hae_viesti(vihje));
  QString t = mViestit::Hae_viesti(info);
  MuutaInforiviä(t);
}

void Aukkomalli::Vieritetty() {
  if (Päivitys_käynnissä || Koodimuutos_käynnissä) return;
  if (Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Cloze1 || Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Cloze3) {
    // Stopping before starting makes every scroll begin the wait again, so the hints are laid out
    // once the text has come to rest.
    ikkuna_.Pysäytä_päivitys();
    ikkuna_.Käynnistä_päivitys(300);
  }
  if (Tila == Aukkotila::Aukko2 || Tila == Aukkotila::Cloze1) Sijoita_vihjesanat();
  if (Tila == Aukkotila::Valinta2 && !Kansikuva_näkyvissä && Asettelu.Paneeli_näkyvissä) Asettele_vaihtoehdot();
}

// ---- Timer1

void Aukkomalli::Valinta1_korostus() {
  // Puts the Valinta1 colours back after an error. The order matters: usually both numbers are the
  // same gap, and the second colour then stays.
  if (Edellinen_aukko == 0) return;
  platform::RichDocument& doc = Doc();
  Koodimuutos_käynnissä = true;
  const auto tausta = [&](std::int16_t g, std::int32_t väri) {
    if (g <= 0 || std::size_t(g) >= Kentät.size()) return;
    const AukkokenttäTietue& k = Kentät[std::size_t(g)];
    platform::CharFormat f;
    f.backColor = väri;
    if (k.Loppu > k.Alku) doc.formatText(k.Alku, k.Loppu - k.Alku, f);
  };
  tausta(Edellinen_aukko, Värit.Aktiivinen_aukko);
  tausta(Aktiivinen_aukko, Värit.Aktiivinen_valinta);
  doc.setSelLength(0);
  Koodimuutos_käynnissä = false;
}

void Aukkomalli::Päivitä() {
  // The timer is stopped first, so that each start gives one run.
  ikkuna_.Pysäytä_päivitys();
  if (mSounds::Lopetuskello().Enabled()) return;
  switch (Tila) {
    case Aukkotila::Valinta1: Valinta1_korostus(); return;
    case Aukkotila::Valinta2:
      if (Päivitettävä_kohta == -1) return;
      if (std::size_t(Päivitettävä_kohta) < Vaihtoehdot.size())
        Vaihtoehdot[std::size_t(Päivitettävä_kohta)].Väri = Päivitettävä_kohta == Valittu_kohta ? Värit.Valittu : 0;
      Päivitettävä_kohta = -1;
      ikkuna_.Laput_muuttuivat();
      return;
    case Aukkotila::Aukko1:
    case Aukkotila::Cloze1:
    case Aukkotila::Cloze3: break;
    case Aukkotila::Cloze2:
      // Without a waiting gap the tick redraws the word bank; with one it takes back the wrong
      // word that was dropped there.
      if (Päivitettävä_kohta == -1) {
        Päivitä_sanapankki();
        ikkuna_.Pysäytä_päivitys();
      } else {
        const std::int16_t g = Päivitettävä_kohta;
        Koodimuutos_käynnissä = true;
        for (std::size_t i = 1; i < Sanat.size(); ++i) {
          if (Sanat[i].Väri != Värit.Väärin) continue;
          Sanat[i].Väri = int(i) == Valittu_kohta ? Värit.Valittu : 0;
          // One word at most is waiting in the error colour, so the search ends at the first.
          break;
        }
        if (g > 0 && std::size_t(g) < Kentät.size() && Kentät[std::size_t(g)].Ratkaistu == 0) {
          Doc().setSelStart(Kentät[std::size_t(g)].Alku);
          Aseta_aukon_teksti(g, Kentät[std::size_t(g)].Tyhjä_teksti);
          platform::CharFormat ei;
          ei.backColor = platform::noBackColor;
          // Taken after Aseta_aukon_teksti, since the new text can change the range of the gap.
          const AukkokenttäTietue& k = Kentät[std::size_t(g)];
          Doc().formatText(k.Alku, k.Loppu - k.Alku, ei);
          Korosta_aktiivinen_aukko(Aktiivinen_aukko);
          Doc().setSelLength(0);
        }
        // Cleared so that the next tick goes to the word bank again.
        Päivitettävä_kohta = -1;
        Koodimuutos_käynnissä = false;
        ikkuna_.Laput_muuttuivat();
      }
      break;
    default: return;
  }
  // Only the states with hints under their gaps come here; true moves the existing boxes without
  // building new ones.
  Asettele_vihjeet(true);
}
