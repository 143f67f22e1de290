// The checks on Enter: the word check with its letter marks, the sentence
// check against the model and the item's alternative sentences, the scoring
// and the move to the next open box.
#include "lindro/dictation/Kuvasanelumalli.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "lindro/dictation/Sanan_merkintä.h"
#include "lindro/dictation/mSanelu.h"
#include "platform/text/vbstrings.h"

namespace lindro {

namespace vb = platform::vb;
namespace st = Sanelun_tarkistus;

namespace {

constexpr std::int32_t Valkoinen = 0xFFFFFF;

// Models and alternatives are cleaned here, answers here or in Puhdista_vastaus, so that
// punctuation does not decide a comparison.
QString Puhdista(const QString& teksti) {
  return st::poista_välimerkit(mLausetarkastus::Poista_merkki(teksti, QStringLiteral(",")));
}
// An answer is trimmed before it is cleaned, and again after its commas go.
QString Puhdista_vastaus(const QString& vastaus) {
  return st::poista_välimerkit(vb::Trim(mLausetarkastus::Poista_merkki(vb::Trim(vastaus), QStringLiteral(","))));
}

bool Palauteäänet() { return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet != 0; }

// A word ending in a hyphen (a word part) is accepted typed without it.
QString Tavuviiva(const QString& malli, const QString& vastaus) {
  // For the model "för-" the answer "för" becomes "för-"; an answer that already ends in a hyphen
  // is left alone.
  if (vb::Trim(malli).endsWith(u'-') && !vastaus.endsWith(u'-')) return vastaus + u'-';
  return vastaus;
}

KierroskohtaTietue& Kohta(int i) { return mSanelu::Kierroskohdat[static_cast<std::size_t>(i)]; }

const KuvasanelukohtaTietue& Kohdan_tietue(int i) {
  // Static, so the returned reference stays valid when the entry has no item of its own.
  static const KuvasanelukohtaTietue tyhjä;
  const KuvasanelukohtaTietue* k = mSanelu::Kierroksen_kohta(i);
  return k ? *k : tyhjä;
}

}  // namespace

// The flags are set before the window calls because the window mirrors them. Counting and scoring
// are left to the callers.
void Kuvasanelumalli::Hyväksy(int k, const Värillinen_teksti& teksti, bool siirrä) {
  ratkaistu_[static_cast<std::size_t>(k)] = true;
  lukittu_[static_cast<std::size_t>(k)] = true;
  ikkuna_.Kirjoita_kenttä(k, teksti);
  ikkuna_.Päivitä_kenttä(k);
  if (siirrä) ikkuna_.Siirrä_palautelaatikkoon(k);
}

// Finds the entry by its word and does nothing when no entry has it.
void Kuvasanelumalli::Tarkista_sana(const QString& malli, const QString& vastaus) {
  int t = -1;
  for (std::size_t i = 0; i < mSanelu::Kierroskohdat.size(); ++i)
    if (mSanelu::Kierroskohdat[i].Sana == malli) {
      t = static_cast<int>(i);
      break;
    }
  if (t < 0) return;
  const int tallessa = Nykyinen_kohta;
  // Points at the checked entry while the window is updated and is restored at the end, so
  // checking several boxes does not move the pupil's current entry.
  Nykyinen_kohta = t;
  const KuvasanelukohtaTietue& kohta = Kohdan_tietue(t);
  const bool tarkka = vb::Trim(vastaus) == vb::Trim(malli);
  // Kind 4 has one box for all entries, so the box and the entry index differ there.
  const int laatikko = laji_ == 4 ? 0 : t;

  if (tarkka || st::Sana_Kelpaa_Muuten(kohta.Vaihtoehdot, vastaus)) {
    Viimeksi_oikein = true;
    if (laji_ == 4) {
      Hyväksy(0, Värillinen_teksti::Yhtä_väriä(malli, st::Väri_oikein), true);
      // Changed after Hyväksy has refreshed the box, which is why the box is refreshed again
      // below.
      käytössä_[0] = false;
    } else {
      // An exact answer is shown as the model with its Tarkenne; an accepted alternative is shown
      // as the pupil typed it.
      const QString näyttö = tarkka ? u' ' + malli + u' ' + kohta.Tarkenne : u' ' + vastaus;
      Hyväksy(t, Värillinen_teksti::Yhtä_väriä(näyttö, Valkoinen), true);
    }
    Pisteet(t + 1, Pistetapahtuma::Ratkaistu);
    ++mSanelu::Ratkaistut;
    ikkuna_.AsetaINFO();
    Pistemittari(t);
    // The clip follows only when a single box was filled in; with several, each solved box would
    // cut off the clip before it.
    if (laji_ != 4 && Täytetyt == 1 && ikkuna_.Leike_löytyi()) {
      ikkuna_.Lopeta_äänet();
      Soita_kohdan_ääni(t, 0);
    }
    ikkuna_.Päivitä_kenttä(laatikko);
  } else {
    // The wrong answer goes back into the box with its marks, and the box stays open for another
    // try.
    const Värillinen_teksti näyttö = Merkitse_väärä_sana(malli, vb::Trim(vastaus), 2);
    ikkuna_.Kirjoita_kenttä(laatikko, näyttö);
    ++mSanelu::Virheet;
    Pisteet(t + 1, Pistetapahtuma::Virhe);
    ikkuna_.AsetaINFO();
  }
  Nykyinen_kohta = tallessa;
}

// Spaces and quotes are tidied in the box itself and the text is read back each time, so later
// steps see what the pupil sees.
void Kuvasanelumalli::Tarkista_lause(int i) {
  KierroskohtaTietue& e = Kohta(i);
  const KuvasanelukohtaTietue& kohta = Kohdan_tietue(i);
  const auto kirjoita = [&](const QString& teksti) { ikkuna_.Kirjoita_kenttä(i, Värillinen_teksti::Yhtä_väriä(teksti, 0)); };
  kirjoita(st::Korjaa_tuplavälit(vb::Trim(ikkuna_.Kentän_teksti(i))));
  // e is a reference, so the tidied model also replaces the one stored in the round.
  e.Sana = st::Korjaa_hipsut(e.Sana);
  kirjoita(st::Korjaa_hipsut(vb::Trim(ikkuna_.Kentän_teksti(i))));
  // Only the entry's own item gives alternatives; none leaves the model alone.
  Vaihtoehtolauseet = st::Tarkista_synonyymilauseet(kohta.Vaihtoehdot, e.Sana);
  // Alternatives are counted from index 1; element 0 is left out of the count.
  const int n = static_cast<int>(Vaihtoehtolauseet.size()) - 1;
  const QString A = vb::Trim(ikkuna_.Kentän_teksti(i));
  const QString puhdas_A = Puhdista_vastaus(A);
  const bool kelpaa = st::Sana_Kelpaa_Muuten(kohta.Vaihtoehdot, A);
  bool vaihtoehto = false;
  for (int k = 1; k <= n && !vaihtoehto; ++k)
    vaihtoehto = Puhdista(Vaihtoehtolauseet[k]) == puhdas_A || kelpaa;

  if (Puhdista(e.Sana) == puhdas_A || kelpaa || vaihtoehto) {
    QString näyttö = laji_ == 2 ? u' ' + e.Sana : u' ' + e.Sana + u' ' + kohta.Tarkenne;
    Hyväksy(i, Värillinen_teksti::Yhtä_väriä(näyttö, Valkoinen), true);
    ++mSanelu::Ratkaistut;
    Pisteet(i + 1, Pistetapahtuma::Ratkaistu);
    ikkuna_.AsetaINFO();
    // Shown exactly as the model or the matching alternative is written.
    for (const QString& lause : Vaihtoehtolauseet)
      if (Puhdista(lause) == Puhdista(vb::Trim(ikkuna_.Kentän_teksti(i)))) {
        // The box is read again after Hyväksy has written to it, so the sentences are compared
        // with that text and not with the typed answer.
        ikkuna_.Kirjoita_kenttä(i, Värillinen_teksti::Yhtä_väriä(lause, Valkoinen));
        break;
      }
    if (Täytetyt == 1 && Palauteäänet() && ikkuna_.Leike_löytyi()) {
      ikkuna_.Lopeta_äänet();
      Soita_kohdan_ääni(i, 0);
    }
    return;
  }

  const QString vastaus = Puhdista(A);
  QString viite;
  // Starts far down so that an ordinary score replaces it. Ties keep the earlier sentence: with
  // alternatives at 4 and 6 and the model at 6, the second alternative is the reference.
  int paras = -100000;
  for (int k = 1; k <= n; ++k) {
    const int pisteet = mLausetarkastus::Vertaa_lauseita(Puhdista(Vaihtoehtolauseet[k]), vastaus);
    if (pisteet > paras) {
      paras = pisteet;
      viite = Vaihtoehtolauseet[k];
    }
  }
  if (mLausetarkastus::Vertaa_lauseita(Puhdista(e.Sana), vastaus) > paras) viite = e.Sana;
  const QString puhdas_viite = Puhdista(viite);
  // The reference compared with itself gives the full score, and an answer reaching it counts as
  // right even though the direct comparison failed.
  const int täysi = mLausetarkastus::Vertaa_lauseita(puhdas_viite, puhdas_viite);
  QString merkit, kohdistettu;
  std::int16_t puuttuvia = 0;
  const int saatu = mLausetarkastus::Vertaa_lauseita(puhdas_viite, vastaus, merkit, kohdistettu, puuttuvia);
  ikkuna_.Kirjoita_kenttä(i, st::Tulosta_Palaute_Näytölle(kohdistettu, merkit, st::Väri_oikein));
  // Writing to the box runs its change handler, which may mark it edited, so the mark is cleared
  // after the write.
  muokattu_[static_cast<std::size_t>(i)] = false;
  if (saatu == täysi) {
    // Right after all; the box stays where it is.
    Hyväksy(i, Värillinen_teksti::Yhtä_väriä(e.Sana, Valkoinen), false);
    ++mSanelu::Ratkaistut;
    Pisteet(i + 1, Pistetapahtuma::Ratkaistu);
    ikkuna_.AsetaINFO();
  } else {
    ++mSanelu::Virheet;
    Pisteet(i + 1, Pistetapahtuma::Virhe);
    ikkuna_.AsetaINFO();
  }
}

// Enter checks every edited box in kinds 1 and 2, not just the one it was pressed in; in a solved
// box it only replays the current clip.
void Kuvasanelumalli::Tarkista(int index) {
  if (laji_ == 3 || Kenttien_lkm() == 0) return;
  if (laji_ != 4 && Ratkaistu(index)) {
    ikkuna_.Lopeta_äänet();
    Soita_kohdan_ääni(Nykyinen_kohta, 1);
    return;
  }
  const int M = static_cast<int>(mSanelu::Kierroskohdat.size());
  const int C = Kenttien_lkm();
  Täytetyt = 0;
  // Counted before the loop, which clears the marks one by one. The count decides whether a clip
  // is played with the result.
  for (int i = 0; i < M; ++i) Täytetyt += Muokattu(i) ? 1 : 0;
  const int viimeinen = laji_ == 4 ? 0 : std::min(M, C) - 1;
  // While this is set, writes from the check do not clear the wrong-answer marks in
  // Teksti_muuttui. The guard resets it on the early return as well.
  tarkistaa_ = true;
  struct Kirjoitus {
    bool& lippu;
    ~Kirjoitus() { lippu = false; }
  } kirjoitus{tarkistaa_};
  for (int i = 0; i <= viimeinen; ++i) {
    if (!Muokattu(i)) continue;
    QString teksti = ikkuna_.Kentän_teksti(i);
    teksti.remove(u'*');
    ikkuna_.Kirjoita_kenttä(i, Värillinen_teksti::Yhtä_väriä(teksti, 0));
    QString A = vb::Trim(teksti);
    if (laji_ == 4) {
      // In kind 4 the model belongs to the current target; in the other kinds it belongs to the
      // box's own entry.
      const QString malli = Kohta(Nykyinen_kohta).Sana;
      A = Tavuviiva(malli, A);
      Tarkista_sana(malli, A);
    } else if (mSanelu::Sanelutila == 1 && !vb::Trim(Kohta(i).Sana).contains(u' ')) {
      const QString malli = Kohta(i).Sana;
      A = Tavuviiva(malli, A);
      Tarkista_sana(malli, A);
    } else {
      Tarkista_lause(i);
    }

    if (Ratkaistu(i)) {
      if (laji_ != 4) {
        Kuvan_tila[static_cast<std::size_t>(i)] = 1;
        ikkuna_.Aseta_kentän_vihje(i, 139);
      } else if (Viimeksi_oikein) {
        ikkuna_.Aseta_kentän_vihje(0, 402);
        Kuvan_tila[static_cast<std::size_t>(Nykyinen_kohta)] = 1;
        ikkuna_.Merkitse_oikea_kuva(Nykyinen_kohta);
        Viimeksi_oikein = false;
        Aseta_NelosTaimeri(true, 3000);
        // The solved word stays for 3000, after which state 1 makes the tick bring the next
        // target.
        Ajastimen_tila = 1;
        const int c = onkoKaikkiaKuviaKlikattu();
        // Missed pictures are reopened here so that the coming tick finds something to draw.
        if (c == 1) Tyhjennä_ohitetut_kuvat();
        if (c == 2) {
          mSanelu::Vastatut[static_cast<std::size_t>(Nykyinen_kohta)] = -1;
          muokattu_[0] = false;
          ikkuna_.Harjoitus_valmis();
          return;
        }
      } else {
        ikkuna_.Aseta_kentän_vihje(0, 404);
      }
      if (static_cast<std::size_t>(i) < mSanelu::Vastatut.size()) mSanelu::Vastatut[static_cast<std::size_t>(i)] = -1;
      ++Tarkistetut;
      if (laji_ != 4 && Tarkistetut < C)
        Seuraava_kenttä();
      else
        ikkuna_.Piilota_kehykset();
    } else {
      ikkuna_.Aseta_kentän_vihje(i, laji_ == 1 ? 135 : laji_ == 2 ? 242 : 404);
      if (static_cast<std::size_t>(i) < väärät_.size()) väärät_[static_cast<std::size_t>(i)] = true;
      if (static_cast<std::size_t>(i) < mSanelu::Vastatut.size()) mSanelu::Vastatut[static_cast<std::size_t>(i)] = -1;
      if (Täytetyt == 1 && laji_ != 4 && Palauteäänet()) {
        ikkuna_.Lopeta_äänet();
        Soita_kohdan_ääni(i, 1);
      }
    }
    // Comes after all writes to this box, since each may mark it edited again.
    muokattu_[static_cast<std::size_t>(i)] = false;
  }
  // Cleared before the focus moves, so that changes from here on count as the pupil's own.
  kirjoitus.lippu = false;
  if (laji_ != 4 && (mSanelu::Ratkaistut >= C || mSanelu::Ratkaistut == mSanelu::Kierroksen_koko))
    ikkuna_.Harjoitus_valmis();
  // The box the focus goes to; a wrong answer there shows selected, also
  // when the box had the focus already.
  const auto fokus = [this](int i) {
    ikkuna_.Anna_fokus(i);
    if (Vanha_vastaus(i)) ikkuna_.Valitse_vastaus(i);
  };
  // Looks from the checked box to the end and then from the start: with only box 1 open and Enter
  // pressed in box 3, the second loop finds 1.
  for (int i = index; i < C; ++i)
    if (!Ratkaistu(i)) {
      fokus(i);
      return;
    }
  for (int i = 0; i <= index && i < C; ++i)
    if (!Ratkaistu(i)) {
      fokus(i);
      return;
    }
}

void Kuvasanelumalli::Seuraava_kenttä() {
  const int C = Kenttien_lkm();
  if (Nykyinen_kohta > C - 1) Nykyinen_kohta = Fokuskenttä - 1;
  // Limited to C steps, so it ends even when every box is solved. C is at least 1 because Tarkista
  // returns early without boxes.
  for (int kierros = 0; kierros < C && Ratkaistu(Nykyinen_kohta); ++kierros) Nykyinen_kohta = (Nykyinen_kohta + 1) % C;
  const int k = Nykyinen_kohta;
  ikkuna_.Anna_fokus(k);
  // The focus is requested once more if the frame has not reached the box.
  if (!ikkuna_.Kehys_kentällä(k)) ikkuna_.Anna_fokus(k);
}

}  // namespace lindro
