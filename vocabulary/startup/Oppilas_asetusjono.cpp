// The pupil's settings string, position by position (from 1):
//  1-3 levels chosen, 4 all words of the choice, 5 a limited set, 6 only
//  unsolved words, 7 only words with errors, 8 all topics, 9-43 topics
//  1-35, 44 button set (a character code), 45 unused, 46 the last sound
//  mode, 47-48 the foreign and the Finnish sentence lines, 49 background
//  picture, 50 display theme and 51 exercise picture set (character codes).
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Oppilas.h"

#include "platform/text/cp1252.h"

#include <cstdlib>

namespace MODULE1 {

namespace {

// A look number as its character; one that no character has is the
// default look 0.
QChar Ulkoasumerkki(std::int16_t numero) {
  return platform::cp1252ToChar(static_cast<std::uint8_t>(numero >= 0 && numero <= 255 ? numero : 0));
}

}  // namespace

QString Oletusasetusjono(const QString& tasot) {
  const auto& a = GLOBAL::Perusasetukset;
  return Kiinteä(tasot, 3) + QStringLiteral("10001") + QString(35, u'0') + Ulkoasumerkki(a.ProLook_Napit) +
         QStringLiteral("1111k") + Ulkoasumerkki(a.ProLook_Tausta) + Ulkoasumerkki(a.ProLook_Tehtävät);
}

void Aseta_asetusmerkki(std::int16_t kohta, std::int16_t arvo) {
  QString& jono = Nykyinen_oppilas.Asetusjono;
  if (kohta < 1 || kohta > jono.size()) return;
  const int numero = std::abs(static_cast<int>(arvo)) % 10;
  jono[kohta - 1] = QChar(u'0' + numero);
}

std::int16_t Lue_asetusmerkki(std::int16_t kohta) {
  const QString& jono = Nykyinen_oppilas.Asetusjono;
  if (kohta < 1 || kohta > jono.size()) return 0;
  const QChar merkki = jono.at(kohta - 1);
  if (merkki == u'0') return 0;
  if (merkki == u'1') return -1;
  if (merkki >= u'2' && merkki <= u'9') return static_cast<std::int16_t>(merkki.unicode() - u'0');
  return 0;
}

}  // namespace MODULE1
