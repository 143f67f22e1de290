// The skin trees and the choice of the current skin of each kind.
#include "engine/login/mKirjautuminen_olemukset.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <optional>

// Nodes are numbered from 1, which leaves 0 free to mean that no node has the key. Keys are
// compared with their letter case.
int Olemuspuu::Etsi(const QString& avain) const {
  for (int i = 1; i <= Määrä(); ++i)
    if (Solmu(i).Avain == avain) return i;
  return 0;
}

bool Olemuspuu::Onko_lapsia(int i) const {
  for (const Olemussolmu& s : Solmut)
    if (s.Vanhempi == i) return true;
  return false;
}

// Keys stay unique: a second node with the same key is refused with 0. Otherwise the node goes
// last, so the new count is also its number.
int Olemuspuu::Lisää(const Olemussolmu& solmu) {
  if (Etsi(solmu.Avain) != 0) return 0;
  Solmut.push_back(solmu);
  return Määrä();
}

namespace mKirjautuminen {

namespace {

using platform::vb::LCase;
using platform::vb::Trim;

const QString Skini = QStringLiteral("skini");
// This picture name also marks a node as a group, and Rakenna_olemuspuu tests it before hanging
// items under a node.
const QString Ryhmäkuva = QStringLiteral("parent");

// The key carries the index in the catalogue list, not the node number: index 12 gives "nro12".
// Solmun_indeksi cuts the three letters off again, so the prefix must keep its length.
QString Avain(std::size_t indeksi) { return QStringLiteral("nro") + QString::number(indeksi); }

// True for the blank record that the package readers put at index 0 of each list, which must not
// become a node.
bool Tyhjä(const SkiniTietue& s) { return s.Nimi.isEmpty() && s.Ryhmä.isEmpty() && s.Paketti.isEmpty(); }

const std::vector<SkiniTietue>& Lista(int laji) { return Olemuslista(laji); }

// An index outside the list gives an empty record instead of failing, and index 0 gives the blank
// first one.
SkiniTietue Merkintä(int laji, int indeksi) {
  const auto& lista = Lista(laji);
  if (indeksi < 0 || static_cast<std::size_t>(indeksi) >= lista.size()) return {};
  return lista[static_cast<std::size_t>(indeksi)];
}

// The tree remembers the choice even when no view is attached. The view is told last, so it finds
// Valittu already up to date.
void Valitse_puusta(int laji, int solmu) {
  Olemuspuut[static_cast<std::size_t>(laji)].Valittu = solmu;
  if (Olemusnäkymä) Olemusnäkymä->Solmu_valittu(laji, solmu);
}

// The current record of the kind becomes the entry, at the node.
void Ota_käyttöön(int laji, const SkiniTietue& merkintä, int solmu) {
  // The node comes from the caller, because the entries in the lists are stored with node 0.
  SkiniTietue& valittu = Valitut_olemukset[laji];
  valittu.Nimi = merkintä.Nimi;
  valittu.Paketti = merkintä.Paketti;
  valittu.Ryhmä = merkintä.Ryhmä;
  valittu.Solmu = static_cast<std::int16_t>(solmu);
}

// Lower-cased here because the searches compare it with lower-cased node texts. A kind without a
// default in the table throws from at().
QString Oletusnimi(int laji) {
  return LCase(mAsetukset::Tuotevakiot.Oletusolemukset.at(static_cast<std::size_t>(laji)));
}

// The node of the kind's tree that the name asks for, with its catalogue
// entry; nothing when none matches.
struct Osuma {
  int solmu = 0;
  SkiniTietue merkintä;
};

// Expects the name in lower case already. The first node with that text wins, and its key leads
// back to the catalogue entry.
std::optional<Osuma> Etsi_taustakuva(const QString& n) {
  const Olemuspuu& puu = Olemuspuut[Olemuslaji::Valikkotausta];
  for (int i = 1; i <= puu.Määrä(); ++i)
    if (LCase(puu.Solmu(i).Teksti) == n)
      return Osuma{i, Merkintä(Olemuslaji::Valikkotausta, Solmun_indeksi(puu.Solmu(i).Avain))};
  return std::nullopt;
}

// The group is the name up to its first blank, the item what follows the
// first "-" and one character more.
std::optional<Osuma> Etsi_painikepalkki(const QString& n) {
  // With "sininen - iso" the blank is at 7 and the hyphen at 8, so the group is "sininen" and the
  // item starts at 10, "iso".
  const qsizetype väli = n.indexOf(u' ');
  const QString ryhmä = väli < 0 ? QString() : Trim(n.left(väli));
  const QString kohta = Trim(n.mid(n.indexOf(u'-') + 2));
  const Olemuspuu& puu = Olemuspuut[Olemuslaji::Painikepalkki];
  for (int i = 1; i <= puu.Määrä(); ++i) {
    const Olemussolmu& s = puu.Solmu(i);
    const QString p = LCase(s.Vanhempi ? puu.Solmu(s.Vanhempi).Teksti : s.Teksti);
    if (p != ryhmä || LCase(s.Teksti) != kohta) continue;
    const QString vanhemman_teksti = s.Vanhempi ? puu.Solmu(s.Vanhempi).Teksti : QString();
    // The node's texts were copied from the catalogue, so here the match can be exact in letter
    // case.
    for (const SkiniTietue& m : Painikepalkkilista)
      if (m.Nimi == s.Teksti && m.Ryhmä == vanhemman_teksti) return Osuma{i, m};
    return std::nullopt;
  }
  return std::nullopt;
}

// Node numbers and catalogue indexes of themes differ once repeated themes
// were left out of the tree, hence the entry by name.
std::optional<Osuma> Etsi_teema(const QString& n) {
  const Olemuspuu& puu = Olemuspuut[Olemuslaji::Teema];
  for (int i = 1; i <= puu.Määrä(); ++i) {
    if (LCase(puu.Solmu(i).Teksti) != n) continue;
    for (const SkiniTietue& m : Teemalista)
      if (LCase(m.Nimi) == n) return Osuma{i, m};
    return Osuma{i, {}};
  }
  return std::nullopt;
}

std::optional<Osuma> Etsi(int laji, const QString& n) {
  switch (laji) {
    case Olemuslaji::Valikkotausta: return Etsi_taustakuva(n);
    case Olemuslaji::Painikepalkki: return Etsi_painikepalkki(n);
    default: return Etsi_teema(n);
  }
}

// "a - b - c" becomes "b - c".
void Lyhennä_painikepalkin_nimi(QString& nimi) {
  // Only a name of exactly three parts is changed, in the caller's own string. "b - c" splits into
  // two and stays as it is.
  const QStringList osat = nimi.split(u'-');
  if (osat.size() == 3) nimi = Trim(osat[1]) + QStringLiteral(" - ") + Trim(osat[2]);
}

// Copies the current record to the places that the rest of the program reads, so Valitut_olemukset
// must be set first. The menu background's name goes to three of them, which have to agree.
void Julkaise(int laji) {
  auto& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  const SkiniTietue& valittu = Valitut_olemukset[laji];
  switch (laji) {
    case Olemuslaji::Valikkotausta:
      olemus.Valikkotausta = valittu.Nimi;
      mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Valikkotausta = valittu.Nimi;
      mKuvaPaketti::Valikkotaustan_nimi = valittu.Nimi;
      break;
    case Olemuslaji::Painikepalkki: olemus.Painikepalkin_olemus = valittu.Nimi; break;
    default: olemus.Teema = valittu.Nimi; break;
  }
  Aseta_olemuspaketti(laji, valittu.Paketti);
}

// Lindro has one button bar and one theme package and no menu backgrounds.
void Valitse_lindron_olemus(int laji) {
  auto& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  if (laji == Olemuslaji::Painikepalkki) {
    olemus.Painikepalkin_olemus = QStringLiteral("bliukusin.ppz");
    Aseta_olemuspaketti(laji, olemus.Painikepalkin_olemus);
  } else if (laji == Olemuslaji::Teema) {
    olemus.Teema = QStringLiteral("taustat.ptz");
    Aseta_olemuspaketti(laji, olemus.Teema);
  }
}

}  // namespace

std::vector<SkiniTietue>& Olemuslista(int laji) {
  switch (laji) {
    case Olemuslaji::Valikkotausta: return Taustakuvalista;
    case Olemuslaji::Painikepalkki: return Painikepalkkilista;
    default: return Teemalista;
  }
}

// "nro12" gives 12. Text without a leading number, or a number outside 1 to 32767, gives 0, the
// index of the blank record. The range is tested before the cast, since converting a double that
// does not fit an int is undefined.
int Solmun_indeksi(const QString& avain) {
  const double luku = platform::vb::Val(avain.mid(3));
  return luku >= 1 && luku <= 32767 ? static_cast<int>(luku) : 0;
}

// Folder and package are joined without a separator, so the folder setting has to end in one.
void Aseta_olemuspaketti(int laji, const QString& paketti) {
  const QString polku = mAsetukset::Kansiot.Kuvat + paketti;
  switch (laji) {
    case Olemuslaji::Valikkotausta: mMain::Paketit.Valikkotaustapaketti = polku; break;
    case Olemuslaji::Painikepalkki: mMain::Paketit.Painikepalkkipaketti = polku; break;
    default: mMain::Paketit.Teemapaketti = polku; break;
  }
}

QString Asetustiedoston_olemus(int laji) {
  const auto& ini = mAsetukset::IniAsetukset;
  switch (laji) {
    case Olemuslaji::Valikkotausta: return ini.Valikkokuva;
    case Olemuslaji::Painikepalkki: return ini.Painikepalkki;
    default: return ini.Taustamalli;
  }
}

bool Olemus_lukittu(int laji) { return LCase(Asetustiedoston_olemus(laji)) != QStringLiteral("oletus"); }

// Needs the package lists already read. For each kind it builds the tree, tells the view, and only
// then chooses the skin, so that the view knows the nodes before one of them is selected.
void Rakenna_olemuspuu() {
  for (int laji = 0; laji < Olemuslaji::Lajeja; ++laji) {
    Olemuspuu& puu = Olemuspuut[static_cast<std::size_t>(laji)];
    // Starting from an empty tree also drops the old choice. Old nodes left in place would make
    // Lisää refuse the new ones with the same keys.
    puu = Olemuspuu{};
    const auto& lista = Lista(laji);
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const SkiniTietue& m = lista[i];
      if (Tyhjä(m)) continue;
      if (laji == Olemuslaji::Painikepalkki) {
        // A group's node is made with its first item, once.
        int ryhmä = puu.Etsi(m.Ryhmä);
        // The group's key is its own name. Items "iso" and "pieni" of group "sininen" give nodes 1
        // "sininen", 2 "iso" and 3 "pieni", so node numbers run ahead of the catalogue indexes.
        if (ryhmä == 0)
          ryhmä = puu.Lisää({m.Ryhmä, m.Ryhmä, Ryhmäkuva, 0});
        else if (puu.Solmu(ryhmä).Kuva != Ryhmäkuva)
          continue;  // a group named like a skin key
        puu.Lisää({Avain(i), m.Nimi, Skini, ryhmä});
      } else if (laji == Olemuslaji::Teema) {
        // Consecutive packages of one theme give one node.
        if (puu.Määrä() > 0 && puu.Solmut.back().Teksti == m.Ryhmä) continue;
        // Themes A, A, B at indexes 1 to 3 give node 1 with key "nro1" and node 2 with key "nro3".
        puu.Lisää({Avain(i), m.Ryhmä, Skini, 0});
      } else {
        puu.Lisää({Avain(i), m.Nimi, Skini, 0});
      }
    }
    if (Olemusnäkymä) Olemusnäkymä->Puu_rakennettu(laji);

    const QString asetus = Asetustiedoston_olemus(laji);
    QString arvo = LCase(asetus);
    // A bar is named by group and item with a hyphen between them. A setting without one cannot
    // name a bar and counts as the default.
    if (laji == Olemuslaji::Painikepalkki && !arvo.isEmpty() && !arvo.contains(u'-')) arvo = QStringLiteral("oletus");
    if (arvo == QStringLiteral("oletus") || arvo.isEmpty())
      Valitse_olemus(static_cast<std::int16_t>(laji), QString());
    else
      Valitse_olemus(static_cast<std::int16_t>(laji), asetus);
  }
}

// Tries the asked name, then the product's default, then the first node. The name is changed for
// the caller: a three-part bar name is shortened, and a name that is not found is cleared.
void Valitse_olemus(std::int16_t laji, QString& nimi) {
  if (laji < 0 || laji >= Olemuslaji::Lajeja) return;
  if (mTuote::On_lindro()) {
    Valitse_lindron_olemus(laji);
    return;
  }
  if (laji == Olemuslaji::Painikepalkki) Lyhennä_painikepalkin_nimi(nimi);
  std::optional<Osuma> osuma = Etsi(laji, LCase(nimi.isEmpty() ? Oletusnimi(laji) : nimi));
  if (!osuma && !nimi.isEmpty()) {
    nimi.clear();
    osuma = Etsi(laji, Oletusnimi(laji));
  }
  // In a bar tree node 1 is a group, while catalogue entry 1 is that group's first item, so there
  // is still a package to draw with.
  if (!osuma && Olemuspuut[static_cast<std::size_t>(laji)].Määrä() > 0) osuma = Osuma{1, Merkintä(laji, 1)};
  if (osuma) {
    Valitse_puusta(laji, osuma->solmu);
    Ota_käyttöön(laji, osuma->merkintä, osuma->solmu);
    SkiniTietue& valittu = Valitut_olemukset[laji];
    // Joined to "group - item", the form that Etsi_painikepalkki takes apart again.
    if (laji == Olemuslaji::Painikepalkki) valittu.Nimi = valittu.Ryhmä + QStringLiteral(" - ") + valittu.Nimi;
  }
  // Also runs when nothing was found. The record chosen earlier is then published again unchanged.
  Julkaise(laji);
}

// A choice by node number. A number outside the tree changes nothing, but a kind outside the array
// throws. The choice stays in the tree and in Valitut_olemukset: the view is not told and the
// pupil's settings are not written here.
void Valitse_solmu(int laji, int solmu) {
  const Olemuspuu& puu = Olemuspuut.at(static_cast<std::size_t>(laji));
  if (solmu < 1 || solmu > puu.Määrä()) return;
  Olemuspuut[static_cast<std::size_t>(laji)].Valittu = solmu;
  Ota_käyttöön(laji, Merkintä(laji, Solmun_indeksi(puu.Solmu(solmu).Avain)), solmu);
}

void Valitse_taustakuva_luettelosta(const QString& nimi) {
  // Starts at 1 to pass the blank record, which an empty name would otherwise match.
  for (std::size_t i = 1; i < Taustakuvalista.size(); ++i) {
    if (Taustakuvalista[i].Nimi != nimi) continue;
    Ota_käyttöön(Olemuslaji::Valikkotausta, Taustakuvalista[i], Olemuspuut[Olemuslaji::Valikkotausta].Etsi(Avain(i)));
    return;
  }
}

}  // namespace mKirjautuminen
