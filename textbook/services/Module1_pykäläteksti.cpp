// One section's text from the edition's text package, read on demand.
#include "textbook/services/Module1_kirja.h"

#include "platform/cipher/textcipher.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/Module1_tarkistus.h"

namespace Module1 {

// Entry q of the package is section q of the book; the entry name's three
// digits before ".sal" give q. The text handed to the decipherer is one
// byte longer than the entry: a closing NUL.
QString Lue_pykälän_teksti(const QString& nimi) {
  namespace vb = platform::vb;
  try {
    const std::int16_t q = vb::CInt(vb::Val(vb::Left(vb::Right(nimi, 7), 3)));
    const QString paketti = Anna_kirjan_tiedosto(QStringLiteral("teksti")).value_or(QString());
    if (!Tarkista_tiedosto(paketti)) return {};
    std::optional<QByteArray> tavut = Kirjapaketti::Lue_kohta(paketti, q);
    if (!tavut) return {};
    tavut->append('\0');
    platform::decipherInPlace(*tavut);
    const QString teksti = platform::fromCp1252(*tavut);
    if (!teksti.startsWith(QStringLiteral("{\\rtf"))) return {};
    return teksti;
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

}  // namespace Module1
