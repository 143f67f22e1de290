/*
 * Removes sticky notes from the reader data, one at a time, by section or for the whole book. Each
 * public function asks first and goes on only when the answer is 1. The notes are then cut from
 * LukijaTiedot.Merkinnät, and the tree is refilled from what remains, so the data has to change
 * before the refresh. The page itself is redrawn only when the change concerns the current tab's
 * section, or when every note goes.
 */
#include "textbook/navigation/Module2_muistilaput.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/navigation/Muistilappupuu.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_kirja.h"

namespace Module2 {

namespace {

namespace kuvake = basOrviMB_IB::kuvake;
namespace painikkeet = basOrviMB_IB::painikkeet;
// Notes go only on an explicit "kyllä": a box closed otherwise answers 0.
constexpr std::int16_t Kyllä = 1;

// The pointer leads into the live reader data, so an erase through it is the deletion itself. It
// is null for place 0 and for places outside the array.
Tietuetaulukko<MuistilappuTietue>* Laput(int n) {
  auto& merkinnät = LukijaTiedot.Merkinnät;
  return merkinnät.Onko(n) && n >= 1 ? &merkinnät[n].Muistilaput : nullptr;
}

// Only element 0, which holds nothing.
void Tyhjennä(Tietuetaulukko<MuistilappuTietue>& laput) { Vain_alkio_nolla(laput); }

bool Nykyinen_pykälä(int n) {
  const QString avain = Module1::Välilehdet[static_cast<std::size_t>(Module1::Nykyinen_välilehti)].Avain;
  return !avain.isEmpty() && Module1::Anna_pykälän_indeksi(avain) == n;
}

// The page's notes unloaded and the section's notes and colourings put
// back, then the tree rebuilt.
void Päivitä_sivu_ja_puu(Kirjapuu& puu, bool sivu) {
  if (sivu) {
    Lukijaikkuna::Palvelut.Poista_muistilappukontrollit();
    Lukijaikkuna::Palvelut.Väritä_teksti(true);
  }
  // The tree is refilled even when the page is left alone, because a note's key holds its place:
  // once note 1 of a section is gone, the former ML:2 has to become ML:1.
  Muistilappupuu::Täytä(puu, false);
}

QString Pykälän_nimi(int n) {
  if (n < 1 || n >= static_cast<int>(basTiedot::Pykälät.size())) return {};
  const PykäläTietue& p = basTiedot::Pykälät[static_cast<std::size_t>(n)];
  if (LukijaTiedot.Näytä_numerointi == 0) return p.Otsikko;
  return p.Avain + u' ' + p.Otsikko + QStringLiteral("  § ") + QString::number(n);
}

void Poista_lappu(Kirjapuu& puu, int n, int m) {
  auto* laput = Laput(n);
  if (!laput || m < 1 || !laput->Onko(m)) return;
  // Subtracting the lower bound turns a place into a vector offset: with lower bound 0, note 2 is
  // at offset 2. The notes after it move down one place.
  laput->Alkiot.erase(laput->Alkiot.begin() + (m - laput->Alaraja));
  Päivitä_sivu_ja_puu(puu, Nykyinen_pykälä(n));
}

}  // namespace

void Poista_valittu_muistilappu(Kirjapuu& puu) {
  const int i = puu.Valittu();
  if (i < 1) return;
  // A section's node has no note key, so the function ends here without asking anything.
  const auto paikka = Muistilappupuu::Lue_lapun_avain(puu.Avain(i));
  if (!paikka) return;
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(101), basRES::Hae_teksti(104), kuvake::Kysymys, painikkeet::Kyllä_ei) != Kyllä) return;
  Poista_lappu(puu, paikka->Pykälä, paikka->Lappu);
}

void Poista_muistilappu(Kirjapuu& puu, int lappu) {
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(101), basRES::Hae_teksti(104), kuvake::Kysymys, painikkeet::Kyllä_ei) != Kyllä) return;
  const QString avain = Module1::Välilehdet[static_cast<std::size_t>(Module1::Nykyinen_välilehti)].Avain;
  Poista_lappu(puu, Module1::Anna_pykälän_indeksi(avain), lappu);
}

void Poista_pykälän_muistilaput(Kirjapuu& puu) {
  const int i = puu.Valittu();
  if (i < 1) return;
  // The selected node may be the section or one of its notes: "key5" and "Pykälä:5|ML:1" both give
  // 5.
  const int n = Muistilappupuu::Pykälän_paikka(puu.Avain(i));
  auto* laput = Laput(n);
  if (!laput) return;
  const QString kysymys = basRES::Hae_teksti(603, u'\r' + Pykälän_nimi(n));
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(602), kysymys, kuvake::Huomio, painikkeet::Kyllä_ei) != Kyllä) return;
  Tyhjennä(*laput);
  Päivitä_sivu_ja_puu(puu, Nykyinen_pykälä(n));
}

void Poista_kaikki_muistilaput(Kirjapuu& puu) {
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(602), basRES::Hae_teksti(604), kuvake::Huomio, painikkeet::Kyllä_ei) != Kyllä) return;
  auto& merkinnät = LukijaTiedot.Merkinnät;
  // Starting from at least 1 passes over element 0, which is no section. An array that has not
  // been sized ends the loop before its first round.
  for (int n = std::max(1, merkinnät.Alaraja); merkinnät.Mitoitettu && n <= merkinnät.Yläraja(); ++n)
    Tyhjennä(merkinnät[n].Muistilaput);
  Päivitä_sivu_ja_puu(puu, true);
}

}  // namespace Module2
