#pragma once
// The skin description "skin.ini" of a skin package: its lines, sections
// and entries, and the loose description in the skins folder. The reader
// only classifies; the appliers decide what an entry does.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace SkinModule1 {

// The property names of the loose description; the first four are
// geometry, evaluated before they are applied.
inline std::array<QString, 16> Ominaisuudet;
void Alusta_ominaisuudet();

// The format number of the last description that had a format line.
inline std::int16_t Olemusversio = 0;

// One entry: the section's control (index -1: no index), property, value.
struct Olemusmerkintä {
  QString Osio;
  std::int16_t Indeksi = -1;
  QString Ominaisuus;
  QString Arvo;
};

// Where an entry goes: the reader window's own applier (format 2), the
// navigation window itself (format 2, section "frmNavigointi"), or the
// generic control applier (any other format).
enum class Sovittaja { Pääikkuna, Navigointi, Kontrolli };
Sovittaja Merkinnän_sovittaja(std::int16_t versio, const QString& osio);

// The lines of a description: carriage returns and tabs removed, split at
// line feeds.
QStringList Kuvauksen_rivit(const QString& teksti);

// Walks a description in file order: rivi is called once for every line
// (the wait dialog's step), merkintä for every entry with the format in
// force when it came. A format line sets Olemusversio and takes the next
// line as its value.
void Kulje_kuvaus(const QString& teksti, const std::function<void(const Olemusmerkintä&)>& merkintä,
                  const std::function<void()>& rivi = {});

// One key of a profile file; "unknown" when the file, section or key is
// missing or the value is empty.
QString Lue_ini_arvo(const QString& osio, const QString& avain, const QString& tiedosto);
// The loose description's section name of a control.
QString Irtokuvauksen_osio(const QString& kontrolli, std::int16_t indeksi);

}  // namespace SkinModule1
