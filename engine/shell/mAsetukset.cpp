// Product constants and the product settings file (read-only): the settings
// values and the folders that every other module reads.
#include "engine/shell/mAsetukset.h"

#include "engine/shell/basExtraIni.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSendMessage_tila.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/runtime/commandline.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <cmath>
#include <limits>
#include <optional>

namespace mAsetukset {

namespace {

using mMain::Rivinvaihto;

// Fills the program-wide records Tuotevakiot, IniAsetukset and Kansiot. Aseta_tuotevakiot has to
// run first, because Lue_asetukset takes the program folder and the product section's name from
// Tuotevakiot. Lue_asetukset then fixes the settings file's path, resets the settings to their
// defaults and reads key after key through Hae_arvo, which ends in the profile reader. The folders
// come next, then "Extra.ini", and the register folder is tested last. Throughout the look-ups the
// text "unknown" stands for a missing value, and a missing value leaves the variable's default in
// place.
const QString Tuntematon = QStringLiteral("unknown");
const QString Yhteiset = QStringLiteral("Yhteiset");

// Red goes into the lowest byte, so Rgb(192, 192, 0) is 0x00C0C0 and Rgb(0, 0, 192) is 0xC00000.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

QString Oletusinitiedosto() {
  return mTuote::On_lindro() ? QStringLiteral("lindro.ini") : QStringLiteral("OrviXq.ini");
}

// "Yhteiset" first, then the product's own section; nothing when neither has it.
std::optional<QString> Hae_arvo(const QString& avain) {
  // The product section is asked only when the common one gives "unknown". An empty value in
  // "Yhteiset" therefore does not hide a value in the product section.
  QString arvo = Lue_asetus(Yhteiset, avain);
  if (arvo == Tuntematon) arvo = Lue_asetus(Tuotevakiot.Kohdekieli, avain);
  if (arvo == Tuntematon) return std::nullopt;
  return arvo;
}

// Without a value the variable keeps what it held, so the caller must have set the default
// beforehand.
void Lue_tekstiasetus(QString& muuttuja, const QString& avain) {
  if (auto arvo = Hae_arvo(avain)) muuttuja = *arvo;
}

// Only shows the box; the caller cleans up and ends the program. The file named is the product's
// default one, even when "/INI:" pointed to another.
void Ilmoita_puuttuva_asetustiedosto() {
  const QString teksti = QStringLiteral("Ohjelman käynnistyksessä tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
                         QStringLiteral("Tietokoneesi kansiosta:") + Rivinvaihto + Tuotevakiot.Ohjelmakansio +
                         Rivinvaihto + Rivinvaihto + QStringLiteral("puuttuu tiedosto:") + Rivinvaihto +
                         Oletusinitiedosto() + Rivinvaihto + Rivinvaihto +
                         QStringLiteral("Ohjelman suoritus lopetetaan.");
  platform::MsgBox(teksti, platform::msgbox::Critical | platform::msgbox::OkOnly, QStringLiteral("Virhe"));
}

// Step 2 of the reader: the path after "/INI:" up to the next blank.
QString Komentorivin_inipolku() {
  // Upper-casing lets "/ini:" be found in any case, but the path cut from the line comes out in
  // capitals too: "/ini:oma.ini" gives "OMA.INI".
  const QString rivi = platform::vb::UCase(platform::commandLine());
  const QString merkki = QStringLiteral("/INI:");
  const int kohta = platform::vb::InStr(rivi, merkki);
  if (rivi.isEmpty() || kohta == 0) return {};
  // Positions count from 1. In "/x /INI:oma.ini /muuta" the mark is at 4 and five characters long,
  // so the path starts at 9; the next blank is its 8th character and Left keeps the 7 of
  // "OMA.INI".
  QString polku = platform::vb::Mid(rivi, kohta + merkki.size());
  const int väli = platform::vb::InStr(polku, QStringLiteral(" "));
  if (väli > 0) polku = platform::vb::Left(polku, väli - 1);
  // A path of its own ("\" or, on this system, "/") stands as given; a bare
  // name lies in the program folder.
  if (polku.contains(QLatin1Char('\\')) || polku.contains(QLatin1Char('/'))) return polku;
  return Tuotevakiot.Ohjelmakansio + polku;
}

// Vaalennus_valittavissa becomes -1 when the key is missing or says "oletus" in any case, and 0
// when the file fixes the value. The fading itself is on except for a value of exactly "0"; "00"
// leaves it on.
void Lue_taustavaalennus() {
  std::int16_t vaalennus = 1;
  if (auto arvo = Hae_arvo(QStringLiteral("Taustavaalennus"))) {
    if (platform::vb::LCase(*arvo) == QStringLiteral("oletus")) {
      Vaalennus_valittavissa = -1;
    } else {
      Vaalennus_valittavissa = 0;
      vaalennus = (*arvo == QStringLiteral("0")) ? 0 : 1;
    }
  } else {
    Vaalennus_valittavissa = -1;
  }
  IniAsetukset.Taustavaalennus = vaalennus;
  // The same value goes into two places of the user's settings, so the three must be changed
  // together.
  mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus = vaalennus;
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat = vaalennus;
}

// A folder key; when it is missing the warning promises the program's own
// default, which is the folder of the key's name inside the program folder.
// Returns false when the key was missing.
bool Lue_kansioasetus(QString& kansio, const QString& avain, bool pakollinen) {
  if (auto arvo = Hae_arvo(avain)) {
    kansio = Lisää_kenoviiva(*arvo);
    return true;
  }
  // For a mandatory key tila 1 ends the program inside this call, so the default below is set for
  // optional keys only. The box names the product section although "Yhteiset" was searched as
  // well.
  Ilmoita_puuttuva_määrittely(Tuotevakiot.Kohdekieli, avain, pakollinen ? 1 : 2);
  kansio = Tuotevakiot.Ohjelmakansio + avain + QLatin1Char('\\');
  return false;
}

// The order counts. A missing "Tehtavat" ends the program before the later keys are read, and
// "Aanet" and "Saanto" must be settled before "Aanet2" and "Saanto2", which fall back to them
// without a warning.
void Lue_kansiot() {
  Lue_kansioasetus(Kansiot.Data, QStringLiteral("Data"), false);
  Lue_kansioasetus(Kansiot.Tehtavat, QStringLiteral("Tehtavat"), true);
  Lue_kansioasetus(Kansiot.Kuvat, QStringLiteral("Kuvat"), false);
  Lue_kansioasetus(Kansiot.Aanet, QStringLiteral("Aanet"), false);
  if (auto arvo = Hae_arvo(QStringLiteral("Aanet2")))
    Kansiot.Aanet2 = Lisää_kenoviiva(*arvo);
  else
    Kansiot.Aanet2 = Kansiot.Aanet;
  // For Lindro these keys are not looked up, so both folders stay as they were and no warning
  // appears.
  if (!mTuote::On_lindro()) {
    Lue_kansioasetus(Kansiot.Saanto, QStringLiteral("Saanto"), false);
    if (auto arvo = Hae_arvo(QStringLiteral("Saanto2")))
      Kansiot.Saanto2 = Lisää_kenoviiva(*arvo);
    else
      Kansiot.Saanto2 = Kansiot.Saanto;
  }
  const QString rekisteriavain = mTuote::On_lindro() ? QStringLiteral("Oppilas") : QStringLiteral("Users");
  // Without the key the register is switched off, which also makes Tarkista_rekisterikansio skip
  // its test. This overrides the "Rekisteri" value, which Lue_asetukset has read by then.
  if (!Lue_kansioasetus(Kansiot.Users, rekisteriavain, false)) IniAsetukset.Rekisteri = 0;
}

void Tarkista_rekisterikansio() {
  // The register flag is checked first, so a register that is off causes no write test. Any answer
  // other than Yes clears the flag and ends the loop; Yes tests the folder again, as often as the
  // user asks.
  while (IniAsetukset.Rekisteri == 1 && !Testaa_kirjoitusoikeus(Kansiot.Users)) {
    const QString teksti = QStringLiteral("Ohjelmaan ei voida kirjautua nimellä.") + Rivinvaihto + Rivinvaihto +
                           platform::displayPath(Kansiot.Users) +
                           QStringLiteral(" -kansio puuttuu tai siihen ei ole kirjoitusoikeuksia!") + Rivinvaihto +
                           Rivinvaihto + QStringLiteral("Yritetäänkö uudestaan?");
    const int vastaus = platform::MsgBox(teksti, platform::msgbox::YesNo | platform::msgbox::Exclamation,
                                         QStringLiteral("Virhe!"));
    if (vastaus != platform::msgbox::Yes) IniAsetukset.Rekisteri = 0;
  }
}

}  // namespace

void Valitse_värisarja(bool himmennetty) {
  if (himmennetty)
    Värisarja = {0, Rgb(0, 128, 0), Rgb(192, 192, 0), Rgb(192, 0, 0), Rgb(0, 0, 192), Rgb(0, 0, 0), Rgb(0, 0, 255)};
  else
    Värisarja = {0, Rgb(0, 255, 0), Rgb(255, 255, 0), Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
                 Rgb(128, 128, 255)};
}

void Aseta_tuotevakiot() {
  // Built in a local record and assigned whole at the end, so fields not set here, such as
  // Inipolku, fall back to their empty defaults.
  TuotevakiotTietue t;
  t.Ohjelmakansio = Lisää_kenoviiva(platform::programFolder());
  t.Testitila = 0;
  t.Kohdekieli = QStringLiteral("ruotsi");
  t.Kieli_indeksi = 1;
  if (mTuote::On_lindro()) {
    t.Versioteksti = QStringLiteral("ver 1.0 NET");
    // Ends with a blank like every product title: the disc prompt adds its
    // own text right after it.
    t.Ikkunaotsikko = QStringLiteral("Verkelo Lindro - ruotsi 1 ");
    t.Kielitunnus = QStringLiteral("lin");
    t.Kirjanumero = QStringLiteral("1");
    t.Tuotekoodi = QStringLiteral("4");
    t.Oletusolemukset = {QStringLiteral("englanti 1"), QStringLiteral("perus - harmaa"),
                         QStringLiteral("antiikin_maailma")};
  } else {
    t.Versioteksti = QStringLiteral("ver 1.25 CD");
    t.Ikkunaotsikko = QStringLiteral("Verkelo Pelvio - ruotsi 3 ");
    t.Kielitunnus = QStringLiteral("SWE");
    t.Kirjanumero = QStringLiteral("3");
    t.Tuotekoodi = QStringLiteral("39");
    t.Oletusolemukset = {QStringLiteral("ruotsi 3"), QStringLiteral("perus - harmaa"),
                         QStringLiteral("antiikin_maailma")};
  }
  Tuotevakiot = t;
  Valitse_värisarja(true);
}

void Lue_asetukset() {
  mSendMessage::Tulostuslupa_lähetetty = false;

  // Needs Ohjelmakansio from Aseta_tuotevakiot, because a bare file name is placed in that folder.
  Tuotevakiot.Inipolku = Komentorivin_inipolku();
  if (Tuotevakiot.Inipolku.isEmpty()) Tuotevakiot.Inipolku = Tuotevakiot.Ohjelmakansio + Oletusinitiedosto();
  QString tutkittava = Tuotevakiot.Inipolku;
  if (!mYleinen::Onko_olemassa(tutkittava, 1)) {
    Ilmoita_puuttuva_asetustiedosto();
    // The registered clean-up steps run after the box and before the end of the program.
    mYleinen::Siivoa();
    platform::endProgram(1);
  }

  IniAsetuksetTietue& a = IniAsetukset;
  auto& käyttäjä = mKäyttäjäasetukset::Käyttäjäasetukset;
  // Puts every setting back to its default through the reference. The reads below change only what
  // the file defines, so a second reading inherits nothing from the first.
  a = IniAsetuksetTietue{};
  Lue_numeroasetus(a.Tervetuloa, QStringLiteral("Tervetuloa"));
  Lue_numeroasetus(a.Kirjautuminen, QStringLiteral("Kirjautuminen"));
  Lue_numeroasetus(a.Arvostelutiukkuus, QStringLiteral("Arvostelutiukkuus"));
  Lue_numeroasetus(a.Apunäyttö, QStringLiteral("Apunäyttö"));
  if (mTuote::On_lindro()) Lue_numeroasetus(a.Kirjasarja, QStringLiteral("Kirjasarja"));
  Lue_numeroasetus(a.Sanakirja, QStringLiteral("Sanakirja"));
  if (!mTuote::On_lindro()) Lue_numeroasetus(a.Tarmelo, QStringLiteral("Tarmelo"));
  Lue_numeroasetus(a.Asetusnäyttö, QStringLiteral("Asetusnäyttö"));
  Lue_numeroasetus(a.Ääni, QStringLiteral("Ääni"));
  // Copied at once into the user's settings, which thus start from the product's value;
  // "Painikeohjeet" is handled the same way.
  käyttäjä.Asetukset.Äänet_käytössä = a.Ääni;
  Lue_numeroasetus(a.Tulostus, QStringLiteral("Tulostus"));
  Lue_numeroasetus(a.Tulostusmoodi, QStringLiteral("Tulostusmoodi"));
  Lue_numeroasetus(a.VirheLogi, QStringLiteral("VirheLogi"));
  // Has to be read before Lue_kansiot, which may turn the register off when its folder key is
  // missing.
  Lue_numeroasetus(a.Rekisteri, QStringLiteral("Rekisteri"));
  Lue_numeroasetus(a.Painikeohjeet, QStringLiteral("Painikeohjeet"));
  käyttäjä.Asetukset.Painikevihjeet = a.Painikeohjeet;
  Lue_tekstiasetus(a.Valikkokuva, QStringLiteral("Valikkokuva"));
  Lue_tekstiasetus(a.Painikepalkki, QStringLiteral("Painikepalkki"));
  Lue_tekstiasetus(a.Taustamalli, QStringLiteral("Taustamalli"));
  Lue_taustavaalennus();

  Lue_kansiot();
  // "Extra.ini" may move the register into its data store (an installed
  // program into the user's own): the folder is tested where it will be used.
  basExtraIni::Lue_ExtraIni();
  Tarkista_rekisterikansio();

  a.Oletustietojentallennus = 0;
  Lue_numeroasetus(a.Oletustietojentallennus, QStringLiteral("Oletustietojentallennus"));
}

// Depends on Tuotevakiot.Inipolku, so it is of use only after Lue_asetukset has set the path.
QString Lue_asetus(const QString& osio, const QString& avain) {
  return Lue_ini_arvo(osio, avain, Tuotevakiot.Inipolku);
}

QString Lue_ini_arvo(const QString& osio, const QString& avain, const QString& tiedosto) {
  const QString arvo = platform::readProfileString(tiedosto, osio, avain);
  // A key with nothing after its "=" is treated like a missing one.
  return arvo.isEmpty() ? Tuntematon : arvo;
}

// A value outside the variable's range counts as not found, so the default
// set by the caller stays.
void Lue_numeroasetus(std::int16_t& muuttuja, const QString& avain) {
  auto arvo = Hae_arvo(avain);
  if (!arvo) return;
  // CInt raises the error before the assignment takes place, so "70000" leaves the variable
  // untouched. Text without leading digits is no error: "abc" is stored as 0.
  try {
    muuttuja = platform::vb::CInt(platform::vb::Val(*arvo));
  } catch (const platform::RuntimeError&) {
  }
}

void Lue_numeroasetus(float& muuttuja, const QString& avain) {
  auto arvo = Hae_arvo(avain);
  if (!arvo) return;
  const double luku = platform::vb::Val(*arvo);
  // The range is tested before the cast, since converting a double beyond float's range is
  // undefined in C++. No exception is involved here, unlike in the 16-bit version.
  if (std::isfinite(luku) && std::fabs(luku) <= std::numeric_limits<float>::max()) muuttuja = static_cast<float>(luku);
}

// Trimmed, with "\" appended when it does not already end with one.
QString Lisää_kenoviiva(const QString& polku) {
  QString tulos = platform::vb::Trim(polku);
  if (!tulos.endsWith(QLatin1Char('\\'))) tulos += QLatin1Char('\\');
  return tulos;
}

// Any tila other than 1 returns to the caller, who has to supply the default the box promises.
void Ilmoita_puuttuva_määrittely(const QString& osio, const QString& avain, int tila) {
  const bool lopetus = (tila == 1);
  const QString teksti =
      QStringLiteral("Virhe tiedostossa ") + Rivinvaihto + Tuotevakiot.Inipolku + Rivinvaihto + Rivinvaihto +
      QStringLiteral("Osiosta [") + osio + QStringLiteral("] puuttuu määrittely: ") + Rivinvaihto + avain +
      QStringLiteral("=") + Rivinvaihto + QStringLiteral("tai itse määrittely on virheellinen.") + Rivinvaihto +
      Rivinvaihto +
      (lopetus ? QStringLiteral("Ohjelman suoritus lopetetaan.") : QStringLiteral("Käytetään ohjelman oletusta."));
  platform::MsgBox(teksti,
                   (lopetus ? platform::msgbox::Critical : platform::msgbox::Exclamation) | platform::msgbox::OkOnly,
                   QStringLiteral("Virhe"));
  // Nothing to clean up yet: the settings are read before anything is loaded.
  if (lopetus) platform::endProgram(1);
}

// Leaves alone the chosen product, the user's settings and the flag in mSendMessage; a test that
// changes those has to reset them itself.
void Nollaa() {
  Tuotevakiot = {};
  IniAsetukset = {};
  Kansiot = {};
  Värisarja = {};
  Vaalennus_valittavissa = 0;
  // One empty entry rather than none, because the catalogues count from 1.
  Asteikkotiedostot.assign(1, {});
  Tyylitiedostot.assign(1, {});
}

}  // namespace mAsetukset
