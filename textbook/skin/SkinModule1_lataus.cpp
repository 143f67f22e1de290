/*
 * Applies a skin to the reader and navigation windows, and serves the skinned buttons while the
 * program runs. A package description is walked in file order and each entry goes to the applier
 * chosen by the format in force; the loose description is instead walked control by control,
 * looking up each known property. Both reach the windows through the accessors in Ikkunat and
 * resolve references with a reader built from the same two windows. Button drawing finds its
 * window by the control's name.
 */
#include "textbook/skin/SkinModule1_lataus.h"

#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_mitat.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/SkinModule2_napit.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_paketit.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <cmath>

namespace SkinModule1 {

void Sovella_olemuspaketti(const std::function<void()>& askel, const std::function<void()>& piirrä_suurennus) {
  std::int16_t numero = 0;
  const QString kuvaus = Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Olemus, numero, QStringLiteral("skin.ini"));
  const Ominaisuuden_lukija lukija = Ikkunoiden_lukija(Ikkunat.Lukuikkuna(), Ikkunat.Navigointi());
  Kulje_kuvaus(
      kuvaus,
      [&](const Olemusmerkintä& m) {
        QString arvo = m.Arvo;
        // The format is read anew for each entry, because a format line met during the walk
        // changes Olemusversio for the entries after it.
        switch (Merkinnän_sovittaja(Olemusversio, m.Osio)) {
          case Sovittaja::Pääikkuna: {
            if (m.Osio.toLower() == u"pic_maximize" && m.Ominaisuus.toLower() == u"picture") {
              // The entry is used up here even when no callback was given; it does not reach the
              // general applier.
              if (piirrä_suurennus) piirrä_suurennus();
              return;
            }
            platform::Form* ikkuna = nullptr;
            Aseta_pääikkunan_ominaisuus(ikkuna, m.Osio, m.Indeksi, m.Ominaisuus, arvo, true);
            return;
          }
          case Sovittaja::Navigointi:
            if (Ikkunat.Navigointi()) Aseta_formin_ominaisuus(*Ikkunat.Navigointi(), m.Ominaisuus, arvo, lukija);
            return;
          case Sovittaja::Kontrolli:
            if (Ikkunat.Lukuikkuna())
              Aseta_kontrollin_ominaisuus(*Ikkunat.Lukuikkuna(), m.Osio, m.Indeksi, m.Ominaisuus, arvo, lukija);
            return;
        }
      },
      askel);
}

void Sovella_irtokuvaus() {
  if (!Ikkunat.Lukuikkuna()) return;
  // An empty first name means that the table has not been filled yet.
  if (Ominaisuudet[0].isEmpty()) Alusta_ominaisuudet();
  const QString tiedosto = Module1::Olemuspolku + QStringLiteral("skin.ini");
  const Ominaisuuden_lukija lukija = Ikkunoiden_lukija(Ikkunat.Lukuikkuna(), Ikkunat.Navigointi());
  // A copy: a "load" entry may add controls while the walk goes on.
  const std::vector<platform::Control*> kontrollit = Ikkunat.Lukuikkuna()->Controls();
  for (platform::Control* c : kontrollit) {
    // The tag is compared without case. A tagged control is skipped before the lookup, so its
    // section has no effect.
    if (c->Tag().toLower() == u"poistettu") {
      c->setVisible(false);
      continue;
    }
    const auto indeksi = static_cast<std::int16_t>(c->Index());
    for (int i = 0; i < static_cast<int>(Ominaisuudet.size()); ++i) {
      QString arvo = Lue_ini_arvo(Irtokuvauksen_osio(c->Name(), indeksi), Ominaisuudet[i], tiedosto);
      if (arvo == u"unknown") continue;
      // Only the four geometry values are expressions: "100 + 20" is applied as "120", while a
      // later property passes on its text as read.
      if (i < 4) arvo = Laske_lauseke(Korvaa_viittaukset(arvo, lukija));
      Aseta_kontrollin_ominaisuus(*Ikkunat.Lukuikkuna(), c->Name(), indeksi, Ominaisuudet[i], arvo, lukija);
    }
  }
}

bool Aseta_napin_tila(platform::Form*& ikkuna, const QString& nimi, std::int32_t tila, std::int32_t x,
                      std::int32_t y) {
  // An empty name leaves before the pin mode is ended and leaves ikkuna as the caller had it.
  if (nimi.isEmpty()) return false;
  const QString pieni = nimi.toLower();
  if (pieni != u"pic_työkalu_nasta" && pieni != u"pic_scrolli_alas" && pieni != u"pic_scrolli_ylös")
    Vapauta_nasta();
  // The caller gets the window through ikkuna even when the control is then not found in it.
  ikkuna = Anna_kontrollin_ikkuna(nimi) == Olemusikkuna::frmNavigointi ? Ikkunat.Navigointi() : Ikkunat.Lukuikkuna();
  if (!ikkuna) return false;
  platform::Control* nappi = Etsi_kontrolli(*ikkuna, nimi, -1);
  if (!nappi) return false;
  // A button whose container is not a picture box is not drawn, but its hit test still runs.
  if (auto* säiliö = dynamic_cast<platform::PictureBox*>(&nappi->Container()))
    SkinModule2::Piirrä_napin_tila(*säiliö, *nappi, static_cast<std::int16_t>(tila));
  // The point is measured from the button's own corner and the far edges count: with width 300, x
  // = 300 is a hit and x = -1 is not.
  const bool osuu = x >= 0 && x <= nappi->Width() && y >= 0 && y <= nappi->Height();
  Päivitä_vierityspalkki();
  return osuu;
}

QString Anna_näyttöluokka(std::int16_t tila) {
  double korkeus = 0;
  if (tila == 0 && Ikkunat.Lukuikkuna()) korkeus = Ikkunat.Lukuikkuna()->Height();
  else if (tila == 1) korkeus = platform::Screen::Height();
  // Heights are in twips and become whole pixels before the class is chosen. A missing window or
  // another mode gives height 0.
  return Näyttöluokka(static_cast<std::int32_t>(std::nearbyint(korkeus / platform::TwipsPerPixelY())));
}

}  // namespace SkinModule1
