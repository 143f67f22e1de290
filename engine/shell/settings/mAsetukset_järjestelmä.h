#pragma once
// The system report of the settings window's "Tietoja" tab: the display,
// whether the sentence sounds and rule videos open in the player, the
// operating system and its memory, the install folder and the settings
// file's switches. Collected anew at each opening of the window.
#include "engine/shell/mSounds_laitteet.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// What the machine reports about itself.
struct JärjestelmänMitatTietue {
  int Näytön_leveys = 0;  // pixels
  int Näytön_korkeus = 0;
  int Väritasoja = 1;
  int Bittejä_pikselille = 0;
  int DPI_vaaka = 96;
  int DPI_pysty = 96;
  // No value: the system gave no version data.
  struct Versio {
    QString Perhe;  // "Windows NT: " and the like
    int Pää = 0;
    int Ali = 0;
    int Koonti = 0;
    QString Huoltopaketti;
  };
  std::optional<Versio> Versiotiedot;
  double Fyysinen_muisti = 0;  // bytes
  double Vapaa_fyysinen_muisti = 0;
  double Virtuaalimuisti = 0;
  double Vapaa_virtuaalimuisti = 0;
};

// The collected values, each as the report shows it.
struct JärjestelmätiedotTietue {
  QString Näytön_koko, Värisyvyys, DPI, Äänitekniikka, Videoleikkeet, Windows, Asennuskansio,
      Arvostelutiukkuus, Apunäyttö, Sanakirja, Tarmelo, Ääni, Tulostus, Tulostusmoodi, Rekisteri,
      Painikeohjeet, Valikkokuva, Painikepalkki, Taustamalli;
};

namespace mAsetukset {

inline JärjestelmätiedotTietue Järjestelmätiedot;

// The machine's own values; tests install their own source (nullptr: the
// machine's).
JärjestelmänMitatTietue Lue_järjestelmän_mitat();
void Aseta_mittalähde(std::function<JärjestelmänMitatTietue()> lähde);
// Whether the video player takes a rule video; tests install their own
// (nullptr: the platform's video player).
void Aseta_videon_avaaja(std::function<bool(const QString&)> avaaja);

// Collects the values; the playback tests run on `soitin` (the settings
// window's hidden player when it is loaded).
void Kerää_järjestelmätiedot();
void Kerää_järjestelmätiedot(mSounds::Leikesoitin& soitin);
// The report text (lines end in CR LF) of the collected values; written
// into the settings window's RtfInfo when it is loaded.
QString Järjestelmäraportin_teksti(const JärjestelmätiedotTietue& tiedot);
void Muodosta_järjestelmäraportti();
// The tab distance (in the units of `leveys`) at which every tab of the
// report leaves at least `väli` before the text after it, the smallest from
// `pienin` up to `suurin`; else the one that leaves the most.
double Raportin_sarkainväli(const QString& teksti, const std::function<double(const QString&)>& leveys, double väli,
                            double pienin, double suurin);
// True when the player opens the clip file of the kind (the report passes 6,
// the sentences), found in the current sound folder or by the media locator.
bool Testaa_äänipaketin_toisto(std::int32_t laji, mSounds::Leikesoitin& soitin);

// Pieces of the report, for the tests.
QString Windows_rivit(const JärjestelmänMitatTietue& mitat);
QString DPI_teksti(int vaaka, int pysty);
QString Muistimäärä(double tavut);

}  // namespace mAsetukset
