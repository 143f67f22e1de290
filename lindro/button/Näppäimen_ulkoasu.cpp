/*
 * Gives a button a plain picture face: ball and progress bar go off, the picture is loaded, the
 * caption is set, and RefreshTopPicture comes last so that it draws the finished state.
 */
#include "lindro/button/Näppäimen_ulkoasu.h"

#include "engine/shell/mAsetukset.h"

namespace Näppäimen_ulkoasu {

QString Kuviopaketti() { return mAsetukset::Kansiot.Kuvat + QStringLiteral("pin.kiz"); }

std::int16_t Aseta_kuvapinta(Näppäin& nappi, std::int16_t numero, const QString& teksti, std::int16_t pienin,
                             std::int16_t suurin, bool kuva_näkyy, std::int16_t koko) {
  nappi.setBallVisible(false);
  nappi.setProgressBarVisible(false);
  nappi.HaeTopKuva(Kuviopaketti(), numero, QString(), 1);
  nappi.setTopPicture(kuva_näkyy);
  nappi.setTopText(teksti);
  if (!teksti.isEmpty()) {
    // With an empty caption nothing is measured, so a koko of 0 comes back as 0 and the font size
    // stays.
    if (koko == 0) koko = nappi.TopTextFontMax(teksti, pienin, suurin);
    nappi.setTopTextFontSize(koko);
  }
  nappi.settoptextToCenter();
  nappi.RefreshTopPicture();
  return koko;
}

void Aseta_nimetty_kuva(Näppäin& nappi, const QString& paketti, const QString& nimi) {
  nappi.setBallVisible(false);
  nappi.setProgressBarVisible(false);
  nappi.HaeTopKuva(paketti, 0, nimi, 1);
  nappi.setTopPicture(true);
  nappi.setTopText(QString());
  nappi.RefreshTopPicture();
}

}  // namespace Näppäimen_ulkoasu
