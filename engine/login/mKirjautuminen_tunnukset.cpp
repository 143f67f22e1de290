// Name code and name scramble. These tables and
// constants are part of the pupil-record format: every program that shares
// the users folder uses exactly these values.
#include "engine/login/mKirjautuminen.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"


namespace mKirjautuminen {

namespace {

// Lengthens short texts, always from its start. Its first letter occurs
// nowhere else among the first 50, so no name plus a piece of filler can
// read like a longer name plus less filler: different names of up to 45
// characters keep different codes.
const QString Täyte = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNMMNBVCXZLKJHGFDSAPOIUYTREWAZSXEDCRFVTGBY");

// The 31 characters of upper-cased names in a fixed order, then the first 8
// again, so that a first position plus the largest shift stays in the table.
const QString Aakkosto = QStringLiteral(u"KÖLXA-EJZRÄBTFMUWD NCSHYOGPIQÅVKÖLXA-EJ");

constexpr int Tunnusjakso = 7;  // shift of the name code at i: i mod 7
constexpr int Sotkujakso = 5;   // shift of the scramble at i: i mod 5
constexpr int Tunnuksen_pituus = 50;
constexpr int Sotkun_pituus = 20;

// Step 4 of the scramble: each character's code raised by its position
// modulo the period; a code beyond 255 is dropped.
QString Siirrä_merkit(const QString& t) {
  QString tulos;
  for (int i = 1; i <= t.size(); ++i) {
    const int c = platform::charToCp1252(t.at(i - 1)) + (i % Sotkujakso);
    if (c <= 255) tulos += platform::cp1252ToChar(static_cast<std::uint8_t>(c));
  }
  return tulos;
}

}  // namespace

QString Laske_Tunnusluku(const QString& nimi) {
  QString s = platform::vb::Trim(platform::vb::UCase(nimi));
  if (s.size() > Tunnuksen_pituus)
    throw platform::RuntimeError(platform::InvalidCall, QStringLiteral("Nimi on liian pitkä."));
  s += Täyte.left(Tunnuksen_pituus - s.size());
  QString tunnus;
  for (int i = 1; i <= s.size(); ++i) {
    const int p = Aakkosto.indexOf(s.at(i - 1)) + 1;  // 0 when absent
    const int k = p + (i % Tunnusjakso);
    if (k < 1) throw platform::RuntimeError(platform::InvalidCall, QStringLiteral("Nimessä on vieras merkki."));
    if (k <= Aakkosto.size()) tunnus += Aakkosto.at(k - 1);
  }
  return platform::vb::LCase(tunnus);
}

QString Sala_salasana(const QString& teksti) {
  QString t = platform::vb::UCase(teksti);
  if (t.size() < Sotkun_pituus) t += platform::vb::Space(Sotkun_pituus - t.size());
  const QString ilman_reunoja = platform::vb::Trim(t);
  const int n = static_cast<int>(t.size() - ilman_reunoja.size());
  t = ilman_reunoja + Täyte.left(n);
  return Siirrä_merkit(t);
}

QString Salaa_Teksti(QString& teksti) {
  teksti = platform::vb::UCase(teksti);
  return Siirrä_merkit(teksti);
}

}  // namespace mKirjautuminen
