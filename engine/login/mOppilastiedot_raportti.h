#pragma once
// Between the pupil-data writer and its failure report.
#include <QString>
#include <cstdint>

namespace mOppilastiedot {

// A failed step of the writer: the error's number and description.
struct Tallennusvirhe {
  int Numero = 0;
  QString Kuvaus;
};

// The failure report (".ul") and the record copy (".uf") in the users
// folder, when "VirheLogi" is not 0; failures are ignored.
void Kirjoita_virheraportti(const Tallennusvirhe& virhe, std::int32_t yläraja);

}  // namespace mOppilastiedot
