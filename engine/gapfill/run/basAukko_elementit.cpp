// Text elements, their shift after edits, and the gaps in text order.
#include "engine/gapfill/run/basAukko_elementit.h"

#include "engine/gapfill/run/basAukko_tunnukset.h"

#include <algorithm>
#include <limits>

namespace basAukko {

namespace {

// Values beyond 16 bits stop at the limit instead of wrapping: 40000 becomes 32767, not -25536.
std::int16_t Kuusitoista(std::int32_t arvo) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(arvo, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

// A table without dimensions counts as 0, so loops from 1 do not run.
int Yläraja(const auto& taulu) { return taulu.Mitoitettu ? taulu.Yläraja() : 0; }

// The item a gap element speaks for.
int Elementin_kohta(const Aukkotekstin_elementit& e, int g) {
  // In a choice task the item number is read from the field's code; a code that yields 0 falls
  // back to the record's own index.
  if (e.Valintatehtävä && g >= 0 && std::size_t(g) < e.Kentät.size()) {
    const int n = Aukon_numero_koodista(e.Kentät[std::size_t(g)].Koodi);
    if (n != 0) return n;
  }
  return g;
}

// Start and end of element i of a kind; false when it does not exist.
bool Rajat(const Aukkotekstin_elementit& e, std::int16_t laji, int i, std::int32_t& alku, std::int32_t& loppu) {
  const TekstirakenneTietue& r = e.Tehtävä.Rakenne;
  switch (laji) {
    case Elementti::Virke:
      if (!r.Virkkeet.Onko(i)) return false;
      alku = r.Virkkeet[i].Alku;
      loppu = r.Virkkeet[i].Loppu;
      return true;
    case Elementti::Kappale:
      if (!r.Kappaleet.Onko(i)) return false;
      alku = r.Kappaleet[i].Alku;
      loppu = r.Kappaleet[i].Loppu;
      return true;
    case Elementti::Laatikko:
      if (!r.Laatikot.Onko(i)) return false;
      alku = r.Laatikot[i].Alku;
      loppu = r.Laatikot[i].Loppu;
      return true;
    case Elementti::Aukko: {
      // Here i is a place in text order, and Järjestys turns it into a record index.
      if (i < 1 || std::size_t(i) >= e.Järjestys.size()) return false;
      const int g = e.Järjestys[std::size_t(i)];
      if (g < 0 || std::size_t(g) >= e.Kentät.size()) return false;
      const int k = Elementin_kohta(e, g);
      const auto& kohdat = e.Tehtävä.Kohdat;
      const std::int32_t ennen = kohdat.Onko(k) ? kohdat[k].Kontekstimerkit_ennen : 0;
      const std::int32_t jälkeen = kohdat.Onko(k) ? kohdat[k].Kontekstimerkit_jälkeen : 0;
      // The context widens the range: a gap from 20 to 23 with 5 characters before and 2 after
      // spans 15 to 25. A gap without an item keeps its bare bounds.
      alku = e.Kentät[std::size_t(g)].Alku - ennen;
      loppu = e.Kentät[std::size_t(g)].Loppu + jälkeen;
      return true;
    }
    default: return false;
  }
}

// An element containing position a, ends included, grows at its end; one starting after a moves as
// a whole. With bounds 10 to 20 and d 3, an edit at 15 gives 10 to 23, an edit at 5 gives 13 to
// 23, and an edit at 25 changes nothing.
template <class T>
void Siirrä_rajat(Tietuetaulukko<T>& taulu, std::int32_t a, std::int32_t d) {
  for (int i = 1; taulu.Mitoitettu && i <= taulu.Yläraja(); ++i) {
    if (!taulu.Onko(i)) continue;
    T& t = taulu[i];
    if (t.Alku <= a && a <= t.Loppu) t.Loppu = Kuusitoista(t.Loppu + d);
    if (a < t.Alku) {
      t.Alku = Kuusitoista(t.Alku + d);
      t.Loppu = Kuusitoista(t.Loppu + d);
    }
  }
}

}  // namespace

std::int16_t Elementtien_määrä(const Aukkotekstin_elementit& e, std::int16_t laji) {
  const TekstirakenneTietue& r = e.Tehtävä.Rakenne;
  switch (laji) {
    case Elementti::Virke: return r.Virkkeitä;
    case Elementti::Kappale: return static_cast<std::int16_t>(Yläraja(r.Kappaleet));
    case Elementti::Laatikko: return r.Laatikoita;
    // The placeholder at index 0 is not counted.
    case Elementti::Aukko: return static_cast<std::int16_t>(e.Järjestys.empty() ? 0 : e.Järjestys.size() - 1);
    default: return 0;
  }
}

// Both ends count as inside, so where two elements touch the earlier one is returned; 0 means
// none.
std::int16_t Elementti_kohdassa(const Aukkotekstin_elementit& e, std::int16_t laji, std::int32_t kohta) {
  const int n = Elementtien_määrä(e, laji);
  for (int i = 1; i <= n; ++i) {
    std::int32_t alku = 0, loppu = 0;
    if (Rajat(e, laji, i, alku, loppu) && alku <= kohta && kohta <= loppu) return static_cast<std::int16_t>(i);
  }
  return 0;
}

// A raja of 1 asks for the start, any other value for the end. A missing element gives 0, which
// looks the same as a start at the beginning of the text.
std::int32_t Elementin_raja(const Aukkotekstin_elementit& e, std::int16_t laji, std::int16_t elementti,
                            std::int16_t raja) {
  std::int32_t alku = 0, loppu = 0;
  if (!Rajat(e, laji, elementti, alku, loppu)) return 0;
  return raja == 1 ? alku : loppu;
}

// Here vanha and uusi are lengths: replacing 3 characters with 5 shifts by 2. Position a is
// compared with the bounds as they were before the shift, so this must run once per edit.
void Siirrä_elementit(Aukkotekstin_elementit& e, std::int32_t a, std::int32_t vanha, std::int32_t uusi,
                      bool lisäys_ennen) {
  const std::int32_t d = uusi - vanha;
  if (d == 0) return;
  TekstirakenneTietue& r = e.Tehtävä.Rakenne;
  // Only the first sentence holding a grows, and the later ones move. Sentences 0 to 10 and 10 to
  // 20 with an edit at 10 and d 2 become 0 to 12 and 12 to 22. With no match s is 0 and the loop
  // covers every sentence.
  const int s = Elementti_kohdassa(e, Elementti::Virke, a);
  if (s != 0 && r.Virkkeet.Onko(s)) r.Virkkeet[s].Loppu = Kuusitoista(r.Virkkeet[s].Loppu + d);
  for (int i = s + 1; i <= r.Virkkeitä; ++i) {
    if (!r.Virkkeet.Onko(i)) continue;
    RajaTietue& v = r.Virkkeet[i];
    if (v.Alku >= a && v.Loppu >= a) {
      v.Alku = Kuusitoista(v.Alku + d);
      v.Loppu = Kuusitoista(v.Loppu + d);
    }
  }
  Siirrä_rajat(r.Kappaleet, a, d);
  Siirrä_rajat(r.Laatikot, a, d);
  for (std::size_t i = 1; i < e.Kentät.size(); ++i) {
    AukkokenttäTietue& k = e.Kentät[i];
    // Free records must stay at zero, or Lisää_aukkokenttä would no longer recognise them as free.
    if (k.Alku + k.Loppu <= 0) continue;
    // The flag decides what happens at a gap's edges. For a gap from 20 to 23 and d 2, an edit at
    // 20 moves it to 22 to 25 when the flag is set, and otherwise stretches it to 20 to 25. An
    // edit at 23 leaves it alone when the flag is set, and otherwise extends it to 25.
    if (lisäys_ennen) {
      if (a <= k.Alku && a <= k.Loppu) {
        k.Alku += d;
        k.Loppu += d;
      } else if (k.Alku < a && a < k.Loppu) {
        k.Loppu += d;
      }
    } else {
      if (a < k.Alku && a < k.Loppu) {
        k.Alku += d;
        k.Loppu += d;
      } else if (k.Alku <= a && a <= k.Loppu) {
        k.Loppu += d;
      }
    }
  }
}

// Returns the record indices in text order behind a placeholder at 0, and writes the point numbers
// into the items. Records 1, 2 and 3 starting at 40, 10 and 25 give 0, 2, 3, 1.
std::vector<std::int16_t> Numeroi_pistekohdat(AukkotehtäväTietue& tehtävä, const Aukkokentät& kentät,
                                              std::int16_t tila) {
  auto& kohdat = tehtävä.Kohdat;
  std::vector<std::int16_t> järjestys(1, 0);
  for (std::size_t i = 1; i < kentät.size(); ++i) {
    if (!Onko_aukkokenttä(kentät, int(i))) continue;
    const int n = int(i);
    // A record beyond the items (a choice word) has no item to skip it.
    if (kohdat.Onko(n) && kohdat[n].Ohitetaan != 0) continue;
    järjestys.push_back(static_cast<std::int16_t>(i));
    // A provisional number in record order. Outside mode 5 the last loop replaces it; in mode 5 it
    // stays for items that no counted code names.
    if (kohdat.Onko(n)) kohdat[n].Pistenumero = static_cast<std::int16_t>(järjestys.size() - 1);
  }
  // Equal starts keep their order.
  std::stable_sort(järjestys.begin() + 1, järjestys.end(), [&](std::int16_t a, std::int16_t b) {
    return kentät[std::size_t(a)].Alku < kentät[std::size_t(b)].Alku;
  });
  // In mode 5 only fields with an "o" in their code, in either case, are counted, in record order
  // rather than text order. The number goes to the item named by the code, and the counter
  // advances even when that item does not exist.
  if (tila == 5) {
    std::int16_t laskuri = 0;
    for (std::size_t i = 1; i < kentät.size(); ++i) {
      if (!Onko_aukkokenttä(kentät, int(i))) continue;
      if (!kentät[i].Koodi.toLower().contains(QLatin1Char('o'))) continue;
      ++laskuri;
      const int n = Aukon_numero_koodista(kentät[i].Koodi);
      if (kohdat.Onko(n)) kohdat[n].Pistenumero = laskuri;
    }
  } else {
    // The place in the sorted list becomes the point number, so in the example above item 2 gets
    // 1, item 3 gets 2 and item 1 gets 3.
    for (std::size_t p = 1; p < järjestys.size(); ++p) {
      const int n = järjestys[p];
      if (kohdat.Onko(n)) kohdat[n].Pistenumero = static_cast<std::int16_t>(p);
    }
  }
  return järjestys;
}

}  // namespace basAukko
