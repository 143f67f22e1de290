// The dictation run's start, typing keys, focus and mouse in the boxes.
#include "lindro/dictation/Kuvasanelumalli.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mSounds.h"
#include "lindro/dictation/mSanelu.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace lindro {

namespace vb = platform::vb;

namespace {

// Enter has no constant here because it is handled as character 13 in Merkki_painettu, not as a
// key code.
constexpr int Näppäin_sarkain = 9, Näppäin_askelpalautin = 8;

// The match is case-sensitive, so capitals are listed separately. The asterisk is absent, in
// keeping with Teksti_muuttui and Tarkista, which drop it from an answer.
bool Hyväksytty_merkki(QChar c) {
  static const QString sallitut =
      QStringLiteral("abcçdëéèÈÉefghiíìÍÌjklmnopqrsßtuvwxyüzåäöABCÇDEFGHIJKLMNOPQRSßTUVWXYÜZÅÄÖ0123456789 "
                     ".,;:-'!()[]?+\"");
  return sallitut.contains(c);
}

}  // namespace

// The default scorer passes sakotetaan as true. Pisteytä can be replaced or emptied afterwards,
// since Pisteet tests it before calling.
Kuvasanelumalli::Kuvasanelumalli(Kuvasaneluikkuna& ikkuna) : ikkuna_(ikkuna) {
  Pisteytä = [](std::int16_t kohta, std::int16_t tapahtuma, float paino) {
    bool sakotetaan = true;
    mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
  };
}

// Needs the round loaded, because the sizes come from mSanelu. With five entries, kinds 1 and 2
// get five boxes, kind 4 gets one shared box and kind 3 none.
void Kuvasanelumalli::Aloita(int laji) {
  laji_ = laji;
  const int m = static_cast<int>(mSanelu::Kierroskohdat.size());
  const int kentät = laji == 4 ? 1 : laji == 3 ? 0 : m;
  ratkaistu_.assign(static_cast<std::size_t>(kentät), false);
  // The single box of kind 4 starts locked; kuva_Click opens it once the target picture has been
  // picked.
  lukittu_.assign(static_cast<std::size_t>(kentät), laji == 4);
  käytössä_.assign(static_cast<std::size_t>(kentät), false);
  // Sized by the round and not by the boxes, so index checks on muokattu_ use its own size instead
  // of Kenttien_lkm.
  muokattu_.assign(static_cast<std::size_t>(mSanelu::Kierroksen_koko) + 1, false);
  väärät_.assign(static_cast<std::size_t>(kentät), false);
  // One state per entry in every kind: kind 4 has many pictures but one box.
  Kuvan_tila.assign(static_cast<std::size_t>(m), 0);
  Nykyinen_kohta = Fokuskenttä = 0;
  Sarkain_painettu = Apuikkuna_auki = false;
  Täytetyt = Tarkistetut = 0;
  Korvaava_merkki = 0;
  Korvaa_merkki = false;
  Viimeksi_oikein = false;
  Ajastimen_tila = 2;
  Toistokerrat = 0;
  Kuva_klikattu = false;
  Merkitty_kuva = -1;
  Kopio_tallessa = false;
  Vaihtoehtolauseet = {QString()};
  NelosTaimeri = {false, 5000};
  oldLopetuskello = {false, 2500};
  mSanelu::Ratkaistut = 0;
  mSanelu::Virheet = 0;
  // The window reads the box state back through Lukittu and Käytössä, so this comes after the
  // vectors are reset.
  for (int k = 0; k < kentät; ++k) ikkuna_.Päivitä_kenttä(k);
  ikkuna_.Ajastimet_muuttuivat();
}

// An index without a box gives false. In kind 4 Nykyinen_kohta is an entry, say 3, while only box
// 0 exists, so Ratkaistu(3) is false there.
bool Kuvasanelumalli::Ratkaistu(int k) const {
  return k >= 0 && k < Kenttien_lkm() && ratkaistu_[static_cast<std::size_t>(k)];
}
bool Kuvasanelumalli::Lukittu(int k) const {
  return k >= 0 && k < Kenttien_lkm() && lukittu_[static_cast<std::size_t>(k)];
}
bool Kuvasanelumalli::Käytössä(int k) const {
  return k >= 0 && k < Kenttien_lkm() && käytössä_[static_cast<std::size_t>(k)];
}
bool Kuvasanelumalli::Muokattu(int k) const {
  return k >= 0 && static_cast<std::size_t>(k) < muokattu_.size() && muokattu_[static_cast<std::size_t>(k)];
}

void Kuvasanelumalli::TimerFocus_Timer() {
  if (laji_ == 4) return;
  for (int k = 0; k < Kenttien_lkm(); ++k) {
    käytössä_[static_cast<std::size_t>(k)] = true;
    ikkuna_.Päivitä_kenttä(k);
  }
  // Aloita left 0 here, and Kenttä_sai_fokuksen ignores a box equal to Fokuskenttä. Without
  // another value the first focus on box 0 would play no clip and place no frame.
  Fokuskenttä = 1;
  if (Kenttien_lkm() > 0) ikkuna_.Anna_fokus(0);
}

// Spaces and asterisks alone do not count as an answer: "* *" leaves the box unedited, "a *" marks
// it edited.
void Kuvasanelumalli::Teksti_muuttui(int k, const QString& teksti) {
  if (k < 0 || static_cast<std::size_t>(k) >= muokattu_.size()) return;
  QString t = teksti;
  t.remove(u'*');
  t.remove(u' ');
  muokattu_[static_cast<std::size_t>(k)] = !t.isEmpty();
  // The pupil's own change (or a new target's empty box): no old answer.
  if (!tarkistaa_ && static_cast<std::size_t>(k) < väärät_.size()) väärät_[static_cast<std::size_t>(k)] = false;
}

bool Kuvasanelumalli::Vanha_vastaus(int k) const {
  return k >= 0 && static_cast<std::size_t>(k) < väärät_.size() && väärät_[static_cast<std::size_t>(k)] && !Ratkaistu(k);
}

// Runs before the character arrives in Merkki_painettu and leaves it a replacement through
// Korvaava_merkki and Korvaa_merkki.
void Kuvasanelumalli::Näppäin_alas(int k, int& näppäin, int tila, bool caps_lock) {
  if (!Lukittu(k)) ikkuna_.Musta_kirjoitusväri(k);
  Sarkain_painettu = näppäin == Näppäin_sarkain;
  if (!Ratkaistu(k)) {
    int fokus = 0;
    // In kind 4 Nykyinen_kohta names the target entry, so typing in box 0 must not overwrite it.
    if (laji_ != 4) {
      Nykyinen_kohta = k;
      fokus = k;
    }
    // Nykyinen_kohta is set first because the focus handler runs inside this call and reads it.
    ikkuna_.Anna_fokus(fokus);
    const bool vaihto = (tila & 1) != 0;
    // Ctrl+S types ß, code 223 in cp1252.
    if (näppäin == 'S' && tila == 2) {
      Korvaava_merkki = 223;
      Korvaa_merkki = true;
    } else if (näppäin == 'C' && (tila & 2) != 0) {
      // Shift and Caps Lock cancel each other: one of them gives Ç (199), both or neither give ç
      // (231).
      Korvaava_merkki = (vaihto != caps_lock) ? 199 : 231;
      Korvaa_merkki = true;
    }
  }
  // The box's own alignment and select-all shortcuts never act.
  if (tila == 2 && (näppäin == 'R' || näppäin == 'E' || näppäin == 'L' || näppäin == 'A')) näppäin = 0;
  if (Sarkain_painettu) Sarkain(k, (tila & 1) != 0, näppäin);
  if (näppäin == Näppäin_askelpalautin && tila == 0 && ikkuna_.Kentän_teksti(k).isEmpty()) näppäin = 0;
}

// Moves to the nearest usable box and wraps round. With five boxes of which 0, 1 and 3 are usable,
// Tab in box 3 tries 4, then restarts at 0 and stops there.
void Kuvasanelumalli::Sarkain(int k, bool taaksepäin, int& näppäin) {
  const int c = Kenttien_lkm();
  const auto etsi = [&](int alku, int loppu, int askel) {
    for (int i = alku; askel > 0 ? i <= loppu : i >= loppu; i += askel)
      if (Käytettävä(i)) return i;
    return -1;
  };
  int löytyi = -1;
  if (!taaksepäin) {
    löytyi = etsi(k + 1, c - 1, 1);
    // From box 0 the first search has already covered the other boxes, so only later boxes need
    // the wrap.
    if (löytyi < 0 && k >= 1) löytyi = etsi(0, c - 1, 1);
  } else if (k == 0) {
    return;  // Shift+Tab in the first box keeps its ordinary meaning
  } else if (k == 1) {
    löytyi = Käytettävä(0) ? 0 : etsi(c - 1, 0, -1);
  } else {
    löytyi = etsi(k - 1, 0, -1);
    if (löytyi < 0) löytyi = etsi(c - 1, 0, -1);
  }
  // Tab is swallowed even when no usable box was found.
  näppäin = 0;
  if (löytyi >= 0) ikkuna_.Anna_fokus(löytyi);
}

void Kuvasanelumalli::Merkki_painettu(int k, int& merkki, bool täynnä) {
  // The replacement comes before the filter, so the shortcut's own character code is never tested.
  if (Korvaa_merkki) merkki = Korvaava_merkki;
  if (merkki == 13) {
    merkki = 0;
    Korvaa_merkki = false;
    Tarkista(k);
    return;
  }
  // The range is checked before the narrowing cast; otherwise 321 would become 65 and pass as "A".
  if (merkki < 0 || merkki > 255 || !Hyväksytty_merkki(platform::cp1252ToChar(static_cast<std::uint8_t>(merkki))))
    merkki = 0;
  if (täynnä) merkki = 0;
  Korvaa_merkki = false;
}

// Anna_fokus calls back into this handler, so it has to bear nested calls.
void Kuvasanelumalli::Kenttä_sai_fokuksen(int k) {
  if (Apuikkuna_auki) return;
  if (Vihreä_tausta(k) && k != Nykyinen_kohta) {
    // The nested call records Nykyinen_kohta in Fokuskenttä, and the test below then ends this
    // outer call without a second clip.
    ikkuna_.Anna_fokus(Nykyinen_kohta);
    k = Nykyinen_kohta;
  }
  // Näppäin_alas requests focus on each key in an unsolved box; this test keeps those requests
  // from replaying the clip.
  if (k == Fokuskenttä) return;
  Fokuskenttä = k;
  if (Vanha_vastaus(k)) ikkuna_.Valitse_vastaus(k);
  if (laji_ != 4) {
    Nykyinen_kohta = k;
    ikkuna_.AsetaINFO();
    Pistemittari(k);
  }
  int kehys = 0;
  if (Ratkaistu(k)) {
    ikkuna_.Lopeta_äänet();
    Soita_kohdan_ääni(k, 1);
    Nykyinen_kohta = k;
  } else {
    if (Tarkistetut >= mSanelu::Kierroksen_koko && ikkuna_.Palautelaatikko_näkyvissä(Nykyinen_kohta))
      ikkuna_.Fokus_palautelaatikolle(Nykyinen_kohta);
    kehys = laji_ != 4 ? Nykyinen_kohta : 0;
    // With the frame already on the box only the info is refreshed, and the clip is not repeated.
    if (ikkuna_.Kehys_kentällä(kehys)) {
      ikkuna_.Näytä_INFO(k);
      return;
    }
    if (laji_ != 4) {
      Sarkain_painettu = false;
      Soita_kohdan_ääni(k, 1);
      if (mHarjoitukset::Kirjasarjan_harjoitus && k < static_cast<int>(mSanelu::Kierroskohdat.size()))
        ikkuna_.Näytä_kohdan_kuva(mSanelu::Kierroskohdat[static_cast<std::size_t>(k)].Kuvanumero);
    }
  }
  ikkuna_.Sijoita_kehys(kehys);
  ikkuna_.Näytä_INFO(k);
}

void Kuvasanelumalli::Kenttää_painettiin(int k, int painike, std::int32_t x, std::int32_t y) {
  HiiriX = x;
  HiiriY = y;
  if (painike == 1) {
    if (k != Nykyinen_kohta) ikkuna_.Lopeta_äänet();
    if (Vihreä_tausta(k)) Soita_kohdan_ääni(k, 1);
  } else if (painike == 2) {
    ikkuna_.Anna_fokus(k);
  }
}

// In kinds 1 and 2 Tarkista sets Kuvan_tila to 1 when a box is solved, which selects message 140.
std::int32_t Kuvasanelumalli::Kentän_ohjeviesti(int k) const {
  if (laji_ == 3 || laji_ == 4) return 403;
  const bool ratkaistu = k >= 0 && static_cast<std::size_t>(k) < Kuvan_tila.size() &&
                         Kuvan_tila[static_cast<std::size_t>(k)] != 0;
  if (ratkaistu) return 140;
  return laji_ == 2 ? 244 : 138;
}

void Kuvasanelumalli::Palaute_sai_fokuksen(int) {
  if (laji_ != 1 && laji_ != 2) return;
  if (!Ratkaistu(Nykyinen_kohta)) ikkuna_.Anna_fokus(Nykyinen_kohta);
}

void Kuvasanelumalli::Palautetta_painettiin(int k) {
  if (laji_ == 4) return;
  if (Ratkaistu(k)) Soita_kohdan_ääni(k, 1);
  if (!Ratkaistu(Nykyinen_kohta)) ikkuna_.Anna_fokus(Nykyinen_kohta);
}

void Kuvasanelumalli::Soita_kohdan_ääni(int p, std::int32_t tila) {
  if (p < 0 || static_cast<std::size_t>(p) >= mSanelu::Kierroskohdat.size()) return;
  ikkuna_.Soita_ääni(mSanelu::Kierroskohdat[static_cast<std::size_t>(p)].Ääninumero, tila == 1 ? 1 : 0);
}

// Takes a score slot, which is the entry index plus one; Pistemittari takes the entry index and
// adds the one itself.
void Kuvasanelumalli::Pisteet(int kohta, std::int16_t tapahtuma) {
  if (Pisteytä) Pisteytä(static_cast<std::int16_t>(kohta), tapahtuma, 100.0F);
}

void Kuvasanelumalli::Pistemittari(int kohta) {
  const auto& paikat = mPisteytys::Pistepaikat;
  const auto slot = static_cast<std::size_t>(kohta) + 1;
  if (slot >= paikat.size()) return;
  ikkuna_.Päivitä_pistemittari(paikat[slot].Jäljellä, paikat[0].Jäljellä);
}

void Kuvasanelumalli::Apusivu_näytetty(int t) {
  // Every kind is heard (kinds 3 and 4 name the target picture only by its
  // word): on a machine that plays nothing the help page stands in for the
  // clip, counted as a help but free.
  if (mSounds::Ei_toistolaitetta == 0) Pisteet(t + 1, Pistetapahtuma::Apu);
  else if (Kirjaa_maksutta) Kirjaa_maksutta(static_cast<std::int16_t>(t + 1), Pistetapahtuma::Apu);
}

// In "ett hus här" with p = 5 the next space is at 8 and the previous at 4, so Mid takes four
// characters, " hus", and Trim leaves "hus".
QString Kuvasanelumalli::Sana_kohdistimen_kohdalta(const QString& teksti, int p) {
  // Positions are 1-based as the runtime's string functions count them.
  const int e0 = vb::InStr(p + 1, teksti, QStringLiteral(" "));
  // Without a later space the word runs to the end of the text, so e is one past the last
  // character.
  const int e = e0 > 0 ? e0 : static_cast<int>(teksti.size()) + 1;
  int s = 1;
  // Limiting the start to the text length keeps the index valid when p is too large; empty text
  // skips the loop.
  for (int i = std::min<int>(p, static_cast<int>(teksti.size())); i >= 1; --i)
    if (teksti[i - 1] == u' ') {
      s = i;
      break;
    }
  return vb::Trim(vb::Mid(teksti, s, e - s));
}

}  // namespace lindro
