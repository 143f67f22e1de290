/*
 * Runs a dictation exercise over answer fields that are known here by index. The window forwards
 * typing, keys and focus; typing marks a field as filled, and Enter starts a check that compares
 * the filled fields with the rows in mSanelu, reports points and moves on to an open field. Aloita
 * must size the per-field flags before field events count, and Ensimmäinen_fokus then starts the
 * first sound. The calls are re-entrant: writing a field comes back through Teksti_muuttui and
 * giving focus through Kenttä_sai_fokuksen, so the order in which flags are set and cleared
 * matters.
 */
#include "engine/dictation/Sanelumalli.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/dictation/mSanelu.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;
using namespace Sanelun_tarkistus;

namespace {

constexpr int Näppäin_sarkain = 9;
constexpr int Merkki_enter = 13;
constexpr int Merkki_ctrl_s = 19;

// Null for an index outside the loaded rows. The pointer leads into the shared mSanelu rows, so a
// change made through it stays there.
SaneluRiviTietue* Rivi(int k) {
  return k >= 0 && static_cast<std::size_t>(k) < mSanelu::Sanelurivit.size()
             ? &mSanelu::Sanelurivit[static_cast<std::size_t>(k)]
             : nullptr;
}

// The alternatives of the field's own item (the one its score events use).
const Vaihtoehtolista& Vaihtoehdot(int k) {
  static const Vaihtoehtolista ei_yhtään;
  const SanelukohtaTietue* kohta = mSanelu::Rivin_kohta(k);
  return kohta ? kohta->Vaihtoehdot : ei_yhtään;
}

bool Palauteäänet() { return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet == 1; }

float Jäljellä(int paikka) {
  const auto& paikat = mPisteytys::Pistepaikat;
  return paikka >= 0 && static_cast<std::size_t>(paikka) < paikat.size() ? paikat[static_cast<std::size_t>(paikka)].Jäljellä
                                                                          : 0.0f;
}

Värillinen_teksti Musta(const QString& teksti) { return Värillinen_teksti::Yhtä_väriä(teksti, 0); }

}  // namespace

Sanelumalli::Sanelumalli(Saneluikkuna& ikkuna) : ikkuna_(ikkuna) {
  Pisteytä = [](std::int16_t kohta, std::int16_t tapahtuma, float paino) {
    bool sakotetaan = true;
    mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
  };
}

void Sanelumalli::Alusta_kentät(int kentät) {
  // The three flag lists must keep the same length: Kenttien_lkm reads the size of valmis_ and
  // bounds the indexing of the other two. A negative count gives empty lists.
  täytetyt_.assign(static_cast<std::size_t>(std::max(0, kentät)), false);
  valmis_.assign(static_cast<std::size_t>(std::max(0, kentät)), false);
  väärät_.assign(static_cast<std::size_t>(std::max(0, kentät)), false);
}

void Sanelumalli::Aloita(int kentät) {
  Väärin_lkm = Oikein_lkm = Valmiit_lkm = 0;
  Nykyinen_kohta = 0;
  Kelpaavat_lauseet = QStringList{QString()};
  Alusta_kentät(kentät);
}

void Sanelumalli::Vaihda_harjoitus(int kentät) {
  Nykyinen_kohta = Valmiit_lkm = Oikein_lkm = 0;
  Alusta_kentät(kentät);
}

void Sanelumalli::Ensimmäinen_fokus() {
  // Any value but 0 makes field 0 count as newly focused; otherwise Kenttä_sai_fokuksen would
  // return early and its sound would not play.
  Edellinen_kohdistus = 1;
  ikkuna_.Anna_fokus(0);
}

bool Sanelumalli::Valmis(int k) const { return k >= 0 && k < Kenttien_lkm() && valmis_[static_cast<std::size_t>(k)]; }
bool Sanelumalli::Täytetty(int k) const {
  return k >= 0 && k < Kenttien_lkm() && täytetyt_[static_cast<std::size_t>(k)];
}
bool Sanelumalli::Vanha_vastaus(int k) const {
  return k >= 0 && k < Kenttien_lkm() && väärät_[static_cast<std::size_t>(k)] && !Valmis(k);
}

void Sanelumalli::Soita_kohdan_ääni(int k, std::int32_t lippu) {
  if (const SaneluRiviTietue* rivi = Rivi(k)) ikkuna_.Soita_ääni(rivi->Ääninumero, lippu == 1 ? 1 : 0);
}

void Sanelumalli::Apusivu_näytetty(int k) {
  const SaneluRiviTietue* rivi = Rivi(k);
  if (!rivi) return;
  // A dictation is only heard: on a machine that plays nothing the help page
  // stands in for the clip, counted as a help but free.
  if (mSounds::Ei_toistolaitetta != 0) Kirjaa_maksutta(rivi->Kohta, Pistetapahtuma::Apu);
  else Pisteytä(rivi->Kohta, Pistetapahtuma::Apu, 100);
}

void Sanelumalli::Teksti_muuttui(int k, const QString& teksti) {
  if (k < 0 || k >= Kenttien_lkm()) return;
  // The check's own "*" marks and spaces are no answer.
  QString jäljellä = teksti;
  jäljellä.remove(u'*').remove(u' ');
  // " * *" leaves nothing, so the field stays unfilled, while "a*" leaves "a" and fills it. The
  // writes of a check pass through here too, which is why Tarkista clears the flag afterwards.
  täytetyt_[static_cast<std::size_t>(k)] = !jäljellä.isEmpty();
  // The pupil's own change: the old answer is being edited.
  if (!Tarkistus_käynnissä) väärät_[static_cast<std::size_t>(k)] = false;
}

void Sanelumalli::Kenttä_sai_fokuksen(int k) {
  // Come to from another field (each key-down also focuses its own field).
  if (k != Edellinen_kohdistus && Vanha_vastaus(k)) ikkuna_.Valitse_vastaus(k);
  // Repeated Anna_fokus calls for the same field, as on a key press, stop here and do not restart
  // its sound.
  if (k == Edellinen_kohdistus) return;
  Edellinen_kohdistus = Nykyinen_kohta = k;
  const SaneluRiviTietue* rivi = Rivi(k);
  ikkuna_.Päivitä_pistemittari(Jäljellä(rivi ? rivi->Kohta : -1), Jäljellä(0));
  if (Valmis(k)) {
    ikkuna_.Lopeta_äänet();
    Soita_kohdan_ääni(k, 1);
    ikkuna_.Sijoita_valintakehykset(k);
  } else if (Valmiit_lkm >= mSanelu::Rivimäärä && ikkuna_.Palautelaatikko_näkyvissä(k)) {
    ikkuna_.Fokus_palautelaatikolle(k);
  } else if (!ikkuna_.Kehykset_kentällä(k)) {
    // Arriving with Tab cuts off the sound still playing. The mark is used up here so that it does
    // not affect a later focus.
    if (Sarkain_painettu) {
      ikkuna_.Lopeta_äänet();
      Sarkain_painettu = false;
    }
    Soita_kohdan_ääni(k, 1);
    ikkuna_.Sijoita_valintakehykset(k);
  }
  ikkuna_.Näytä_INFO(k);
}

// Walks from alku to loppu, both included, up or down depending on which is larger, and returns
// the first unfinished field or -1.
int Sanelumalli::Etsi_avoin(int alku, int loppu) const {
  const int askel = alku <= loppu ? 1 : -1;
  for (int k = alku; k >= 0 && k < Kenttien_lkm(); k += askel) {
    if (!Valmis(k)) return k;
    if (k == loppu) break;
  }
  return -1;
}

// Forward Tab tries the fields after k, then wraps to the start: with fields 0 to 3 and field 3
// finished, Tab in 2 leads to 0. The wrap can come back to k itself when that is the last open
// field. Shift+Tab searches downwards and wraps to the end, except in field 0, where the key is
// left uncancelled.
void Sanelumalli::Sarkain(int k, bool taaksepäin, int& näppäin) {
  const int viimeinen = Kenttien_lkm() - 1;
  int kohde = -1;
  if (!taaksepäin) {
    if (k + 1 <= viimeinen) kohde = Etsi_avoin(k + 1, viimeinen);
    if (kohde < 0 && k >= 1) kohde = Etsi_avoin(0, viimeinen);
  } else if (k == 0) {
    return;  // left to the window's own focus order
  } else if (k == 1 && !Valmis(0)) {
    kohde = 0;
  } else {
    if (k >= 2) kohde = Etsi_avoin(k - 1, 0);
    if (kohde < 0) kohde = Etsi_avoin(viimeinen, 0);
  }
  näppäin = 0;
  if (kohde >= 0) ikkuna_.Anna_fokus(kohde);
}

void Sanelumalli::Näppäin_alas(int k, int& näppäin, int tila, bool caps_lock) {
  // Set before the focus calls below, because Kenttä_sai_fokuksen reads it while they run.
  Sarkain_painettu = näppäin == Näppäin_sarkain;
  const bool ctrl = (tila & Näppäintila::Ctrl) != 0;
  const bool vaihto = (tila & Näppäintila::Vaihto) != 0;
  if (!Valmis(k)) {
    Nykyinen_kohta = k;
    ikkuna_.Anna_fokus(k);
    int merkki = 0;
    // S needs Ctrl alone, while C and O also accept Shift or Alt with it. Shift and Caps Lock
    // cancel each other out: Ctrl+Shift+C gives 199, but 231 with Caps Lock on.
    if (tila == Näppäintila::Ctrl && näppäin == 'S')
      merkki = 223;  // ß
    else if (ctrl && näppäin == 'C')
      merkki = vaihto != caps_lock ? 199 : 231;  // Ç, ç
    else if (ctrl && näppäin == 'O')
      merkki = vaihto != caps_lock ? 140 : 156;  // Œ, œ
    if (merkki != 0) {
      Odottava_merkki = merkki;
      Merkki_odottaa = true;
    }
  }
  // The field's own shortcuts for alignment and select-all never act.
  if (tila == Näppäintila::Ctrl && (näppäin == 'R' || näppäin == 'E' || näppäin == 'L' || näppäin == 'A'))
    näppäin = 0;
  if (näppäin == Näppäin_sarkain) Sarkain(k, vaihto, näppäin);
}

void Sanelumalli::Merkki_painettu(int k, int& merkki) {
  // The replacement comes first, so Ctrl+S in an open field is already 223 when 19 is swallowed
  // below. A finished field has no letter waiting, and there the raw 19 is cancelled.
  if (Merkki_odottaa) merkki = Odottava_merkki;
  if (merkki == Merkki_enter) {
    merkki = 0;
    Tarkista(k);
    return;
  }
  if (merkki == Merkki_ctrl_s) merkki = 0;
  Merkki_odottaa = false;
}

// A finished e just replays a sound. Otherwise the filled fields are checked in index order, not e
// alone, and e is where the search for the next focus begins.
void Sanelumalli::Tarkista(int e) {
  Tarkistus_käynnissä = true;
  if (Valmis(e)) {
    // Enter in a finished field replays its sound.
    ikkuna_.Lopeta_äänet();
    Soita_kohdan_ääni(Nykyinen_kohta, 1);
    Tarkistus_käynnissä = false;
    return;
  }
  // Counted before the loop, which clears the filled flags as it goes. Several feedback sounds
  // depend on this being 1.
  Lähetetyt_lkm = 0;
  for (int j = 0; j < Kenttien_lkm(); ++j)
    if (Täytetty(j)) ++Lähetetyt_lkm;

  // Stopping at the first field without a row lets the check methods dereference Rivi(j) without
  // testing it.
  for (int j = 0; j < Kenttien_lkm() && Rivi(j); ++j) {
    if (!Täytetty(j)) continue;
    const QString teksti = QString(ikkuna_.Kentän_teksti(j)).remove(u'*');
    ikkuna_.Kirjoita_kenttä(j, Musta(teksti));
    QString vastaus = vb::Trim(teksti);
    if (mSanelu::Sanelutapa == 1) {
      // For the model "sjuk-" the answer "sjuk" is compared as "sjuk-", so a missing final hyphen
      // costs nothing.
      if (vb::Trim(Rivi(j)->Teksti).endsWith(u'-') && !vastaus.endsWith(u'-')) vastaus += u'-';
      Tarkista_sana(j, vastaus);
    } else if (mSanelu::Sanelutapa == 2) {
      Tarkista_lause(j);
    }
    väärät_[static_cast<std::size_t>(j)] = !Valmis(j);
    Jatka(j);
    // Cleared last, since the writes above set it again through Teksti_muuttui. A wrong answer is
    // then not checked again until its text changes.
    täytetyt_[static_cast<std::size_t>(j)] = false;
  }

  if (Oikein_lkm == mSanelu::Rivimäärä || Oikein_lkm == Kenttien_lkm()) ikkuna_.Harjoitus_valmis();
  // Starts at e itself, so a wrong answer there keeps the focus; the fields before e come next.
  // With no open field the focus stays where Jatka put it.
  int kohde = Etsi_avoin(e, Kenttien_lkm() - 1);
  if (kohde < 0) kohde = Etsi_avoin(0, e);
  if (kohde >= 0) {
    ikkuna_.Anna_fokus(kohde);
    // Also when the field had the focus already.
    if (Vanha_vastaus(kohde)) ikkuna_.Valitse_vastaus(kohde);
  }
  Tarkistus_käynnissä = false;
  Merkki_odottaa = false;
}

void Sanelumalli::Merkitse_valmiiksi(int j, const QString& malli) {
  ikkuna_.Kirjoita_kenttä(j, Värillinen_teksti::Yhtä_väriä(malli, Väri_oikein));
  valmis_[static_cast<std::size_t>(j)] = true;
  ikkuna_.Lukitse_kenttä(j);
}

void Sanelumalli::Tarkista_sana(int j, const QString& vastaus) {
  // The field checked is the one typed in, also when another field has the
  // same model word.
  const int edellinen = Nykyinen_kohta;
  // Holds j while the score events run and is put back at the end, because Jatka searches onward
  // from it.
  Nykyinen_kohta = j;
  const SaneluRiviTietue& rivi = *Rivi(j);
  // The namespace must be named: the member function of the same name would otherwise hide the
  // free one.
  const Sanan_tarkistus tulos = Sanelun_tarkistus::Tarkista_sana(rivi.Teksti, vastaus, Vaihtoehdot(j));
  ikkuna_.Kirjoita_kenttä(j, tulos.Näyttö);
  if (tulos.Oikein) {
    valmis_[static_cast<std::size_t>(j)] = true;
    ikkuna_.Siirrä_palautelaatikkoon(j);
    Pisteytä(rivi.Kohta, Pistetapahtuma::Ratkaistu, 100);
    if (rivi.Kuvanumero > 0) ikkuna_.Näytä_kuva(j, rivi.Kuvanumero, true);
    ikkuna_.Lukitse_kenttä(j);
    ++Oikein_lkm;
  } else {
    Pisteytä(rivi.Kohta, Pistetapahtuma::Virhe, 100);
    ++Väärin_lkm;
  }
  Nykyinen_kohta = edellinen;
}

void Sanelumalli::Hyväksy_lause(int j, const QString& malli) {
  Pisteytä(Rivi(j)->Kohta, Pistetapahtuma::Ratkaistu, 100);
  ++Oikein_lkm;
  Merkitse_valmiiksi(j, malli);
  ikkuna_.Siirrä_palautelaatikkoon(j);
  // An alternative that differs from the model only in marks and commas is
  // shown in its place.
  const QString puhdas = poista_välimerkit(vb::Trim(malli));
  QString näytettävä = malli;
  // There is no break, so when several sentences match, the last one is shown.
  for (const QString& lause : Kelpaavat_lauseet)
    if (poista_välimerkit(lause) == puhdas) näytettävä = lause;
  ikkuna_.Kirjoita_kenttä(j, Värillinen_teksti::Yhtä_väriä(näytettävä, Väri_oikein));
  if (Lähetetyt_lkm == 1 && Palauteäänet()) {
    ikkuna_.Lopeta_äänet();
    Soita_kohdan_ääni(j, 0);
  }
  ikkuna_.Lukitse_kenttä(j);
}

void Sanelumalli::Tarkista_lause(int j) {
  SaneluRiviTietue& rivi = *Rivi(j);
  ikkuna_.Kirjoita_kenttä(j, Musta(Korjaa_tuplavälit(vb::Trim(ikkuna_.Kentän_teksti(j)))));
  // Changes the shared row itself, so the unified quotes remain after the check.
  rivi.Teksti = Korjaa_hipsut(rivi.Teksti);
  const QString malli = rivi.Teksti;
  ikkuna_.Kirjoita_kenttä(j, Musta(Korjaa_hipsut(vb::Trim(ikkuna_.Kentän_teksti(j)))));
  Kelpaavat_lauseet = Tarkista_synonyymilauseet(Vaihtoehdot(j), malli);

  const QString vastaus = vb::Trim(ikkuna_.Kentän_teksti(j));
  const QString pilkuton = QString(vastaus).remove(u',');
  const bool sama = poista_välimerkit(vb::Trim(pilkuton)) == poista_välimerkit(QString(malli).remove(u','));
  if (sama || Sana_Kelpaa_Muuten(Vaihtoehdot(j), vastaus)) {
    Hyväksy_lause(j, malli);
    return;
  }

  // The closest of the accepted sentences; the model only when it is
  // strictly closer than every alternative.
  const QString riisuttu = poista_välimerkit(vastaus);
  int paras = -100000;
  int paras_vaihtoehto = -1;
  // Index 0 is skipped because the model is scored separately below. Without alternatives
  // paras_vaihtoehto stays -1 and the model is chosen.
  for (int i = 1; i < Kelpaavat_lauseet.size(); ++i) {
    const int pisteet = mLausetarkastus::Vertaa_lauseita(poista_välimerkit(Kelpaavat_lauseet[i]), riisuttu);
    if (pisteet > paras) {
      paras = pisteet;
      paras_vaihtoehto = i;
    }
  }
  const int mallin_pisteet = mLausetarkastus::Vertaa_lauseita(poista_välimerkit(malli), riisuttu);
  const QString valittu = poista_välimerkit(
      paras_vaihtoehto < 0 || mallin_pisteet > paras ? malli : Kelpaavat_lauseet[paras_vaihtoehto]);

  // The full score is what the sentence gets against itself, so it depends on the sentence: eight
  // one-letter words give 800.
  const int täydet = mLausetarkastus::Vertaa_lauseita(valittu, valittu);
  QString merkit, kohdistettu;
  std::int16_t puuttuvia = 0;
  const int pisteet = mLausetarkastus::Vertaa_lauseita(valittu, riisuttu, merkit, kohdistettu, puuttuvia);
  ikkuna_.Kirjoita_kenttä(j, Tulosta_Palaute_Näytölle(kohdistettu, merkit));
  täytetyt_[static_cast<std::size_t>(j)] = false;
  // An alternative typed without its full stop can end up here. It counts as right, but the field
  // is not moved to the feedback box as in Hyväksy_lause.
  if (pisteet == täydet) {
    Pisteytä(rivi.Kohta, Pistetapahtuma::Ratkaistu, 100);
    Merkitse_valmiiksi(j, malli);
    ++Oikein_lkm;
    return;
  }
  // A near miss costs its share of a wrong answer; a sentence without words
  // has no share to measure and costs a whole one.
  float paino = 100;
  if (täydet > 0) paino = static_cast<float>(double(täydet - pisteet) / double(täydet) * 100.0);
  // With 700 of 800 points the weight is 12.5 and stays; with 300 of 400 it is 25, over the limit,
  // and becomes a whole error.
  if (paino > 15) paino = 100;
  Pisteytä(rivi.Kohta, Pistetapahtuma::Virhe, paino);
  ++Väärin_lkm;
}

void Sanelumalli::Jatka(int j) {
  const bool sanat = mSanelu::Sanelutapa == 1;
  if (!Valmis(j)) {
    if (Lähetetyt_lkm == 1 && Palauteäänet()) {
      ikkuna_.Lopeta_äänet();
      Soita_kohdan_ääni(j, 0);
    }
    return;
  }
  ++Valmiit_lkm;
  if (const SaneluRiviTietue* rivi = Rivi(j); rivi && rivi->Kuvanumero > 0) {
    ikkuna_.Näytä_kuva(j, rivi->Kuvanumero, false);
    ikkuna_.Piilota_kaiutinkehys();
  }
  if (Valmiit_lkm < Kenttien_lkm()) {
    // Remembered because Nykyinen_kohta moves on below, while the sound to play belongs to the
    // word just solved.
    const int ratkaistu = Nykyinen_kohta;
    int k = Nykyinen_kohta;
    // Goes onward from the current field with wrap-around and stays there if it is open. The step
    // limit ends the loop even when no field is open.
    for (int askel = 0; askel < Kenttien_lkm() && Valmis(k); ++askel) k = (k + 1) % Kenttien_lkm();
    Nykyinen_kohta = k;
    ikkuna_.Anna_fokus(k);
    if (sanat && Lähetetyt_lkm == 1) Soita_kohdan_ääni(ratkaistu, 0);
    if (!ikkuna_.Kehykset_kentällä(Nykyinen_kohta)) {
      ikkuna_.Sijoita_valintakehykset(Nykyinen_kohta);
      ikkuna_.Anna_fokus(Nykyinen_kohta);
    }
    return;
  }
  // No open field is left here, so the frames are hidden and the focus leaves the fields for the
  // panel.
  if (sanat && Palauteäänet()) Soita_kohdan_ääni(Nykyinen_kohta, 0);
  ikkuna_.Piilota_valintakehykset();
  ikkuna_.Fokus_paneelille();
}
