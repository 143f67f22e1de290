/*
 * Cuts one tagged element out of a text, with both tags built by Tagit::Täytä_tagi.
 */
#include "textbook/services/basXML.h"

#include "platform/text/vbstrings.h"
#include "textbook/services/Tagit.h"

namespace basXML {

QString Anna_tagi(const QString& tagi, const QString& teksti) {
  namespace vb = platform::vb;
  const QString alkutagi = Tagit::Täytä_tagi(QStringLiteral("<*>"), tagi);
  const QString lopputagi = Tagit::Täytä_tagi(QStringLiteral("</*>"), tagi);
  const int alku = vb::InStrText(1, teksti, alkutagi);
  if (alku == 0) return {};
  const int loppu = vb::InStrText(alku + 1, teksti, lopputagi);
  if (loppu == 0) return vb::Mid(teksti, alku);
  // Positions count from 1: for "a" in "x<a>b</a>" alku is 2, loppu 6, and 6 + 4 - 2 gives the 8
  // characters "<a>b</a>".
  return vb::Mid(teksti, alku, loppu + lopputagi.size() - alku);
}

}  // namespace basXML
