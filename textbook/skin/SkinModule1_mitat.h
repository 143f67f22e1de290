#pragma once
// What a skin load records besides the controls themselves: the controls'
// skin geometry (OlemusMitat), the panels' roll directions and slide
// expressions (PaneeliLiikkeet), and the screen-size class that names the
// pictures of a size.
#include <QString>
#include <cstdint>
#include <vector>

// One panel's motion; names compared exactly.
struct PaneeliliikeTietue {
  QString Nimi;
  std::int32_t Suunta = -1;  // 1 up, 2 down, 3 right, 4 left; other values none
  QString Siirto_ylös = QStringLiteral("-1");      // movetop expression
  QString Siirto_vasemmalle = QStringLiteral("-1");  // moveleft expression
};

struct OlemusmittaTietue {
  QString Nimi;
  std::int32_t Vasen = 0, Ylä = 0, Oikea = 0, Ala = 0;
};

namespace Module2 {

inline std::vector<PaneeliliikeTietue> PaneeliLiikkeet;
inline std::vector<OlemusmittaTietue> OlemusMitat;

// The load empties the table to one blank entry.
void Tyhjennä_paneeliliikkeet();
void Aseta_liikesuunta(const QString& kontrolli, std::int32_t suunta);
// ylös true: movetop, else moveleft; stored unevaluated.
void Aseta_siirto(const QString& kontrolli, const QString& lauseke, bool ylös);
// -1 when no entry has the name.
std::int32_t Anna_liikesuunta(const QString& kontrolli);
// "-1" when the entry never got it; "0" when no entry has the name.
QString Anna_siirto(const QString& kontrolli, bool ylös);
// A negative value is not given.
void Tallenna_mitat(const QString& kontrolli, std::int32_t vasen, std::int32_t ylä, std::int32_t leveys,
                    std::int32_t korkeus);

}  // namespace Module2

namespace SkinModule1 {

// By a height in pixels: up to 637 "800x600", up to 825 "1024x768", else
// "1280x1024" (the width plays no part).
QString Näyttöluokka(std::int32_t korkeus_pikseleinä);
// False for the five containers whose geometry is not recorded; the name
// comes back in lower case.
bool Tallennetaanko_mitat(QString& nimi);

// The sizes a panel takes while it rolls over s units in the given steps:
// s, s - g, ... while not below 0 (rolling in) or 0, g, ... while not
// above s (rolling out); g = s / steps rounded down. Empty when there is
// nothing to animate (no steps, or a step of 0).
std::vector<std::int32_t> Rullauksen_koot(std::int32_t s, std::int32_t askeleet, bool sisään);
// The positions a slide passes from alku by siirto, two units a step,
// while they do not pass the end; empty for an offset of 0.
std::vector<std::int32_t> Liu_un_paikat(std::int32_t alku, std::int32_t siirto);

}  // namespace SkinModule1
