// Typing into gaps: key down, key press and the Enter check.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;

namespace {
constexpr int Vaihto = 1, Ctrl = 2;
}

bool Aukkomalli::Kirjoitustila() const {
  return Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Aukko2 || Tila == Aukkotila::Cloze1 ||
         Tila == Aukkotila::Cloze3 || Tila == Aukkotila::Muunnos;
}

void Aukkomalli::Tulosta_erikoismerkki(int K, int H, bool caps) {
  Erikoismerkki_odottaa = false;
  int koodi = 0;
  const bool ctrl = H & Ctrl, vaihto = H & Vaihto;
  if (ctrl && K == 83) koodi = 223;
  else if (ctrl && (K == 67 || K == 99)) koodi = (vaihto != caps) ? 199 : 231;
  else if (ctrl && K == 79) koodi = (vaihto != caps) ? 140 : 156;
  if (koodi == 0) return;
  Erikoismerkin_koodi = QString::number(koodi);
  Erikoismerkki_odottaa = true;
}

void Aukkomalli::Näppäin_alas(int& K, int H, bool caps) {
  platform::RichDocument& doc = Doc();
  if (K == 8) K = 0;
  if (K == 46) {
    K = 0;
    int c = -1;
    Merkki_painettu(c);
    return;
  }
  const std::int16_t G = basAukkoField::Aukko_kohdassa(Kentät, doc.selStart(), Tila);
  // An arrow key drops a selection in a typing gap (an old answer shown
  // selected, Ctrl+A's): the caret goes to its start or its end.
  if (Kirjoitustila() && G != 0 && K >= 37 && K <= 40 && !(H & Vaihto) && doc.selLength() > 0) {
    const std::int32_t alku = doc.selStart(), loppu = alku + doc.selLength();
    Aseta_kohdistin(K == 37 || K == 38 ? alku : loppu);
    K = 0;
  }
  if ((K == 90 && H == Ctrl) || (K == 88 && H == Ctrl) || (K == 45 && H == Vaihto) || (K == 86 && H == Ctrl)) K = 0;
  // Ctrl+A in an open gap selects the gap's answer, not the whole text.
  if (K == 65 && H == Ctrl && G != 0 && ikkuna_.Muokkaustila() == 0) {
    K = 0;
    const std::int32_t alku = Kentät[std::size_t(G)].Alku + 1;
    doc.select(alku, Vastauksen_loppu(G) - alku);
  }
  Tulosta_erikoismerkki(K, H, caps);
  if (K == 67 && (H == 2 || H == 3)) {
    K = 0;
    Erikoismerkki_odottaa = false;
    int c = Erikoismerkin_koodi.toInt();
    Erikoismerkin_koodi = QStringLiteral("0");
    Merkki_painettu(c);
  }
  if (K == 75 && H != 0) K = 0;
  if (K >= 37 && K <= 40) {
    if (Tila == Aukkotila::Valinta1) {
      if (K == 37) {
        H = Vaihto;
        K = 9;
      } else if (K == 39) {
        H = 0;
        K = 9;
      }
    } else if (Tila == Aukkotila::Valinta2) {
      const int i = Valittu_kohta;
      const auto aukon = [&](int j) {
        return j >= 0 && std::size_t(j) < Vaihtoehdot.size() && Lapun_aukko(Vaihtoehdot[std::size_t(j)]) == Aktiivinen_aukko;
      };
      if (K == 38 && i > 0 && aukon(i - 1)) Vaihtoehto_napsautettu(i - 1);
      if (K == 40 && i < int(Vaihtoehdot.size()) - 1 && aukon(i + 1)) Vaihtoehto_napsautettu(i + 1);
    } else if (Tila == Aukkotila::Cloze2) {
      const int määrä = static_cast<int>(Sanat.size());
      const auto kelpaa = [&](int j) {
        return j >= 1 && j < määrä && Sanat[std::size_t(j)].Näkyvä && !Sanat[std::size_t(j)].Teksti.isEmpty();
      };
      const int i = Valittu_kohta;
      if (K == 40) {
        if (i >= määrä - 1) Korosta_sana(1);
        else Korosta_sana(kelpaa(i + 1) ? i + 1 : 1);
      } else if (K == 38) {
        if (i < 2) {
          Korosta_sana(määrä - 1);
          while (!kelpaa(Valittu_kohta) && Valittu_kohta >= 1) Korosta_sana(Valittu_kohta - 1);
        } else {
          Korosta_sana(kelpaa(i - 1) ? i - 1 : 1);
        }
      }
    }
    if (K == 38 || K == 40) K = 0;
    if (G != 0 && K == 37 && doc.selStart() == Kentät[std::size_t(G)].Alku + 1) K = 0;
    if (G != 0 && K == 39 && doc.selStart() + doc.selLength() + 1 >= Kentät[std::size_t(G)].Loppu) K = 0;
  }
  if (K == 9) {
    K = 0;
    const std::int16_t N = H != 0 ? basAukkoField::Edellinen_avoin_aukko(Kentät, Aktiivinen_aukko)
                                  : basAukkoField::Seuraava_avoin_aukko(Kentät, Aktiivinen_aukko);
    if (N != 0) {
      Vaihda_aktiivinen_aukkokohta(N);
      Tule_aukkoon(Aktiivinen_aukko);
    }
  }
  if ((K == 36 || K == 35) && ikkuna_.Muokkaustila() == 0 && Aktiivinen_aukko != 0 && !Kansikuva_näkyvissä && G != 0) {
    const AukkokenttäTietue& k = Kentät[std::size_t(G)];
    const int vanha = doc.selStart();
    // End keeps to what the gap holds: the filler that pads it out is no
    // place to type.
    const int loppu = Kirjoituksen_loppu(G);
    if (K == 36) {
      doc.setSelStart(k.Alku + 1);
      if (H == Vaihto) doc.setSelLength(vanha - k.Alku - 1);
    } else {
      if (H == Vaihto) doc.setSelLength(std::max(0, loppu - vanha));
      else doc.setSelStart(loppu);
    }
    K = 0;
  }
  const bool kaikki = mTuote::On_lindro();
  if ((K == 113 || kaikki) && Aktiivinen_aukko != 0 && Kirjoitustila() && Kentät[std::size_t(Aktiivinen_aukko)].Ratkaistu == 0) {
    ikkuna_.Aseta_muokkaustila(0);
    if (!kaikki || Kentät[std::size_t(Aktiivinen_aukko)].Kirjoitettu == 0) {
      doc.setSelStart(Kentät[std::size_t(Aktiivinen_aukko)].Alku + 1);
      doc.setSelLength(0);
    }
  }
}

void Aukkomalli::Merkki_painettu(int& C) {
  platform::RichDocument& doc = Doc();
  bool askelpalautin = false, poisto = false;
  if (C == 8) {
    C = 0;
    askelpalautin = true;
  } else if (C == -1) {
    C = 0;
    poisto = true;
  }
  const bool poistava = askelpalautin || poisto;
  if (!(C >= 32 || C == 0 || C == 13 || C == 15 || C == 19)) {
    C = 0;
    return;
  }
  if (C == 0 && !poistava) return;
  std::int16_t G = basAukkoField::Aukko_kohdassa(Kentät, doc.selStart(), Tila);
  if (basAukkoField::Aukko_kohdassa(Kentät, doc.selStart() + doc.selLength() + 1, Tila) != G) G = 0;
  if (C != 13) {
    if (G == 0 && Aktiivinen_aukko != 0) {
      // A key typed outside the gaps (after a click on the instructions'
      // link, or beside a gap) brings the caret back into the active gap,
      // where the typing there left off, or over an answer found wrong as
      // every way back into it does; a letter is typed there rather than
      // lost unseen.
      if (Vanha_vastaus(Aktiivinen_aukko)) Tule_aukkoon(Aktiivinen_aukko);
      else Aseta_kohdistin(Kirjoituksen_kohta(Aktiivinen_aukko));
      if (!poistava) G = basAukkoField::Aukko_kohdassa(Kentät, doc.selStart(), Tila);
    }
    if (G != 0) Aukkoa_muokattu(G);
    else C = 0;
  }
  if (Näppäily_kesken) {
    C = 0;
    return;
  }
  Näppäily_kesken = true;
  struct Vapautus {
    bool& lippu;
    ~Vapautus() { lippu = false; }
  } vapautus{Näppäily_kesken};
  if (Erikoismerkki_odottaa) {
    C = Erikoismerkin_koodi.toInt();
    Erikoismerkki_odottaa = false;
  }
  if (G != 0) {
    const AukkokenttäTietue& k = Kentät[std::size_t(G)];
    if (k.Ratkaistu == -1) {
      C = 0;
      return;
    }
    if (C == 13 && k.Kirjoitettu == 0 && Tila != Aukkotila::Cloze2 && Tila != Aukkotila::Valinta1 &&
        Tila != Aukkotila::Valinta2) {
      C = 0;
      return;
    }
    if (Tila == Aukkotila::Valinta2 && C != 13) {
      const QString kirjain = QString(QChar(C)).toLower();
      if (QStringLiteral("abcde").contains(kirjain) && !kirjain.isEmpty()) {
        for (std::size_t i = 0; i < Vaihtoehdot.size(); ++i) {
          if (Lapun_aukko(Vaihtoehdot[i]) == Aktiivinen_aukko && Vaihtoehdot[i].Teksti.contains(kirjain + u')')) {
            Vaihtoehto_napsautettu(int(i));
            break;
          }
        }
      }
      C = 0;
      return;
    }
  }
  if (C == 13) {
    if (Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Valinta1) {
      Aktivoi_aukko(Edellinen_aukko);
      return;
    }
    if (Tila == Aukkotila::Valinta2) {
      Vaihtoehto_kaksoisnapsautettu(Valittu_kohta);
      C = 0;
      return;
    }
    Enter_tarkistus(G, C);
    return;
  }
  std::int32_t P = doc.selStart(), L = doc.selLength();
  if (ikkuna_.Muokkaustila() == 0 && G != 0) {
    Koodimuutos_käynnissä = true;
  } else {
    Aseta_kohdistin(doc.selStart());
    if (ikkuna_.Muokkaustila() == 0 && G != 0) {
      doc.setSelStart(P);
      if (L < 1) doc.setSelLength(Kentät[std::size_t(G)].Loppu - P - 1);
      Koodimuutos_käynnissä = true;
    } else {
      C = 0;
      ikkuna_.Aseta_muokkaustila(2);
      return;
    }
  }
  // An old answer shown selected goes whole, its marks with it, under the
  // first letter or deletion.
  const bool vanha_valittuna = Vanha_vastaus(G) && L > 0;
  Kentät[std::size_t(G)].Väärä_vastaus = 0;
  // The stars a check writes for missing letters are no part of the answer:
  // an edit of the old answer first takes them out, and a deletion that
  // meets them takes only them.
  if (!(vanha_valittuna && poistava) && Poista_tähdet(G, P, L) && poistava) {
    Koodimuutos_käynnissä = false;
    return;
  }
  if (poistava) {
    Poista_merkki(askelpalautin, P, L, G);
    return;
  }
  if (C == 0) {
    Koodimuutos_käynnissä = false;
    return;
  }
  Kirjoita_merkki(C, G);
  C = 0;
}

bool Aukkomalli::Poista_tähdet(std::int16_t G, std::int32_t& P, std::int32_t& L) {
  platform::RichDocument& doc = Doc();
  std::int32_t loppu = P + L, valinta = doc.selStart(), valinnan_loppu = doc.selStart() + doc.selLength();
  bool poistettiin = false;
  for (std::int32_t p = Kentät[std::size_t(G)].Loppu - 2; p > Kentät[std::size_t(G)].Alku; --p) {
    if (doc.characterAt(p) != u'*') continue;
    Poista_merkki(false, p, 0, G);
    Koodimuutos_käynnissä = true;
    poistettiin = true;
    for (std::int32_t* kohta : {&P, &loppu, &valinta, &valinnan_loppu})
      if (p < *kohta) --*kohta;
  }
  if (poistettiin) {
    L = std::max(0, loppu - P);
    doc.select(valinta, std::max(0, valinnan_loppu - valinta));
  }
  return poistettiin;
}

void Aukkomalli::Poista_merkki(bool askelpalautin, std::int32_t P, std::int32_t L, std::int16_t G) {
  platform::RichDocument& doc = Doc();
  const AukkokenttäTietue& k = Kentät[std::size_t(G)];
  bool poistetaan = true;
  if (askelpalautin && L == 0 && (P == k.Alku + 1 || k.Teksti.size() < 2)) poistetaan = false;
  if (!askelpalautin && (k.Loppu == P + 1 || k.Teksti.size() < 2)) poistetaan = false;
  if (poistetaan) {
    int d_alku = P, d_pituus = L;
    if (L == 0) {
      d_alku = askelpalautin ? P - 1 : P;
      d_pituus = 1;
    }
    // The neighbour that stays keeps its look: D goes with it and the
    // neighbour's text and format are written back.
    const int naapuri = askelpalautin ? d_alku - 1 : d_alku + d_pituus;
    const QString n_teksti = doc.Text().mid(naapuri, 1);
    const platform::CharFormat n_muoto = doc.charFormat(naapuri, 1);
    const int alku = askelpalautin ? naapuri : d_alku;
    Valitse(alku, d_pituus + 1);
    doc.setSelText(n_teksti);
    const int uusi_naapuri = askelpalautin ? naapuri : d_alku;
    doc.formatText(uusi_naapuri, 1, n_muoto);
    doc.setSelStart(askelpalautin ? d_alku : d_alku);
  }
  if (Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Cloze1 || Tila == Aukkotila::Cloze2 || Tila == Aukkotila::Cloze3)
    ikkuna_.Käynnistä_päivitys(0);
  Koodimuutos_käynnissä = false;
}

void Aukkomalli::Kirjoita_merkki(int C, std::int16_t G) {
  platform::RichDocument& doc = Doc();
  const AukkokenttäTietue& k = Kentät[std::size_t(G)];
  const std::int32_t P = doc.selStart(), L = doc.selLength();
  if (P < k.Loppu - 1 && L == 0) doc.setSelLength(1);
  const QString teksti = doc.Text();
  bool F = P + 1 < k.Loppu;
  for (int i = P; F && i <= k.Loppu - 2; ++i)
    if (teksti.mid(i, 1) != Täyte) F = false;
  if (doc.selText() != Täyte || !F) {
    if (L == 0) doc.setSelLength(0);
  }
  platform::CharFormat muoto;
  muoto.color = Värit.Valittu;
  doc.formatSelection(muoto);
  const QChar merkki = platform::cp1252ToChar(static_cast<std::uint8_t>(C));
  doc.setSelText(QString(merkki));
  Koodimuutos_käynnissä = false;
}

void Aukkomalli::Enter_tarkistus(std::int16_t G, int& C) {
  bool R = false;
  bool T = true;
  const std::int16_t aktiivinen = Aktiivinen_aukko;
  // A wrong answer stays in its gap with its marks, to be corrected.
  const auto tarkista = [this](std::int16_t g) {
    QString tyhjä;
    const bool oikein = Tarkista_vastaus(g, tyhjä);
    if (oikein) Laske_ratkaistu();
    Kentät[std::size_t(g)].Tarkistamatta = 0;
    Kentät[std::size_t(g)].Väärä_vastaus = oikein ? 0 : -1;
    return oikein;
  };
  if (G != 0) {
    if (Kentät[std::size_t(G)].Tarkistamatta != -1) {
      C = 0;
      return;
    }
    R = tarkista(G);
  }
  T = R;
  for (std::size_t i = 1; i < Järjestys.size(); ++i) {
    const std::int16_t j = Järjestys[i];
    if (!basAukko::Onko_aukkokenttä(Kentät, j) || Kentät[std::size_t(j)].Tarkistamatta != -1) continue;
    if (Kentät[std::size_t(j)].Ratkaistu == -1) {
      Kentät[std::size_t(j)].Tarkistamatta = 0;
      continue;
    }
    T = false;
    Aktiivinen_aukko = j;
    tarkista(j);
  }
  C = 0;
  // The checks made each gap active without the highlight. The keys stay
  // in the gap Enter was pressed in while its answer is wrong, and go on
  // to the next open gap from it once it is solved; the highlight goes
  // with them, and the gap is come to as Tule_aukkoon says.
  Aktiivinen_aukko = aktiivinen;
  const std::int16_t oma = G != 0 ? G : aktiivinen;
  std::int16_t kohde = oma;
  if (oma != 0 && Kentät[std::size_t(oma)].Ratkaistu == -1) kohde = basAukkoField::Seuraava_avoin_aukko(Kentät, oma);
  if (kohde != 0) {
    Piilota_kansikuva();
    Korosta_aktiivisena(kohde);
    Tule_aukkoon(kohde);
  }
  if (Tila == Aukkotila::Aukko2) Sijoita_vihjesanat();
  // Also after a right answer in Cloze3: the answer took the gap's filler
  // and number out, and the check's own layout ran under the snapshot,
  // which leaves the hints where they were.
  if (Tila == Aukkotila::Aukko1 || Tila == Aukkotila::Cloze1 || Tila == Aukkotila::Cloze3) {
    Piilota_kansikuva();
    Asettele_vihjeet(true);
  }
  Piilota_kansikuva();
  if (T && G != 0) Soita_vastauksen_leike(G, Kentät[std::size_t(G)].Teksti);
  if (Ratkaistut_aukot == Aukkojen_määrä) Tehtävä_ratkaistu();
}
