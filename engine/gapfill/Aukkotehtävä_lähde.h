#pragma once
// The gap-fill record as source text (plain texts), for the content tool.
#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/gapfill/Tietueen_kentät.h"

#include <QByteArray>
#include <QString>

TIETUEEN_KENTÄT(TyyppiasetusTietue, Varalla, Numerointi_1, Numerointi_2, Numerointi_3, Tyyppiteksti)
TIETUEEN_KENTÄT(PykälälinkkiTietue, Teksti1, Teksti2)
TIETUEEN_KENTÄT(HarhasanaTietue, Sana, Lisäteksti)
TIETUEEN_KENTÄT(Kuva2Tietue, Ikkuna, Objektinimi, Kuvanimi, Teksti3, Teksti4, Varalla)
TIETUEEN_KENTÄT(Kuva1Tietue, Varalla1, Objektinimi, Kuvanimi, Teksti3, Teksti4, Varalla2, Varalla3)
TIETUEEN_KENTÄT(UpotusTietue, Ikkuna, Varalla1, Pystysiirto, Teksti, Ankkuri, Varalla2, Objekti, Syöttörivi)
TIETUEEN_KENTÄT(TehtävätiedotTietue, Numero, Teksti2, Teksti3, Varalla4, Teksti5, Varalla6, Tyyppiasetukset,
                Tehtäväpykälät, Harhasanat, Lisäohje, Toinen_ohje, Ohjeteksti, Kuvat2, Kuvat1, Upotukset)
TIETUEEN_KENTÄT(VaihtoehtoTietue, Teksti, Tila, Leike_vastaus, Leike_konteksti)
TIETUEEN_KENTÄT(ValintaTietue, Teksti, Leike)
TIETUEEN_KENTÄT(AukkokohtaTietue, Ohitetaan, Vastaukset, Suomennokset, Vaihtoehdot, Tekstit5, Aukon_infoteksti, Vihje,
                Teksti8, Tekstit9, Cloze_vihjeet, Pois_1, Pois_2, Aukkopykälät, Tilat, Pistenumero, Merkintä_ennen,
                Merkintä_jälkeen, Kontekstimerkit_ennen, Kontekstimerkit_jälkeen, Vihjeen_siirto, Varalla21)
TIETUEEN_KENTÄT(RajaTietue, Alku, Loppu, Edellisen_leike, Jatka_taaksepäin)
TIETUEEN_KENTÄT(LaatikkoTietue, Alku, Loppu, Varalla, Pykälä)
TIETUEEN_KENTÄT(TekstirakenneTietue, Virkkeitä, Varalla, Laatikoita, Virkkeet, Kappaleet, Laatikot)
TIETUEEN_KENTÄT(AukkotehtäväTietue, Teksti, Tiedot, Kohdat, Rakenne)

namespace Aukkotehtävätiedosto {

// A stored ".tht" file as source text with plain texts.
QString Lähteeksi(const QByteArray& tiedosto);
// The ".tht" file of a source text, enciphered as the programs read it.
// Throws platform::RecordFormatError on a bad source.
QByteArray Lähteestä(const QString& lähde);

}  // namespace Aukkotehtävätiedosto
