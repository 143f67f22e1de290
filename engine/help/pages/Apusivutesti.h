#pragma once
// What the help-page tests share: a template given as plain lines, in the
// stored rich-text form the templates are read in.
#include <QString>
#include <QStringList>

namespace apusivutesti {

inline QString Lähde(const QStringList& rivit) {
  using namespace Qt::StringLiterals;
  QString s = u"<orvitext version=\"1\" font=\"Liberation Sans\" size=\"10\">"_s;
  for (QString r : rivit) s += u"<p>"_s + r.replace(u"<"_s, u"&lt;"_s).replace(u">"_s, u"&gt;"_s) + u"</p>"_s;
  return s + u"</orvitext>"_s;
}

}  // namespace apusivutesti
