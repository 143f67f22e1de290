#pragma once
// The course table, exercise sets and results as source text for the
// content tool (plain texts; see engine/gapfill/Tietuelähde.h).
#include "engine/gapfill/Tietueen_kentät.h"
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/scoring/Oppilastulokset.h"

#include <QByteArray>
#include <QString>

TIETUEEN_KENTÄT(HarjoitusKohtaTietue, Ryhmäkoodi, Teksti2, Otsikko, Numero, Tasokoodi, Tyyppinimi, Alityyppi,
                Alityyppi_aukko, Alityyppi_cloze, Alityyppi_valinta, Merkki)
TIETUEEN_KENTÄT(TekstipariTietue, Teksti1, Teksti2)
TIETUEEN_KENTÄT(TehtäväriviTietue, Teksti1, Teksti2, Teksti3, Teksti4, Teksti5, Luku)
TIETUEEN_KENTÄT(TehtävätekstiTietue, Teksti1, Teksti2, Teksti3, Teksti4)
TIETUEEN_KENTÄT(TekstikoodiTietue, Teksti, Koodi)
TIETUEEN_KENTÄT(HarjoitusOtsikkoTietue, Varalla1, Teksti2, Teksti3, Luku4, Luku5, Varalla6, Tyyppinimi, Tyyppiteksti,
                Aiheet, Teksti10, Teksti11)
TIETUEEN_KENTÄT(TehtäväTietue, Rivit, Tehtäväteksti, Teksti, Tekstikoodit, Luku1, Luku2, Luku3, Pisteytysmerkki, Parit)
TIETUEEN_KENTÄT(HarjoitusTiedostoTietue, Otsikko, Tehtävät)
TIETUEEN_KENTÄT(Asetuslohko, Painikevihjeet, Vaalennetut_taustat, Tekstisarake_vasemmalla, Aukkojen_numerointi,
                Vihje_keskellä, Äänet_käytössä, Palauteäänet, Kuuntele_vastaus, Kuuntele_konteksti, Valikon_sijoitus,
                Valikon_sulkeutuminen, Tilarivi, Tuloksen_esitystapa, Arvosteluasteikon_nimi, Valikkotyylin_nimi,
                Valikon_fonttikoko, Rivien_numerointi, Rivien_liukuvärjäys, Valikkotausta)
TIETUEEN_KENTÄT(OppilastuloksetTietue, Nimi, Tulokset_varalla, Salasana, Luontipäivä, Tallennuspäivä, Istuntoja,
                Käyttöpäivät, Käyttötunnit, Käyttöminuutit, Apukerrat, Sanakirjakerrat, Asetukset, Aiheen_tapahtumat,
                Aiheen_virheet, Harjoitustulokset, Suorituskerrat, Ryhmäkeskiarvot, Ryhmän_suoritukset, Ryhmän_virheet,
                Ryhmän_tapahtumat, Luokka, Jakson_tehdyt)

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
