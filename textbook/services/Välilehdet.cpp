/*
 * Keeps one program-wide section opener and forwards each request to it; with none set, the
 * request does nothing.
 */
#include "textbook/services/Välilehdet.h"

namespace Module1 {

namespace {
Pykälän_avaus& Avaus() {
  static Pykälän_avaus avaus;
  return avaus;
}
}  // namespace

void Aseta_pykälän_avaus(Pykälän_avaus avaus) { Avaus() = std::move(avaus); }

void Avaa_pykälä(const QString& nimi, std::int16_t välilehti) {
  if (Avaus()) Avaus()(nimi, välilehti);
}

}  // namespace Module1
