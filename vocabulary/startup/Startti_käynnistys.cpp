// The start-up sequence without its windows: what the start window's load
// handler does around its splash, and the fast start's data side.
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanavalinta.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/startup/VELMARO.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/startup/Vastineet.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/files/paths.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/programend.h"
#include "platform/sound/sounddevices.h"
#include "platform/text/random.h"

#include <QGuiApplication>

namespace Startti {

void Valmistele_käynnistys() {
  IMAGES::Kuvavirhetila = -100;
  Aseta_tuotevakiot();
  try {
    // ProgramEnded is passed on because it carries a program end already under way. Any other
    // failure to form the title releases the resources and ends with code 1.
    Aseta_ohjelman_nimi();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    VELMARO::Vapauta_resurssit();
    platform::endProgram(1);
  }
  // qGuiApp is null when no GUI application object exists, and the title is then not passed to Qt.
  if (qGuiApp) QGuiApplication::setApplicationDisplayName(GLOBAL::Ohjelman_nimi);
  // Needs the title, from which the name of the instance lock is formed. It stands before the
  // settings, so a second copy ends without reading or writing them.
  Tarkista_kaksoiskäynnistys();
  // Seeds the Rnd that Valitse_sana uses for its starting place.
  platform::vb::Randomize();
  Lue_näyttötiedot();
  GLOBAL::Ohjeviestin_tulos = 0;
  // Lue_asetukset finds the drive, the default settings file and the help file through this
  // folder, so it must be set first and end in a backslash.
  GLOBAL::Polut.Ohjelmakansio = mAsetukset::Lisää_kenoviiva(platform::programFolder());
  Lue_asetukset();
  SOUNDS::Tutki_äänilaitteet();
  // Searches the folder in Polut.Kuvasto, so it has to follow Lue_asetukset.
  hae_Käyttöliittymä();
}

void Soita_aloitussävel() {
  auto& a = GLOBAL::Perusasetukset;
  // The MIDI devices are counted only for a tune that is on: the count may
  // load the synthesizer.
  if (a.Aloitusmusiikki && platform::sound::midiOutDeviceCount() == 0) a.Aloitusmusiikki = 0;
  // The tune needs both settings: a sound mode other than 0, and music still on after the device
  // check above.
  if (GLOBAL::Äänitila != 0 && a.Aloitusmusiikki)
    SOUNDS::Soita_aloitusmusiikki(GLOBAL::Polut.Äänet + QStringLiteral("Sound00.MID"));
}

void Lataa_aloitustaulut() {
  Lue_poikkeuslista();
  Lue_sanakirjajärjestykset();
  Lue_viestit();
  Lue_palautelauseet();
  Lue_erikoismerkit();
  Lue_vastinesanat();
  GLOBAL::Alusta_tehtävätyypit();
  MODULE1::Lataa_aakkostustaulu();
  Alusta_väärin_animaatio();
  Alusta_oikein_animaatio();
  MODULE1::Lue_aihepiirit();
  platform::setMousePointer(0);
}

void Pikakäynnistys(const std::function<void(double)>& edistyminen) {
  MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
  // Level 1 is on in every product, level 2 in all but product "1", and level 3 only in product
  // "3". Product "2" gives -1, -1, 0.
  GLOBAL::Käytetyt_tasot = {-1, static_cast<std::int16_t>(GLOBAL::Tuotetaso != u"1" ? -1 : 0),
                            static_cast<std::int16_t>(GLOBAL::Tuotetaso == u"3" ? -1 : 0)};
  // The callback may be empty, as it is by default, and calling an empty std::function would
  // throw.
  if (edistyminen) edistyminen(0);
  MODULE1::Lataa_sanasto(edistyminen);
  // Marks 47 and 48 are the same ones that Tallenna_oppilas_lopuksi writes back at the end.
  GLOBAL::Vieraslause_näkyy = MODULE1::Lue_asetusmerkki(47);
  GLOBAL::Kotilause_näkyy = MODULE1::Lue_asetusmerkki(48);
}

// Sorvantatesti calls this before and after each test, so new module state has to be added here,
// or one test's values would reach the next.
void Nollaa() {
  GLOBAL::Kielikoodit = {};
  GLOBAL::Tuotetaso.clear();
  GLOBAL::Sanastoraja = 0;
  GLOBAL::Kielen_nimi.clear();
  GLOBAL::Ohjelman_nimi.clear();
  GLOBAL::Näyttötiedot = {};
  GLOBAL::Värimäärä = 257;
  GLOBAL::Käytetyt_tasot = {};
  GLOBAL::Palauteanimaatio = {};
  GLOBAL::Vieraslause_näkyy = -1;
  GLOBAL::Kotilause_näkyy = -1;
  GLOBAL::Ohjeviestin_tulos = 0;
  GLOBAL::Polut = {};
  GLOBAL::Perusasetukset = {};
  GLOBAL::Äänitila = 2;
  GLOBAL::Teemakuvamäärä = 0;
  GLOBAL::Teemasarjat = {GLOBAL::Oletussarja};
  GLOBAL::Painikesarjat = {GLOBAL::Oletussarja};
  GLOBAL::Ohjelmateema = 0;
  GLOBAL::Painiketeema = 0;
  GLOBAL::Painikeskaala = 1.0;
  // This also drops the marks of used words; Valitse_sana sizes that list again when it needs it.
  GLOBAL::Harjoitustila = {};
  GLOBAL::Tehtävätyypit.clear();
  // The tables reset with assign(1, ...) keep one blank entry instead of becoming empty.
  GLOBAL::Erikoismerkkiohjeet.assign(1, {});
  GLOBAL::Palautelauseet.assign(1, {});
  GLOBAL::Palauteryhmät = {};
  GLOBAL::Kotijärjestys.assign(1, 0);
  GLOBAL::Vierasjärjestys.assign(1, 0);
  GLOBAL::Järjestyksen_pituus = 0;
  GLOBAL::Nollaa_tekstivarasto();
  MODULE1::Nollaa_sanasto();
  MODULE1::Nollaa_oppilas();
  MODULE1::Aihepiirit.assign(1, {});
  MODULE1::Aakkostusmerkit = {};
  MODULE1::Poikkeuslista.clear();
  MODULE1::Vain_ratkaisemattomat = 0;
  MODULE1::Vain_virheelliset = 0;
  MODULE1::Ristikon_vastineryhmä.clear();
  GEN_YLE::Kuvasanat.clear();
  GEN_YLE::Kuvasanaäänet.clear();
  GEN_YLE::Osumasanat.clear();
  GEN_YLE::Osumasanojen_määrä = 0;
  DISKFILE::Vastineryhmät = {QString()};
  DISKFILE::Vastineraja = 0;
  GENERAL::Kirjainmerkit.clear();
  GENERAL::Merkitty_vastaus.clear();
  VIESTIT::Viestit.assign(1, {});
  IMAGES::Nollaa();
  SOUNDS::Nollaa();
  // Gives up the instance claim, so that a later Tarkista_kaksoiskäynnistys in the same process
  // starts without it.
  mMain::Vapauta_ilmentymän_lukko();
}

}  // namespace Startti
