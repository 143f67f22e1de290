// Collation keys: the alphabet table turns the target language's order into
// plain code-unit order.
#include "engine/dictionary/mSanakirja.h"

#include "engine/shell/mYleinen.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace mSanakirja {

// A character is swapped for its trimmed Korvaus when cp1252 can encode it and its slot is in use
// (-1); otherwise it passes unchanged. An empty Korvaus drops the character. Case is kept, so a
// slot for "å" leaves "Å" alone.
QString Muodosta_aakkostusavain(const QString& teksti, const Aakkostustaulukko& taulu) {
  QString avain;
  avain.reserve(teksti.size());
  for (const QChar merkki : teksti) {
    bool ansi = false;
    const std::uint8_t koodi = platform::charToCp1252(merkki, &ansi);
    if (ansi && taulu[koodi].Käytössä == -1)
      avain += platform::vb::Trim(taulu[koodi].Korvaus);
    else
      avain += merkki;
  }
  return avain;
}

QString Muodosta_aakkostusavain(const QString& teksti) { return Muodosta_aakkostusavain(teksti, Aakkostus); }

// Lower-cases twice: first so that the leading phrase is stripped whatever its case, then again
// because a replacement may bring in capitals, as when ß becomes "SS".
QString Järjestysavain(const QString& sana, const Aakkostustaulukko& taulu) {
  namespace vb = platform::vb;
  const QString riisuttu = mYleinen::Etsi_sanakirjasana(vb::LCase(vb::Trim(sana)), INT16_MAX);
  return vb::LCase(Muodosta_aakkostusavain(riisuttu, taulu));
}

QString Järjestysavain(const QString& sana) { return Järjestysavain(sana, Aakkostus); }

}  // namespace mSanakirja
