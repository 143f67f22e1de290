/*
 * Finds an edition by comparing the lower-cased name with the lower-case names in Kaikki; the
 * whole name must match, so an unknown one gives -1.
 */
#include "textbook/services/Painokset.h"

#include "textbook/services/Module1_asetukset.h"
#include "platform/text/vbstrings.h"

namespace Painokset {

int Indeksi(const QString& kieli) {
  const QString k = platform::vb::LCase(kieli);
  for (std::size_t i = 0; i < Kaikki.size(); ++i)
    if (k == QStringView(Kaikki[i].Kieli)) return static_cast<int>(i);
  return -1;
}

int Nykyinen() { return Indeksi(Module1::Kieli); }

bool On_suomenkielinen(const QString& kieli) {
  const QString k = platform::vb::LCase(kieli);
  return k == u"suomi" || k == u"suomikir";
}

}  // namespace Painokset
