#pragma once
// The installed skins: every ".azp" package in the skins folder names its
// skin in a marker entry ("...\Name - Display name.dat"). The list is
// rebuilt by every scan; the login form's tree is built from it.
#include <QString>
#include <optional>
#include <vector>

namespace SkinModule2 {

// The textbook's own skin record (the workbook has one of its own).
struct SkiniTietue {
  QString Nimi;
  QString Näyttönimi;  // groups skins in the tree; may be empty
  QString Paketti;     // file name in the skins folder, as listed

  bool operator==(const SkiniTietue&) const = default;
};

// A node of the skin tree: a group (key and text the display name), a
// skin under its group (key "nro" + index) or a skin at the top (key its
// package).
struct OlemuspuunSolmu {
  QString Avain;
  QString Teksti;
  QString Kuva;     // "parent", "skini" or empty
  QString Yläavain;  // empty at the top level

  bool operator==(const OlemuspuunSolmu&) const = default;
};


// Element 0 is always empty.
inline std::vector<SkiniTietue> Olemuslista{SkiniTietue{}};

// The skin a marker line of a table of contents names; nothing when the
// line holds no ".dat" with a "\" before it.
std::optional<SkiniTietue> Merkintärivin_olemus(const QString& rivi, const QString& paketti);

// Rebuilds Olemuslista from Module1::Olemuspolku. A missing folder or a
// folder without packages is reported ("Virhe!") and ends the program.
void Hae_olemukset();
// The tree's nodes in the list's order, and the number of skins.
std::vector<OlemuspuunSolmu> Olemuspuun_solmut(int& määrä);

// The edition's default skin into the reader data; its display name (empty
// for an edition without one, and both fields emptied).
QString Anna_oletusolemus();

void Nollaa();

}  // namespace SkinModule2
