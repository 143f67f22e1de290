#pragma once
// The gap-fill record as source text (plain texts), for the content tool.
#include "engine/gapfill/Aukkotehtävä.h"

#include <QByteArray>
#include <QString>

template <class V>
void Kentät(V& v, TyyppiasetusTietue& t) {
  v("Varalla", t.Varalla);
  v("Numerointi_1", t.Numerointi_1);
  v("Numerointi_2", t.Numerointi_2);
  v("Numerointi_3", t.Numerointi_3);
  v("Tyyppiteksti", t.Tyyppiteksti);
}
template <class V>
void Kentät(V& v, PykälälinkkiTietue& t) {
  v("Teksti1", t.Teksti1);
  v("Teksti2", t.Teksti2);
}
template <class V>
void Kentät(V& v, HarhasanaTietue& t) {
  v("Sana", t.Sana);
  v("Lisäteksti", t.Lisäteksti);
}
template <class V>
void Kentät(V& v, Kuva2Tietue& t) {
  v("Ikkuna", t.Ikkuna);
  v("Objektinimi", t.Objektinimi);
  v("Kuvanimi", t.Kuvanimi);
  v("Teksti3", t.Teksti3);
  v("Teksti4", t.Teksti4);
  v("Varalla", t.Varalla);
}
template <class V>
void Kentät(V& v, Kuva1Tietue& t) {
  v("Varalla1", t.Varalla1);
  v("Objektinimi", t.Objektinimi);
  v("Kuvanimi", t.Kuvanimi);
  v("Teksti3", t.Teksti3);
  v("Teksti4", t.Teksti4);
  v("Varalla2", t.Varalla2);
  v("Varalla3", t.Varalla3);
}
template <class V>
void Kentät(V& v, UpotusTietue& t) {
  v("Ikkuna", t.Ikkuna);
  v("Varalla1", t.Varalla1);
  v("Pystysiirto", t.Pystysiirto);
  v("Teksti", t.Teksti);
  v("Ankkuri", t.Ankkuri);
  v("Varalla2", t.Varalla2);
  v("Objekti", t.Objekti);
  v("Syöttörivi", t.Syöttörivi);
}
template <class V>
void Kentät(V& v, TehtävätiedotTietue& t) {
  v("Numero", t.Numero);
  v("Teksti2", t.Teksti2);
  v("Teksti3", t.Teksti3);
  v("Varalla4", t.Varalla4);
  v("Teksti5", t.Teksti5);
  v("Varalla6", t.Varalla6);
  v("Tyyppiasetukset", t.Tyyppiasetukset);
  v("Tehtäväpykälät", t.Tehtäväpykälät);
  v("Harhasanat", t.Harhasanat);
  v("Lisäohje", t.Lisäohje);
  v("Toinen_ohje", t.Toinen_ohje);
  v("Ohjeteksti", t.Ohjeteksti);
  v("Kuvat2", t.Kuvat2);
  v("Kuvat1", t.Kuvat1);
  v("Upotukset", t.Upotukset);
}
template <class V>
void Kentät(V& v, VaihtoehtoTietue& t) {
  v("Teksti", t.Teksti);
  v("Tila", t.Tila);
  v("Leike_vastaus", t.Leike_vastaus);
  v("Leike_konteksti", t.Leike_konteksti);
}
template <class V>
void Kentät(V& v, ValintaTietue& t) {
  v("Teksti", t.Teksti);
  v("Leike", t.Leike);
}
template <class V>
void Kentät(V& v, AukkokohtaTietue& t) {
  v("Ohitetaan", t.Ohitetaan);
  v("Vastaukset", t.Vastaukset);
  v("Suomennokset", t.Suomennokset);
  v("Vaihtoehdot", t.Vaihtoehdot);
  v("Tekstit5", t.Tekstit5);
  v("Aukon_infoteksti", t.Aukon_infoteksti);
  v("Vihje", t.Vihje);
  v("Teksti8", t.Teksti8);
  v("Tekstit9", t.Tekstit9);
  v("Cloze_vihjeet", t.Cloze_vihjeet);
  v("Pois_1", t.Pois_1);
  v("Pois_2", t.Pois_2);
  v("Aukkopykälät", t.Aukkopykälät);
  v("Tilat", t.Tilat);
  v("Pistenumero", t.Pistenumero);
  v("Merkintä_ennen", t.Merkintä_ennen);
  v("Merkintä_jälkeen", t.Merkintä_jälkeen);
  v("Kontekstimerkit_ennen", t.Kontekstimerkit_ennen);
  v("Kontekstimerkit_jälkeen", t.Kontekstimerkit_jälkeen);
  v("Vihjeen_siirto", t.Vihjeen_siirto);
  v("Varalla21", t.Varalla21);
}
template <class V>
void Kentät(V& v, RajaTietue& t) {
  v("Alku", t.Alku);
  v("Loppu", t.Loppu);
  v("Edellisen_leike", t.Edellisen_leike);
  v("Jatka_taaksepäin", t.Jatka_taaksepäin);
}
template <class V>
void Kentät(V& v, LaatikkoTietue& t) {
  v("Alku", t.Alku);
  v("Loppu", t.Loppu);
  v("Varalla", t.Varalla);
  v("Pykälä", t.Pykälä);
}
template <class V>
void Kentät(V& v, TekstirakenneTietue& t) {
  v("Virkkeitä", t.Virkkeitä);
  v("Varalla", t.Varalla);
  v("Laatikoita", t.Laatikoita);
  v("Virkkeet", t.Virkkeet);
  v("Kappaleet", t.Kappaleet);
  v("Laatikot", t.Laatikot);
}
template <class V>
void Kentät(V& v, AukkotehtäväTietue& t) {
  v("Teksti", t.Teksti);
  v("Tiedot", t.Tiedot);
  v("Kohdat", t.Kohdat);
  v("Rakenne", t.Rakenne);
}

namespace Aukkotehtävätiedosto {

// A stored ".tht" file as source text with plain texts.
QString Lähteeksi(const QByteArray& tiedosto);
// The ".tht" file of a source text, enciphered as the programs read it.
// Throws platform::RecordFormatError on a bad source.
QByteArray Lähteestä(const QString& lähde);

}  // namespace Aukkotehtävätiedosto
