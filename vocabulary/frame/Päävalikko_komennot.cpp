// The main menu's commands: quit with the saving of the pupil's data and
// the optional report, the instructions, the speech mode, the topic and
// level selection with the new word selection, the help file, and the
// windows of the other commands.
#include "vocabulary/frame/Päävalikko.h"

#include "vocabulary/frame/Aihevalinta.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/frame/Raportin_tulostus.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VELMARO.h"

#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/forms/helpviewer.h"
#include "platform/forms/printing.h"

#include "platform/runtime/messagebox.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/programend.h"

void Päävalikko::OL_Lopeta_MouseUp(int Button, int, float X, float Y) {
  if (!Painallus(OL_Lopeta, Button, X, Y, MODULE1::Vapautettu)) return;
  // Not during a long operation.
  if (platform::mousePointer() == 11) return;
  const QString kysymys = QStringLiteral("Olet sulkemassa ohjelmaa.") + GLOBAL::Rivinvaihto + GLOBAL::Rivinvaihto +
                          QStringLiteral("Haluatko varmasti lopettaa?");
  if (platform::MsgBox(kysymys, platform::msgbox::Question | platform::msgbox::YesNo,
                       QStringLiteral("Ohjelman sulkeminen")) != platform::msgbox::Yes)
    return;
  // The pupil is saved before the report is begun, so the saved data does not depend on the
  // printer.
  VELMARO::Vapauta_resurssit();
  Startti::Tallenna_oppilas_lopuksi();
  platform::DoEvents();
  // The report at quit goes to the default printer, and only where there is one.
  if (GLOBAL::Perusasetukset.Raportti == -1 && platform::printerService().hasPrinter()) {
    // The report module keeps a plain pointer to this run while the job is open, so the run must
    // live until Lopeta_tuloste has been called.
    platform::PrintRun tuloste(platform::printerService().defaultPrinter());
    if (RAPORTTIbas::Aloita_tuloste(&Apukuva, true, 210, 300, &tuloste)) {
      RAPORTTIbas::Aseta_oppilaan_nimi();
      RAPORTTIbas::Tulosta_raportti();
    }
    // Tulosta_raportti closes the output itself and a failed start leaves it closed, so in both
    // cases this call finds nothing open and returns; finish() then comes after the job has ended.
    RAPORTTIbas::Lopeta_tuloste();
    tuloste.finish();
  }
  platform::endProgram(0);
}

void Päävalikko::OL_Ohje_MouseUp(int Button, int, float X, float Y) {
  if (!Painallus(OL_Ohje, Button, X, Y, MODULE1::Vapautettu) || MODULE1::Toiminta_estetty()) return;
  // The same message number goes to Ohjeviesti and to the balloon; change the two together.
  MODULE1::Ohjeviesti = 59;
  Puhekupla::Näytä(59);
}

void Päävalikko::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Painallus(OL_Sanakirja, Button, X, Y, MODULE1::Vapautettu) || MODULE1::Toiminta_estetty()) return;
  // The block lasts as long as the dictionary call runs, so that other commands asking
  // Toiminta_estetty are refused meanwhile.
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = -1;
  Näytä_sanakirja(0);
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = 0;
}

void Päävalikko::OL_raportti_MouseUp(int Button, int, float X, float Y) {
  if (!Painallus(OL_raportti, Button, X, Y, MODULE1::Vapautettu) || MODULE1::Toiminta_estetty()) return;
  bool tuloksia = GLOBAL::Harjoitustila.Istunnon_tehtävät != 0;
  // The file is looked for only when the session has no exercises done. An exception from the path
  // or the check skips the assignment, so it counts as no results.
  try {
    tuloksia = tuloksia || YLEISET::Tiedosto_olemassa(MODULE1::Tulostiedoston_polku(MODULE1::Nykyinen_oppilas.Nimi));
  } catch (...) {
  }
  if (!tuloksia) {
    platform::MsgBox(QStringLiteral("Ei tulostettavaa raporttia."), platform::msgbox::Exclamation,
                     QStringLiteral("Raportti"));
    return;
  }
  platform::forms::Load<Raportin_tulostus>().Show(1);
}

void Päävalikko::OL_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  // Any button's release changes the mode: the left one forward (off, all,
  // asked only), the others backwards.
  const bool vasen = Button == 1;
  // The button is passed as 1 whatever was pressed and the result is not used, so that a right
  // click gets the same release handling; the hit test is made here instead.
  Painallus(OL_Kaiutin, 1, X, Y, MODULE1::Vapautettu);
  const bool sisällä = X > 0 && X < OL_Kaiutin.Width() && Y > 0 && Y < OL_Kaiutin.Height();
  if (!sisällä || MODULE1::Toiminta_estetty() || !OL_Kaiutin.Enabled()) return;
  // The pictures are loaded again only when the mode enters or leaves 0, because that is when the
  // speech exercises change between grey and usable. Going between -1 and 3 changes just the
  // speaker's picture.
  bool uudelleen = false;
  auto& ääni = GLOBAL::Äänitila;
  if (ääni == 0) {
    Aseta_kaiutinkuva(vasen ? 2 : 4);
    ääni = vasen ? -1 : 3;
    uudelleen = true;
  } else if (ääni == 3) {
    Aseta_kaiutinkuva(vasen ? 0 : 2);
    ääni = vasen ? 0 : -1;
    uudelleen = vasen;
  } else {
    Aseta_kaiutinkuva(vasen ? 4 : 0);
    ääni = vasen ? 3 : 0;
    uudelleen = !vasen;
  }
  if (uudelleen) Lataa_päävalikon_kuvat();
}

void Päävalikko::OL_Asetukset_MouseUp(int Button, int, float X, float Y) {
  if (!Painallus(OL_Asetukset, Button, X, Y, MODULE1::Vapautettu) || MODULE1::Toiminta_estetty()) return;
  Aihevalinta::Avaa(false);
  // A cancelled window leaves the flag unset, and the old word selection stays as it was.
  if (!MODULE1::Asetukset_hyväksytty) return;
  platform::DoEvents();
  // The busy pointer also holds back the quit command, which returns at once while it is 11.
  platform::setMousePointer(11);
  MODULE1::Näytä_edistyminen(Odota, 0);
  Odota.setVisible(true);
  // The builder reports its progress through the callback, which moves the same bar that is set to
  // 0 before and to 1 after.
  MODULE1::Muodosta_sanavalinta([this](double osuus) { MODULE1::Näytä_edistyminen(Odota, osuus); });
  platform::setMousePointer(0);
  MODULE1::Näytä_edistyminen(Odota, 1);
  Odota.setVisible(false);
  // A new selection can hold a different number of picture words, so which exercises are grey must
  // be worked out again.
  Lataa_päävalikon_kuvat();
}

void Päävalikko::OL_ohjekirja_Click() {
  // An empty setting, a missing file and one the viewer refuses all end in the same message box.
  const QString polku = GLOBAL::Polut.Ohjetiedosto;
  // The help window shows the file; one that cannot be read is as missing.
  if (!polku.isEmpty() && YLEISET::Tiedosto_olemassa(polku) && platform::showHelpFile(platform::resolvePath(polku)))
    return;
  platform::MsgBox(QStringLiteral("Ohjelman ohjetiedostoa: ") + polku + QStringLiteral(" ei löydy.") +
                       GLOBAL::Rivinvaihto + QStringLiteral("Ohje ei ole käytettävissä."),
                   platform::msgbox::OkOnly, GLOBAL::Ohjelman_nimi);
}
