/*
 * Sets the pointer, loads theme pictures, and finds the word under a click by measuring text. The
 * search gives lblAPU the label's font, then grows its caption word by word and compares widths.
 * lblAPU keeps the last font and caption, and Valittu_sananumero changes only on a hit.
 */
#include "engine/menu/mOsuma_apu.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/forms/label.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace mOsuma {

namespace vb = platform::vb;

void Aseta_hiiren_osoitin(std::int16_t osoitin) { mYleinen::Aseta_osoitin(osoitin); }

void Lataa_teemakuva(platform::Image& kuva) {
  mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.Teemapaketti, 0, QString(), mKuvaPaketti::tila::Jpeg);
}

void Lataa_teemakuva(platform::PictureBox& kuva) {
  mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.Teemapaketti, 0, QString(), mKuvaPaketti::tila::Jpeg);
}

QString Hae_sana_sanakirjasta(float x, float y, platform::Label& teksti) {
  const QString kuvateksti = vb::Trim(teksti.Caption());
  platform::Label& mitta = platform::forms::Load<frmNappikuvat>().lblAPU;
  platform::Font kirjasin = mitta.Font();
  const platform::Font& oma = teksti.Font();
  kirjasin.Size = oma.Size;
  kirjasin.Bold = oma.Bold;
  kirjasin.Italic = oma.Italic;
  kirjasin.Name = oma.Name;
  mitta.setFont(kirjasin);
  mitta.setAutoSize(true);
  mitta.setCaption(QString());
  mitta.setWordWrap(false);
  teksti.setAutoSize(true);

  // Two blanks in a row give an empty entry, which counts in the word's position.
  const QStringList sanat = kuvateksti.split(u' ');
  if (sanat.size() <= 1) return {};

  // Where the caption wraps: a click below half the label's height is on
  // its second line.
  std::int32_t puolikas = 0;
  for (qsizetype j = 0; j < sanat.size(); ++j) {
    QString rivi = mitta.Caption() + sanat[j] + u' ';
    // The last word's trailing blank must not count towards the width.
    if (j == sanat.size() - 1) rivi = vb::Trim(rivi);
    mitta.setCaption(rivi);
    if (mitta.Width() > teksti.Width()) {
      puolikas = vb::CLng(teksti.Height() / 2);
      break;
    }
  }
  // puolikas stays 0 when the caption fits one line. A height of 480 gives 240, so y 300 is on the
  // second line.
  bool toisella_rivillä = puolikas >= 1 && y > puolikas;

  mitta.setCaption(QString());
  for (qsizetype j = 0; j < sanat.size(); ++j) {
    mitta.setCaption(mitta.Caption().isEmpty() ? sanat[j] : mitta.Caption() + u' ' + sanat[j]);
    // The word that no longer fits starts the second line.
    if (toisella_rivillä && mitta.Width() >= teksti.Width()) {
      mitta.setCaption(sanat[j]);
      toisella_rivillä = false;
    }
    // The first word whose right edge reaches x wins, so a click on a blank picks the word after
    // it. Second-line clicks match nothing until the measuring has restarted there.
    if (mitta.Width() >= x && !toisella_rivillä) {
      Valittu_sananumero = static_cast<std::int16_t>(j);
      QString sana = sanat[j];
      return mYhdistely::Poista_loppuvälimerkki(sana);
    }
  }
  return {};
}

}  // namespace mOsuma
