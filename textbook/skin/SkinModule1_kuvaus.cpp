/*
 * Reads a skin description, a text of "[section]" headers and "name=value" rows, and passes each
 * entry to a callback. Kulje_kuvaus cleans and splits the text, remembers the latest header and
 * builds an entry from every value row under it. The format version found on the way goes to the
 * shared Olemusversio. Helpers choose an adapter by version and section and read single values
 * from a settings file.
 */
#include "textbook/skin/SkinModule1_kuvaus.h"

#include "textbook/services/basYleiset.h"

namespace SkinModule1 {

void Alusta_ominaisuudet() {
  Ominaisuudet = {QStringLiteral("Left"),     QStringLiteral("Top"),      QStringLiteral("Width"),
                  QStringLiteral("Height"),   QStringLiteral("Picture"),  QStringLiteral("Text"),
                  QStringLiteral("Autosize"), QStringLiteral("Stretch"),  QStringLiteral("Visible"),
                  QStringLiteral("ToolTipText"), QStringLiteral("Tag"),   QStringLiteral("Filename"),
                  QStringLiteral("region"),   QStringLiteral("ForeColor"), QStringLiteral("Load"),
                  QStringLiteral("BackColor")};
}

Sovittaja Merkinnän_sovittaja(std::int16_t versio, const QString& osio) {
  // The section matters only in version 2, and its name is compared with letter case.
  if (versio != 2) return Sovittaja::Kontrolli;
  return osio == u"frmNavigointi" ? Sovittaja::Navigointi : Sovittaja::Pääikkuna;
}

QStringList Kuvauksen_rivit(const QString& teksti) {
  QString puhdas = teksti;
  // Rows are split at line feeds alone, so the carriage returns must go first; tabs vanish
  // everywhere, also inside values.
  puhdas.remove(QChar(13));
  puhdas.remove(QChar(9));
  // A description longer than the splitter holds is read as far as it goes.
  QStringList rivit = puhdas.split(QChar(10));
  if (rivit.size() > basYleiset::Osien_enimmäismäärä) rivit = rivit.mid(0, basYleiset::Osien_enimmäismäärä);
  return rivit;
}

namespace {

std::int16_t Versio(const QString& rivi) {
  const int yhtä = rivi.lastIndexOf(u'=');
  // A row without "=" is taken as the value itself, so "x=2" and "2" both give 2.
  const QString arvo = yhtä >= 0 ? rivi.mid(yhtä + 1) : rivi;
  bool ok = false;
  const int luku = arvo.trimmed().toInt(&ok);
  // A value that is no whole number leaves the format as it was.
  return ok && luku >= INT16_MIN && luku <= INT16_MAX ? static_cast<std::int16_t>(luku) : Olemusversio;
}

// A header "[name]" or "[name(index)]".
void Lue_otsikko(const QString& rivi, QString& osio, std::int16_t& indeksi) {
  const int sulku = rivi.indexOf(u'(');
  if (sulku >= 0) {
    // In "[cmd(3)]" the parenthesis is at 4: three characters from 1 give "cmd", and the text
    // between the parentheses gives index 3.
    osio = rivi.mid(1, sulku - 1);
    const int loppu = rivi.indexOf(u')', sulku);
    bool ok = false;
    const int luku = rivi.mid(sulku + 1, loppu < 0 ? -1 : loppu - sulku - 1).trimmed().toInt(&ok);
    // An index that is no number names no member.
    indeksi = ok && luku >= 0 && luku <= INT16_MAX ? static_cast<std::int16_t>(luku) : -1;
  } else {
    osio = rivi.mid(1, rivi.size() - 2);
    indeksi = -1;
  }
}

}  // namespace

void Kulje_kuvaus(const QString& teksti, const std::function<void(const Olemusmerkintä&)>& merkintä,
                  const std::function<void()>& rivi) {
  const QStringList rivit = Kuvauksen_rivit(teksti);
  QString osio;
  // Section and index hold from one header to the next, and -1 stands for a header without a
  // usable index.
  std::int16_t indeksi = -1;
  bool osio_nähty = false;
  for (int i = 0; i < rivit.size(); ++i) {
    if (rivi) rivi();
    if (rivit[i].toLower() == u"[skini]") {
      // The row after "[skini]" is used up as the version whatever it holds, and is reported to
      // rivi like any other. The current section does not change, so later rows still belong to
      // the header before.
      if (i + 1 < rivit.size()) {
        ++i;
        if (rivi) rivi();
        Olemusversio = Versio(rivit[i]);
      }
      continue;
    }
    const QString r = rivit[i].trimmed();
    if (r.startsWith(u'[') && r.contains(u']')) {
      Lue_otsikko(r, osio, indeksi);
      osio_nähty = true;
      continue;
    }
    // Rows before the first header have no section to belong to and are dropped, as are blank
    // rows, ";" rows and headers that are never closed.
    if (r.isEmpty() || r.startsWith(u'[') || r.startsWith(u';') || !osio_nähty) continue;
    const int yhtä = r.indexOf(u'=');
    if (yhtä < 0) continue;
    Olemusmerkintä m{osio, indeksi, r.left(yhtä).trimmed(), {}};
    // Further equals signs are dropped and the pieces joined: "Tag= a = b" gives the value "ab".
    for (const QString& pala : r.mid(yhtä + 1).split(u'=')) m.Arvo += pala.trimmed();
    merkintä(m);
  }
}

QString Lue_ini_arvo(const QString& osio, const QString& avain, const QString& tiedosto) {
  // With an empty default, a missing key and an empty value look the same, and both become
  // "unknown".
  const QString arvo = basYleiset::Lue_ini(osio, avain, tiedosto, QString());
  return arvo.isEmpty() ? QStringLiteral("unknown") : arvo;
}

QString Irtokuvauksen_osio(const QString& kontrolli, std::int16_t indeksi) {
  // Builds the form that Lue_otsikko takes apart: "cmd" with 3 gives "cmd(3)", with -1 just "cmd".
  return indeksi < 0 ? kontrolli : kontrolli + u'(' + QString::number(indeksi) + u')';
}

}  // namespace SkinModule1
