#pragma once
// The course table, exercise sets and results as source text for the
// content tool (plain texts; see engine/gapfill/Tietuelähde.h).
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/scoring/Oppilastulokset.h"

#include <QByteArray>
#include <QString>

template <class V>
void Kentät(V& v, HarjoitusKohtaTietue& t) {
  v("Ryhmäkoodi", t.Ryhmäkoodi);
  v("Teksti2", t.Teksti2);
  v("Otsikko", t.Otsikko);
  v("Numero", t.Numero);
  v("Tasokoodi", t.Tasokoodi);
  v("Tyyppinimi", t.Tyyppinimi);
  v("Alityyppi", t.Alityyppi);
  v("Alityyppi_aukko", t.Alityyppi_aukko);
  v("Alityyppi_cloze", t.Alityyppi_cloze);
  v("Alityyppi_valinta", t.Alityyppi_valinta);
  v("Merkki", t.Merkki);
}
template <class V>
void Kentät(V& v, TekstipariTietue& t) {
  v("Teksti1", t.Teksti1);
  v("Teksti2", t.Teksti2);
}
template <class V>
void Kentät(V& v, TehtäväriviTietue& t) {
  v("Teksti1", t.Teksti1);
  v("Teksti2", t.Teksti2);
  v("Teksti3", t.Teksti3);
  v("Teksti4", t.Teksti4);
  v("Teksti5", t.Teksti5);
  v("Luku", t.Luku);
}
template <class V>
void Kentät(V& v, TehtävätekstiTietue& t) {
  v("Teksti1", t.Teksti1);
  v("Teksti2", t.Teksti2);
  v("Teksti3", t.Teksti3);
  v("Teksti4", t.Teksti4);
}
template <class V>
void Kentät(V& v, TekstikoodiTietue& t) {
  v("Teksti", t.Teksti);
  v("Koodi", t.Koodi);
}
template <class V>
void Kentät(V& v, HarjoitusOtsikkoTietue& t) {
  v("Varalla1", t.Varalla1);
  v("Teksti2", t.Teksti2);
  v("Teksti3", t.Teksti3);
  v("Luku4", t.Luku4);
  v("Luku5", t.Luku5);
  v("Varalla6", t.Varalla6);
  v("Tyyppinimi", t.Tyyppinimi);
  v("Tyyppiteksti", t.Tyyppiteksti);
  v("Aiheet", t.Aiheet);
  v("Teksti10", t.Teksti10);
  v("Teksti11", t.Teksti11);
}
template <class V>
void Kentät(V& v, TehtäväTietue& t) {
  v("Rivit", t.Rivit);
  v("Tehtäväteksti", t.Tehtäväteksti);
  v("Teksti", t.Teksti);
  v("Tekstikoodit", t.Tekstikoodit);
  v("Luku1", t.Luku1);
  v("Luku2", t.Luku2);
  v("Luku3", t.Luku3);
  v("Pisteytysmerkki", t.Pisteytysmerkki);
  v("Parit", t.Parit);
}
template <class V>
void Kentät(V& v, HarjoitusTiedostoTietue& t) {
  v("Otsikko", t.Otsikko);
  v("Tehtävät", t.Tehtävät);
}
template <class V>
void Kentät(V& v, Asetuslohko& t) {
  v("Painikevihjeet", t.Painikevihjeet);
  v("Vaalennetut_taustat", t.Vaalennetut_taustat);
  v("Tekstisarake_vasemmalla", t.Tekstisarake_vasemmalla);
  v("Aukkojen_numerointi", t.Aukkojen_numerointi);
  v("Vihje_keskellä", t.Vihje_keskellä);
  v("Äänet_käytössä", t.Äänet_käytössä);
  v("Palauteäänet", t.Palauteäänet);
  v("Kuuntele_vastaus", t.Kuuntele_vastaus);
  v("Kuuntele_konteksti", t.Kuuntele_konteksti);
  v("Valikon_sijoitus", t.Valikon_sijoitus);
  v("Valikon_sulkeutuminen", t.Valikon_sulkeutuminen);
  v("Tilarivi", t.Tilarivi);
  v("Tuloksen_esitystapa", t.Tuloksen_esitystapa);
  v("Arvosteluasteikon_nimi", t.Arvosteluasteikon_nimi);
  v("Valikkotyylin_nimi", t.Valikkotyylin_nimi);
  v("Valikon_fonttikoko", t.Valikon_fonttikoko);
  v("Rivien_numerointi", t.Rivien_numerointi);
  v("Rivien_liukuvärjäys", t.Rivien_liukuvärjäys);
  v("Valikkotausta", t.Valikkotausta);
}
template <class V>
void Kentät(V& v, OppilastuloksetTietue& t) {
  v("Nimi", t.Nimi);
  v("Tulokset_varalla", t.Tulokset_varalla);
  v("Salasana", t.Salasana);
  v("Luontipäivä", t.Luontipäivä);
  v("Tallennuspäivä", t.Tallennuspäivä);
  v("Istuntoja", t.Istuntoja);
  v("Käyttöpäivät", t.Käyttöpäivät);
  v("Käyttötunnit", t.Käyttötunnit);
  v("Käyttöminuutit", t.Käyttöminuutit);
  v("Apukerrat", t.Apukerrat);
  v("Sanakirjakerrat", t.Sanakirjakerrat);
  v("Asetukset", t.Asetukset);
  v("Aiheen_tapahtumat", t.Aiheen_tapahtumat);
  v("Aiheen_virheet", t.Aiheen_virheet);
  v("Harjoitustulokset", t.Harjoitustulokset);
  v("Suorituskerrat", t.Suorituskerrat);
  v("Ryhmäkeskiarvot", t.Ryhmäkeskiarvot);
  v("Ryhmän_suoritukset", t.Ryhmän_suoritukset);
  v("Ryhmän_virheet", t.Ryhmän_virheet);
  v("Ryhmän_tapahtumat", t.Ryhmän_tapahtumat);
  v("Luokka", t.Luokka);
  v("Jakson_tehdyt", t.Jakson_tehdyt);
}

// Each pair: a stored file as source text, and the file of a source text
// (enciphered where the programs expect it). The second throws
// platform::RecordFormatError on a bad source or a file that does not read.
namespace Kurssitaulutiedosto {
QString Lähteeksi(const QByteArray& tiedosto);
QByteArray Lähteestä(const QString& lähde);
}  // namespace Kurssitaulutiedosto

namespace Harjoitustiedosto {
QString Lähteeksi(const QByteArray& tiedosto);
QByteArray Lähteestä(const QString& lähde);
}  // namespace Harjoitustiedosto

namespace Oppilastulostiedosto {
QString Lähteeksi(const QByteArray& tiedosto);
QByteArray Lähteestä(const QString& lähde);
}  // namespace Oppilastulostiedosto
