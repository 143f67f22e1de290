// The word under the last press on a word or sentence label, measured on
// the hidden label lblAPU, for the dictionary.
#include "engine/compare/matching/window/frmYhdistely.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/shell/mYleinen.h"

#include <cmath>

QString frmYhdistely::Anna_Sana() {
  if (Peli.Valittu_lause == -1 && Peli.Valittu_sana == -1) return {};
  QString tulos;
  if (Peli.Sana_klikattu) {
    const int k = Peli.Valittu_sana;
    const YhdistelykohtaTietue* kohta = mYhdistely::Yhdistelykohta(Peli.Sanan_kohta(k));
    if (k < 1 || !kohta || !lblSana.exists(k)) return {};
    const QString teksti = kohta->Vastaus;
    lblAPU.setFontSize(lblSana(k).Font().Size);
    lblAPU.setCaption(QString());
    QStringList osat;
    mYleinen::Jaa_osiin(teksti, osat, QStringLiteral(" "));
    // An article and its noun are looked up together.
    const bool kokonaan =
        osat.size() == 1 ||
        (osat.size() == 2 &&
         mYleinen::Etsi_sanakirjasana(teksti, static_cast<std::int16_t>(teksti.size())) != teksti);
    tulos = teksti;
    if (!kokonaan) {
      for (int i = 0; i < osat.size(); ++i) {
        lblAPU.setCaption(lblAPU.Caption() + osat[i] + u' ');
        if (lblAPU.Width() >= Hiiri_X) {
          tulos = osat[i];
          Sanan_paikka = static_cast<std::int16_t>(i);
          break;
        }
      }
    }
  } else {
    const int s = Peli.Valittu_lause;
    const YhdistelykohtaTietue* kohta = mYhdistely::Yhdistelykohta(s);
    if (s < 1 || !kohta || !lblLause.exists(s)) return {};
    platform::Label& lause = lblLause(s);
    const QString teksti = Peli.Lause_ratkaistu(s) ? lause.Caption() : kohta->Aukkolause;
    lblAPU.setFontSize(lause.Font().Size);
    lblAPU.setFontName(lause.Font().Name);
    lblAPU.setAutoSize(true);
    lblAPU.setCaption(QString());
    lblAPU.setWordWrap(false);
    QStringList sanat;
    mYleinen::Jaa_osiin(teksti, sanat, QStringLiteral(" "));
    if (sanat.size() < 2) return {};
    // Where the first line ends, and whether the press was below it.
    double h = 0;
    for (const QString& sana : sanat) {
      lblAPU.setCaption(lblAPU.Caption() + sana + u' ');
      if (lblAPU.Width() >= lause.Width()) {
        h = std::nearbyint(lause.Height() / 2);
        break;
      }
    }
    bool toinen_rivi = h >= 1 && h < Hiiri_Y;
    lblAPU.setCaption(QString());
    for (int j = 0; j < sanat.size(); ++j) {
      lblAPU.setCaption(lblAPU.Caption().isEmpty() ? sanat[j] : lblAPU.Caption() + u' ' + sanat[j]);
      if (toinen_rivi) {
        // Only the words that wrapped onto the second line count.
        if (lblAPU.Width() < lause.Width()) continue;
        lblAPU.setCaption(sanat[j]);
        toinen_rivi = false;
      }
      if (lblAPU.Width() >= Hiiri_X) {
        tulos = sanat[j];
        Sanan_paikka = static_cast<std::int16_t>(j);
        break;
      }
    }
  }
  return mYhdistely::Poista_loppuvälimerkki(tulos);
}
