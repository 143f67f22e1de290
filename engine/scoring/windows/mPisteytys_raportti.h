#pragma once
// The progress report: the pupil's figures for the book (period and amount
// of use, exercises done, scores, help and dictionary use, the best and the
// weakest grammar topics, one row per result group), filled into the report
// template and shown in the report window.
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>

struct RaporttiTietue {
  QString Pvm, Oppilas, Aika1, Aika2;
  std::int16_t Käyttömäärä = 0;
  std::int16_t P = 0, H = 0, M = 0;
  float Työpäivät = 0;
  float Kokonaispisteet = 0;
  float Keskiarvo = 0;
  std::int32_t TehdytHarjoitukset = 0;
  std::int32_t Harjoitusmäärä = 0;
  std::int32_t Apu1 = 0;
  float Apu2 = 0;
  std::int32_t Sk1 = 0;
  float Sk2 = 0;
  // Best and weakest topics 1..5, result groups 1..20 (index 0 unused).
  std::array<float, 6> Ptul{};
  std::array<QString, 6> Paihe, Paihe_avain;
  std::array<float, 6> Htul{};
  std::array<QString, 6> Haihe, Haihe_avain;
  std::array<float, 21> Atul{};
  std::array<std::int32_t, 21> V{}, Y{};
  std::array<QString, 21> Aihe;
};

namespace mPisteytys {

inline RaporttiTietue Raportti;
inline std::int16_t Vastattuja_aiheita = 0;

// The figures into Raportti; the pupil's data is saved on the way (so the
// use time is brought up to date). Stops at the first step that cannot be
// computed; the fields before it keep their values.
void Laske_tilastot();
// The level codes of the book's levels: "A AK KA", adding "K KE EK" for
// book 2 and "E" for book 3; empty for another book.
QString Kirjan_tasoryhmä(const QString& kirjanumero);

// Builds the report in the report window and shows it modally; nothing
// while another auxiliary window is open.
void Luo_raportti();
// The report window's client area (twips on the screen) for the screen's
// size, the height of the main window's bottom bar and the desktop's frame:
// the window, frame and all, is 0.9 of the screen high but ends above the
// bar, whose info line stays in view; it is 0.9 as wide as high, and lies
// in the middle of the space above the bar, its title bar on the screen.
QRectF Raportin_paikka(QSizeF näyttö, double palkki, QMarginsF kehys);

}  // namespace mPisteytys

namespace mPisteytys {
// The toolbar's report button builds this report.
void Kytke_raportti();
}  // namespace mPisteytys
