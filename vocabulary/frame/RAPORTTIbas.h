#pragma once
// The printed report of the session's results: a head on every page
// (title, pupil, date, page, overall result, levels, help use), the topics
// with their wrong words, and the results by exercise type. One output
// layer draws it on the printer or on a picture box as its preview, in
// millimetres from the corner of the page margins on a 7 mm column grid.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class PictureBox;
class PrintRun;
}

namespace RAPORTTIbas {

// The preview page being drawn, from 1.
inline std::int16_t Sivulaskuri = 1;

// On the printer the output is a job of the run, which must outlive it.
bool Aloita_tuloste(platform::PictureBox* esikatselu, bool tulostimelle, double paperin_leveys, double paperin_korkeus,
                    platform::PrintRun* työ = nullptr);
void Lopeta_tuloste();
void Aseta_sivun_reunukset();
void Aseta_vaakakohta(double x);
void Aseta_pystykohta(double y);
void Aseta_kohta(double x, double y);
double Anna_vaakakohta();
double Anna_pystykohta();
void Tulosta_teksti(const QString& teksti, bool jää_riville);
double Tekstin_leveys(const QString& teksti);
double Tekstin_korkeus(const QString& teksti);
// Name unless empty, size unless 0, and one style: 1 bold, 2 italic, 3
// underline.
void Aseta_fontti(const QString& nimi, double koko, int tyyli, bool päällä);
void Siirry_sarakkeeseen(int sarake, bool sisennyksestä);
void Piirrä_laatikko(double x, double y, double leveys, double korkeus);
void Uusi_sivu();
std::int16_t Anna_sivunumero();
double Tulostusleveys();
double Tulostuskorkeus();

void Aseta_oppilaan_nimi();
void Piirrä_sivun_kehys();
void Tulosta_yhteenveto();
// On the preview the section stops after the "jatkuu ..." of the page
// `viimeinen_sivu`; 0 or -1 never stops it.
void Tulosta_aihepiiritulokset(std::int16_t viimeinen_sivu);
void Tulosta_tyyppitulokset();
void Tulosta_raportti();

// The help share of the head: help uses per item answered in the record's
// topics, in percent (at most 100).
std::int16_t Avun_osuus();

// Texts drawn since the output began, for checks.
inline bool Kirjaa_tekstit = false;
inline QStringList Piirretyt_tekstit;

}  // namespace RAPORTTIbas
