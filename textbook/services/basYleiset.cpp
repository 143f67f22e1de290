/*
 * Reads settings values and section names, expands path macros, splits texts, tests paths and
 * looks for a CD drive. The settings reader falls back on the section list only when a value is
 * empty and the caller asks for the check. Macro expansion depends on Module1::Ohjelmapolku and
 * Module1::CDpolku, which must be set before it is called. Splitting and path tests hand the main
 * work to mYleinen after dealing with blank texts and trailing backslashes.
 */
#include "textbook/services/basYleiset.h"

#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Levyasemat.h"
#include "textbook/services/Module1_asetukset.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace basYleiset {

namespace vb = platform::vb;

QString Lue_ini(const QString& osio, const QString& avain, const QString& tiedosto, const QString& oletus,
                bool tarkista_osio) {
  const QString arvo = platform::readProfileString(tiedosto, osio, avain);
  if (!arvo.isEmpty()) return arvo;
  if (oletus.isEmpty()) return {};
  if (!tarkista_osio) return oletus;
  return Osioiden_nimet(tiedosto).contains(osio, Qt::CaseInsensitive) ? oletus : Ei_löydy;
}

QString Osioiden_nimet(const QString& tiedosto) {
  QFile f(platform::resolvePath(tiedosto));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString nimet;
  const QString teksti = platform::fromCp1252(f.readAll());
  for (QStringView rivi : QStringView(teksti).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    rivi = rivi.trimmed();
    if (!rivi.startsWith(u'[')) continue;
    const qsizetype loppu = rivi.indexOf(u']');
    // For "[abc] x" the bracket is at 4, so three characters from 1 give "abc"; without a closing
    // bracket the rest of the row is the name.
    nimet += (loppu < 0 ? rivi.mid(1) : rivi.mid(1, loppu - 1)).trimmed().toString() + QChar(0);
  }
  return nimet.left(platform::ProfileBufferSize - 1);
}

QString Laajenna_polku(const QString& polku, bool tiedosto) {
  QString tulos = vb::Trim(polku);
  if (tulos.startsWith(QStringLiteral("$("))) {
    const qsizetype loppu = tulos.indexOf(u')');
    // A macro that is never closed stays in the text as it is.
    if (loppu >= 0) {
      const QString makro = tulos.left(loppu + 1);
      QString arvo;
      if (makro == u"$(APPPATH)" || makro == u"$(APPATH)") arvo = Module1::Ohjelmapolku;
      if (makro == u"$(CDPATH)" || makro == u"$(CD_ROM)") arvo = Module1::CDpolku;
      // The text after the macro brings its own backslash: with "D:\" as the CD path,
      // "$(CDPATH)\data" becomes "D:\data" and not "D:\\data".
      if (arvo.endsWith(u'\\')) arvo.chop(1);
      tulos = arvo + tulos.mid(loppu + 1);
    }
  }
  if (tiedosto) {
    if (tulos.endsWith(u'\\')) tulos.chop(1);
  } else if (!tulos.endsWith(u'\\')) {
    tulos += u'\\';
  }
  return tulos;
}

QStringList Pilko(const QString& teksti, QString& erotin) {
  // A blank text returns before the separator is looked at, so an empty separator is not filled in
  // then.
  if (vb::Trim(teksti).isEmpty()) return QStringList(Osien_enimmäismäärä, QString());
  if (erotin.isEmpty()) erotin = QStringLiteral(";");
  QStringList osat;
  mYleinen::Jaa_osiin(teksti, osat, erotin);
  return osat;
}

QStringList Pilko(const QString& teksti, const QString& erotin) {
  // The copy takes the written-back ";" and the caller's separator stays unchanged.
  QString e = erotin;
  return Pilko(teksti, e);
}

bool Onko_olemassa(QString& polku, int tila) {
  // The trimmed path is handed back here too, although the answer is already known.
  if (tila == 1 && vb::Trim(polku).endsWith(u'\\')) {
    polku = vb::Trim(polku);
    return false;
  }
  return mYleinen::Onko_olemassa(polku, tila);
}

bool Onko_cd_asema(const QString& juuri) { return Levyasemat::On_cd_asema(juuri); }

QString Etsi_cd_asema() {
  QStringList asemat;
  // The CD drives are collected first, and only then are their discs looked at, in letter order.
  for (char16_t kirjain = u'A'; kirjain <= u'Z'; ++kirjain) {
    const QString juuri = QString(QChar(kirjain)) + QStringLiteral(":\\");
    if (Onko_cd_asema(juuri)) asemat << juuri;
  }
  for (qsizetype i = 0; i < asemat.size(); ++i) {
    const QString& juuri = asemat[i];
    // The windows are kept alive between two drives.
    if (i > 0) QCoreApplication::processEvents();
    // Asked again because the drive may have gone since the first pass, during which other drives
    // were read and events handled.
    if (!Onko_cd_asema(juuri)) continue;
    // A drive without a disc cannot be listed; it counts as found, as a
    // failed listing did.
    if (!platform::folderExists(juuri)) return juuri;
    const QStringList nimet = platform::listFolder(juuri, QStringLiteral("*.*"));
    if (!nimet.isEmpty() && !vb::Trim(nimet.first()).isEmpty()) return juuri;
  }
  return {};
}

}  // namespace basYleiset
