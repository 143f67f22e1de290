#pragma once
// A user's reader data for one language edition: the navigation trees'
// display options, the chosen skin, the sticky notes and highlighter
// colourings per section, the own collection, the trees' states, the page
// histories of the three text tabs and the time of the last save. One such
// record per user and edition lives in its own file (LukijaTiedot_tiedosto.h).
//
// Lists keep their stored lower bound and whether they were dimensioned at
// all; every list the program makes starts at 0 with element 0 empty.
// Truth values are 16-bit: -1 true, 0 false.
#include "engine/gapfill/Tietuetaulukko.h"

#include <QString>
#include <array>
#include <cstdint>

struct MuistilappuTietue {
  std::int16_t Laji = 0;  // note kind 0..3
  QString Otsikko;        // the summary the note tree lists; enciphered in the file
  QString Teksti;         // enciphered in the file
  std::int16_t Näkyvissä = 0;
  // Twips relative to the reading pane, at 100 % zoom.
  std::int32_t Vasen = 0, Ylä = 0, Korkeus = 0, Leveys = 0;
  std::int32_t Varattu = 0;

  bool operator==(const MuistilappuTietue&) const = default;
};

// Coloured text positions Alku <= p < Loppu; Väri is &H00BBGGRR.
struct VäritysTietue {
  std::int32_t Alku = 0, Loppu = 0, Väri = 0;

  bool operator==(const VäritysTietue&) const = default;
};

// One section's marks; element 0 of both lists holds nothing.
struct PykäläMerkinnät {
  Tietuetaulukko<MuistilappuTietue> Muistilaput;
  Tietuetaulukko<VäritysTietue> Väritykset;

  bool operator==(const PykäläMerkinnät&) const = default;
};

// One node of the own collection tree; headings have keys beginning "otsikko:".
struct KokoelmaSolmu {
  QString Teksti;  // enciphered in the file
  std::int16_t Alisolmu = 0;
  QString Avain;     // enciphered in the file
  QString Yläavain;  // empty for a top-level node

  bool operator==(const KokoelmaSolmu&) const = default;
};

// Entry i (from 1) of a tree state is node i of the tree; entry 0 holds the
// selected node's index.
struct Puutila {
  std::int16_t Avattu = 0;
  std::int16_t Valittu = 0;

  bool operator==(const Puutila&) const = default;
};

// The page history of one text tab: the visited section keys and the
// position in them.
struct SivuhistoriaTietue {
  Tietuetaulukko<QString> Avaimet;
  std::int16_t Kohta = 0;

  bool operator==(const SivuhistoriaTietue&) const = default;
};

struct LukijaTiedotTietue {
  std::int16_t Näytä_numerointi = 0;
  std::int16_t Näytä_kohteet = 0;
  std::int16_t Varattu1 = 0;
  QString Olemus;          // the skin's name; enciphered in the file
  QString Olemustiedosto;  // its package file name; enciphered in the file
  std::int16_t Versio = 0;
  std::int32_t Ikkunaväri = 0;  // the system window colour to give back at exit
  std::int16_t Palauta_tila = 0;
  std::int16_t Vihjelippu = 0;
  std::int16_t Alkulippu = 0;
  std::int32_t Varattu2 = 0;
  double Tallennusaika = 0;  // a date: days since 30 December 1899
  // By the section's position in the section list (from 1).
  Tietuetaulukko<PykäläMerkinnät> Merkinnät;
  Tietuetaulukko<KokoelmaSolmu> Kokoelma;
  std::int16_t Varattu3 = 0;
  std::int32_t Lapun_leveys = 0;
  std::int32_t Lapun_korkeus = 0;
  Tietuetaulukko<Puutila> Sisällyspuun_tila;
  Tietuetaulukko<Puutila> Kokoelmapuun_tila;
  Tietuetaulukko<Puutila> Lappupuun_tila;
  std::array<SivuhistoriaTietue, 3> Historiat;

  bool operator==(const LukijaTiedotTietue&) const = default;
};

// Another session of the user saved the file after this program last had
// data in common with it (`yhteiset`: read from the file, or this program's
// own as it last wrote them): `omat` laid over the file's `levyllä`. A value
// this program changed since goes over the file's; the notes and colourings
// of a section and the own collection keep the file's, less what this
// program removed, with what it added after them (a thing both changed is
// there in both forms); the save time is this program's.
LukijaTiedotTietue Yhdistetyt_lukijatiedot(const LukijaTiedotTietue& omat, const LukijaTiedotTietue& levyllä,
                                           const LukijaTiedotTietue& yhteiset);

// Dimensions a list anew as 0..yläraja, keeping the elements that fit (an
// array never made is made).
template <class T>
void Mitoita_säilyttäen(Tietuetaulukko<T>& t, int yläraja) {
  Tietuetaulukko<T> uusi;
  uusi.Mitoita(0, yläraja);
  for (int i = 0; i <= yläraja; ++i)
    if (t.Onko(i)) uusi[i] = std::move(t[i]);
  t = std::move(uusi);
}

// A list with only its empty element 0, keeping an existing element 0.
template <class T>
void Vain_alkio_nolla(Tietuetaulukko<T>& t) {
  Mitoita_säilyttäen(t, 0);
}
