/*
 * Maps an edition's name to its window tag through a chain of exact comparisons.
 */
#include "platform/ipc/windowtags.h"

#include "platform/text/vbstrings.h"

namespace platform {

std::uint32_t windowTagForEdition(const QString& edition) {
  // The name is lowered once here, so the literals below must stay in lower case to match.
  const QString name = vb::LCase(edition);
  if (name == u"ruotsi") return windowtag::Ruotsi;
  if (name == u"ranska") return windowtag::Ranska;
  if (name == u"saksa") return windowtag::Saksa;
  if (name == u"englanti") return windowtag::Englanti;
  if (name == u"suomi") return windowtag::Suomi;
  if (name == u"suomikir") return windowtag::Suomikir;
  return 0;
}

}  // namespace platform
