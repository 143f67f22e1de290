/*
 * Turns the text reference of a picture into a package entry name and number. The words are split
 * at single spaces and lead to one of two forms: a lower-case "corel" reference keeps its whole
 * text as the name, any other gets a name rebuilt from its first and third words. Conversion
 * errors end in the same empty answer as a reference that places nothing.
 */
#include "textbook/services/basTiedot_kuvaviittaus.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/basYleiset.h"

namespace basTiedot {

std::optional<Kuvapyyntö> Anna_kuvapolku(const QString& viittaus) {
  namespace vb = platform::vb;
  if (viittaus.isEmpty()) return std::nullopt;
  try {
    const QStringList sanat = basYleiset::Pilko(viittaus, QStringLiteral(" "));
    const std::int32_t n = sanat.size() >= 3 ? vb::CLng(vb::Val(sanat.at(2))) : 0;
    const QString ensimmäinen = sanat.at(0);
    if (n == 0 && vb::LCase(ensimmäinen) != u"corel") return std::nullopt;
    Kuvapyyntö pyyntö;
    if (ensimmäinen == u"corel") {
      pyyntö.Nimi = viittaus;
      pyyntö.Numero = vb::CLng(vb::Val(vb::Mid(viittaus, 6)));
    } else {
      // Number 0 is refused below, which -1 passes, so only the "corel" branch can fail there.
      pyyntö.Numero = -1;
      if (vb::InStrText(1, viittaus, QStringLiteral("pystykuva")) > 0)
        pyyntö.Nimi = ensimmäinen + QStringLiteral(" pystykuva ") + QString::number(n);
      else if (vb::InStrText(1, viittaus, QStringLiteral("vaakakuva")) > 0)
        pyyntö.Nimi = ensimmäinen + QStringLiteral(" vaakakuva ") + QString::number(n);
    }
    if (pyyntö.Numero == 0) return std::nullopt;
    return pyyntö;
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace basTiedot
