#pragma once
// The rules of the rule presentation's timing: the presentation time of a
// soundtrack position, the subtitle lines and the slide of a moment, the
// soundtrack variant of the two sound ticks, and the slider's knob.
#include "engine/help/rule/basSääntö.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace Sääntöajastus {

// Seconds from the clip's start, to the nearest hundredth.
double Esitysaika(std::int32_t sijainti, std::int32_t leikkeen_alku);

struct Tekstirivit {
  QString Vieras, Suomennos;
  bool operator==(const Tekstirivit&) const = default;
};
// The lines of the last subtitle row (from 1) whose time holds t; empty
// lines when none does.
Tekstirivit Rivit(const EsitysTietue* esitys, double t);
// The first slide (from 1) whose time holds t; 0 when none does.
int Dia(const EsitysTietue* esitys, double t);

// The variant code of the ticks "X" (background, speech): "03" both, "01"
// background only, "02" speech only; none when both are off.
std::optional<QString> Variantti(bool taustaääni, bool ääniraita);
// The clip number: the video number followed by the variant, as a number.
std::int32_t Leikenumero(const QString& videonumero, const QString& variantti);

// Twips of knob travel per second of clip; none for a clip without length.
std::optional<double> Liukunopeus(double radan_leveys, double nupin_leveys, std::int32_t alku, std::int32_t loppu);
// The knob's new left edge, kept on the track.
double Rajaa_nuppi(double vasen, double nupin_leveys, double radan_vasen, double radan_leveys);

// The slide package's entry of slide n: "007\2.jpg".
QString Dian_nimi(const QString& videonumero, int n);

}  // namespace Sääntöajastus
