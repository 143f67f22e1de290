// The two checks Enter runs: the sentence placement's (the row's sentence
// against the model and alternatives, then slot by slot) and the word
// placement's (the placed words against the model and alternatives, each
// word coloured right or near).
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/mLausetarkastus.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/Sijoittelusivu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;

namespace {

// Event codes passed to Pisteytä as its second argument. The row field also called Ratkaistu is
// separate: it holds 0 while the row is open and -1 once it is solved.
constexpr std::int16_t Väärin = 3, Ratkaistu = 7;

using mSijoittelu::Rivi;
SijoittelukohtaTietue& Kohta(const SijoitteluriviTietue& r) { return mSijoittelu::Kohdat.at(std::size_t(r.Kohta)); }

// These colours are state as well as display. After the pause both checks read ForeColor back and
// compare it with this value to decide which words stay in the row, so a right word must be
// painted with exactly this colour.
std::int32_t Oikea_väri() { return static_cast<std::int32_t>(mAsetukset::Värisarja[1]); }
std::int32_t Väärä_väri() { return static_cast<std::int32_t>(mAsetukset::Värisarja[2]); }

// Runs of four, three and two spaces each folded once, in that order.
QString Välit(QString t) {
  // The order lets the later steps fold what the earlier ones leave over. Seven spaces become four
  // (four to one, plus three), then two, then one.
  t = vb::Replace(t, QStringLiteral("    "), QStringLiteral(" "));
  t = vb::Replace(t, QStringLiteral("   "), QStringLiteral(" "));
  return vb::Replace(t, QStringLiteral("  "), QStringLiteral(" "));
}

// The first letter in lower case; a first character without case takes the
// second with it.
QString Alkukirjain(const QString& t) {
  if (t.isEmpty()) return t;
  const QString eka = t.left(1);
  // A quotation mark or a digit is the same in both cases, so n becomes 2 and "Har with a leading
  // quotation mark still loses its capital. In a text of one character, left(2) and mid(2) simply
  // give the whole text and nothing.
  const int n = vb::LCase(eka) == vb::UCase(eka) ? 2 : 1;
  return vb::LCase(t.left(n)) + t.mid(n);
}

// Acceptance does not look at the score: a single K or P among the marks, or a * in the aligned
// text, rejects the answer however many points it got.
bool Hyväksyy(const QString& merkit, const QString& kohdistettu) {
  return !merkit.contains(u'K') && !merkit.contains(u'P') && !kohdistettu.contains(u'*');
}

struct Vertailu {
  std::int16_t pisteet = 0;
  bool hyväksyy = false;
};

Vertailu Vertaa(const QString& malli, const QString& vastaus) {
  QString merkit, kohdistettu;
  std::int16_t puuttuvia = 0;
  Vertailu v;
  v.pisteet = mLausetarkastus::Vertaa_lauseita(malli, vastaus, merkit, kohdistettu, puuttuvia);
  v.hyväksyy = Hyväksyy(merkit, kohdistettu);
  return v;
}

// The penalty's share of what the best sentence missed; a sentence without
// words leaves no divisor and counts as wholly wrong.
float Paino(std::int16_t itse, std::int16_t paras) {
  if (itse <= 0) return 100.0f;
  // With a self score of 8 and a best score of 6 this gives (8 - 6) / 8 * 100 = 25. Both numbers
  // must come from the same sentence, which is why the callers replace the self score whenever an
  // alternative takes the lead.
  return static_cast<float>(double(itse - paras) / itse * 100.0);
}

QStringList Sanoiksi(const QString& teksti) { return teksti.split(u' ', Qt::SkipEmptyParts); }

// One matching text is enough, and case is ignored. When this is true, both checks leave
// Oikea_paikka alone instead of deriving new places from the best alternative.
bool Sisältää_sanan(const SijoittelukohtaTietue& K) {
  const QString pohja = vb::LCase(K.Lausepohja);
  for (const KohtariviTietue& p : K.Paikkarivit)
    if (pohja.contains(vb::LCase(p.Teksti))) return true;
  return false;
}

// The pupil's sentence: slot k's caption for every entry whose bank label is
// hidden.
QString Vastaus(const frmSijoittelu& f, const SijoitteluriviTietue& R) {
  QString t;
  for (int k = 1; k <= R.Sanamäärä; ++k)
    if (!f.Sanalappu(R, k).Visible()) t += u' ' + vb::Trim(f.Paikka(R, k).Caption());
  return t;
}

// The solved row shows its whole sentence in slot 1.
void Näytä_ratkaistu(frmSijoittelu& f, SijoitteluriviTietue& R, int r, const QString& lause) {
  f.Paikka(R, 1).setCaption(u' ' + lause + u' ');
  R.Ratkaistu = -1;
  // Slot 1 is hidden and stripped together with the rest, and the lines after the loop show it
  // again. Tag "0" means that nothing can be dragged from the slot.
  for (int k = 1; k <= R.Sanamäärä; ++k) {
    platform::Label& p = f.Paikka(R, k);
    p.setVisible(false);
    p.setTag(QStringLiteral("0"));
    p.setBorderStyle(0);
    p.Refresh();
    // The passes that send words back skip entries whose Siirrettävä is not -1, so clearing it
    // keeps them from taking this row apart.
    R.Sanat[std::size_t(k)].Siirrettävä = 0;
  }
  if (r == f.Nykyinen_kohta) f.Osoitin.setVisible(false);
  platform::Label& eka = f.Paikka(R, 1);
  eka.setForeColor(Oikea_väri());
  eka.setVisible(true);
  eka.Refresh();
}

// The first open row from the current one, else from the first; 0 none.
int Seuraava_avoin(int alku) {
  // The search wraps round: with four rows and a start at 3, it tries 3 and 4, then begins again
  // from 1. The 0 for no open row lets callers use the result directly as a condition.
  for (int r = std::max(1, alku); r <= mSijoittelu::Rivimäärä; ++r)
    if (Rivi(r).Ratkaistu == 0) return r;
  for (int r = 1; r <= mSijoittelu::Rivimäärä; ++r)
    if (Rivi(r).Ratkaistu == 0) return r;
  return 0;
}

void Lopeta_harjoitus(frmSijoittelu& f) {
  f.kohtaosoitin.setVisible(false);
  mSounds::Lopetuskello().Aseta_Enabled(true);
  PalkkiTila().Palaute();
  PalkkiTila().Redraw(&f);
}

}  // namespace

// Works in stages: judge the open rows that have changed, pause so that the colours can be seen,
// return the wrong words to the bank, then move to the next open row. Oikeita is counted afresh on
// each call, while Vääriä keeps adding up. Muuttunut is cleared near the end, so Enter without a
// new drop scores nothing.
void frmSijoittelu::tarkasta_lausesijoittelu() {
  Oikeita = 0;
  // eka_ratkaistu is -1 while no row has been solved in this call, the row's number after one, and
  // 9999 after more than one.
  int tutkittu = 0, eka_ratkaistu = -1;
  for (int r = 1; r <= mSijoittelu::Rivimäärä; ++r) {
    SijoitteluriviTietue& R = Rivi(r);
    if (R.Ratkaistu == -1) {
      ++Oikeita;
      continue;
    }
    if (R.Ratkaistu != 0 || R.Muuttunut != -1) continue;
    ++tutkittu;
    int virheet = 0;
    const int n = R.Sanamäärä;
    SijoittelukohtaTietue& K = Kohta(R);
    auto& S = R.Sanat;
    const auto merkitse_ratkaistuksi = [&] {
      eka_ratkaistu = eka_ratkaistu == -1 ? r : 9999;
      // Each row scores its own item.
      Pisteytä(R.Kohta, Ratkaistu, 100.0f);
      ++Oikeita;
    };
    // Entry 0 is never compared in the loop below, so at least two entries are needed for an
    // alternative to exist. Other items are decided by their slots alone.
    if (K.Vaihtoehdot.size() >= 2) {
      const QString vastaus = vb::Trim(mLausetarkastus::Karsi_välimerkit(mSijoittelu::Karsi_loppumerkki(Vastaus(*this, R))));
      QString malli = Välit(mSijoittelu::Karsi_loppumerkki(K.Malli));
      if (K.Alkukirjain == 0) malli = Alkukirjain(malli);
      malli = mLausetarkastus::Karsi_välimerkit(malli);
      const bool sisältää = Sisältää_sanan(K);
      // The model's score against itself is the full mark that Paino measures the loss from.
      std::int16_t maksimi = mLausetarkastus::Vertaa_lauseita(malli, malli);
      const Vertailu v = Vertaa(malli, vastaus);
      std::int16_t paras = v.pisteet;
      std::size_t paras_vaihtoehto = 0;
      bool hyväksytty = v.hyväksyy;
      for (std::size_t a = 1; a < K.Vaihtoehdot.size(); ++a) {
        // An alternative loses its capital whatever K.Alkukirjain says, whereas the model loses it
        // only when that field is 0.
        QString t = Välit(Alkukirjain(mSijoittelu::Karsi_loppumerkki(K.Vaihtoehdot[a].Teksti)));
        if (K.Alkukirjain == 0) t = Alkukirjain(t);
        t = mLausetarkastus::Karsi_välimerkit(t);
        const Vertailu va = Vertaa(t, vastaus);
        // Acceptance and best score are gathered separately: any one accepting sentence passes the
        // row, but the sentence shown is the one with the most points. The comparison below is
        // strict, so a tie keeps the model or the earlier alternative.
        hyväksytty = hyväksytty || va.hyväksyy;
        if (va.pisteet > paras) {
          paras = va.pisteet;
          maksimi = mLausetarkastus::Vertaa_lauseita(t, t);
          paras_vaihtoehto = a;
        }
      }
      if (hyväksytty) {
        QString lause = K.Malli;
        if (paras_vaihtoehto != 0) {
          lause = K.Vaihtoehdot[paras_vaihtoehto].Teksti;
          R.Äänitunnus = K.Vaihtoehdot[paras_vaihtoehto].Äänitunnus;
        }
        Näytä_ratkaistu(*this, R, r, Välit(lause));
        merkitse_ratkaistuksi();
        continue;
      }
      Pisteytä(R.Kohta, Väärin, Paino(maksimi, paras));
      ++Vääriä;
      // The slots are now judged against the closest alternative instead of the model. For "har
      // jag en hund" the tile "jag" gets place 2, while the tile "en hund" is not a single word of
      // the list and gets 4 + 1 = 5.
      if (paras_vaihtoehto != 0 && !sisältää) {
        QString t = mSijoittelu::Karsi_loppumerkki(K.Vaihtoehdot[paras_vaihtoehto].Teksti);
        if (K.Alkukirjain == 0) t = Alkukirjain(t);
        const QStringList sanat = t.contains(u' ') ? Sanoiksi(t) : QStringList();
        for (int k = 1; k <= n; ++k) {
          if (S[std::size_t(k)].Siirrettävä != -1 || Sanalappu(R, k).Visible()) continue;
          const qsizetype j = sanat.indexOf(S[std::size_t(k)].Teksti);
          S[std::size_t(k)].Oikea_paikka = static_cast<std::int16_t>(j >= 0 ? j + 1 : sanat.size() + 1);
        }
      }
    }
    for (int k = 1; k <= n; ++k) {
      // S is indexed in two ways here: Paikan_sana and Kiinteä belong to slot k, whereas
      // Oikea_paikka and Teksti belong to the word w lying in it. Mixing the two indexes would
      // judge the wrong word.
      const int w = S[std::size_t(k)].Paikan_sana;
      if (w < 1) {
        // Only whether virheet is zero matters afterwards, so setting it to 1 serves as well as
        // counting.
        if (S[std::size_t(k)].Kiinteä == 0) virheet = 1;
        continue;
      }
      bool oikein = S[std::size_t(w)].Oikea_paikka == k;
      // A tile can stand in for its twin. If entries 3 and 4 both read "en" and belong in slots 2
      // and 5, entry 4 in slot 2 is right, because entry 3 has place 2 and the same text.
      for (int j = 1; j <= n && !oikein; ++j)
        oikein = j != k && S[std::size_t(j)].Oikea_paikka == k && S[std::size_t(j)].Teksti == S[std::size_t(w)].Teksti;
      platform::Label& p = Paikka(R, k);
      if (!oikein) {
        p.setForeColor(Väärä_väri());
        ++virheet;
        continue;
      }
      // A right word is locked at once, even if the row as a whole fails: its slot loses the
      // border and can no longer be dragged from.
      p.setForeColor(Oikea_väri());
      p.setBorderStyle(0);
      p.setCaption(vb::Trim(p.Caption()));
      p.setTag(QStringLiteral("0"));
      p.Refresh();
      S[std::size_t(k)].Kiinteä = -1;
    }
    if (virheet != 0) {
      mSijoittelu::Asettele_paikat(static_cast<std::int16_t>(r));
      Pisteytä(R.Kohta, Väärin, 100.0f);
      ++Vääriä;
      continue;
    }
    for (int k = 2; k <= n; ++k) {
      Paikka(R, k).setVisible(false);
      Paikka(R, k).setLeft(-10000);
    }
    Paikka(R, 1).setCaption(K.Malli);
    R.Ratkaistu = -1;
    merkitse_ratkaistuksi();
  }
  // The repaint must come before the pause, which exists to let the pupil see the colours.
  Refresh();
  const bool yksi = tutkittu == 1 && eka_ratkaistu >= 0 && eka_ratkaistu < 9999;
  mSijoittelu::Odota(yksi ? 500 : 3000);

  for (int r = 1; r <= mSijoittelu::Rivimäärä; ++r) {
    SijoitteluriviTietue& R = Rivi(r);
    for (int k = 1; k <= R.Sanamäärä; ++k) {
      // k is a bank entry here, and the inner loop looks for the slot m that holds it.
      if (R.Sanat[std::size_t(k)].Siirrettävä != -1 || Sanalappu(R, k).Visible()) continue;
      for (int m = 1; m <= R.Sanamäärä; ++m) {
        if (R.Sanat[std::size_t(m)].Paikan_sana != k) continue;
        platform::Label& p = Paikka(R, m);
        if (p.ForeColor() != Oikea_väri()) {
          Sanalappu(R, k).setVisible(true);
          R.Sanat[std::size_t(m)].Paikan_sana = 0;
          // The width is put back after the caption changes, so the emptied slot stays as wide as
          // it was.
          const double leveys = p.Width();
          p.setCaption(mSijoittelu::Tyhjä_paikka);
          p.setWidth(leveys);
          p.setForeColor(0);
          // An emptied slot holds nothing to drag.
          p.setTag(QStringLiteral("0"));
        }
        break;
      }
    }
  }
  if (yksi) {
    // The solved row is made current so that ppKuuntelu plays its sentence. The search for the
    // next open row then starts from it.
    Nykyinen_kohta = static_cast<std::int16_t>(eka_ratkaistu);
    ppKuuntelu();
  }
  for (int r = 1; r <= mSijoittelu::Rivimäärä; ++r) Rivi(r).Muuttunut = 0;
  if (const int seuraava = Seuraava_avoin(Nykyinen_kohta)) {
    Nykyinen_kohta = static_cast<std::int16_t>(seuraava);
    Siirrä_kohtaosoitin(false);
  } else if (mSijoittelu::Rivimäärä > 0) {
    Lopeta_harjoitus(*this);
  }
  AsetaINFO();
}

// Here the sentence comparison alone decides whether a row is solved. The places are worked out
// only for a failed row, to colour its words and choose which go back.
void frmSijoittelu::tarkasta_sanasijoittelu() {
  const std::int16_t muistettu = Nykyinen_kohta;
  Oikeita = 0;
  std::vector<std::int32_t> leikkeet;
  int lähellä = 0;
  for (int i = 1; i <= mSijoittelu::Rivimäärä; ++i) {
    SijoitteluriviTietue& R = Rivi(i);
    if (R.Ratkaistu != 0) {
      ++Oikeita;
      continue;
    }
    if (R.Muuttunut == 0) continue;
    const int n = R.Sanamäärä;
    SijoittelukohtaTietue& K = Kohta(R);
    auto& S = R.Sanat;
    const QString vastaus = mLausetarkastus::Karsi_välimerkit(vb::Trim(Vastaus(*this, R)));
    QString malli = Välit(mSijoittelu::Karsi_loppumerkki(K.Malli));
    if (K.Alkukirjain == 0) malli = Alkukirjain(malli);
    malli = mLausetarkastus::Karsi_välimerkit(malli);
    if (K.Alkukirjain == 0) malli = Alkukirjain(malli);
    const bool sisältää = Sisältää_sanan(K);
    std::int16_t itse = mLausetarkastus::Vertaa_lauseita(malli, malli);
    const Vertailu v = Vertaa(malli, vastaus);
    std::int16_t paras = v.pisteet;
    bool oikein = v.hyväksyy;
    std::size_t paras_vaihtoehto = 0;
    QString paras_teksti;
    for (std::size_t k = 1; k < K.Vaihtoehdot.size(); ++k) {
      QString t = mSijoittelu::Karsi_loppumerkki(K.Vaihtoehdot[k].Teksti);
      if (K.Alkukirjain == 0) t = Alkukirjain(t);
      // Both sides are in lower case here, while the comparison with the model above keeps the
      // case.
      const Vertailu va = Vertaa(vb::LCase(t), vb::LCase(vastaus));
      oikein = oikein || va.hyväksyy;
      if (va.pisteet > paras) {
        paras = va.pisteet;
        itse = mLausetarkastus::Vertaa_lauseita(t, t);
        paras_vaihtoehto = k;
        paras_teksti = t;
      }
    }
    if (oikein) {
      QString lause = K.Malli;
      if (paras_vaihtoehto != 0) {
        lause = K.Vaihtoehdot[paras_vaihtoehto].Teksti;
        R.Äänitunnus = K.Vaihtoehdot[paras_vaihtoehto].Äänitunnus;
      }
      Näytä_ratkaistu(*this, R, i, Välit(lause));
      // Collected so that the sound is played after the loop, and only if exactly one row was
      // solved.
      leikkeet.push_back(R.Äänitunnus);
      Pisteytä(R.Kohta, Ratkaistu, 100.0f);
      ++Oikeita;
      continue;
    }
    Pisteytä(R.Kohta, Väärin, Paino(itse, paras));
    ++Vääriä;
    if (paras_vaihtoehto != 0 && !sisältää) {
      const QStringList sanat = paras_teksti.contains(u' ') ? Sanoiksi(paras_teksti) : QStringList();
      const int m = static_cast<int>(sanat.size());
      for (int k = 1; k <= n; ++k) {
        if (S[std::size_t(k)].Siirrettävä != -1 || Sanalappu(R, k).Visible()) continue;
        QStringList osat;
        mYleinen::Jaa_osiin(S[std::size_t(k)].Teksti, osat, QStringLiteral(" "));
        const int u = static_cast<int>(osat.size()) - 1;
        // p is the first word of a window of u + 1 words, which must end within the sentence. With
        // m = 4 and a two-word tile (u = 1), p stops at 3 and reads words 3 and 4. Without a match
        // the tile keeps its former Oikea_paikka.
        for (int p = 1; p <= m - u; ++p) {
          bool sama = true;
          for (int o = 0; o <= u && sama; ++o) sama = osat[o] == sanat[p - 1 + o];
          if (!sama) continue;
          S[std::size_t(k)].Oikea_paikka = static_cast<std::int16_t>(p - u);
          break;
        }
      }
    }
    for (int k = 1; k <= n; ++k) {
      if (S[std::size_t(k)].Siirrettävä != -1 || Sanalappu(R, k).Visible()) continue;
      int j = 0;
      for (int s = 1; s <= n && j == 0; ++s)
        if (S[std::size_t(s)].Paikan_sana == k) j = s;
      if (j == 0) continue;
      const int c = S[std::size_t(k)].Oikea_paikka;
      // A position outside the line is a word out of place.
      bool paikallaan = c == j;
      // The range test guards the indexing by c. The rest accepts swapped twins: a tile "en" meant
      // for slot 2 but lying in slot 5 is right if slot 2 also shows "en" and holds a movable
      // word.
      if (!paikallaan && c >= 1 && c <= n) {
        const int toinen = S[std::size_t(c)].Paikan_sana;
        paikallaan = vb::Trim(Paikka(R, c).Caption()) == vb::Trim(S[std::size_t(k)].Teksti) && toinen >= 1 &&
                     toinen <= n && S[std::size_t(toinen)].Siirrettävä != 0;
      }
      platform::Label& p = Paikka(R, j);
      p.setForeColor(paikallaan ? Oikea_väri() : Väärä_väri());
      if (!paikallaan) ++lähellä;
      p.Refresh();
    }
  }
  mSijoittelu::Odota(lähellä > 0 ? 3000 : 500);

  mSijoittelu::Oikeat_sanat.clear();
  // Taken before the drops below, so that the right words can be repainted after each one and the
  // ForeColor test still recognises them.
  lblSana.forEach([](int a, const platform::Label& l) {
    if (l.ForeColor() == Oikea_väri() && l.BorderStyle() == 1) mSijoittelu::Oikeat_sanat.push_back(std::int16_t(a));
  });
  for (int i = 1; i <= mSijoittelu::Rivimäärä; ++i) {
    SijoitteluriviTietue& R = Rivi(i);
    for (int k = 1; k <= R.Sanamäärä; ++k) {
      if (R.Sanat[std::size_t(k)].Siirrettävä != -1) continue;
      int j = 0;
      for (int s = 1; s <= R.Sanamäärä && j == 0; ++s)
        if (R.Sanat[std::size_t(s)].Paikan_sana == k) j = s;
      if (j == 0) continue;
      platform::Label& p = Paikka(R, j);
      if (p.ForeColor() == Oikea_väri() || p.BorderStyle() != 1) continue;
      // A drop at (0, 0) lies off every line, so the window's own drop handling takes the word out
      // of the row and shows its tile again.
      picPohja_DragDrop(p, 0, 0);
      for (std::int16_t a : mSijoittelu::Oikeat_sanat)
        if (lblSana.exists(a)) lblSana(a).setForeColor(Oikea_väri());
    }
  }
  if (leikkeet.size() == 1 && mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet == 1) {
    Ikkunan_äänet::Lopeta();
    Ikkunan_äänet::Soita_ääni(static_cast<std::int16_t>(leikkeet.front()), 1);
  }
  // A drop can change the current row, so the row from before the check is restored before the
  // pointer is moved.
  Nykyinen_kohta = muistettu;
  if (!leikkeet.empty()) {
    if (const int seuraava = Seuraava_avoin(muistettu)) {
      Nykyinen_kohta = static_cast<std::int16_t>(seuraava);
      Siirrä_kohtaosoitin(false);
    } else {
      Lopeta_harjoitus(*this);
    }
  } else {
    Siirrä_kohtaosoitin(false);
  }
  AsetaINFO();
}
