/*
 * Fills the shared list Kysymykset with multiple-choice questions, either drawn at random from the
 * word list or built around a reading text. The caller picks a mode; the mode and the pupil's
 * level give the range of option slots, and words are then drawn and rejected until each slot in
 * that range is filled. In modes 1, 2 and 4 slot 1 of a record is the answer, while in mode 3 slot
 * 0 is both question and right option. Both selection functions first reset Kysymykset and the
 * used-word marks in GLOBAL::Harjoitustila, and a false return means the list is incomplete and
 * must not be shown. For the text mode, the sentences are first turned into a text with numbered
 * marks, and its answer list then goes to Valitse_tekstikysymykset.
 */
#include "vocabulary/choice/Valintakysymykset.h"

#include "vocabulary/dictionary/Sanan_tietue.h"

#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/forms.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;

namespace Monivalintatehtävä {

namespace {

// Enough tries for any real selection; a selection too small for the
// rules runs out of them instead of looping for ever.
constexpr int Yrityksiä = 2000;

using Sanakirja::Tietue;

void Edistyminen(double osuus) {
  // Without a loaded main menu there is no bar to draw on, and the selection runs on without
  // showing progress.
  if (auto* p = platform::forms::Loaded<Päävalikko>()) MODULE1::Näytä_edistyminen(p->Odota, osuus);
}

// One filter value serves both the ratk and virh arguments. Callers take a result of 0 as no word
// found and give up at once, without using their remaining tries.
std::int16_t Poimi(std::int16_t suodattimet, std::int16_t sanaluokka, std::int16_t aihe, std::int16_t kuva,
                   std::int16_t merkit) {
  std::int16_t ohita = -1, ratk = suodattimet, virh = suodattimet, merkitse = -1;
  return MODULE1::Valitse_sana(ohita, ratk, virh, 0, sanaluokka, aihe, kuva, merkit, merkitse);
}

// Looks at slots 0 to asti - 1. The slot is trimmed but teksti is not, so callers pass trimmed
// text. An empty teksti matches any unused slot.
bool Sisältää(const KysymysTietue& k, const QString& teksti, int asti) {
  for (int j = 0; j < asti; ++j)
    if (vb::Trim(k.Tekstit[std::size_t(j)]) == teksti) return true;
  return false;
}

}  // namespace

// Gives the first and last slot to fill with wrong options; the right one lies just before A. At
// level 3, mode 1 gives {2, 6}, so slots 1 to 6 make six choices, and mode 3 gives {1, 4}, so
// slots 0 to 4 make five.
Vaihtoehtoväli Vaihtoehtojen_väli(std::int16_t tila) {
  int taso = 1;
  // The highest level is tested first and wins when several are set: "111" counts as level 3.
  if (MODULE1::Lue_asetusmerkki(3) == -1)
    taso = 3;
  else if (MODULE1::Lue_asetusmerkki(2) == -1)
    taso = 2;
  // No level chosen (the topic window never stores that) counts as level 1.
  if (tila == 3) return {1, taso + 1};
  // The text mode stops at four options: levels 2 and 3 both end at slot 4.
  if (tila == 4) return {2, taso == 1 ? 3 : 4};
  if (tila == 1) return {2, taso == 3 ? 6 : taso + 2};
  return {2, taso == 3 ? 5 : taso + 2};
}

// Cuts the target out of the example sentence. "Jag ser en *hund* här." gives P without the marks
// and T "hund", found at 11, so the question becomes "Jag ser en ___ här.". If neither the search
// nor the fallbacks succeed, Kysymys stays empty.
Aukkolause Muodosta_aukkolause(std::int16_t sana) {
  const SanaTietue& s = Tietue(sana);
  Aukkolause a;
  const QString S = vb::Trim(s.Vieraslause);
  const QString P = MODULE1::Käsittele_tähtimerkit(S, 0);
  QString T;
  if (S != P) {
    T = MODULE1::Käsittele_tähtimerkit(S, 1);
    a.Merkkejä = MODULE1::Etsi_esiintymät(S, QStringLiteral("*"));
  } else {
    // A sentence without marks is searched for the headword itself.
    T = vb::Trim(s.Vierassana);
  }
  qsizetype p = T.isEmpty() ? -1 : P.indexOf(T);
  // The second try drops the leading word and ignores case. Karsittu is set even if this search
  // fails too; the caller then shortens the wrong options the same way.
  if (p < 0 && s.Lisäääni == 0) {
    T = MODULE1::Poista_alkusana(T, static_cast<std::int16_t>(vb::Len(T)));
    a.Karsittu = true;
    p = T.isEmpty() ? -1 : vb::LCase(P).indexOf(vb::LCase(T));
  }
  a.Kohde = T;
  if (p >= 0) {
    a.Kysymys = P.left(p) + QStringLiteral("___") + P.mid(p + T.size());
  } else if (s.Lisäääni != 0) {
    // Each marked part, its marks included, becomes one "_".
    QString q = S;
    // "a *b* c *d* e" becomes "a _ c _ e". Each round removes at least one mark, so the loop ends.
    for (;;) {
      const qsizetype alku = q.indexOf(u'*');
      if (alku < 0) break;
      const qsizetype loppu = q.indexOf(u'*', alku + 1);
      if (loppu < 0) {
        q.remove(alku, 1);  // an odd mark is dropped
        continue;
      }
      q.replace(alku, loppu - alku + 1, QStringLiteral("_"));
    }
    a.Kysymys = q;
  }
  return a;
}

// Returns false when a draw finds no word or a slot uses up its tries.
bool Valitse_kysymykset(std::int16_t tila, std::int16_t tyyppi) {
  Kysymykset.assign(1, KysymysTietue{});
  const Vaihtoehtoväli väli = Vaihtoehtojen_väli(tila);
  auto& h = GLOBAL::Harjoitustila;
  h.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  h.Sanajoukko.assign(1, 0);
  for (int i = 0; i < Kysymysmäärä; ++i) {
    Edistyminen((i + 1) / double(Kysymysmäärä));
    std::int16_t d = 0;
    for (int yritys = 0;; ++yritys) {
      if (yritys >= Yrityksiä) return false;
      d = Poimi(2, 0, 0, tila == 3 ? -1 : 0, 0);
      if (d == 0) return false;
      const SanaTietue& s = Tietue(d);
      // A word without a picture cannot be asked, and mode 1 also refuses words over 25
      // characters. There text 0 is the Finnish word, so the comparison with earlier records keeps
      // it from being asked twice.
      bool hylkää = s.Kuvanumero == 0 || (tila == 1 && vb::Len(vb::Trim(s.Vierassana)) > 25);
      for (int j = 0; j < i && !hylkää; ++j) hylkää = Sisältää(Kysymykset[std::size_t(j)], vb::Trim(s.Suomisana), 7);
      if (!hylkää) break;
    }
    Kysymykset.resize(std::size_t(i) + 1);
    if (h.Sanajoukko.size() < std::size_t(i) + 1) h.Sanajoukko.resize(std::size_t(i) + 1);
    // The reference is taken after the resize, which may move the records; the list must not grow
    // again while k is in use.
    KysymysTietue& k = Kysymykset[std::size_t(i)];
    const SanaTietue& s = Tietue(d);
    k.Sanat[0] = d;
    h.Sanajoukko[0] = d;
    k.Suomeksi[0] = vb::Trim(s.Suomisana);
    Aukkolause aukko;
    if (tila == 1) k.Tekstit[0] = vb::Trim(s.Suomisana);
    if (tila == 2) {
      aukko = Muodosta_aukkolause(d);
      k.Tekstit[0] = aukko.Kysymys;
    }
    if (tila == 3) k.Tekstit[0] = MODULE1::Muodosta_sanateksti(d);
    k.Kuvat[0] = s.Kuvanumero;
    k.Äänet[0] = s.Sanaääni;
    k.Lauseäänet[0] = tyyppi == 13 ? s.Lauseääni : s.Sanaääni;
    // Mode 3 skips this because its slot 0 is already the right option and slot 1 belongs to the
    // first wrong one.
    if (tila != 3) {
      k.Sanat[1] = d;
      k.Suomeksi[1] = vb::Trim(s.Suomisana);
      k.Tekstit[1] = tila == 2 ? aukko.Kohde : vb::Trim(s.Vierassana);
      k.Kuvat[1] = s.Kuvanumero;
      k.Äänet[1] = s.Sanaääni;
      h.Sanajoukko[std::size_t(i)] = d;
    }
    const bool vähän_lisä_ääniä = MODULE1::Lisääänimäärä < 20;
    for (int j = väli.A; j <= väli.B; ++j) {
      std::int16_t e = 0;
      for (int yritys = 0;; ++yritys) {
        if (yritys >= Yrityksiä) return false;
        if (tila == 1) {
          e = Poimi(2, s.Sanaluokka, s.Aihepiiri, 0, 0);
        } else if (tila == 2) {
          // With fewer than 20 such words, word class, topic and the filters are given up, and
          // only the mark count still narrows the draw.
          if (aukko.Merkkejä > 0 && vähän_lisä_ääniä)
            e = Poimi(0, 0, 0, 0, aukko.Merkkejä);
          else
            e = Poimi(2, s.Sanaluokka, s.Aihepiiri, 0, aukko.Merkkejä > 0 ? aukko.Merkkejä : 0);
        } else {
          e = Poimi(2, 0, 0, 0, 0);
        }
        if (e == 0) return false;
        const SanaTietue& o = Tietue(e);
        // The jump still counts as a try, so a list short of pictures cannot loop for ever.
        if (o.Kuvanumero == 0) continue;
        const QString vieras = vb::Trim(o.Vierassana);
        bool hylkää = false;
        if (tila == 1) {
          // A word with the same Finnish meaning is refused, as it would be a second right answer.
          hylkää = Sisältää(k, vieras, j) || vb::Trim(o.Suomisana) == vb::Trim(s.Suomisana) || vb::Len(vieras) > 25;
        } else if (tila == 2) {
          const QString merkitty = MODULE1::Käsittele_tähtimerkit(vb::Trim(o.Vieraslause), 1);
          // An empty marked text would match an unused slot and reject the word, hence the isEmpty
          // test.
          hylkää = Sisältää(k, vieras, 7) || (!merkitty.isEmpty() && Sisältää(k, merkitty, 7));
        } else {
          // Mode 3 options are told apart by picture, so two words sharing one cannot both appear.
          for (int m = 0; m < 7 && !hylkää; ++m) hylkää = k.Kuvat[std::size_t(m)] == o.Kuvanumero;
        }
        if (!hylkää) break;
      }
      const SanaTietue& o = Tietue(e);
      h.Sanajoukko[std::size_t(i)] = e;
      k.Sanat[std::size_t(j)] = e;
      QString teksti = vb::Trim(o.Vierassana);
      if (tila == 2 && aukko.Merkkejä > 0) teksti = MODULE1::Käsittele_tähtimerkit(vb::Trim(o.Vieraslause), 1);
      // Options lose their leading word as the answer did; otherwise the answer would stand out by
      // its form.
      if (tyyppi == 13 && aukko.Karsittu)
        teksti = MODULE1::Poista_alkusana(teksti, static_cast<std::int16_t>(vb::Len(vb::Trim(teksti))));
      k.Tekstit[std::size_t(j)] = teksti;
      k.Suomeksi[std::size_t(j)] = vb::Trim(o.Suomisana);
      k.Kuvat[std::size_t(j)] = o.Kuvanumero;
      k.Äänet[std::size_t(j)] = o.Sanaääni;
    }
  }
  return true;
}

// Mark (n) belongs to Vastaukset[n - 1]. Only the first marked part of a sentence becomes a
// numbered gap.
Tekstitehtävä Tekstitehtävä_lauseista(const std::vector<std::int16_t>& sanat) {
  Tekstitehtävä t;
  int n = 0;
  for (std::int16_t d : sanat) {
    const SanaTietue& s = Tietue(d);
    const QString lause = vb::Trim(s.Vieraslause);
    const qsizetype alku = lause.indexOf(u'*');
    const qsizetype loppu = alku < 0 ? -1 : lause.indexOf(u'*', alku + 1);
    // A word whose sentence lacks a pair of marks is left out before n grows, so the numbers have
    // no holes.
    if (loppu < 0) continue;
    ++n;
    // The mark stands alone between blanks, in the open marks' colour.
    QString rivi = lause.left(alku) + QStringLiteral(" <punainen_4> (") + QString::number(n) +
                   QStringLiteral(") <musta> ") + lause.mid(loppu + 1);
    rivi = MODULE1::Käsittele_tähtimerkit(rivi, 0).simplified();
    // A blank line, which starts a new paragraph, comes before sentences 4, 7 and so on; other
    // sentences run on after a single break.
    t.Teksti += t.Teksti.isEmpty() ? QStringLiteral("<musta> ")
                                   : (n % 3 == 1 ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n"));
    t.Teksti += rivi;
    t.Vastaukset.push_back(d);
  }
  t.Värinimi = QStringLiteral("keltainen_1");
  return t;
}

bool Valitse_tekstikysymykset(const std::vector<std::int16_t>& vastaukset) {
  Kysymykset.assign(1, KysymysTietue{});
  if (vastaukset.empty()) return false;
  const Vaihtoehtoväli väli = Vaihtoehtojen_väli(4);
  auto& h = GLOBAL::Harjoitustila;
  h.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  h.Sanajoukko.assign(1, 0);
  Kysymykset.resize(vastaukset.size());
  h.Sanajoukko.resize(std::max<std::size_t>(vastaukset.size(), 1));
  // A separate first pass checks the indexes, valid from 1 up, and marks the answers as used
  // before the first option is drawn.
  for (std::size_t i = 0; i < vastaukset.size(); ++i) {
    const std::int16_t d = vastaukset[i];
    if (d <= 0 || std::size_t(d) >= MODULE1::Sanasto.size()) return false;
    if (std::size_t(d) < h.Käytetyt_sanat.size()) h.Käytetyt_sanat[std::size_t(d)] = -1;
  }
  for (std::size_t i = 0; i < vastaukset.size(); ++i) {
    const std::int16_t d = vastaukset[i];
    const SanaTietue& s = Tietue(d);
    KysymysTietue& k = Kysymykset[i];
    // Slots 0 and 1 share the answer, but text 0 stays empty: the question is the numbered mark in
    // the reading text.
    k.Sanat[0] = k.Sanat[1] = d;
    k.Suomeksi[0] = k.Suomeksi[1] = vb::Trim(s.Suomisana);
    k.Tekstit[1] = vb::Trim(s.Vierassana);
    k.Kuvat[0] = k.Kuvat[1] = s.Kuvanumero;
    k.Äänet[0] = k.Äänet[1] = s.Sanaääni;
    k.Lauseäänet[0] = s.Lauseääni;
    h.Sanajoukko[0] = d;
    h.Sanajoukko[i] = d;
    for (int j = väli.A; j <= väli.B; ++j) {
      std::int16_t e = 0;
      for (int yritys = 0;; ++yritys) {
        if (yritys >= Yrityksiä) return false;
        e = Poimi(2, 0, 0, 0, 0);
        if (e == 0) return false;
        const SanaTietue& o = Tietue(e);
        // An option must differ from the slots already filled in both foreign word and picture.
        bool hylkää = o.Kuvanumero == 0 || Sisältää(k, vb::Trim(o.Vierassana), 7);
        for (int m = 0; m < 7 && !hylkää; ++m) hylkää = k.Kuvat[std::size_t(m)] == o.Kuvanumero;
        if (!hylkää) break;
      }
      const SanaTietue& o = Tietue(e);
      h.Sanajoukko[i] = e;
      k.Sanat[std::size_t(j)] = e;
      k.Tekstit[std::size_t(j)] = vb::Trim(o.Vierassana);
      k.Suomeksi[std::size_t(j)] = vb::Trim(o.Suomisana);
      k.Kuvat[std::size_t(j)] = o.Kuvanumero;
      k.Äänet[std::size_t(j)] = o.Sanaääni;
    }
  }
  return true;
}

// Leaves one blank record rather than an empty list, so index 0 stays valid, and drops a text
// still waiting to be opened.
void Nollaa() {
  Kysymykset.assign(1, KysymysTietue{});
  Odottava_teksti.reset();
}

}  // namespace Monivalintatehtävä
