// The edition's target file: named jump targets inside sections.
#include "textbook/services/Module1_kirja.h"

#include "platform/cipher/textcipher.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basYleiset.h"

namespace Module1 {

namespace {

namespace vb = platform::vb;

// The lines end at the first one shorter than four characters; a longer
// line without "|" or naming no section of the book is passed over.
std::vector<KohdeTietue> Lue_kohteet(const QString& teksti) {
  std::vector<KohdeTietue> kohteet;
  for (QString rivi : basYleiset::Pilko(teksti, QStringLiteral("\r\n"))) {
    rivi.remove(u'\n');
    rivi = vb::Trim(rivi);
    if (rivi.isEmpty() || rivi.startsWith(u';')) continue;
    if (rivi.size() < 4) break;
    const QStringList kentät = rivi.split(u'|');
    if (kentät.size() < 2) continue;
    KohdeTietue kohde{kentät.at(0), kentät.at(1), Anna_avain_tiedostonimestä(kentät.at(0))};
    if (kohde.Avain.isEmpty()) continue;
    kohteet.push_back(std::move(kohde));
  }
  return kohteet;
}

}  // namespace

std::optional<bool> Lue_kohdetiedosto() {
  const QString polku = Anna_kirjan_tiedosto(QStringLiteral("kohdetiedosto")).value_or(QString());
  if (polku.isEmpty()) return std::nullopt;
  QString tiedosto = polku;
  if (!basYleiset::Onko_olemassa(tiedosto, 1)) {
    basOrviMB_IB::Näytä_viesti(QStringLiteral("Tiedostoa ei löytynyt!"),
                               QStringLiteral("Kohdetiedosto: ") + QStringLiteral("\r\n") + polku, 1, 4);
    return std::nullopt;
  }
  const std::optional<QString> teksti = platform::decipherFile(polku);
  if (!teksti) return std::nullopt;
  try {
    Kohteet = Lue_kohteet(*teksti);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
  return !Kohteet.empty();
}

}  // namespace Module1
