// The settings file and the data folders.
#include "textbook/services/Module1_asetukset.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mSounds.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Painokset.h"
#include "textbook/services/basYleiset.h"

namespace Module1 {

namespace {

namespace vb = platform::vb;
using platform::vb::vbCrLf;

// The default passes through the same expansion as a value from the file, so macros work in both.
// The false marks a folder, which gets a closing "\" when it has none.
QString Lue_kansio(const QString& osio, const QString& avain, const QString& oletus) {
  return basYleiset::Laajenna_polku(basYleiset::Lue_ini(osio, avain, Asetustiedosto, oletus), false);
}

bool Kysy_uudestaan(const QString& kansio, const QString& mikä) {
  const QString teksti = platform::displayPath(kansio) + mikä + vbCrLf + QStringLiteral("Ohjelmaan ei voida kirjautua nimellä.") +
                         vbCrLf + vbCrLf + QStringLiteral("Yritetäänkö uudestaan?");
  return platform::MsgBox(teksti, platform::msgbox::YesNo | platform::msgbox::Exclamation, QStringLiteral("Virhe!")) ==
         platform::msgbox::Yes;
}

// The users folder made (when missing) and written to; false when the user
// gave up or, in quiet mode, at the first failure.
bool Valmistele_käyttäjäkansio(bool hiljainen) {
  // Onko_olemassa may rewrite its argument (spaces trimmed, "\" added), so it works on a copy and
  // the shared users path stays as it was read.
  QString kansio = Käyttäjäpolku;
  // Luo_kansio runs only when the folder is not there. A Yes to the question goes round again and
  // repeats both steps.
  while (!basYleiset::Onko_olemassa(kansio, 0) && !Module2::Luo_kansio(Käyttäjäpolku)) {
    if (hiljainen || !Kysy_uudestaan(Käyttäjäpolku, QStringLiteral(" -kansion luominen epäonnistui!"))) return false;
    kansio = Käyttäjäpolku;
  }
  while (!Testaa_kirjoitus(Käyttäjäpolku)) {
    if (hiljainen || !Kysy_uudestaan(Käyttäjäpolku, QStringLiteral(" -kansioon kirjoitus epäonnistui!"))) return false;
  }
  return true;
}

// The key says whether to log in, the flag whether to skip it, so the sense is turned round: "EI"
// gives true. A missing key reads as TRUE and gives false; an unknown word leaves the flag as it
// was.
void Lue_kirjautuminen() {
  const QString arvo = vb::UCase(basYleiset::Lue_ini(QStringLiteral("Asetukset"), QStringLiteral("Kirjautuminen"),
                                                     Asetustiedosto, QStringLiteral("TRUE")));
  if (arvo == u"0" || arvo == u"NO" || arvo == u"EI" || arvo == u"FALSE") OhitaKirjautuminen = true;
  if (arvo == u"1" || arvo == u"YES" || arvo == u"KYLLÄ" || arvo == u"KYLLA" || arvo == u"TRUE")
    OhitaKirjautuminen = false;
}

void Täytä_tiedostot(KieliTiedostotTietue& t, const Painos& painos, const QString& tekstit, const QString& kuvat,
                     const QString& äänet) {
  // Names are appended straight to the folder, which must therefore end with "\": "tekstit\" +
  // "index" + ".swe".
  const QString pääte = QString::fromUtf16(painos.Pääte);
  t.Tekstikansio = tekstit;
  t.Kuvakansio = kuvat;
  t.Äänikansio = äänet;
  t.Koppitiedosto = tekstit + QStringLiteral("index") + pääte;
  t.Kohdetiedosto = tekstit + QStringLiteral("target") + pääte;
  t.Hakutiedosto = tekstit + QStringLiteral("search") + pääte;
  t.Pykälätiedosto = tekstit + QStringLiteral("text") + pääte;
  t.Tietotiedosto = tekstit + QStringLiteral("info") + pääte;
  t.JVpaketti = QStringLiteral("bjv") + pääte;
  t.WPpaketti = QStringLiteral("bwp") + pääte;
  t.Äänipakettinimi = QStringLiteral("bsound") + pääte;
}

}  // namespace

// The index serves both lists because KieliTiedostot is filled in the order of Painokset::Kaikki.
// The pointer leads into that shared array, so a later Lue_asetukset changes what it shows.
const KieliTiedostotTietue* Nykyiset_tiedostot() {
  const int i = Painokset::Nykyinen();
  return i < 0 ? nullptr : &KieliTiedostot[static_cast<std::size_t>(i)];
}

// An empty name means that no file could be made; the folder passes only when the deletion
// succeeds too.
bool Testaa_kirjoitus(const QString& kansio) {
  const QString nimi = mKirjautuminen::Arvo_tiedostonimi(kansio, 8, 3, 0);
  return !nimi.isEmpty() && platform::removeFile(kansio + nimi);
}

void Lue_asetukset(bool hiljainen) {
  // This comes first: the default settings path is built from it and "$(APPPATH)" expands to it.
  Ohjelmapolku = platform::programFolder();
  if (!Ohjelmapolku.endsWith(u'\\')) Ohjelmapolku += u'\\';
  if (Asetustiedosto.isEmpty()) Asetustiedosto = Ohjelmapolku + QStringLiteral("OrviXj.ini");
  Kieli = QStringLiteral("Ruotsi");
  Äänilaite = mSounds::Onko_äänilaite();

  // From the CD the settings file's folders and login switch are not read, and the users path is
  // left alone.
  if (AjetaanCDltä) {
    TallennusSallittu = false;
    Olemuspolku = CDpolku + QStringLiteral("kuvat\\");
    basExtraIni::Lue_ExtraIni();
  } else {
    const QString polut = QStringLiteral("Polut");
    // A path that is already set wins over the settings file, also on a second reading.
    if (Olemuspolku.isEmpty())
      Olemuspolku = Lue_kansio(polut, QStringLiteral("Olemukset"), QStringLiteral("$(APPPATH)\\kuvat\\"));
    Käyttäjäpolku = Lue_kansio(polut, QStringLiteral("Käyttäjätiedot"), QStringLiteral("$(APPPATH)\\users\\"));
    // The value "0" has become "0\" in the expansion. It is compared here because Extra.ini may
    // put another path in its place below.
    const bool tallennus_pois = vb::Trim(Käyttäjäpolku) == u"0\\";
    // "Extra.ini" may move the users folder into its data store (an
    // installed program into the user's own): it is made and tested there.
    basExtraIni::Lue_ExtraIni();
    // With saving switched off the left side is false, so no folder is made and no question asked.
    TallennusSallittu = !tallennus_pois && Valmistele_käyttäjäkansio(hiljainen);
    Lue_kirjautuminen();
  }

  // KieliTiedostot has six records and is indexed unchecked, so Painokset::Kaikki may not grow
  // beyond six without it.
  for (std::size_t i = 0; i < Painokset::Kaikki.size(); ++i) {
    const Painos& painos = Painokset::Kaikki[i];
    if (AjetaanCDltä) {
      Täytä_tiedostot(KieliTiedostot[i], painos, CDpolku + QStringLiteral("tekstit\\"),
                      CDpolku + QStringLiteral("kuvat\\"), CDpolku + QStringLiteral("aanet\\"));
      continue;
    }
    const QString osio = QString::fromUtf16(painos.Osio);
    Täytä_tiedostot(KieliTiedostot[i], painos,
                    Lue_kansio(osio, QStringLiteral("Tekstit"), QStringLiteral("$(APPPATH)\\tekstit\\")),
                    Lue_kansio(osio, QStringLiteral("Kuvat"), QStringLiteral("$(APPPATH)\\kuvat\\")),
                    Lue_kansio(osio, QStringLiteral("Äänet"), QStringLiteral("$(APPPATH)\\äänet")));
  }
}

}  // namespace Module1
