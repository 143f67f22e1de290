/*
 * Copies between a word's text, counted from 0, and the record's cells, counted from 1.
 */
#include "engine/crossword/Sijoitettu_sana.h"

#include <algorithm>

namespace mGEN_IR {

void Aseta_sanan_kirjaimet(const QString& sana, SijoitettuSanaTietue& kohde) {
  const int n = std::min<int>(sana.size(), Kirjainsoluja);
  for (int i = 1; i <= n; ++i) kohde.Kirjaimet[i] = sana[i - 1];
}

QString Kirjaimista(const SijoitettuSanaTietue& sana) {
  QString s;
  // The bound is tested first, since a full record has no null cell to stop at.
  for (int i = 1; i <= Kirjainsoluja && !sana.Kirjaimet[i].isNull(); ++i) s.append(sana.Kirjaimet[i]);
  return s;
}

}  // namespace mGEN_IR
