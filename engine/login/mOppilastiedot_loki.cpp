// The error log "virheet.log" and the failure report of a save. Neither
// ever holds a password: the report names the pupil only, and its record
// copy has the password field empty.
#include "engine/login/mOppilastiedot.h"
#include "engine/login/mOppilastiedot_raportti.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/sharedfiles.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace mOppilastiedot {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Lyhyt_päiväys(const QDateTime& hetki) {
  return platform::vb::regionalLocale().toString(hetki.date(), QLocale::ShortFormat);
}

// The long time form without a time-zone name.
QString Pitkä_aika(const QDateTime& hetki) {
  QString muoto = platform::vb::regionalLocale().timeFormat(QLocale::LongFormat);
  // Drops the zone letters together with the blanks before them: "HH:mm:ss t" becomes "HH:mm:ss".
  // The trim below takes a blank left over when the zone stood first.
  muoto.remove(QRegularExpression(QStringLiteral("\\s*t+")));
  return hetki.time().toString(muoto.trimmed());
}

// Fixed English words, the same under every regional setting.
QString Totuus(bool arvo) { return arvo ? QStringLiteral("True") : QStringLiteral("False"); }

// The system line of the report: name, version and build as the report
// has always shown them.
QString Järjestelmän_versio() {
  const QString ydin = QSysInfo::kernelVersion();
  // Major, minor and the rest: "10.0.19045" gives 10, 0 and 19045, while "5.15.0-91" gives 5, 15
  // and "0-91". The rest may be empty; without two leading numbers the report says there is no
  // version information.
  static const QRegularExpression muoto(QStringLiteral("^(\\d+)\\.(\\d+)[.\\-]?(.*)$"));
  const QRegularExpressionMatch osuma = muoto.match(ydin);
  if (!osuma.hasMatch()) return QStringLiteral("Ei versiotietoja") + CRLF;
  QString nimi = QSysInfo::kernelType();
  if (!nimi.isEmpty()) nimi[0] = nimi[0].toUpper();
  QString teksti = nimi + QStringLiteral(": ") + u'\t' + osuma.captured(1) + u'.' + osuma.captured(2);
  const QString paketti = QSysInfo::prettyProductName();
  if (!paketti.isEmpty()) teksti += QStringLiteral(" - ") + paketti;
  return teksti + u'\t' + QStringLiteral("Koontikäännös: ") + u'\t' + osuma.captured(3);
}

}  // namespace

// The setting is tested here and not in Kirjaa_ohjelmavirhe, which is why faults of the program
// itself are logged even with the log switched off.
void Kirjaa_virheloki(const QString& viesti) {
  if (mAsetukset::IniAsetukset.VirheLogi == 0) return;
  Kirjaa_ohjelmavirhe(viesti);
}

void Kirjaa_ohjelmavirhe(const QString& viesti) {
  // Read once, so that the date and the time in the line belong to the same moment even around
  // midnight.
  const QDateTime hetki = Nyt();
  const QString rivi = Lyhyt_päiväys(hetki) + u'\t' + Pitkä_aika(hetki) + u'\t' +
                       mAsetukset::Tuotevakiot.Tuotekoodi + u'\t' + mYleisetTolp::Oppilastulokset.Nimi + u'\t' +
                       viesti + u'\r' + CRLF;
  // No separator is added, so Users has to end with one.
  const QString polku = mAsetukset::Kansiot.Users + QStringLiteral("virheet.log");
  // Appended, never rewritten: programs on every machine of the class log
  // into the one file at the same moments.
  platform::appendToSharedFile(polku, platform::toCp1252(rivi));
}

// Letters are judged by Unicode, so Å, Ä and Ö stay: "Åsa Öljy" becomes "Åsa_Öljy", and "../x"
// becomes "___x". Different names can meet, as "A B" and "A.B" do in "A_B"; the same name within
// one second gives the same path.
QString Raportin_nimi(const QDateTime& hetki, const QString& nimi, const QString& tarkenne) {
  QString turvallinen;
  for (const QChar c : nimi) turvallinen += (c.isLetterOrNumber() || c == u'-') ? c : QChar(u'_');
  return mAsetukset::Kansiot.Users + hetki.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")) + u'_' + turvallinen +
         tarkenne;
}

// Collects the report from the program's live state, so it must run before Virhetarkennin, the
// results or the settings change after the failed save. The error itself and the upper bound come
// from the caller. Both files take their name from the one moment read here, so the report and its
// record copy can be matched.
void Kirjoita_virheraportti(const Tallennusvirhe& virhe, std::int32_t yläraja) {
  if (mAsetukset::IniAsetukset.VirheLogi == 0) return;
  const QDateTime hetki = Nyt();
  const OppilastuloksetTietue& tulokset = mYleisetTolp::Oppilastulokset;
  const TuotevakiotTietue& tuote = mAsetukset::Tuotevakiot;
  const IniAsetuksetTietue& ini = mAsetukset::IniAsetukset;

  QStringList rivit;
  // Each entry is one line of the report, joined with CRLF at the end; the empty strings become
  // the blank lines between sections.
  rivit << QStringLiteral("; Verkelo Pelvio virhelogi") << QString() << QStringLiteral("[Istunto]")
        << QStringLiteral("Päiväys: ") + Lyhyt_päiväys(hetki) + u' ' + Pitkä_aika(hetki)
        << QStringLiteral("Istuntoaika: 0") << QStringLiteral("Käyttäjätiedosto: ") + mKirjautuminen::Oppilastiedosto
        << QStringLiteral("Tunnus: ") + tulokset.Nimi << QString() << QStringLiteral("[Virhe]")
        << QStringLiteral("Virhenumero: ") + QString::number(virhe.Numero)
        << QStringLiteral("Virhekuvaus: ") + virhe.Kuvaus
        << QStringLiteral("Virhetarkennin: ") + QString::number(Virhetarkennin)
        << QStringLiteral("Ubound ennen tallennusta: ") + QString::number(yläraja) << QString()
        << QStringLiteral("[Ympäristö]") << QStringLiteral("Windows: ") + Järjestelmän_versio()
        << QStringLiteral("Ajopolku: ") + platform::programFolder() << QString() << QStringLiteral("[Ohjelma]")
        << QStringLiteral("Tuotekoodi: ") + tuote.Tuotekoodi;
  if (!mTuote::On_lindro()) {
    // Book numbers 2, 3 and 4 give 0, 1 and 2, which read entries 1, 2 and 3 of Valitut_tasot. For
    // another number the line is left out, and the range test keeps at() within those entries.
    const int taso = static_cast<int>(platform::vb::Val(tuote.Kirjanumero)) - 2;  // A, K, E from 0
    if (taso >= 0 && taso <= 2)
      rivit << QStringLiteral("Tasovalinta: ") + Totuus(mKirjautuminen::Valitut_tasot.at(taso + 1) != 0);
  }
  rivit << QStringLiteral("Polku: ") + tuote.Ohjelmakansio << QStringLiteral("Initiedosto: ") + tuote.Inipolku
        << QStringLiteral("Testi: ") + Totuus(tuote.Testitila != 0) << QStringLiteral("Kieli: ") + tuote.Kohdekieli
        << QStringLiteral("Taso: ") + tuote.Kirjanumero << QString() << QStringLiteral("[Ini]")
        << QStringLiteral("OppilasPolku: ") + mAsetukset::Kansiot.Users
        << QStringLiteral("Kirjautuminen: ") + QString::number(ini.Kirjautuminen)
        << QStringLiteral("OletusTallennus: ") + QString::number(ini.Oletustietojentallennus) << QString();

  platform::saveFileAtomically(Raportin_nimi(hetki, tulokset.Nimi, QStringLiteral(".ul")),
                               platform::toCp1252(rivit.join(CRLF) + CRLF));

  // The password is cleared in a copy because the live results are still in use after the report.
  OppilastuloksetTietue kopio = tulokset;
  kopio.Salasana.clear();
  // An exception while the copy is built or saved ends here, so it does not reach the code that is
  // already dealing with a failed save. The text report was handled first and does not depend on
  // this step.
  try {
    platform::saveFileAtomically(Raportin_nimi(hetki, tulokset.Nimi, QStringLiteral(".uf")),
                                 Oppilastulostiedosto::Kirjoita(kopio));
  } catch (const std::exception&) {
  }
}

}  // namespace mOppilastiedot
