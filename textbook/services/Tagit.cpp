/*
 * Builds tags from a pattern and cuts the sound-link values out of a section's text.
 * Anna_äänilinkit takes the ÄÄNILINKIT element and walks it from opening tag to closing tag, with
 * positions counted from 1 and 0 meaning not found.
 */
#include "textbook/services/Tagit.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/basXML.h"

namespace Tagit {

namespace vb = platform::vb;

QString Täytä_tagi(const QString& kuvio, const QString& nimi) {
  const int p = vb::InStr(kuvio, QStringLiteral("*"));
  if (p == 0) return {};
  // For "<*>" p is 2: the "<" before it, the name, then the rest from position 3.
  return vb::Left(kuvio, p - 1) + nimi + vb::Mid(kuvio, p + 1);
}

QStringList Anna_äänilinkit(bool äänet, const QString& teksti) {
  const QString elementti = basXML::Anna_tagi(QStringLiteral("ÄÄNILINKIT"), teksti);
  const QString nimi = äänet ? QStringLiteral("ÄÄNI") : QStringLiteral("TEKSTI");
  const QString alkutagi = Täytä_tagi(QStringLiteral("<*>"), nimi);
  const QString lopputagi = Täytä_tagi(QStringLiteral("</*>"), nimi);
  QStringList arvot;
  int p = vb::InStr(elementti, alkutagi);
  while (p > 0) {
    const int alku = p + alkutagi.size();
    const int loppu = vb::InStr(alku, elementti, lopputagi);
    if (loppu == 0) throw platform::RuntimeError(platform::InvalidCall, QStringLiteral("</") + nimi + u'>');
    QString arvo = vb::Mid(elementti, alku, loppu - alku);
    if (!äänet) arvo.remove(u'\r');
    arvot << arvo;
    // Goes on from the closing tag, so no item is taken twice.
    p = vb::InStr(loppu, elementti, alkutagi);
  }
  if (arvot.isEmpty()) arvot << QString();
  return arvot;
}

}  // namespace Tagit
