// Orviqor.ini: the language section, then the common section whose keys
// override it, the CD-ROM layout, the "/ini " switch and the folder checks.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Luku.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VELMARO.h"

#include "engine/shell/basAukko_media.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/runtime/commandline.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace Startti {

namespace {

namespace vb = platform::vb;
using GLOBAL::Rivinvaihto;

const QString Yhteinen_osio = QStringLiteral("yhteiset");

// The value of a key, or nothing when it is absent, empty or "unknown".
std::optional<QString> Arvo(const QString& osio, const QString& avain) {
  // Lue_ini_arvo reports a missing or empty key as "unknown", so that word is the marker for "not
  // there". The comparison ignores case, and a key whose text really is "Unknown" counts as
  // missing too.
  const QString arvo = Lue_ini_arvo(osio, avain);
  if (vb::LCase(arvo) == u"unknown") return std::nullopt;
  return arvo;
}

// Only the value is lower-cased, so the words passed in must be in lower case themselves; a word
// with a capital would never match.
bool Yksi_näistä(const QString& arvo, std::initializer_list<const char16_t*> sanat) {
  const QString pieni = vb::LCase(arvo);
  for (const char16_t* sana : sanat)
    if (pieni == QStringView(sana)) return true;
  return false;
}

// Any text outside this list counts as no, so "true" gives false.
bool On_kyllä(const QString& arvo) {
  return Yksi_näistä(arvo, {u"1", u"on", u"kyllä", u"päällä", u"yes"});
}

// Flags are 16-bit numbers with -1 for true and 0 for false. Test them against 0, not against 1.
std::int16_t Lippu(bool päällä) { return päällä ? -1 : 0; }

// The closing backslash lets file names be appended directly, as in Kuvasto + "Qorjt.ind".
QString Kansio(const QString& arvo) { return mAsetukset::Lisää_kenoviiva(arvo); }

// The folder and the name of a path.
QString Kansio_polusta(const QString& polku) {
  // "C:\QOR\Orviqor.ini" gives "C:\QOR\"; a bare file name gives an empty folder.
  const qsizetype erotin = polku.lastIndexOf(u'\\');
  return erotin < 0 ? QString() : polku.left(erotin + 1);
}
// Without a backslash lastIndexOf gives -1, so mid starts at 0 and the whole text is the name.
QString Nimi_polusta(const QString& polku) { return polku.mid(polku.lastIndexOf(u'\\') + 1); }

[[noreturn]] void Ilmoita_puuttuva_tiedosto(const QString& kansio, const QString& nimi) {
  VELMARO::Lopeta_virheeseen(QStringLiteral("Ohjelman käynnistyksessä tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
                                 QStringLiteral("Tietokoneesi hakemistosta ") + kansio +
                                 QStringLiteral(" puuttuu tiedosto: ") + nimi + Rivinvaihto + Rivinvaihto +
                                 QStringLiteral("Ohjelman suoritus lopetetaan."),
                             platform::msgbox::Critical);
}

// Both section readers call this first. The default path is filled in only when neither "/ini "
// nor the CD layout has set one; a missing file ends the program before any key is read.
void Tarkista_asetustiedosto() {
  auto& polut = GLOBAL::Polut;
  if (polut.Asetustiedosto.isEmpty()) polut.Asetustiedosto = polut.Ohjelmakansio + QStringLiteral("Orviqor.ini");
  QString tutkittava = polut.Asetustiedosto;
  if (!mYleinen::Onko_olemassa(tutkittava, 1))
    Ilmoita_puuttuva_tiedosto(Kansio_polusta(polut.Asetustiedosto), Nimi_polusta(polut.Asetustiedosto));
}

// A deduction: 0 < v < 99 gives v / 100.
std::optional<double> Vähennys(const QString& arvo) {
  // Both limits are exclusive: "33" gives 0.33, while "0" and "99" give nothing and leave the
  // choice of a default to the caller.
  const double v = GLOBAL::Alkuluku(arvo);
  if (v > 0 && v < 99) return v / 100;
  return std::nullopt;
}

std::int16_t Ulkoasun_numero(const QString& arvo) {
  // "255" stays 255 and "300" becomes 0. The lower stop keeps CInt inside its 16-bit range:
  // "-40000" gives -32768.
  const double v = GLOBAL::Alkuluku(arvo);
  if (v > 255) return 0;
  // Negative numbers are kept; below the 16-bit range they stop there.
  return v < -32768 ? std::int16_t(-32768) : vb::CInt(v);
}

// The result is a mode, not a plain flag: "1" is stored as -1 and "3" as 3. Any unlisted text
// gives 2, the same value a missing key gets in the language section.
std::int16_t Äänitila_arvosta(const QString& arvo) {
  if (Yksi_näistä(arvo, {u"0", u"ei", u"ei ääntä", u"pois"})) return 0;
  if (Yksi_näistä(arvo, {u"1", u"kyllä", u"päällä", u"kaikki äänet"})) return -1;
  if (Yksi_näistä(arvo, {u"3", u"pyydetyt"})) return 3;
  return 2;
}

// Here too "1" becomes -1, and unlisted text falls to 2, the default of the language section.
std::int16_t Raportti_arvosta(const QString& arvo) {
  if (Yksi_näistä(arvo, {u"0", u"ei"})) return 0;
  if (Yksi_näistä(arvo, {u"1", u"kyllä"})) return -1;
  return 2;
}

// The language name becomes a sub-folder, so each language has its own pupil files: "D:\Oppilaat"
// with the language "Saksa" gives "D:\Oppilaat\Saksa\". Kielen_nimi must therefore be set before
// the settings are read.
QString Oppilaskansio(const QString& arvo) {
  return Kansio(vb::Trim(arvo)) + GLOBAL::Kielen_nimi + QLatin1Char('\\');
}

void Lue_teemakuvamäärä() {
  // Without the index (a disc that lacks it) there are no theme pictures.
  const std::int64_t koko = platform::fileSize(GLOBAL::Polut.Kuvasto + QStringLiteral("Qorjt.ind"));
  // The count is one less than the number of four-byte units: 404 bytes give 404 / 4 - 1 = 100.
  // The cap keeps large files within 16 bits.
  GLOBAL::Teemakuvamäärä = koko < 0 ? 0 : static_cast<std::int16_t>(std::min<std::int64_t>(koko / 4 - 1, 32767));
}

// One key by its rules: `kieli` is true while the language section is read
// (a missing key takes the default), false for the common section (a
// missing key leaves the value as it is).
void Lue_avaimet_tervetuloa_ääni(const QString& osio, bool kieli) {
  auto& a = GLOBAL::Perusasetukset;
  const auto arvo = [&](const char16_t* avain) { return Arvo(osio, QString::fromUtf16(avain)); };

  if (const auto v = arvo(u"Tervetuloa")) {
    // The 0 goes back into the section that gave the yes. The flag in memory stays on for this
    // run, and the next start reads the 0.
    a.Tervetuloa = Lippu(On_kyllä(*v));
    // The welcome is given once; a read-only medium gives it every time.
    if (a.Tervetuloa) platform::writeProfileString(GLOBAL::Polut.Asetustiedosto, osio, QStringLiteral("Tervetuloa"),
                                                   QStringLiteral("0"));
  } else if (kieli) {
    a.Tervetuloa = 0;
  }
  // This key takes only "1" and "kyllä" as yes; "on" or "päällä", accepted by On_kyllä, turn it
  // off.
  if (const auto v = arvo(u"Taivutus")) a.Taivutus = Lippu(Yksi_näistä(*v, {u"1", u"kyllä"}));
  else if (kieli) a.Taivutus = 0;
  if (const auto v = arvo(u"Pikalataus")) a.Pikalataus = Lippu(On_kyllä(*v));
  else if (kieli) a.Pikalataus = 0;
  // A list that is present but invalid is not the same as a missing one: Lue_palauterajat then
  // sets 70, 80, 90, even in the common section, where it replaces limits already taken from the
  // language section.
  if (const auto v = arvo(u"Palauterajat")) Lue_palauterajat(*v);
  else if (kieli) a.Palauterajat = {70, 80, 90};
  // A value outside the range takes the fixed default in both sections, so a bad entry in the
  // common section replaces a good one from the language section.
  if (const auto v = arvo(u"Virhevähennys")) a.Virhevähennys = Vähennys(*v).value_or(0.33);
  else if (kieli) a.Virhevähennys = 0.33;
  // The test is reversed: only the listed words turn this off, and any other text leaves it on.
  if (const auto v = arvo(u"Apunäyttö")) a.Apunäyttö = Lippu(!Yksi_näistä(*v, {u"0", u"ei", u"ei sallittu", u"pois"}));
  else if (kieli) a.Apunäyttö = -1;
  if (const auto v = arvo(u"Apuvähennys")) a.Apuvähennys = Vähennys(*v).value_or(0.40);
  else if (kieli) a.Apuvähennys = 0.40;
  if (const auto v = arvo(u"ProLook_Tausta")) a.ProLook_Tausta = Ulkoasun_numero(*v);
  else if (kieli) a.ProLook_Tausta = 0;
  if (const auto v = arvo(u"ProLook_Napit")) a.ProLook_Napit = Ulkoasun_numero(*v);
  else if (kieli) a.ProLook_Napit = 0;
  if (const auto v = arvo(u"ProLook_Tehtävät")) a.ProLook_Tehtävät = Ulkoasun_numero(*v);
  else if (kieli) a.ProLook_Tehtävät = 0;
  if (const auto v = arvo(u"Ääni")) GLOBAL::Äänitila = Äänitila_arvosta(*v);
  else if (kieli) GLOBAL::Äänitila = 2;
}

void Lue_avaimet_musiikki_oppilaat(const QString& osio, bool kieli) {
  auto& a = GLOBAL::Perusasetukset;
  const auto arvo = [&](const char16_t* avain) { return Arvo(osio, QString::fromUtf16(avain)); };

  if (const auto v = arvo(u"Aloitusmusiikki")) a.Aloitusmusiikki = Lippu(On_kyllä(*v));
  else if (kieli) a.Aloitusmusiikki = 0;
  if (const auto v = arvo(u"Raportti")) a.Raportti = Raportti_arvosta(*v);
  else if (kieli) a.Raportti = 2;
  // The wish alone does not decide: Tarkista_oppilaskansio may still turn saving off once the
  // pupil folder is known.
  if (const auto v = arvo(u"PisteidenTallennus")) a.PisteidenTallennus = Lippu(On_kyllä(*v));
  else if (kieli) a.PisteidenTallennus = 0;
  if (const auto v = arvo(u"PopUp-ohjeet")) a.PopUp_ohjeet = Lippu(On_kyllä(*v));
  else if (kieli) a.PopUp_ohjeet = 0;
  // A missing key in the language section clears the path, and Ohjelman_oma_oppilaskansio treats
  // the empty path as the program's own folder.
  if (const auto v = arvo(u"Oppilastiedot")) GLOBAL::Polut.Oppilastiedot = Oppilaskansio(*v);
  else if (kieli) GLOBAL::Polut.Oppilastiedot.clear();
}

// Sound needs both the ".snd" and the ".ind" file of this language and level. The first one
// missing gives the warning, turns sound off and ends the loop, so the user sees one box at most.
void Tarkista_äänipaketti() {
  const auto& polut = GLOBAL::Polut;
  const QString runko = QStringLiteral("qor") + GLOBAL::Kohdekieli() + GLOBAL::Tuotetaso;
  for (const QString& pääte : {QStringLiteral(".snd"), QStringLiteral(".ind")}) {
    QString polku = polut.Äänet + runko + pääte;
    if (mYleinen::Onko_olemassa(polku, 1)) continue;
    platform::MsgBox(QStringLiteral("Äänen käyttäminen ohjelmassa ei onnistu.") + Rivinvaihto + Rivinvaihto +
                         QStringLiteral("Tiedostossa: ") + platform::displayPath(polut.Asetustiedosto) +
                         QStringLiteral(" määritelty 'Äänet=' -kansio ei sisällä äänitiedostoa ") + runko + pääte +
                         QStringLiteral(".") + Rivinvaihto + Rivinvaihto +
                         QStringLiteral("Korjaa asetus, kopioi CD-levyltä äänitiedostot em. kansioon tai asenna "
                                        "ohjelma uudestaan, jos haluat käyttää ääniä."),
                     platform::msgbox::Exclamation, QStringLiteral("Varoitus"));
    GLOBAL::Äänitila = 0;
    return;
  }
}

// The pupil folder the program brings itself: none named, or one inside
// the program's folder (the installed default). A folder a school names
// elsewhere is its register and is never left for another.
bool Ohjelman_oma_oppilaskansio(const QString& kansio) {
  if (kansio.isEmpty()) return true;
  const QString paikallinen = platform::resolvePath(kansio);
  if (paikallinen.isEmpty()) return false;
  if (QFileInfo(paikallinen).isRelative()) return true;
  const QString ohjelma = QDir::cleanPath(platform::resolvePath(GLOBAL::Polut.Ohjelmakansio));
  // The slash added to both sides makes the test work on whole folder names: "C:/QOR2/" does not
  // start with "C:/QOR/", while the program folder itself does count as inside.
  return (QDir::cleanPath(paikallinen) + u'/').startsWith(ohjelma + u'/');
}

// Installed where the user cannot write, the pupils' files go into the
// user's own data store, in the sub-folder of the QOR programs, by language.
void Siirrä_oppilaskansio_omaan_varastoon() {
  // Each guard leaves Oppilastiedot as it is: a folder the school named, a place that is not a
  // read-only installation, or no data store to move to.
  auto& polut = GLOBAL::Polut;
  if (!Ohjelman_oma_oppilaskansio(polut.Oppilastiedot)) return;
  if (!basExtraIni::Asennettu_vain_luettavaksi(polut.Oppilastiedot, polut.Ohjelmakansio)) return;
  const QString varasto = basExtraIni::Käyttäjän_tietovarasto();
  if (varasto.isEmpty()) return;
  const QString kansio = varasto + Kansio(basExtraIni::AlikansiotTietue{}.SubDirQOR) + GLOBAL::Kielen_nimi +
                         QLatin1Char('\\');
  // The path changes only when the new folder exists or could be created; otherwise the write test
  // in Tarkista_oppilaskansio judges the old one.
  if (platform::folderExists(kansio) || basExtraIni::Luo_kansio(kansio)) polut.Oppilastiedot = kansio;
}

// Runs after both sections are read, because it needs the final folder and the final saving flag.
// From a CD results are not saved, and no warning is given.
void Tarkista_oppilaskansio() {
  auto& a = GLOBAL::Perusasetukset;
  if (GLOBAL::Polut.CD_asema) {
    a.PisteidenTallennus = 0;
    return;
  }
  // The move comes before the write test, so that the test judges the folder that will really be
  // used.
  if (a.PisteidenTallennus) Siirrä_oppilaskansio_omaan_varastoon();
  // An unwritable folder matters only when results are to be saved; otherwise there is neither a
  // warning nor a change.
  if (Testaa_kirjoitusoikeus(GLOBAL::Polut.Oppilastiedot) || !a.PisteidenTallennus) return;
  MODULE1::Varoita_tallennusvirheestä();
  a.PisteidenTallennus = 0;
}

}  // namespace

// The file path is taken from Polut at each call, so Asetustiedosto has to be set before the first
// key is read.
QString Lue_ini_arvo(const QString& osio, const QString& avain) {
  return mAsetukset::Lue_ini_arvo(osio, avain, GLOBAL::Polut.Asetustiedosto);
}

void Lue_komentorivi() {
  const QString rivi = platform::commandLine();
  // The search is case-sensitive, and everything after the switch is taken as the path. The path
  // may thus contain spaces, but the switch must come last on the line. An empty path falls back
  // to the default file.
  const qsizetype kohta = rivi.indexOf(QStringLiteral("/ini "));
  if (kohta < 0) return;
  GLOBAL::Polut.Asetustiedosto = vb::Trim(rivi.mid(kohta + 5));
}

bool Onko_cd_asema(const QString& juuri) {
  QString tutkittava = juuri;
  return basAukko::Aseman_tyyppi(tutkittava);
}

void Tutki_asema() {
  auto& polut = GLOBAL::Polut;
  const qsizetype kaksoispiste = polut.Ohjelmakansio.indexOf(u':');
  // A program folder without a drive letter, such as a network path, has no drive and is handled
  // as a normal installation.
  if (kaksoispiste < 0) {
    polut.Asema.clear();
    polut.CD_asema = 0;
    return;
  }
  polut.Asema = vb::Trim(polut.Ohjelmakansio.left(kaksoispiste)) + QStringLiteral(":\\");
  polut.CD_asema = Lippu(Onko_cd_asema(polut.Asema));
}

// Callers rely on this never returning: Lue_kieliasetukset uses the value right after the check.
void Ilmoita_ini_virhe(const QString& osio, const QString& avain) {
  VELMARO::Äänimerkki();
  platform::MsgBox(QStringLiteral("Virhe tiedostossa Orviqor.INI!") + Rivinvaihto + Rivinvaihto +
                       QStringLiteral("Osiosta [") + osio + QStringLiteral("] puuttuu määrittely: ") + avain +
                       QStringLiteral("=") + Rivinvaihto + QStringLiteral("tai itse määrittely on virheellinen.") +
                       Rivinvaihto + Rivinvaihto + QStringLiteral("Ohjelman suoritus lopetetaan."),
                   platform::msgbox::Critical, QStringLiteral("Virhe"));
  VELMARO::Vapauta_resurssit();
  platform::endProgram(1);
}

void Lue_palauterajat(const QString& teksti) {
  auto& rajat = GLOBAL::Perusasetukset.Palauterajat;
  const QStringList palat = vb::Trim(teksti).split(u',');
  // Exactly three numbers are needed. They are gathered in a separate array, so a list that fails
  // halfway never leaves mixed limits behind.
  if (palat.size() == 3) {
    std::array<std::int16_t, 3> luvut{};
    bool kelpaa = true;
    for (int i = 0; i < 3 && kelpaa; ++i) {
      const double v = GLOBAL::Alkuluku(vb::Trim(palat[i]));
      // The range is checked before CInt, since 32767.5 would round to a number that 16 bits
      // cannot hold.
      kelpaa = v > -32768.5 && v < 32767.5;
      if (kelpaa) luvut[i] = vb::CInt(v);
    }
    // The limits must rise strictly between 0 and 99: "60,75,90" is accepted, while "70,70,90" and
    // "70,80,99" give the defaults.
    if (kelpaa && 0 < luvut[0] && luvut[0] < luvut[1] && luvut[1] < luvut[2] && luvut[2] < 99) {
      rajat = luvut;
      return;
    }
  }
  rajat = {70, 80, 90};
}

// A test that throws counts as not writable, so an unreachable folder does not break off the
// start.
bool Testaa_kirjoitusoikeus(const QString& kansio) {
  try {
    // An empty folder is the working folder.
    return mAsetukset::Testaa_kirjoitusoikeus(kansio);
  } catch (...) {
    return false;
  }
}

void Lue_kieliasetukset() {
  // The section is named by language and product level together, for example "Saksa2".
  const QString osio = GLOBAL::Kielen_nimi + GLOBAL::Tuotetaso;
  Tarkista_asetustiedosto();
  auto& polut = GLOBAL::Polut;
  // On a CD the folders are not read from the file, because Lue_asetukset sets them from the drive
  // afterwards.
  if (!polut.CD_asema) {
    for (auto [avain, kansio] : {std::pair{QStringLiteral("Kuvasto"), &polut.Kuvasto},
                                 std::pair{QStringLiteral("Tehtävät"), &polut.Tehtävät},
                                 std::pair{QStringLiteral("Äänet"), &polut.Äänet}}) {
      const auto arvo = Arvo(osio, avain);
      // All three folders are required in this section; naming them only in the common section
      // does not help, because the program ends here first.
      if (!arvo) Ilmoita_ini_virhe(osio, avain);
      *kansio = Kansio(*arvo);
    }
  }
  Lue_avaimet_tervetuloa_ääni(osio, true);
  Lue_avaimet_musiikki_oppilaat(osio, true);
}

void Lue_yhteiset_asetukset() {
  const QString& osio = Yhteinen_osio;
  Tarkista_asetustiedosto();
  auto& polut = GLOBAL::Polut;
  if (!polut.CD_asema) {
    // The override comes first, so that the index is looked for, and the theme pictures are
    // counted, in the final picture folder.
    if (const auto v = Arvo(osio, QStringLiteral("Kuvasto"))) polut.Kuvasto = Kansio(*v);
    QString indeksi = polut.Kuvasto + QStringLiteral("Qorjt.ind");
    if (!mYleinen::Onko_olemassa(indeksi, 1)) Ilmoita_puuttuva_tiedosto(polut.Kuvasto, QStringLiteral("Qorjt.ind"));
    Lue_teemakuvamäärä();
    if (const auto v = Arvo(osio, QStringLiteral("Tehtävät"))) polut.Tehtävät = Kansio(*v);
    if (const auto v = Arvo(osio, QStringLiteral("Äänet"))) polut.Äänet = Kansio(*v);
  }
  Lue_avaimet_tervetuloa_ääni(osio, false);
  // Checked only now, when both the sound folder and the sound mode have their final values; sound
  // turned off needs no files.
  if (!polut.CD_asema && GLOBAL::Äänitila != 0) Tarkista_äänipaketti();
  Lue_avaimet_musiikki_oppilaat(osio, false);
  Tarkista_oppilaskansio();
}

void Lue_asetukset() {
  auto& polut = GLOBAL::Polut;
  // The drive comes first, because the rest depends on whether this is a CD. The command line
  // follows before any default path is filled in, so "/ini " wins in both layouts.
  Tutki_asema();
  Lue_komentorivi();
  if (polut.CD_asema) {
    if (polut.Asetustiedosto.isEmpty()) polut.Asetustiedosto = polut.Asema + QStringLiteral("Orviqor.ini");
    polut.Ohjetiedosto = polut.Asema + QStringLiteral("Orviqor.hlp");
    Lue_kieliasetukset();
    Lue_yhteiset_asetukset();
    // Set after both sections, so the fixed folders of the disc hold. The theme picture count
    // reads Kuvasto and must stay below these lines.
    polut.Kuvasto = polut.Asema + QStringLiteral("KUVAT\\");
    polut.Tehtävät = polut.Asema + QStringLiteral("TEHTAVAT\\");
    polut.Äänet = polut.Asema + QStringLiteral("AANET\\");
    Lue_teemakuvamäärä();
  } else {
    Lue_kieliasetukset();
    Lue_yhteiset_asetukset();
    polut.Ohjetiedosto = polut.Ohjelmakansio + QStringLiteral("Orviqor.hlp");
  }
}

}  // namespace Startti
