#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_kokoelma.h"
#include "textbook/navigation/Navigoinnin_kytkentä.h"
#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/services/Levyasemat.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/frmInputBOX.h"
#include "textbook/startup/frmMessageBOX.h"

#include "engine/shell/mSounds_alusta.h"
#include "platform/files/filereads.h"
#include "platform/files/sharedfiles.h"
#include "platform/forms/desktopend.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/servicepoint.h"
#include "platform/text/cp1252.h"

#include <QDateTime>
#include <cstdio>

namespace Tarmelo4_kytkentä {

namespace {

// The reader's quit past its question: the note being written recorded,
// then the reader's unload saves the user's data and ends. The skinned boxes
// are windows: no one would answer them.
void Lopeta_kysymättä() {
  basOrviMB_IB::Viestiikkuna = nullptr;
  if (Kirjaikkuna* lukija = basMessage::Lukuikkuna()) lukija->Lopeta();
  platform::endProgram(0);
}

}  // namespace

void Kytke() {
  platform::setServiceProgram("tarmelo4");
  Lukija::Kytke();
  Navigointi::Kytke();
  Module1::Pykälän_avaus = Module1::Avaa_välilehdellä;
  basOrviMB_IB::Viestiikkuna = basOrviMB_IB::Näytä_olemusviesti;
  Module1::Syöttöikkuna = basOrviMB_IB::Näytä_syöttöikkuna;
  // The machine's sound devices for the whole run (once): the settings read
  // whether sound links can play, the recorder whether it can record.
  // The recorder panel ends a recording at about 30 s; the recorder's own
  // guard lies beyond it.
  static const bool äänet = [] {
    mSounds::Ota_äänilaitteet_käyttöön(40000);
    return true;
  }();
  (void)äänet;
  // The machine's discs as its CD drives: an install run from a disc finds
  // its disc.
  Levyasemat::Ota_levyasemat_käyttöön();
  // A log-out or shut-down of the desktop ends the reader as its quit does.
  platform::endWithDesktop(Lopeta_kysymättä);
}

void Kirjaa_puuttuva_palvelu(const char* nimi) {
  const QString rivi = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy\thh:mm:ss")) +
                       QStringLiteral("\tTarmelo4\tpalvelu puuttuu: ") + QString::fromUtf8(nimi);
  std::fprintf(stderr, "%s\n", qPrintable(rivi));
  if (Module1::Käyttäjäpolku.isEmpty() || !Module1::TallennusSallittu) return;
  const QString polku = Module1::Käyttäjäpolku + QStringLiteral("virheet.log");
  // Appended: the workbooks and readers of the class log into the one file.
  platform::appendToSharedFile(polku, platform::toCp1252(rivi + QStringLiteral("\r\n")));
}

}  // namespace Tarmelo4_kytkentä
