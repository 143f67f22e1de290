/*
 * Gathers facts about the screen, memory, sound, video and settings file, and shows them as a
 * tabbed text report in the settings window. Kerää_järjestelmätiedot measures the machine, tries a
 * sound package and a rule video on a player and stores ready texts in the global
 * Järjestelmätiedot. Muodosta_järjestelmäraportti then reads that record, so the gathering has to
 * run first for the report to be current. Gathering has side effects: the player is given test
 * paths and the current sound folder may change. Two service points let tests replace the
 * machine's measures and the video check.
 */
#include "engine/shell/settings/mAsetukset_järjestelmä.h"

#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/settings/frmAsetukset.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/runtime/servicepoint.h"
#include "platform/sound/videoplayer.h"
#include "platform/text/vbnumbers.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QSysInfo>
#include <cmath>

namespace mAsetukset {

namespace {

platform::ServicePoint<JärjestelmänMitatTietue()> Mittalähde{"mAsetukset::Aseta_mittalähde",
                                                           platform::Optional{"tests; unset: the machine's own"}};
platform::ServicePoint<bool(const QString&)> Videon_avaaja{
    "mAsetukset::Aseta_videon_avaaja", platform::Optional{"tests; unset: the platform's video player"}};

const QString Tab = QStringLiteral("\t");

// Any value other than 0 counts as on, negative ones included.
QString Kytkin(double arvo) { return arvo != 0 ? QStringLiteral("Käytettävissä") : QStringLiteral("Ei käytettävissä"); }

QString Olemusavain(const QString& arvo) {
  // Case is ignored. Any other value is reported as fixed: "Meri" becomes "Meri, kiinteästi
  // määrätty".
  if (arvo.compare(QStringLiteral("Oletus"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Oletus, oppilaan valittavissa");
  return arvo + QStringLiteral(", kiinteästi määrätty");
}

// "/proc/meminfo" in bytes by key; 0 when missing.
double Muistiarvo(const QByteArray& tiedot, const char* avain) {
  for (const QByteArray& rivi : tiedot.split('\n')) {
    if (!rivi.startsWith(avain)) continue;
    // The number comes after padding and before its unit. "MemTotal:   16000 kB" leaves "16000
    // kB", whose first part gives 16000 * 1024 = 16384000 bytes.
    const QList<QByteArray> osat = rivi.mid(qstrlen(avain)).simplified().split(' ');
    return osat.isEmpty() ? 0 : osat[0].toDouble() * 1024;
  }
  return 0;
}

// A folder as this system writes it, with the separator at its end that the
// program's folders carry.
QString Kansio_näytettäväksi(const QString& kansio) {
  const QString polku = platform::displayPath(kansio);
  // An empty folder stays empty instead of turning into a lone separator, and an ending in either
  // kind of slash is left as it is.
  if (polku.isEmpty() || polku.endsWith(QLatin1Char('/')) || polku.endsWith(QLatin1Char('\\'))) return polku;
  return polku + QDir::separator();
}

// Etsi_mediatiedosto's answer is used as a folder only when it is neither empty nor the text
// "Ei!".
bool Kelpaa(const QString& kansio) { return !kansio.isEmpty() && kansio != QStringLiteral("Ei!"); }

// The rule video test's candidate: the first "*.mpg" of the first rule
// folder that has one.
QString Videoehdokas() {
  for (const QString& kansio : {Kansiot.Saanto, Kansiot.Saanto2}) {
    QString kuvio = kansio + QStringLiteral("*.mpg");
    // An empty folder is passed over, as the pattern would otherwise be a bare "*.mpg" with no
    // folder in it.
    if (kansio.isEmpty() || !mYleinen::Onko_olemassa(kuvio, 1)) continue;
    const QStringList nimet = platform::listFolder(kansio, QStringLiteral("*.mpg"));
    // The parts are joined as they stand, so the rule folders must end with a separator.
    if (!nimet.isEmpty()) return kansio + nimet.first();
  }
  return {};
}

// The player holds the path when it held it already or took it now.
bool Avautuu(mSounds::Leikesoitin& soitin, const QString& polku) {
  // A path the player already holds is not assigned again.
  if (soitin.Tiedostonimi() == polku) return true;
  soitin.Aseta_tiedostonimi(polku);
  // Aseta_tiedostonimi returns nothing, so success is seen by reading the name back: a player that
  // did not take the path reports some other name.
  return soitin.Tiedostonimi() == polku;
}

// The clip player here plays sound only; the rule videos play on the
// platform's video player, which takes the candidate when the file is
// there and the machine has a video back end.
bool Video_avautuu(const QString& polku) {
  // A replacement opener decides alone; neither the file nor the video back end is looked at then.
  if (Videon_avaaja) return Videon_avaaja(polku);
  QString nimi = polku;
  return !nimi.isEmpty() && mYleinen::Onko_olemassa(nimi, 1) && platform::sound::VideoPlayer::available();
}

}  // namespace

JärjestelmänMitatTietue Lue_järjestelmän_mitat() {
  // A replacement source stands in for every measure, so nothing is read from the machine.
  if (Mittalähde) return Mittalähde();
  JärjestelmänMitatTietue m;
  // Without a primary screen the pointer is null and the screen fields keep their default values.
  if (const QScreen* näyttö = QGuiApplication::primaryScreen()) {
    m.Näytön_leveys = näyttö->size().width();
    m.Näytön_korkeus = näyttö->size().height();
    m.Bittejä_pikselille = näyttö->depth();
    m.DPI_vaaka = qRound(näyttö->logicalDotsPerInchX());
    m.DPI_pysty = qRound(näyttö->logicalDotsPerInchY());
  }
  // This system's kernel by name and version numbers, the distribution's
  // name as the update.
  const QStringList numerot = QSysInfo::kernelVersion().split(QLatin1Char('.'));
  // At least a major and a minor number are needed. With fewer, Versiotiedot stays unset and
  // Windows_rivit writes that there is no version information.
  if (numerot.size() >= 2) {
    JärjestelmänMitatTietue::Versio v;
    QString nimi = QSysInfo::kernelType();
    // The first letter can be raised only in a name that has one: "linux" becomes "Linux: ".
    if (!nimi.isEmpty()) nimi[0] = nimi[0].toUpper();
    v.Perhe = nimi + QStringLiteral(": ");
    v.Pää = numerot[0].toInt();
    v.Ali = numerot[1].toInt();
    // The third part may carry a suffix that toInt would reject as a whole. For "6.8.12-generic"
    // it is "12-generic", which is cut at the hyphen to give 12.
    v.Koonti = numerot.size() > 2 ? numerot[2].section(QLatin1Char('-'), 0, 0).toInt() : 0;
    v.Huoltopaketti = QSysInfo::prettyProductName();
    m.Versiotiedot = v;
  }
  QFile tiedosto(QStringLiteral("/proc/meminfo"));
  // Where the file cannot be opened, the four memory figures keep their default values.
  if (tiedosto.open(QIODevice::ReadOnly)) {
    const QByteArray tiedot = tiedosto.readAll();
    m.Fyysinen_muisti = Muistiarvo(tiedot, "MemTotal:");
    m.Vapaa_fyysinen_muisti = Muistiarvo(tiedot, "MemAvailable:");
    m.Virtuaalimuisti = Muistiarvo(tiedot, "CommitLimit:");
    // A system may have promised more memory than its limit, which would make the difference
    // negative; the free amount then shows as 0.
    m.Vapaa_virtuaalimuisti = std::max(0.0, m.Virtuaalimuisti - Muistiarvo(tiedot, "Committed_AS:"));
  }
  return m;
}

// An empty function or nullptr takes the replacement away and brings back the machine's own
// measures.
void Aseta_mittalähde(std::function<JärjestelmänMitatTietue()> lähde) { Mittalähde = std::move(lähde); }
void Aseta_videon_avaaja(std::function<bool(const QString&)> avaaja) { Videon_avaaja = std::move(avaaja); }

QString DPI_teksti(int vaaka, int pysty) {
  QString teksti = QString::number(vaaka) + u'x' + QString::number(pysty);
  // Both axes must match for a font note: 96 and 96 give "96x96 (pienet fontit)", while 96 and 120
  // give just "96x120".
  if (vaaka == 96 && pysty == 96) teksti += QStringLiteral(" (pienet fontit)");
  else if (vaaka == 120 && pysty == 120) teksti += QStringLiteral(" (suuret fontit)");
  return teksti;
}

// The byte count in units of 1 024 000 bytes, as the report has always
// counted them.
QString Muistimäärä(double tavut) { return platform::vb::Format(tavut / 1024000.0, QStringLiteral("0")) + QStringLiteral(" Mt"); }

QString Windows_rivit(const JärjestelmänMitatTietue& m) {
  const QString& rv = mMain::Rivinvaihto;
  QString rivit;
  if (m.Versiotiedot) {
    const auto& v = *m.Versiotiedot;
    QString versio = QString::number(v.Pää) + u'.' + QString::number(v.Ali);
    // The text is cut at its first null character. With none, indexOf gives -1 and left(-1)
    // returns the whole string.
    const QString paketti = v.Huoltopaketti.left(v.Huoltopaketti.indexOf(QChar(u'\0')));
    if (!paketti.isEmpty()) versio += QStringLiteral(" - ") + paketti;
    rivit += Tab + v.Perhe + Tab + versio + rv;
    rivit += Tab + QStringLiteral("Koontikäännös: ") + Tab + QString::number(v.Koonti) + rv;
  } else {
    rivit += QStringLiteral("Ei versiotietoja") + rv;
  }
  rivit += Tab + QStringLiteral("Fyysinen muisti:") + Tab + Muistimäärä(m.Fyysinen_muisti) + rv;
  rivit += Tab + QStringLiteral("Vapaa fyys. muisti:") + Tab + Muistimäärä(m.Vapaa_fyysinen_muisti) + rv;
  rivit += Tab + QStringLiteral("Virtuaalimuisti:") + Tab + Muistimäärä(m.Virtuaalimuisti) + rv;
  // The last row has no line break of its own; Järjestelmäraportin_teksti adds it.
  rivit += Tab + QStringLiteral("Vapaa virt. muisti:") + Tab + Muistimäärä(m.Vapaa_virtuaalimuisti);
  return rivit;
}

// Looks for the clip package in the current sound folder first and in the media folders after
// that, then offers the path to the player. The result tells whether the player took it, not
// whether anything was heard.
bool Testaa_äänipaketin_toisto(std::int32_t laji, mSounds::Leikesoitin& soitin) {
  std::int32_t rivi = 0;
  QString nimi = basAukko::Äänitiedoston_nimi(rivi, laji) + QStringLiteral(".snd");
  QString polku = basAukko::Nykyinen_äänikansio + nimi;
  if (!mYleinen::Onko_olemassa(polku, 1)) {
    std::int16_t sääntö = 0;
    const QString kansio = basAukko::Etsi_mediatiedosto(nimi, sääntö);
    // The folder found stays as the current sound folder after the test. If none is found the old
    // one is kept, and the player still gets the path built from it.
    if (Kelpaa(kansio)) basAukko::Nykyinen_äänikansio = kansio;
  }
  return Avautuu(soitin, basAukko::Nykyinen_äänikansio + nimi);
}

void Kerää_järjestelmätiedot(mSounds::Leikesoitin& soitin) {
  const JärjestelmänMitatTietue m = Lue_järjestelmän_mitat();
  JärjestelmätiedotTietue& t = Järjestelmätiedot;
  t.Näytön_koko = QString::number(m.Näytön_leveys) + u'x' + QString::number(m.Näytön_korkeus);
  // One colour plane gives the bits per pixel and four give "16"; any other count leaves the text
  // empty, and the resolution row then ends in a bare "x".
  t.Värisyvyys = m.Väritasoja == 1   ? QString::number(m.Bittejä_pikselille)
                 : m.Väritasoja == 4 ? QStringLiteral("16")
                                     : QString();
  t.DPI = DPI_teksti(m.DPI_vaaka, m.DPI_pysty);
  // The sound as this machine has it: a package that opens plays only on a
  // sound device.
  const bool äänilaite = mSounds::Laitteet().Toistolaitteita() > 0;
  // The package is tried first. Only when the player takes it does the presence of a sound device
  // decide between the other two texts.
  t.Äänitekniikka = !Testaa_äänipaketin_toisto(6, soitin) ? QStringLiteral("Orvi")
                    : äänilaite                           ? QStringLiteral("Järjestelmän äänilaite")
                                                          : QStringLiteral("Ei äänilaitetta");
  const QString video = Videoehdokas();
  // The clip player is asked first, and the video player's check runs only if that fails.
  t.Videoleikkeet = Avautuu(soitin, video) || Video_avautuu(video) ? QStringLiteral("Käytettävissä")
                                                                   : QStringLiteral("Ei käytettävissä");
  t.Windows = Windows_rivit(m);
  t.Asennuskansio = Kansio_näytettäväksi(Tuotevakiot.Ohjelmakansio);
  const auto& ini = IniAsetukset;
  // Zero means that marking is off; any other value is shown with two decimals.
  t.Arvostelutiukkuus = ini.Arvostelutiukkuus != 0
                            ? platform::vb::Format(ini.Arvostelutiukkuus, QStringLiteral("0.00")) +
                                  QStringLiteral(", käytössä")
                            : QStringLiteral("Arvostelu ei käytössä");
  t.Apunäyttö = Kytkin(ini.Apunäyttö);
  t.Sanakirja = Kytkin(ini.Sanakirja);
  t.Tarmelo = Kytkin(ini.Tarmelo);
  // A missing device matters only when sound is on in the settings file. When it is off there, the
  // row says so with or without a device.
  t.Ääni = ini.Ääni != 0 && !äänilaite ? QStringLiteral("Ei äänilaitetta") : Kytkin(ini.Ääni);
  t.Tulostus = Kytkin(ini.Tulostus);
  t.Tulostusmoodi = QString::number(ini.Tulostusmoodi);
  t.Rekisteri = Kytkin(ini.Rekisteri);
  t.Painikeohjeet = Kytkin(ini.Painikeohjeet);
  t.Valikkokuva = Olemusavain(ini.Valikkokuva);
  t.Painikepalkki = Olemusavain(ini.Painikepalkki);
  t.Taustamalli = Olemusavain(ini.Taustamalli);
}

void Kerää_järjestelmätiedot() {
  frmAsetukset* ikkuna = platform::forms::Loaded<frmAsetukset>();
  // The window's hidden player takes the test paths when there is one, which leaves the program's
  // shared player untouched. Otherwise the shared one is used.
  if (ikkuna && ikkuna->AseMCI) Kerää_järjestelmätiedot(*ikkuna->AseMCI);
  else Kerää_järjestelmätiedot(mSounds::MCISoitin());
}

QString Järjestelmäraportin_teksti(const JärjestelmätiedotTietue& t) {
  const QString& rv = mMain::Rivinvaihto;
  const QString kaksi_tyhjää = rv + rv;
  // Each row opens with a tab, and a second tab separates heading and value. Short headings take
  // an extra tab so that their values reach the column of the longer ones.
  const auto rivi = [&](const QString& otsake, const QString& arvo, bool kaksi_sarkainta = false) {
    return Tab + otsake + Tab + (kaksi_sarkainta ? Tab : QString()) + arvo + rv;
  };
  QString r;
  r += QStringLiteral("NÄYTTÖ") + rv;
  // The colour depth is joined to the size: 1920x1080 with 24 bits reads "1920x1080x24".
  r += rivi(QStringLiteral("Näytön resoluutio:"), t.Näytön_koko + u'x' + t.Värisyvyys);
  r += rivi(QStringLiteral("Näytön DPI:"), t.DPI);
  r += kaksi_tyhjää;
  r += QStringLiteral("ÄÄNITEKNIIKKA") + rv;
  r += rivi(QStringLiteral("Tekniikka:"), t.Äänitekniikka);
  r += kaksi_tyhjää;
  r += QStringLiteral("VIDEO") + rv;
  r += rivi(QStringLiteral("Videoleikkeet:"), t.Videoleikkeet);
  r += kaksi_tyhjää;
  r += QStringLiteral("KÄYTTÖJÄRJESTELMÄ") + rv;
  // Windows_rivit leaves its last row open, so the first break closes that row and the second
  // makes an empty line.
  r += t.Windows + rv + rv;
  r += QStringLiteral("ASENNUSKANSIO") + rv;
  r += rivi(QStringLiteral("Asennuskansio:"), t.Asennuskansio);
  r += kaksi_tyhjää;
  r += QStringLiteral("MÄÄRITTELYTIEDOSTO") + rv;
  r += rivi(QStringLiteral("Arvostelutiukkuus:"), t.Arvostelutiukkuus);
  r += rivi(QStringLiteral("Apunäyttö:"), t.Apunäyttö);
  r += rivi(QStringLiteral("Sanakirja:"), t.Sanakirja, true);
  r += rivi(QStringLiteral("Tarmelo:"), t.Tarmelo, true);
  r += rivi(QStringLiteral("Ääni:"), t.Ääni, true);
  r += rivi(QStringLiteral("Tulostus:"), t.Tulostus, true);
  r += rivi(QStringLiteral("Tulostusmoodi:"), t.Tulostusmoodi, true);
  r += rivi(QStringLiteral("Oppilasrekisteri:"), t.Rekisteri);
  r += rivi(QStringLiteral("Painikeohjeet:"), t.Painikeohjeet);
  r += rivi(QStringLiteral("Valikkokuva:"), t.Valikkokuva);
  r += rivi(QStringLiteral("Painikepalkki:"), t.Painikepalkki);
  r += rivi(QStringLiteral("Taustamalli:"), t.Taustamalli);
  r += kaksi_tyhjää;
  return r;
}

// Tries tab distances from pienin to suurin in steps of 1 and returns the first at which every tab
// after a text leaves at least väli. If none does, the distance with the largest smallest gap is
// returned. Widths come from the leveys function, so the search itself needs no window or font.
double Raportin_sarkainväli(const QString& teksti, const std::function<double(const QString&)>& leveys, double väli,
                            double pienin, double suurin) {
  const QStringList rivit = teksti.split(mMain::Rivinvaihto);
  // The smallest room a tab leaves before the text after it.
  const auto ahtain = [&](double d) {
    double pienin_tila = d;
    for (const QString& rivi : rivit) {
      const QStringList osat = rivi.split(Tab);
      double x = leveys(osat[0]);
      for (qsizetype i = 1; i < osat.size(); ++i) {
        // The next stop lies strictly beyond x. With d = 24, x = 50 goes to 72 and leaves 22; x =
        // 48, already on a stop, also goes to 72 and leaves the full 24.
        const double seis = (std::floor(x / d) + 1) * d;
        // The tab that opens a row has no text before it and is not counted. An empty part later
        // in the row does count, as its tab follows earlier text.
        if (!osat[i - 1].isEmpty() || i > 1) pienin_tila = std::min(pienin_tila, seis - x);
        x = seis + leveys(osat[i]);
      }
    }
    return pienin_tila;
  };
  // A starting room of -1 lets the first distance tried replace suurin, which is returned only if
  // it wins or the range is empty.
  double paras = suurin, paras_tila = -1;
  for (double d = pienin; d <= suurin; d += 1) {
    const double tila = ahtain(d);
    if (tila >= väli) return d;
    // Only a strictly larger room replaces the best, so the smaller of two equal distances stays.
    if (tila > paras_tila) paras = d, paras_tila = tila;
  }
  return paras;
}

void Muodosta_järjestelmäraportti() {
  frmAsetukset* ikkuna = platform::forms::Loaded<frmAsetukset>();
  // The report has no other place to go, so without a loaded window nothing is done.
  if (!ikkuna) return;
  const QString teksti = Järjestelmäraportin_teksti(Järjestelmätiedot);
  ikkuna->RtfInfo.setText(teksti);
  // The columns stand apart in the box's own font.
  if (auto* alue = qobject_cast<QPlainTextEdit*>(ikkuna->RtfInfo.widget())) {
    const QFontMetricsF mitat(alue->font());
    const double väli = mitat.horizontalAdvance(QStringLiteral("  "));
    // The search starts at 24 and ends at a third of the box's width, but not below 24, so a
    // narrow box still leaves one distance to try. A width of 600 gives an upper limit of 200.
    alue->setTabStopDistance(Raportin_sarkainväli(
        teksti, [&mitat](const QString& t) { return mitat.horizontalAdvance(t); }, väli, 24,
        std::max(24.0, alue->width() / 3.0)));
  }
}

}  // namespace mAsetukset
