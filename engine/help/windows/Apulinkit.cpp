/*
 * Turns the data of a clicked link into a textbook command or a sound, and carries that choice
 * out. The choosing functions change no state, and those that may find nothing to do return an
 * empty optional. A window cleans the data with Puhdista, lets a chooser decide and hands the
 * result to Lähetä or Soita.
 */
#include "engine/help/windows/Apulinkit.h"

#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"

namespace Apulinkit {

QString Puhdista(const QString& tieto) {
  QString t = tieto;
  t.remove(QChar(u'\0'));
  return t;
}

std::optional<std::int16_t> Numero(const QString& tieto) {
  bool ok = false;
  // Text above 32767, such as "99999", makes the conversion fail instead of wrapping round.
  const short n = tieto.trimmed().toShort(&ok);
  if (!ok) return std::nullopt;
  return n;
}

Kirjakomento Apusivun_kirjakomento(const QString& tieto) {
  if (tieto == QStringLiteral("SIS")) return {16, QString()};
  return {6, tieto};
}

std::optional<Kirjakomento> Palautteen_kirjakomento(const QString& tieto) {
  QString avain = tieto;
  const qsizetype väli = avain.indexOf(u' ');
  if (väli >= 0) avain = avain.left(väli).trimmed();
  if (avain.isEmpty()) return std::nullopt;
  return Kirjakomento{6, avain};
}

std::optional<Äänitoimi> Apusivun_ääni(const QString& tieto, std::int16_t tyyppi) {
  // The gap-fill family (up to Lindro's triple) plays clip ids; every other
  // type, Lindro's own included, word sounds by number.
  if (tyyppi < Harjoitustyyppi::Aukko || tyyppi > Harjoitustyyppi::Tripla) {
    const auto n = Numero(tieto);
    if (!n || *n == 0) return std::nullopt;
    return Äänitoimi{Äänitoimi::Sana, *n, QString(), 1};
  }
  // "BG012001004" becomes clip "012001004" of kind 3; without the prefix the whole text is the id,
  // of kind 2.
  if (tieto.startsWith(QStringLiteral("BG"))) return Äänitoimi{Äänitoimi::Leike, 0, tieto.mid(2), 3};
  return Äänitoimi{Äänitoimi::Leike, 0, tieto, 2};
}

std::optional<Äänitoimi> Palautteen_ääni(const QString& tieto, std::int32_t laji) {
  const auto n = Numero(tieto);
  if (!n || *n == 0) return std::nullopt;
  return Äänitoimi{Äänitoimi::Leike, 0, tieto, laji};
}

void Lähetä(const Kirjakomento& komento, const QString& lomake) {
  mSendMessage::Lähetä_komento(komento.Komento, lomake, komento.Argumentti);
}

void Soita(const std::optional<Äänitoimi>& toimi) {
  // Stopping comes before the check, so a link with nothing to play still silences what was
  // playing.
  mSounds::Lopeta_äänet();
  if (!toimi) return;
  if (toimi->Tapa == Äänitoimi::Sana) {
    mSounds::Soita_ääni(toimi->Leikelaji, toimi->Numero, 1);
    return;
  }
  // One segment, replacing what a later request may replace.
  QString tunnus = toimi->Tunnus;
  basAukko::Soita_leike(mSounds::MCISoitin(), tunnus, -2, toimi->Leikelaji, 1);
}

}  // namespace Apulinkit
