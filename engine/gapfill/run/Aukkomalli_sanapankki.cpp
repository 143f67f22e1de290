// The word bank of Cloze2: its labels, their refill as gaps come into view,
// the drop of a word into a gap, and the word labels' and the text's drag
// events.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace vb = platform::vb;

namespace {

// Answer 0 is the model answer; a gap without one gives an empty word.
QString Mallin_teksti(const AukkokohtaTietue& k) { return k.Vastaukset.Onko(0) ? k.Vastaukset[0].Teksti : QString(); }

}  // namespace

// Reads the gap number from the part of the tag before the first semicolon, so "12;3" gives 12. A
// decoy's tag does not begin with a number and gives 0. The clamp keeps the value within the 16
// bits that CInt can return.
std::int16_t Aukkomalli::Lapun_aukko(const Lappu& lappu) const {
  const QString ensimmäinen = lappu.Tag.section(u';', 0, 0);
  return vb::CInt(std::clamp(vb::Val(ensimmäinen), -32768.0, 32767.0));
}

// Passes the label as its own source, which is the condition for Sana_raahattu_ylle to move the
// highlight.
void Aukkomalli::Korosta_sana(int j) { Sana_raahattu_ylle(j, j); }

// ---- building the bank

void Aukkomalli::Luo_sanapankki_tilaan() {
  Numeroi_pistekohdat();
  // With 1 each word gets a single label, however many gaps need it. With 0 a long exercise shows
  // part of its words and used ones are replaced. Other values give every gap of the mode a label
  // from the start.
  const int tila_pankki = vb::CInt(vb::Val(Tehtävä.Tiedot.Tyyppiasetukset[2].Tyyppiteksti));
  // Drops the labels of an earlier build but keeps or creates the pattern in place 0.
  Sanat.resize(1);
  Lappu& malli = Sanat[0];
  malli.Fontti = QStringLiteral("Arial");
  malli.Vasen = std::round(0.1 * Asettelu.Paneelin_leveys);
  QString levein;
  double leveys = 0;
  const int n = static_cast<int>(Järjestys.size()) - 1;
  for (int p = 1; p <= n; ++p) {
    const int g = Järjestys[std::size_t(p)];
    if (!Kuuluu_tilaan(g) || Kentät[std::size_t(g)].Ei_aukko != 0) continue;
    malli.Teksti = Mallin_teksti(Tehtävä.Kohdat[g]);
    Mitoita(malli);
    if (malli.Leveys > leveys) {
      leveys = malli.Leveys;
      levein = malli.Teksti;
    }
  }
  // Leaves a tenth of the panel free on both sides, in line with the left margin above.
  const std::int32_t W = vb::CLng(0.8 * Asettelu.Paneelin_leveys);
  std::int32_t H = vb::CLng(Asettelu.Paneelin_korkeus);
  double koko = mYleinen::Sovita_fonttikoko(levein, QStringLiteral("Arial"), W, H, 0, 0);
  malli.Teksti = levein;
  malli.Koko = koko;
  Mitoita(malli);
  // The 100 is the space between rows, and one row is given up for the pattern's place at the top.
  // An inner height of 6000 and labels of 300 give 15 - 1 = 14 rows.
  int rivit = int(std::floor(Asettelu.Paneelin_sisäkorkeus / (malli.Korkeus + 100))) - 1;
  // Too few rows for the gaps, and fewer than 30: the size is chosen again from the row height.
  // With an inner height of 6000 shared by 28 rows, that is 214 - 100 = 114 for each label.
  if (rivit < n && rivit < 30) {
    H = vb::CLng(Asettelu.Paneelin_sisäkorkeus / (mTuote::On_lindro() && n <= 30 ? n + 2 : 28)) - 100;
    koko = mYleinen::Sovita_fonttikoko(levein, QStringLiteral("Arial"), W, H, 0, 0);
    malli.Koko = koko;
    Mitoita(malli);
    rivit = int(std::floor(Asettelu.Paneelin_sisäkorkeus / (malli.Korkeus + 100))) - 1;
  }
  // Starts at 1 because the pattern still holds the widest word, which would otherwise look taken.
  const auto on_jo = [&](const QString& teksti) {
    for (std::size_t i = 1; i < Sanat.size(); ++i)
      if (Sanat[i].Teksti == teksti) return true;
    return false;
  };
  // The returned reference is good until the next label is added, since push_back may move the
  // contents of Sanat.
  const auto uusi = [&](const QString& teksti, const QString& tag) -> Lappu& {
    Lappu l = Sanat[0];
    l.Teksti = teksti;
    l.Tag = tag;
    l.Koko = koko;
    l.Näkyvä = false;
    l.Väri = 0;
    l.Lihava = false;
    l.Automaattikoko = true;
    Mitoita(l);
    Sanat.push_back(l);
    return Sanat.back();
  };
  int harhoja = 0;
  const auto& harhasanat = Tehtävä.Tiedot.Harhasanat;
  // Decoys come first, so they keep their labels when rows run short. Their tag begins with
  // "Bluffi", which later tells them from the words of gaps.
  for (int k = 0; harhasanat.Mitoitettu && k <= harhasanat.Yläraja(); ++k) {
    if (!harhasanat.Onko(k)) continue;
    const QString sana = harhasanat[k].Sana.trimmed();
    if (sana.isEmpty()) continue;
    if (tila_pankki == 1 && on_jo(sana)) continue;
    uusi(sana, QStringLiteral("Bluffi ") + QString::number(k));
    ++harhoja;
  }
  // If not all gaps fit and the setting is 0, the words get the rows the decoys left: 14 rows and
  // 3 decoys leave 11. A negative result simply means no words here.
  const int m = (n <= rivit || tila_pankki != 0) ? n : rivit - harhoja;
  for (int i = 1; i <= m && i <= n; ++i) {
    const int g = Järjestys[std::size_t(i)];
    if (!Kuuluu_tilaan(g)) continue;
    const QString sana = Mallin_teksti(Tehtävä.Kohdat[g]).trimmed();
    if (tila_pankki == 1 && on_jo(sana)) {
      // Marks the gap as served by a label that already exists, so that Päivitä_sanapankki does
      // not give it a second one.
      Kentät[std::size_t(g)].Yhteinen_sana = -1;
      continue;
    }
    Lappu& l = uusi(sana, QString::number(g));
    Doc().setCurrentField(g);
    // A word wider than the panel less its margins is wrapped. With a panel of 2000, a margin of
    // 200 and a width of 2400, it gets floor(1 + 2600 / 2000) = 2 rows, a width of 1600 and double
    // height. Automatic sizing goes off so that these values hold.
    if (2 * l.Vasen + l.Leveys > Asettelu.Paneelin_leveys) {
      const int rivejä = int(std::floor(1 + (l.Leveys + l.Vasen) / Asettelu.Paneelin_leveys));
      l.Automaattikoko = false;
      l.Leveys = Asettelu.Paneelin_leveys - 2 * l.Vasen;
      l.Korkeus = rivejä * l.Korkeus;
    }
  }
  Sanat[0].Ylä = 0;
  Sanat[0].Näkyvä = false;
  const double korkeus = Sanat.size() > 1 ? Sanat.back().Korkeus : Sanat[0].Korkeus;
  // Counted again with the height of the last label, then held between 0 and the number of real
  // labels, because the refill uses it to index Sanat.
  rivit = int(std::floor(Asettelu.Paneelin_sisäkorkeus / (korkeus + 100))) - 1;
  if (rivit > int(Sanat.size()) - 1) rivit = int(Sanat.size()) - 1;
  Sanapankin_rivit = static_cast<std::int16_t>(std::max(0, rivit));
  ikkuna_.Laput_muuttuivat();
}

// ---- refill

namespace {

// A uniform free slot among 1..n; false when every slot is taken.
bool Vapaa_paikka(std::vector<bool>& varattu, int n, int& j, int kierroksia_sallitaan) {
  // Draws a start slot and steps forward to a free one, going on from slot 1 after slot n. Each
  // pass over the end counts as a round, and the search gives up when the allowed number is
  // reached. With 2 allowed, it has looked at every slot by then.
  if (n < 1) return false;
  j = int(platform::vb::Rnd() * n) + 1;
  int kierrokset = 0;
  while (varattu[std::size_t(j)]) {
    ++j;
    if (j > n) {
      j = 1;
      if (++kierrokset >= kierroksia_sallitaan) return false;
    }
  }
  varattu[std::size_t(j)] = true;
  return true;
}

}  // namespace

// Deals the words anew when the gaps in view have moved outside the range the bank covers. Slots
// go first to decoys, then to the visible gaps and last to unsolved gaps before and after them.
// Sanapankin_alaraja and Sanapankin_yläraja record the covered range as places in Järjestys, not
// as gap numbers.
void Aukkomalli::Päivitä_sanapankki() {
  const int n = std::min<int>(Sanapankin_rivit, int(Sanat.size()) - 1);
  std::vector<bool> varattu(std::size_t(std::max(0, n)) + 1, false);
  if (Kansikuva_näkyvissä || n < 1) return;
  std::int16_t ensimmäinen = 0;
  std::int16_t viimeinen = Etsi_näkyvät_aukot(ensimmäinen);
  if (ensimmäinen == 0) ensimmäinen = 1;
  // The labels stay as they are while the bank still covers all gaps in view, so words do not jump
  // about at each refresh. An upper bound of 0 means that no range has been covered yet.
  if (ensimmäinen >= Sanapankin_alaraja && viimeinen <= Sanapankin_yläraja && Sanapankin_yläraja != 0) return;
  for (Lappu& l : Sanat) {
    l.Näkyvä = false;
    l.Teksti.clear();
  }
  int sijoitettu = 0;
  const auto täytä = [&](int j, const QString& teksti, const QString& tag) {
    Lappu& l = Sanat[std::size_t(j)];
    l.Teksti = teksti;
    l.Tag = tag;
    Mitoita(l);
    ++sijoitettu;
  };
  const auto& harhasanat = Tehtävä.Tiedot.Harhasanat;
  for (int k = 0; harhasanat.Mitoitettu && k <= harhasanat.Yläraja(); ++k) {
    if (!harhasanat.Onko(k)) continue;
    const QString sana = harhasanat[k].Sana.trimmed();
    if (sana.isEmpty()) continue;
    int j = 0;
    if (!Vapaa_paikka(varattu, n, j, 1)) break;
    täytä(j, sana, QStringLiteral("Bluffi ") + QString::number(k));
  }
  const int m = static_cast<int>(Järjestys.size()) - 1;
  // With one label per word the whole order counts as covered, so the walks up and down below find
  // no places left.
  if (vb::CInt(vb::Val(Tehtävä.Tiedot.Tyyppiasetukset[2].Tyyppiteksti)) == 1) {
    ensimmäinen = 1;
    viimeinen = static_cast<std::int16_t>(m);
  }
  for (int p = ensimmäinen; p <= viimeinen && p <= m; ++p) {
    const int g = Järjestys[std::size_t(p)];
    const AukkokenttäTietue& k = Kentät[std::size_t(g)];
    // Solved gaps need no word, and a shared word already has its label through another gap or a
    // decoy.
    if (k.Ratkaistu == -1 || k.Yhteinen_sana == -1) continue;
    int j = 0;
    if (!Vapaa_paikka(varattu, n, j, 2)) break;
    täytä(j, Mallin_teksti(Tehtävä.Kohdat[g]).trimmed(), QString::number(g));
  }
  Sanapankin_alaraja = ensimmäinen;
  Sanapankin_yläraja = viimeinen;
  // Half of the free slots go to gaps before the visible ones. CInt rounds halves to the even
  // number: 7 free slots give 3.5 and so 4, while 5 give 2.5 and so 2.
  int jäljellä = vb::CInt((n - sijoitettu) / 2.0);
  int ylös = ensimmäinen - 1;
  bool edistyi = false;
  // The word of an unsolved gap in the order's place p into a free slot;
  // false when no slot is free.
  auto sijoita_vapaa = [&](int p) {
    const int g = Järjestys[std::size_t(p)];
    // A gap that is solved or passed over also returns true, so that the walk goes on to the next
    // place instead of stopping.
    if (Kentät[std::size_t(g)].Ratkaistu != 0 || !Tehtävä.Kohdat.Onko(g) || Tehtävä.Kohdat[g].Ohitetaan != 0) return true;
    int j = 0;
    if (!Vapaa_paikka(varattu, n, j, 1)) return false;
    täytä(j, Mallin_teksti(Tehtävä.Kohdat[g]).trimmed(), QString::number(g));
    --jäljellä;
    edistyi = true;
    return true;
  };
  // The walks end when neither side can give a word any more; the free
  // slots then stay empty.
  while (jäljellä > 0) {
    edistyi = false;
    // ylös keeps its value between rounds. If the places after the view run out, the next round
    // goes on upwards from where this walk stopped.
    for (; ylös > 0 && jäljellä > 0 && ylös <= m; --ylös) {
      if (!sijoita_vapaa(ylös)) {
        jäljellä = 0;
        break;
      }
      // The bound also moves over solved gaps, as they need no label and count as covered.
      if (ylös < Sanapankin_alaraja) Sanapankin_alaraja = static_cast<std::int16_t>(ylös);
    }
    // The second walk may use all that is left, not just the other half.
    jäljellä = n - sijoitettu;
    if (jäljellä == 0) break;
    for (int p = viimeinen + 1; p > 0 && jäljellä > 0 && p <= m; ++p) {
      if (!sijoita_vapaa(p)) {
        jäljellä = 0;
        break;
      }
      if (p > Sanapankin_yläraja) Sanapankin_yläraja = static_cast<std::int16_t>(p);
    }
    // Without progress in a whole round another one would change nothing, so this keeps the loop
    // from running for ever.
    if (sijoitettu >= n || !edistyi) break;
    jäljellä = n - sijoitettu;
  }
  // Stacks the labels from under the pattern's place downwards. Each top depends on the height of
  // the label above, so wrapped labels must have their final height before y moves on.
  double y = Sanat[0].Ylä + Sanat[0].Korkeus + 100;
  Sanat[0].Näkyvä = false;
  const double P = Asettelu.Paneelin_leveys;
  for (int i = 1; i <= n; ++i) {
    Lappu& l = Sanat[std::size_t(i)];
    l.Näkyvä = true;
    l.Ylä = y;
    l.Vasen = 0.1 * P;
    l.Automaattikoko = true;
    Mitoita(l);
    if (l.Leveys + 0.2 * P > P) {
      // Here the row count is rounded, not cut: a panel of 2000 and a width of 2400 give 2.3 and
      // so 2 rows.
      const int rivejä = vb::CInt((l.Leveys + 0.1 * P) / P + 1);
      l.Automaattikoko = false;
      l.Leveys = P - 0.2 * P;
      l.Korkeus *= rivejä;
    }
    y = l.Ylä + l.Korkeus + 100;
  }
  ikkuna_.Laput_muuttuivat();
}

// Gives the first and last gap in view as places in Järjestys, with 0 for none: the first through
// the parameter, the last as the result. The first may lie below the window's edge, as its limit
// is 10000 and not the window height. The two can therefore differ in whether they find anything.
std::int16_t Aukkomalli::Etsi_näkyvät_aukot(std::int16_t& ensimmäinen) {
  std::int16_t eka = 0, vika = 0;
  double eka_y = 0, vika_y = 0;
  const double korkeus = ikkuna_.Tekstin_korkeus();
  for (std::size_t k = 1; k < Kentät.size(); ++k) {
    if (!basAukko::Onko_aukkokenttä(Kentät, int(k))) continue;
    const double y = Aukon_näyttöpaikka(static_cast<std::int16_t>(k), 2);
    if (y > 0 && y < 10000 && (eka == 0 || y < eka_y)) {
      eka = static_cast<std::int16_t>(k);
      eka_y = y;
    }
    if (y > 0 && y < korkeus && (vika == 0 || y > vika_y)) {
      vika = static_cast<std::int16_t>(k);
      vika_y = y;
    }
  }
  // Kentät is indexed by gap number, but the bank's bounds are places in the order, hence this
  // conversion.
  const auto paikka = [&](std::int16_t g) -> std::int16_t {
    for (std::size_t p = 1; p < Järjestys.size(); ++p)
      if (Järjestys[p] == g) return static_cast<std::int16_t>(p);
    return 0;
  };
  ensimmäinen = eka ? paikka(eka) : 0;
  return vika ? paikka(vika) : 0;
}

// Finds the nearest unsolved gap outside the covered range, first before it and then after it. The
// bound moves to the gap found, so the next call does not hand out the same one. With a range of 4
// to 9 and place 3 solved, place 2 is returned and the range becomes 2 to 9. An empty result means
// that no word is left.
QString Aukkomalli::Seuraava_pankin_aukko() {
  const int m = static_cast<int>(Järjestys.size()) - 1;
  if (Sanapankin_alaraja >= 2) {
    for (int p = Sanapankin_alaraja - 1; p >= 1; --p) {
      const int g = Järjestys[std::size_t(p)];
      if (Kentät[std::size_t(g)].Ratkaistu != 0) continue;
      if (p < Sanapankin_alaraja) Sanapankin_alaraja = static_cast<std::int16_t>(p);
      return vb::Str(g);
    }
  }
  for (int p = Sanapankin_yläraja + 1; p <= m; ++p) {
    const int g = Järjestys[std::size_t(p)];
    if (Kentät[std::size_t(g)].Ratkaistu != 0) continue;
    if (p > Sanapankin_yläraja) Sanapankin_yläraja = static_cast<std::int16_t>(p);
    return vb::Str(g);
  }
  return {};
}

// ---- the drop

bool Aukkomalli::Pudota_sana_aukkoon(std::int16_t g) {
  platform::RichDocument& doc = Doc();
  const QString w = Raahattava_sana;
  if (g == 0 || w.isEmpty()) return false;
  if (!basAukko::Onko_aukkokenttä(Kentät, g) || !Tehtävä.Kohdat.Onko(g)) {
    Raahattava_sana.clear();
    return false;
  }
  const AukkokohtaTietue& kohta = Tehtävä.Kohdat[g];
  const QString malli = basAukko::Mallivastaus(kohta);
  const QString sana = mYleinen::Yhtenäistä_heittomerkit(w);
  // Besides the model answer, an alternative rated -1 counts as fully right. Others are treated as
  // wrong here, so the message about answers right in principle does not come up on a drop.
  const bool oikea = sana == malli || basAukko::Etsi_vaihtoehto(kohta, w) == -1;
  // Remembered now, because the steps below can change the chosen label and the used word has to
  // be replaced in this one.
  const int L = Valittu_kohta;
  if (oikea) {
    Koodimuutos_käynnissä = true;
    doc.setSelStart(Kentät[std::size_t(g)].Alku);
    Aseta_aukon_teksti(g, w);
    Koodimuutos_käynnissä = false;
    QString tyhjä;
    // The empty argument makes the check read the word just written into the gap, so the text must
    // be set first.
    const bool ratkaistu = Tarkista_vastaus(g, tyhjä);
    ikkuna_.Pysäytä_päivitys();
    Piilota_kansikuva();
    Asettele_vihjeet(true);
    Soita_vastauksen_leike(g, w);
    const int tila_pankki = vb::CInt(vb::Val(Tehtävä.Tiedot.Tyyppiasetukset[2].Tyyppiteksti));
    // The label is reused only if its own word solved the gap and the bank deals words in turns.
    // In the other settings labels stay, since another gap may need the same word.
    if (sana == malli && ratkaistu && tila_pankki == 0 && L >= 1 && std::size_t(L) < Sanat.size()) {
      const int k = vb::CInt(vb::Val(Seuraava_pankin_aukko()));
      if (k < 1 || !Tehtävä.Kohdat.Onko(k)) {
        Sanat[std::size_t(L)].Teksti.clear();
      } else {
        Sanat[std::size_t(L)].Teksti = Mallin_teksti(Tehtävä.Kohdat[k]).trimmed();
        Sanat[std::size_t(L)].Tag = QString::number(k);
      }
      Mitoita(Sanat[std::size_t(L)]);
      if (Sanat[std::size_t(L)].Teksti.isEmpty()) {
        const int c = static_cast<int>(Sanat.size());
        // No new word was found, so the later labels move down by one and the last is dropped.
        // Colour and weight are not copied, which keeps the highlight at place L.
        for (int j = L; j <= c - 2; ++j) {
          Sanat[std::size_t(j)].Teksti = Sanat[std::size_t(j + 1)].Teksti;
          Sanat[std::size_t(j)].Tag = Sanat[std::size_t(j + 1)].Tag;
          Mitoita(Sanat[std::size_t(j)]);
        }
        // When the last label itself goes, its highlight moves to the one before. This must
        // precede pop_back, and L >= 2 keeps the pattern in place 0 from being chosen.
        if (L == c - 1 && L == Valittu_kohta && L >= 2) {
          Sanat[std::size_t(L - 1)].Väri = Sanat[std::size_t(L)].Väri;
          Sanat[std::size_t(L - 1)].Lihava = Sanat[std::size_t(L)].Lihava;
          Valittu_kohta = static_cast<std::int16_t>(L - 1);
        }
        Sanat.pop_back();
      }
      if (Sanapankin_rivit > int(Sanat.size()) - 1) Sanapankin_rivit = static_cast<std::int16_t>(Sanat.size() - 1);
    }
    Piilota_kansikuva();
    const std::int16_t N = basAukkoField::Seuraava_avoin_aukko(Kentät, Aktiivinen_aukko);
    if (N != 0) {
      Vaihda_aktiivinen_aukkokohta(N);
      // One past Alku puts the caret inside the field and not at its edge.
      doc.setSelStart(Kentät[std::size_t(N)].Alku + 1);
    }
    Raahattava_sana.clear();
    ikkuna_.Laput_muuttuivat();
    return true;
  }
  // Recorded before the delayed refresh is started at the end of this branch.
  Päivitettävä_kohta = g;
  Koodimuutos_käynnissä = true;
  doc.setSelStart(Kentät[std::size_t(g)].Alku);
  Aseta_aukon_teksti(g, w);
  const AukkokenttäTietue& k = Kentät[std::size_t(g)];
  platform::CharFormat punainen;
  punainen.backColor = Värit.Väärin;
  doc.formatText(k.Alku, k.Loppu - k.Alku, punainen);
  if (Valittu_kohta >= 0 && std::size_t(Valittu_kohta) < Sanat.size()) Sanat[std::size_t(Valittu_kohta)].Väri = Värit.Väärin;
  doc.setSelLength(0);
  Koodimuutos_käynnissä = false;
  // Stopped first so that the full delay of 500 runs from this drop.
  ikkuna_.Pysäytä_päivitys();
  ikkuna_.Käynnistä_päivitys(500);
  Raahattava_sana.clear();
  ikkuna_.Laput_muuttuivat();
  return false;
}

// ---- the word labels' events

void Aukkomalli::Sana_raahattu_ylle(int i, int lähde) {
  ikkuna_.Anna_fokus();
  if (lähde != i || i < 0 || std::size_t(i) >= Sanat.size()) return;
  if (Valittu_kohta != i) {
    Sanat[std::size_t(i)].Väri = 0xFF0000;
    Sanat[std::size_t(i)].Lihava = true;
    if (Valittu_kohta >= 0 && std::size_t(Valittu_kohta) < Sanat.size()) {
      Sanat[std::size_t(Valittu_kohta)].Väri = 0;
      Sanat[std::size_t(Valittu_kohta)].Lihava = false;
    }
    Valittu_kohta = static_cast<std::int16_t>(i);
    ikkuna_.Laput_muuttuivat();
  }
}

// Button 1 chooses the label and goes to its gap; button 2 plays the word, except in the test
// state.
void Aukkomalli::Sana_hiiri_alas(int i, int painike, bool testitila) {
  if (i < 0 || std::size_t(i) >= Sanat.size()) return;
  if (painike == 1) {
    if (i != Valittu_kohta) {
      Sanat[std::size_t(i)].Väri = 0xFF0000;
      if (Valittu_kohta >= 0 && std::size_t(Valittu_kohta) < Sanat.size()) {
        Sanat[std::size_t(Valittu_kohta)].Väri = 0;
        Sanat[std::size_t(Valittu_kohta)].Lihava = false;
      }
      Valittu_kohta = static_cast<std::int16_t>(i);
      ikkuna_.Laput_muuttuivat();
    }
    // A decoy's tag has no leading number, so it passes 0 here. The range check below covers that
    // case before Kentät is used.
    Vaihda_aktiivinen_aukkokohta(vb::CInt(vb::Val(Sanat[std::size_t(i)].Tag)));
    if (Aktiivinen_aukko > 0 && std::size_t(Aktiivinen_aukko) < Kentät.size()) {
      Koodimuutos_käynnissä = true;
      Doc().setSelStart(Kentät[std::size_t(Aktiivinen_aukko)].Alku + 1);
      Koodimuutos_käynnissä = false;
    }
    ikkuna_.Anna_fokus();
    return;
  }
  if (painike != 2 || testitila) return;
  const QString t = Sanat[std::size_t(i)].Tag.trimmed();
  QString tunnus;
  if (t.toLower().contains(QStringLiteral("bluffi"))) {
    // "Bluffi 3" becomes 3, the decoy's index. Its sound code is built with gap number 0, as it
    // belongs to no gap.
    const int k = vb::CInt(vb::Val(t.toLower().remove(QStringLiteral("bluffi "))));
    tunnus = basAukko::Muodosta_äänitunnus(0, Äänitunnus::Vastaus, static_cast<std::int16_t>(k));
  } else {
    tunnus = basAukko::Muodosta_äänitunnus(vb::CInt(vb::Val(t)), Äänitunnus::Vastaus, 1);
  }
  if (Soita) Soita(tunnus, -2, mTuote::On_lindro() ? 1 : 2);
  // In Aukko2 listening to the word of a gap still unsolved is booked as an event of its own.
  if (Tila == Aukkotila::Aukko2) {
    const std::int16_t g = vb::CInt(vb::Val(t));
    if (g > 0 && std::size_t(g) < Kentät.size() && Kentät[std::size_t(g)].Ratkaistu == 0)
      Pisteet(Pistenumero(g), Pistetapahtuma::Kuuntelu, 100.0f);
  }
}

void Aukkomalli::Sana_hiiri_liikkuu(int) {
  if (Tila == Aukkotila::Cloze2) {
    QString t = mViestit::Hae_viesti(180);
    MuutaInforiviä(t);
    ikkuna_.Aseta_työkaluvihje(QStringLiteral("Kuuntele sana hiiren kakkospainikkeella"));
  } else if (Tila == Aukkotila::Aukko2) {
    QString t = mViestit::Hae_viesti(178);
    MuutaInforiviä(t);
    ikkuna_.Aseta_työkaluvihje(QStringLiteral("Kuuntele aukko hiiren kakkospainikkeella"));
  }
}

// Tells whether a drop at position p would be accepted, and moves the caret along with the drag.
// An option of Valinta2 is accepted by its own gap alone; otherwise the gap must be unsolved and
// have no field data.
bool Aukkomalli::Raahaus_tekstin_yllä(bool vaihtoehto, int lähde, std::int32_t p) {
  if (p < 0) return false;
  Doc().setSelStart(p);
  const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, p, Tila);
  if (g == 0 || !basAukko::Onko_aukkokenttä(Kentät, g)) return false;
  if (Tila == Aukkotila::Valinta2 && vaihtoehto) {
    const bool oma = lähde >= 0 && std::size_t(lähde) < Vaihtoehdot.size() &&
                     Lapun_aukko(Vaihtoehdot[std::size_t(lähde)]) == g;
    ikkuna_.Aseta_muokkaustila(2);
    return oma;
  }
  const AukkokenttäTietue& k = Kentät[std::size_t(g)];
  return k.Kenttätieto.isEmpty() && k.Ratkaistu == 0;
}

// Carries out the drop. The word travels to Pudota_sana_aukkoon through Raahattava_sana, which is
// emptied at the end whatever the outcome, so that no old word is left for a later drop.
void Aukkomalli::Pudotus_tekstiin(bool vaihtoehto, int lähde, const QString& teksti, std::int32_t p) {
  Raahattava_sana = teksti;
  if (p >= 0) {
    Koodimuutos_käynnissä = true;
    Doc().setSelStart(p);
    Koodimuutos_käynnissä = false;
    // The gap is looked up from the caret's position after it was set, not from p itself.
    const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, Doc().selStart(), Tila);
    if (g != 0) {
      Vaihda_aktiivinen_aukkokohta(g);
      if (Tila == Aukkotila::Valinta2) {
        // An option dropped on its own gap is handled like a double click on it; on another gap
        // nothing more happens.
        if (vaihtoehto && lähde >= 0 && std::size_t(lähde) < Vaihtoehdot.size() &&
            Lapun_aukko(Vaihtoehdot[std::size_t(lähde)]) == g)
          Vaihtoehto_kaksoisnapsautettu(lähde);
      } else if (Tila == Aukkotila::Cloze2) {
        if (basAukko::Onko_aukkokenttä(Kentät, g) && Kentät[std::size_t(g)].Ratkaistu == 0) {
          if (Pudota_sana_aukkoon(g)) {
            Laske_ratkaistu();
            // The count must be renewed before this comparison, since the drop has just solved a
            // gap.
            if (Ratkaistut_aukot == Aukkojen_määrä) Tehtävä_ratkaistu();
          } else {
            Pisteet(Pistenumero(g), Pistetapahtuma::Virhe, 100.0f);
          }
        }
      } else {
        ikkuna_.Piippaa();
      }
    }
  }
  Raahattava_sana.clear();
}
