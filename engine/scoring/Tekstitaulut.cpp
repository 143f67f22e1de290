/*
 * Converts the scoring data tables between their in-memory form and enciphered text. The writers
 * build a list of plain lines and hand it to Salattu_teksti, which joins and enciphers them;
 * Puretut_rivit does the reverse, and Kokonaisluku16 checks a single number field.
 */
#include "engine/scoring/Tekstitaulut.h"

#include "engine/shell/mMain.h"
#include "platform/cipher/textcipher.h"
#include "platform/text/vbstrings.h"

namespace Tekstitaulut {

QByteArray Salattu_teksti(const QStringList& rivit) {
  QString teksti;
  // The last line gets a break too, so two lines split back into three, the third empty.
  for (const QString& rivi : rivit) teksti += rivi + mMain::Rivinvaihto;
  return platform::encipherText(teksti);
}

std::optional<std::int16_t> Kokonaisluku16(const QString& kenttä) {
  bool ok = false;
  const int arvo = platform::vb::Trim(kenttä).toInt(&ok);
  // Parsing as int first lets 40000 be refused here instead of wrapping to -25536.
  if (!ok || arvo < INT16_MIN || arvo > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(arvo);
}

QStringList Puretut_rivit(const QByteArray& tiedosto) { return platform::decipherText(tiedosto).split(mMain::Rivinvaihto); }

QByteArray Kirjoita_pisteytystaulu(const std::vector<mPisteytys::Pisteytysrivi>& rivit) {
  QStringList tekstit;
  for (const mPisteytys::Pisteytysrivi& rivi : rivit) {
    QStringList kentät;
    for (std::int16_t arvo : rivi) kentät << QString::number(arvo);
    tekstit << kentät.join(u';');
  }
  return Salattu_teksti(tekstit);
}

QByteArray Kirjoita_palautetekstit(const std::vector<PalauteTietue>& tekstit) {
  QStringList rivit;
  for (const PalauteTietue& t : tekstit)
    rivit << QStringList{t.Teksti, t.Lisäteksti, QString::number(t.Luku2), QString::number(t.Luku3),
                         QString::number(t.Luku1)}
                 .join(u';');
  return Salattu_teksti(rivit);
}

QByteArray Kirjoita_kumupalaute(const QStringList& rivit) { return Salattu_teksti(rivit); }

QByteArray Kirjoita_aihehakemisto(const std::vector<AiheTietue>& aiheet) {
  QStringList rivit;
  for (std::size_t i = 1; i < aiheet.size(); ++i) {
    rivit << aiheet[i].Avain + u' ' + aiheet[i].Nimi;
    // The pair is stored as (name, key) but written key first, like the topic line above it.
    for (const TekstipariTietue& ala : aiheet[i].Alaaiheet) rivit << ala.Teksti2 + u' ' + ala.Teksti1;
  }
  return Salattu_teksti(rivit);
}

}  // namespace Tekstitaulut
