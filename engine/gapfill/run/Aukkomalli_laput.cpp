// The labels beside and under the gaps: Valinta2's option and number labels
// and their events, Aukko2's numbered hint words, the hint boxes under the
// gaps and the counting of wrapped lines.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace vb = platform::vb;

// Returns the number of lines that the text takes at width W, by filling each line with as many
// words as fit. S goes both in and out: when a single word is too wide, S is lowered and the
// caller must use the new size.
int Aukkomalli::Laske_tekstirivit(Lappu& lappu, const QString& teksti, double W, double& S) {
  QStringList sanat;
  mYleinen::Jaa_osiin(teksti, sanat, QStringLiteral(" "));
  for (int kierros = 0; kierros < 50; ++kierros) {
    platform::TextFont f{lappu.Fontti, S, lappu.Lihava, false};
    int rivit = 0;
    int ensimmäinen = 0;
    bool sovitetaan = false;
    QString ei_mahdu;
    while (ensimmäinen < sanat.size()) {
      QString rivi;
      int i = ensimmäinen;
      for (; i < sanat.size(); ++i) {
        const QString koe = i == ensimmäinen ? sanat[i] : rivi + QLatin1Char(' ') + sanat[i];
        if (platform::textMeasurer().measure(f, koe).width > W) break;
        rivi = koe;
      }
      // The words ran out, so the line being filled is the last one. With room for two words,
      // three words make one full line and this one, 2 in all.
      if (i == sanat.size()) return rivit + 1;
      // Not even the first word of the line fits, so no line break can help and the size has to
      // change.
      if (i == ensimmäinen) {
        sovitetaan = true;
        ei_mahdu = sanat[i];
        break;
      }
      ++rivit;
      ensimmäinen = i;
    }
    // Reached only when there are no words at all; the text still takes one line.
    if (!sovitetaan) return std::max(1, rivit);
    const double F = mYleinen::Sovita_fonttikoko(ei_mahdu, QStringLiteral("Arial"), vb::CLng(W), 0, 0, 0);
    // A word that does not fit even at the smallest size stands on a line
    // of its own at that size.
    if (F == S) {
      // Counting stops here: each word left gets its own line. After 2 full lines, 3 words left
      // give 5.
      int loput = 0;
      for (int i = ensimmäinen; i < sanat.size(); ++i) ++loput;
      return rivit + loput;
    }
    // The lines counted so far were broken at the larger size, so the next round counts from the
    // first word again.
    S = F;
  }
  return 1;
}

// ---- Valinta2

void Aukkomalli::Luo_vaihtoehdot_tilaan() {
  // Builds a number label and a set of options for each gap, in the order of Järjestys. The labels
  // are only sized here and stay hidden until Asettele_vaihtoehdot places them.
  Numeroi_pistekohdat();
  // The two lists are used differently: Numerot[0] is just the pattern for the others, while
  // Vaihtoehdot[0] is both the pattern and the first real option.
  Vaihtoehdot.resize(1);
  Numerot.resize(1);
  const double P = Asettelu.Paneelin_sisäleveys;
  // Option size is 0.7 of the text's size at the start of the document, with the zoom: 20 points
  // at 150 percent give 21. A text without a size counts as 12.
  const double N = 0.7 * platform::richformat::resolved(Doc().charFormat(0, 1), Doc().defaultFormat())
                             .fontSize.value_or(12) * ikkuna_.Zoom() / 100.0;
  const bool numeroidaan = basAukko::Numeroidaanko_aukot(Tila, Numerointi_Oletus);
  int määrä = 0, opt = 0;
  double C = 0, S = N;
  for (std::size_t p = 1; p < Järjestys.size(); ++p) {
    const int g = Järjestys[p];
    if (!Kuuluu_tilaan(g)) continue;
    ++määrä;
    Lappu v = Numerot[0];
    v.Fontti = QStringLiteral("Arial");
    // The size is worked out once, for the first number, and copied to the rest, so all numbers
    // look alike.
    v.Koko = määrä == 1 ? mYleinen::Sovita_fonttikoko(QStringLiteral("99."), QStringLiteral("Arial"),
                                                      vb::CLng(0.1 * P), 0, 0, 0)
                        : Numerot[1].Koko;
    v.Teksti = numeroidaan ? QString::number(määrä) + QStringLiteral(". ") : QString();
    v.Lihava = numeroidaan;
    // The gap number in Tag is what ties labels and options together; Asettele_vaihtoehdot
    // compares it as text.
    v.Tag = QString::number(g);
    v.Käytössä = true;
    Mitoita(v);
    Numerot.push_back(v);
    const AukkokohtaTietue& kohta = Tehtävä.Kohdat[g];
    // m counts the distractors that are not blank, but the texts are taken
    // by place: a blank one between others shows as an empty option, and the
    // last one is then left out.
    int m = 0;
    for (int i = 1; kohta.Vaihtoehdot.Mitoitettu && i <= kohta.Vaihtoehdot.Yläraja(); ++i)
      if (kohta.Vaihtoehdot.Onko(i) && !kohta.Vaihtoehdot[i].Teksti.trimmed().isEmpty()) ++m;
    // The right answer goes to one of m + 1 places, 0 to m, each equally likely.
    const int r = int(std::floor(vb::Rnd() * (m + 1)));
    bool oikea_sijoitettu = false;
    for (int k = 0; k <= m; ++k) {
      // The first option of the first gap uses the element that is there already; every other one
      // is added.
      if (!(k == 0 && opt == 0 && määrä == 1)) {
        ++opt;
        Vaihtoehdot.push_back(Vaihtoehdot[0]);
      }
      Lappu& o = Vaihtoehdot[std::size_t(opt)];
      QString teksti;
      std::int16_t koodi = 1;
      if (k == r) {
        teksti = kohta.Vastaukset.Onko(0) ? kohta.Vastaukset[0].Teksti.trimmed() : QString();
        oikea_sijoitettu = true;
      } else {
        // The distractors keep their order around the right answer.
        const int i = oikea_sijoitettu ? k : k + 1;
        if (kohta.Vaihtoehdot.Onko(i)) teksti = kohta.Vaihtoehdot[i].Teksti.trimmed();
        koodi = static_cast<std::int16_t>(Äänitunnus::Vaihtoehto + i);
      }
      // The letter, bracket and blank are three characters, which Vaihtoehto_kaksoisnapsautettu
      // cuts off to get the answer back; a change here needs one there.
      o.Teksti = QString(QChar(u'a' + k)) + QStringLiteral(") ") + teksti;
      // Tag is the gap number, a semicolon and the sound identifier. The right answer has code 1,
      // a distractor Äänitunnus::Vaihtoehto plus its number.
      o.Tag = QString::number(g) + u';' + basAukko::Muodosta_äänitunnus(static_cast<std::int16_t>(g), Äänitunnus::Vastaus, koodi);
      o.Automaattikoko = true;
      o.Koko = N;
      o.Fontti = QStringLiteral("Arial");
      o.Väri = 0;
      o.Näkyvä = false;
      Mitoita(o);
      if (o.Leveys >= 0.8 * P) {
        // Begins from the size that an earlier long option was brought down to, if there was one.
        S = C != 0 ? C : N;
        const int rivit = Laske_tekstirivit(o, o.Teksti, std::round(0.8 * P), S);
        if (S != N) {
          o.Koko = std::max(C, S);
          C = o.Koko;
        }
        Mitoita(o);
        o.Automaattikoko = false;
        o.Leveys = 0.8 * P;
        // Mitoita has just given the height of the text on one line, so three lines of 18 make 54.
        // Automatic sizing is turned off so that the set width and height stay.
        o.Korkeus = rivit * o.Korkeus;
      } else {
        o.Leveys = 0.8 * P;
        o.Automaattikoko = false;
      }
    }
  }
  // If any option had to be made smaller, all are given one size.
  if (C != 0)
    for (Lappu& o : Vaihtoehdot) {
      o.Fontti = QStringLiteral("Arial");
      o.Koko = S;
    }
  // No option is picked before the first activation picks the first one:
  // were the first taken for picked already, that pick would not colour
  // it, nor would the pupil's "a".
  Valittu_kohta = -1;
  ikkuna_.Laput_muuttuivat();
}

// Sets each number beside its gap and stacks the gap's options to the right of it, one under
// another. Called again after scrolling, as the places come from the gap's position on the screen.
void Aukkomalli::Asettele_vaihtoehdot() {
  if (Kansikuva_näkyvissä) return;
  double edellinen = 0;
  std::size_t opt = 0;
  for (std::size_t i = 1; i < Numerot.size(); ++i) {
    Lappu& v = Numerot[i];
    const std::int16_t g = vb::CInt(vb::Val(v.Tag));
    if (v.Käytössä) {
      v.Vasen = 50;
      const double y = Aukon_näyttöpaikka(g, 2);
      if (y + v.Korkeus > 0 && y + v.Korkeus < Asettelu.Paneelin_sisäkorkeus) {
        // A block that would run into the one above is pushed below it: with the gap at 100 and
        // the last block ending at 130, the number goes to 131.3.
        v.Ylä = edellinen < y ? y : 1.01 * edellinen;
        v.Näkyvä = true;
      } else {
        v.Näkyvä = false;
      }
      edellinen = 0;
    }
    const Lappu* viimeinen = nullptr;
    // Both lists are walked side by side and opt never goes back, so the options must stand in the
    // same gap order as the numbers. Options of a hidden or solved gap are passed over as well,
    // otherwise the following gaps would find none.
    while (opt < Vaihtoehdot.size()) {
      Lappu& o = Vaihtoehdot[opt];
      if (o.Tag.section(u';', 0, 0) != v.Tag) break;
      if (v.Näkyvä && v.Käytössä) {
        o.Ylä = viimeinen ? viimeinen->Ylä + viimeinen->Korkeus : v.Ylä;
        o.Vasen = v.Vasen + v.Leveys;
        o.Näkyvä = true;
      } else {
        o.Näkyvä = false;
      }
      viimeinen = &o;
      ++opt;
    }
    // Only a visible block pushes the next one; after a hidden one the next gap uses its own
    // height.
    if (v.Näkyvä && v.Käytössä && viimeinen) edellinen = viimeinen->Ylä + viimeinen->Korkeus;
  }
  ikkuna_.Laput_muuttuivat();
}

// Picks option i, colours it and its number, makes its gap active and scrolls if its options go
// below the panel. Picking the picked one again does nothing.
void Aukkomalli::Vaihtoehto_napsautettu(int i) {
  if (i == Valittu_kohta || i < 0 || std::size_t(i) >= Vaihtoehdot.size()) return;
  Vaihtoehdot[std::size_t(i)].Väri = Värit.Valittu;
  // An option still waiting for the timer in its error colour is left as it is; Päivitä clears it
  // later.
  if (Valittu_kohta != Päivitettävä_kohta && Valittu_kohta >= 0 && std::size_t(Valittu_kohta) < Vaihtoehdot.size())
    Vaihtoehdot[std::size_t(Valittu_kohta)].Väri = 0;
  const std::int16_t g = Lapun_aukko(Vaihtoehdot[std::size_t(i)]);
  for (Lappu& v : Numerot) v.Väri = vb::CInt(vb::Val(v.Tag)) == g ? Värit.Valittu : 0;
  // Has to be set before Vaihda_aktiivinen_aukkokohta, which would otherwise pick the gap's first
  // option instead.
  Valittu_kohta = static_cast<std::int16_t>(i);
  Vaihda_aktiivinen_aukkokohta(g);
  double ylitys = 0;
  for (std::size_t j = std::size_t(i); j < Vaihtoehdot.size(); ++j) {
    const Lappu& o = Vaihtoehdot[j];
    if (Lapun_aukko(o) != Aktiivinen_aukko || o.Ylä + o.Korkeus <= Asettelu.Paneelin_sisäkorkeus) continue;
    // One extra option height is added so that the last one does not touch the edge. With Ylä 380,
    // Korkeus 20 and a panel of 390 the text scrolls by 380 + 40 - 390 = 30.
    ylitys = std::max(ylitys, std::round(o.Ylä + 2 * o.Korkeus - Asettelu.Paneelin_sisäkorkeus));
  }
  if (ylitys >= 1) {
    const double vieritys = ikkuna_.Vieritys();
    // The bar counts in hundreds of the scroll unit, and its maximum is raised first if the new
    // scroll lies beyond it.
    if ((vieritys + ylitys) / 100 > ikkuna_.Vierityspalkin_maksimi())
      ikkuna_.Aseta_vierityspalkin_maksimi(vb::CLng((vieritys + ylitys) / 100));
    ikkuna_.Aseta_vieritys(vieritys + ylitys);
  }
  ikkuna_.Laput_muuttuivat();
}

// Answers with option i. Hidden options, which include those of solved gaps, are refused, and so
// is everything while the cover picture is shown.
void Aukkomalli::Vaihtoehto_kaksoisnapsautettu(int i) {
  if (i < 0 || std::size_t(i) >= Vaihtoehdot.size() || !Vaihtoehdot[std::size_t(i)].Näkyvä || Kansikuva_näkyvissä)
    return;
  Vaihtoehto_napsautettu(i);
  const std::int16_t g = Lapun_aukko(Vaihtoehdot[std::size_t(i)]);
  Doc().setCurrentField(g);
  Vaihda_aktiivinen_aukkokohta(g);
  // Drops the letter, the bracket and the blank that were put before the text when the option was
  // made.
  QString vastaus = Vaihtoehdot[std::size_t(i)].Teksti.mid(3).trimmed();
  const bool r = Tarkista_vastaus(g, vastaus);
  if (!r) {
    Koodimuutos_käynnissä = true;
    Pisteet(Pistenumero(Aukon_kohta(Aktiivinen_aukko)), Pistetapahtuma::Virhe, 100.0f);
    // Only one option can wait for the timer, so one from an earlier error gets its colour back
    // now, before the new one takes its place.
    if (Päivitettävä_kohta != -1 && std::size_t(Päivitettävä_kohta) < Vaihtoehdot.size())
      Vaihtoehdot[std::size_t(Päivitettävä_kohta)].Väri = 0;
    Päivitettävä_kohta = Valittu_kohta;
    if (std::size_t(Valittu_kohta) < Vaihtoehdot.size()) Vaihtoehdot[std::size_t(Valittu_kohta)].Väri = Värit.Väärin;
    Piilota_kansikuva();
    Koodimuutos_käynnissä = false;
    ikkuna_.Pysäytä_päivitys();
    ikkuna_.Käynnistä_päivitys(1500);
    ikkuna_.Laput_muuttuivat();
    return;
  }
  Vaihtoehdot[std::size_t(i)].Väri = Värit.Oikein;
  const QString oma = Vaihtoehdot[std::size_t(i)].Tag.section(u';', 0, 0);
  for (Lappu& o : Vaihtoehdot)
    if (o.Tag.section(u';', 0, 0) == oma) o.Näkyvä = false;
  for (Lappu& v : Numerot)
    if (v.Tag == oma) {
      v.Näkyvä = false;
      // Käytössä is what keeps a solved number away: Asettele_vaihtoehdot sets Näkyvä again for
      // every number still in use, and the options follow their number.
      v.Käytössä = false;
    }
  Aktiivinen_aukko = g;
  // Counted before the comparison at the end, which decides whether the exercise is finished.
  Laske_ratkaistu();
  Asettele_vaihtoehdot();
  // 0 means no open gap is left; the active gap then stays where it is.
  const std::int16_t n = basAukkoField::Seuraava_avoin_aukko(Kentät, g);
  if (n != 0) {
    Piilota_kansikuva();
    Vaihda_aktiivinen_aukkokohta(n);
    Doc().setSelStart(Kentät[std::size_t(n)].Alku + 1);
  }
  Soita_vastauksen_leike(g, vastaus);
  Piilota_kansikuva();
  ikkuna_.Laput_muuttuivat();
  if (Ratkaistut_aukot == Aukkojen_määrä) Tehtävä_ratkaistu();
}

void Aukkomalli::Vaihtoehto_hiiri_alas(int i, int painike, float x, float y) {
  if (i < 0 || std::size_t(i) >= Vaihtoehdot.size()) return;
  if (painike == 1) {
    // The point of the press is kept so that Vaihtoehto_raahaus_alkaa can tell a drag from a
    // click.
    Painallus_X = vb::CLng(x);
    Painallus_Y = vb::CLng(y);
    return;
  }
  if (painike != 2) return;
  // The right button plays the option's own sound from the second part of Tag; a label without
  // that part plays the right answer's.
  const QStringList osat = Vaihtoehdot[std::size_t(i)].Tag.split(u';');
  const QString tunnus = osat.size() < 2 ? basAukko::Muodosta_äänitunnus(Lapun_aukko(Vaihtoehdot[std::size_t(i)]),
                                                                         Äänitunnus::Vastaus, 1)
                                         : osat[1];
  if (Soita) Soita(tunnus, -2, mTuote::On_lindro() ? 1 : 2);
}

// Dragging begins once the pointer has left the pressed point in either direction; -1 means that
// no press is noted. If both have changed, the second pick does nothing, as the option is picked
// by then.
bool Aukkomalli::Vaihtoehto_raahaus_alkaa(int i, int painike, float x, float y) {
  if (painike != 1) return false;
  bool alkaa = false;
  if (vb::CLng(x) != Painallus_X && Painallus_X != -1) {
    Vaihtoehto_napsautettu(i);
    alkaa = true;
  }
  if (vb::CLng(y) != Painallus_Y && Painallus_Y != -1) {
    Vaihtoehto_napsautettu(i);
    alkaa = true;
  }
  return alkaa;
}

void Aukkomalli::Vaihtoehto_hiiri_ylös(int, int painike) {
  if (painike != 1) return;
  Painallus_X = -1;
  Painallus_Y = -1;
}

// ---- Aukko2's hint words

void Aukkomalli::Luo_vihjesanat_tilaan() {
  // Builds Aukko2's hint words in the order of Järjestys, one for each gap in use, and then places
  // them. Sanat[0] is the pattern and stays hidden.
  const bool numeroidaan = basAukko::Numeroidaanko_aukot(Tila, Numerointi_Oletus);
  Sanat.resize(1);
  int k = 0;
  double K = 0;
  const double zoom = ikkuna_.Zoom() / 100.0;
  for (std::size_t p = 1; p < Järjestys.size(); ++p) {
    const int g = Järjestys[p];
    if (!Tehtävä.Kohdat.Onko(g) || Tehtävä.Kohdat[g].Ohitetaan != 0 || Kentät[std::size_t(g)].Ei_aukko == -1) continue;
    ++k;
    Lappu l = Sanat[0];
    QString teksti = Tehtävä.Kohdat[g].Vihje.trimmed();
    // A blank just inside a bracket becomes Täyte, so that splitting at blanks in
    // Laske_tekstirivit does not leave a bracket alone on a line.
    teksti.replace(QStringLiteral("( "), QStringLiteral("(") + Täyte);
    teksti.replace(QStringLiteral(" )"), Täyte + QStringLiteral(")"));
    l.Teksti = numeroidaan ? QStringLiteral("(") + QString::number(k) + QStringLiteral(") ") + teksti : teksti;
    // k grows together with Sanat, so the number shown is also the label's index.
    // Vaihda_aktiivinen_aukkokohta reads it back from here to pick the word.
    Kentät[std::size_t(g)].Kenttätieto = QString::number(k);
    l.Tag = QString::number(g);
    l.Vasen = 150;
    l.Automaattikoko = true;
    l.Väri = 0;
    l.Lihava = false;
    const double koko_tekstissä =
        platform::richformat::resolved(Doc().charFormat(Kentät[std::size_t(g)].Alku, 1), Doc().defaultFormat())
            .fontSize.value_or(12) * zoom;
    l.Koko = Kentät[std::size_t(g)].Fonttikoko * zoom;
    Mitoita(l);
    // A hint keeps on its right the margin it has on its left, as a wrapped
    // one does: one that would run into it, up to the window's edge, wraps.
    if (l.Vasen + l.Leveys > Asettelu.Paneelin_leveys - l.Vasen) {
      // In a window 1000 wide the hint may reach 850. A longer one is wrapped and gets 1000 - 2 *
      // 150 = 700 as its width, so both margins are 150.
      double S = K != 0 ? K : koko_tekstissä;
      const int rivit = Laske_tekstirivit(l, l.Teksti, std::round(0.8 * Asettelu.Paneelin_leveys), S);
      if (S != koko_tekstissä) {
        K = std::max(K, S);
        l.Koko = K;
      }
      Mitoita(l);
      l.Automaattikoko = false;
      l.Leveys = Asettelu.Paneelin_leveys - 2 * 150;
      l.Korkeus = rivit * l.Korkeus;
    }
    l.Näkyvä = true;
    Sanat.push_back(l);
  }
  // A size reduced for one long hint is given to all of them.
  if (K != 0)
    for (std::size_t i = 1; i < Sanat.size(); ++i) Sanat[i].Koko = K;
  Sanat[0].Näkyvä = false;
  Sijoita_vihjesanat();
}

// Places each hint word at the height of its gap, moving it down where the one before is in the
// way. Runs again after a scroll, as the heights are those on the screen.
void Aukkomalli::Sijoita_vihjesanat() {
  double alareuna = 0;
  for (std::size_t i = 1; i < Sanat.size(); ++i) {
    Lappu& l = Sanat[i];
    const std::int16_t g = vb::CInt(vb::Val(l.Tag));
    if (g <= 0 || std::size_t(g) >= Kentät.size()) continue;
    const AukkokenttäTietue& k = Kentät[std::size_t(g)];
    // A solved or removed gap loses its hint only when hiding is switched on; otherwise the hint
    // stays and is moved with the rest.
    if ((k.Ratkaistu != 0 || k.Ei_aukko == -1) && Piilota_vihje) {
      l.Käytössä = false;
      l.Näkyvä = false;
      continue;
    }
    const double y = Aukon_näyttöpaikka(g, 2);
    // The gap has scrolled out above, and its hint must not take room from those below.
    if (y + l.Korkeus < 0) {
      l.Näkyvä = false;
      continue;
    }
    if (y == alareuna) {
      l.Ylä = Sanat[i - 1].Ylä + Sanat[i - 1].Korkeus;
      l.Näkyvä = true;
      continue;
    }
    // Gaps on the same line get their hints one under another: with the gap at 100 and the last
    // hint ending at 120, the hint goes to 120, and with a height of 20 the next free place is
    // 140.
    l.Ylä = y < alareuna ? alareuna : y;
    alareuna = std::round(l.Ylä + l.Korkeus);
    l.Näkyvä = true;
  }
  ikkuna_.Laput_muuttuivat();
}

// ---- hint boxes under the gaps

void Aukkomalli::Asettele_vihjeet(bool myöhempi) {
  // With myöhempi false the boxes are made anew, with font and size; with true only the existing
  // ones are updated and moved.
  if (!(Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Cloze1 || Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Cloze3))
    return;
  const bool keskellä = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vihje_keskellä == 1;
  // Keeps Vieritetty and Vaihda_aktiivinen_aukkokohta from acting while the boxes are being laid
  // out. Every way out below has to clear it again.
  Päivitys_käynnissä = true;
  const bool kansi = Kansikuva_näkyvissä;
  const double vieritys = ikkuna_.Vieritys();
  if (kansi && myöhempi) {
    Päivitys_käynnissä = false;
    return;
  }
  const double Z = ikkuna_.Zoom() / 100.0;
  const int n = static_cast<int>(Järjestys.size()) - 1;
  std::size_t k = 0;
  if (!myöhempi) Vihjeet.resize(1);
  for (std::size_t p = 1; p < Järjestys.size(); ++p) {
    const int g = Järjestys[p];
    if (Kentät[std::size_t(g)].Ei_aukko == -1) continue;
    if (!myöhempi) Vihjeet.push_back(Vihjeet[0]);
    ++k;
    // k counts the gaps in use, in the same order in both modes, so box k belongs to the same gap
    // each time. A later pass stops if there are fewer boxes than gaps.
    if (k >= Vihjeet.size()) break;
    Lappu& b = Vihjeet[k];
    b.Tag = QString::number(g);
    if (!b.Käytössä) continue;
    b.Näkyvä = false;
    const AukkokohtaTietue& kohta = Tehtävä.Kohdat[g];
    QString t;
    if (Tila == Aukkotila::Aukko1) t = kohta.Vihje.trimmed();
    else t = kohta.Cloze_vihjeet[std::size_t(Tila - 1)].trimmed();
    if (b.Teksti != t) b.Teksti = t;
    if (t.isEmpty() && Tila != Aukkotila::Cloze2) continue;
    const double x = Aukon_näyttöpaikka(static_cast<std::int16_t>(g), 1);
    const double y = Aukon_näyttöpaikka(static_cast<std::int16_t>(g), 2);
    const double H = ikkuna_.Tekstin_korkeus();
    // With more than 50 gaps a later pass places only those within two view heights, since
    // measuring every box is the costly part; the rest stay hidden until a scroll brings them
    // near.
    if (myöhempi && n > 50 && (y < -2 * H || y > 2 * H)) continue;
    const AukkokenttäTietue& aukko = Kentät[std::size_t(g)];
    if (!myöhempi) {
      const platform::CharFormat f =
          platform::richformat::resolved(Doc().charFormat(aukko.Alku, 1), Doc().defaultFormat());
      // Two thirds of the text's size with the zoom: 18 points at 150 percent give 18.
      b.Koko = 2.0 / 3.0 * f.fontSize.value_or(12) * Z;
      b.Fontti = f.fontName.value_or(QStringLiteral("Arial"));
      b.Lihava = false;
    }
    platform::TextFont f{b.Fontti, b.Koko, false, false};
    const platform::TextExtent koko = platform::textMeasurer().measure(f, t);
    b.Leveys = koko.width;
    b.Korkeus = koko.height;
    double dx = 0;
    if (keskellä) {
      const double w = platform::textMeasurer().measure({b.Fontti, aukko.Fonttikoko * Z}, aukko.Teksti).width;
      // Centres the hint under the gap's text: widths 120 and 80 give 20. A hint wider than the
      // gap gives a negative value and starts to the left of it.
      dx = (w - b.Leveys) / 2;
    }
    const double h = platform::textMeasurer().measure({b.Fontti, 16 * Z}, t.isEmpty() ? QStringLiteral("X") : t).height;
    // One line of 16 points below the top of the gap's line; a larger text
    // has a taller line, whose gap the hint would cover at its bottom: then
    // the hint comes below that line.
    const double rivi = Aukon_näyttöpaikka(static_cast<std::int16_t>(g), 3) - y;
    const double vasen = x + dx;
    const double ylä = y - kohta.Vihjeen_siirto + std::max(h, rivi);
    if (std::lround(b.Vasen) != std::lround(vasen) || std::lround(b.Ylä) != std::lround(ylä)) {
      b.Vasen = vasen;
      b.Ylä = ylä;
      // The box is kept inside the text's width, first at the left edge and then at the right.
      if (b.Vasen < 0) b.Vasen = 0;
      if (b.Vasen + b.Leveys > Asettelu.Tekstin_leveys) b.Vasen = Asettelu.Tekstin_leveys - b.Leveys;
    }
    if (t.isEmpty()) continue;
    if (Piilota_vihje) b.Näkyvä = aukko.Ratkaistu != -1 && aukko.Ei_aukko != -1;
    else b.Näkyvä = true;
  }
  Vihjeet[0].Näkyvä = false;
  const double s = std::round(100 * Z);
  for (std::size_t j = 1; j <= k && j < Vihjeet.size(); ++j) {
    Lappu& a = Vihjeet[j - 1];
    Lappu& b = Vihjeet[j];
    // Two hints on one line that touch are drawn apart by s. With widths of 500 and s 100, boxes
    // at 100 and 550 would put the first at -50; it goes to 0 and the second to 600.
    if (a.Ylä == b.Ylä && a.Vasen + a.Leveys >= b.Vasen) {
      a.Vasen = b.Vasen - a.Leveys - s;
      if (a.Vasen < 0) {
        a.Vasen = 0;
        b.Vasen = a.Vasen + a.Leveys + s;
      }
      // Moving a to the left may have brought it onto the box before it. Then a goes behind that
      // one and b behind a. Below 3 there is no such box, only the pattern.
      if (j > 2) {
        Lappu& c = Vihjeet[j - 2];
        if (c.Ylä == a.Ylä && c.Vasen + c.Leveys >= a.Vasen) {
          a.Vasen = c.Vasen + c.Leveys + s;
          b.Vasen = a.Vasen + a.Leveys + s;
        }
      }
    }
  }
  Päivitys_käynnissä = false;
  ikkuna_.Aseta_vieritys(vieritys);
  // Vieritetty starts the timer when the flags are clear, so the stop comes after the scroll is
  // put back; otherwise this layout could call for another one.
  ikkuna_.Pysäytä_päivitys();
  ikkuna_.Laput_muuttuivat();
}

// A click on a hint leads to its gap. If Tag names no gap field, the active gap does not change
// and the caret goes to that one.
void Aukkomalli::Vihje_napsautettu(int i) {
  if (i < 0 || std::size_t(i) >= Vihjeet.size()) return;
  Vaihda_aktiivinen_aukkokohta(vb::CInt(vb::Val(Vihjeet[std::size_t(i)].Tag)));
  if (Aktiivinen_aukko > 0 && std::size_t(Aktiivinen_aukko) < Kentät.size())
    Doc().setSelStart(Kentät[std::size_t(Aktiivinen_aukko)].Alku);
  ikkuna_.Anna_fokus();
}
