// Reading and writing the dictionary's source text.
#include "engine/dictionary/Sanastolähde.h"

#include "platform/files/records.h"

namespace Sanastolähde {

namespace {

// Matches the members of VierassanaTietue; Lue and Kirjoita both put the flag at index 7.
constexpr int Kenttiä = 8;

// The lines that carry content.
QStringList Sisältörivit(const QString& teksti) {
  QStringList rivit;
  for (QString rivi : teksti.split(u'\n')) {
    if (rivi.endsWith(u'\r')) rivi.chop(1);
    // "#" counts only as the very first character; after a leading blank the line is content. A
    // line of only blanks or tabs is dropped.
    if (!rivi.trimmed().isEmpty() && !rivi.startsWith(u'#')) rivit << rivi;
  }
  return rivit;
}

}  // namespace

std::vector<std::pair<QChar, QString>> Lue_aakkostus(const QString& teksti) {
  std::vector<std::pair<QChar, QString>> korvaukset;
  for (const QString& rivi : Sisältörivit(teksti)) {
    const QStringList osat = rivi.split(u'=');
    // Order and repeated characters are kept. Of a longer first part only the first character is
    // taken, as Lue_aakkostusrivit does.
    if (osat.size() == 2 && !osat[0].isEmpty()) korvaukset.emplace_back(osat[0].front(), osat[1]);
  }
  return korvaukset;
}

QString Kirjoita_aakkostus(const std::vector<std::pair<QChar, QString>>& korvaukset) {
  QString teksti;
  for (const auto& [merkki, korvaus] : korvaukset) teksti += QString(merkki) + u'=' + korvaus + u'\n';
  return teksti;
}

QStringList Lue_poikkeukset(const QString& teksti) { return Sisältörivit(teksti); }

QString Kirjoita_poikkeukset(const QStringList& rivit) {
  QString teksti;
  for (const QString& rivi : rivit) teksti += rivi + u'\n';
  return teksti;
}

std::vector<VierassanaTietue> Lue(const QString& teksti) {
  std::vector<VierassanaTietue> sanat;
  // Splits here and not through Sisältörivit, which drops lines: i + 1 must stay the line number
  // in the whole text, skipped lines included.
  const QStringList rivit = teksti.split(u'\n');
  for (qsizetype i = 0; i < rivit.size(); ++i) {
    QString rivi = rivit[i];
    if (rivi.endsWith(u'\r')) rivi.chop(1);
    if (rivi.trimmed().isEmpty() || rivi.startsWith(u'#')) continue;
    QStringList kentät = rivi.split(u'\t');
    const auto virhe = [&](const QString& syy) {
      return platform::RecordFormatError(QStringLiteral("line %1: %2").arg(i + 1).arg(syy));
    };
    if (kentät.size() > Kenttiä) throw virhe(QStringLiteral("more than %1 fields").arg(Kenttiä));
    while (kentät.size() < Kenttiä) kentät << QString();
    if (kentät[0].isEmpty()) throw virhe(QStringLiteral("no word"));
    // A short line has been padded to eight fields by now, so a missing flag and an empty one both
    // become "1".
    if (kentät[7].isEmpty()) kentät[7] = QStringLiteral("1");
    if (kentät[7] != u"0" && kentät[7] != u"1") throw virhe(QStringLiteral("the flag is neither 0 nor 1"));
    VierassanaTietue s;
    s.Sana = kentät[0];
    s.Perusmuoto = kentät[1];
    s.Taivutus = kentät[2];
    s.Suomennos = kentät[3];
    s.Lisätieto = kentät[4];
    s.Kuvanumero = kentät[5];
    s.Äänenumero = kentät[6];
    s.Lippu = kentät[7] == u"1" ? -1 : 0;
    sanat.push_back(s);
  }
  return sanat;
}

QString Kirjoita(const std::vector<VierassanaTietue>& sanat, bool ilman_paikkaa) {
  QString teksti;
  for (std::size_t i = ilman_paikkaa ? 1 : 0; i < sanat.size(); ++i) {
    const VierassanaTietue& s = sanat[i];
    QStringList kentät = {
        s.Sana,      s.Perusmuoto, s.Taivutus,   s.Suomennos,
        s.Lisätieto, s.Kuvanumero, s.Äänenumero, s.Lippu != 0 ? QStringLiteral("1") : QStringLiteral("0")};
    // The default flag "1" is cleared so that it can go with the other trailing empty fields: a
    // listed word with only Sana "hej" and Suomennos "hei" becomes "hej\t\t\thei". A "0" stays and
    // keeps the seven tabs before it.
    if (kentät[7] == u"1") kentät[7].clear();
    while (!kentät.isEmpty() && kentät.back().isEmpty()) kentät.removeLast();
    teksti += kentät.join(u'\t') + u'\n';
  }
  return teksti;
}

}  // namespace Sanastolähde
