#pragma once
// Lindro's help and solution pages: the page of the item being worked on,
// built from the exercise type's template ("TXpohja" + type word + ".TX")
// in the help window's text control: the right solution as a sound field,
// the Finnish translation, the inflection, hints and alternatives, and the
// item's picture. The exercise windows fill Apusivun_tiedot just before
// they call Näytä_apusivu, which empties it when the page closes.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class PictureBox;
class RichTextControl;
}  // namespace platform

// Lindro's own page inputs and help module, apart from the workbook's.
namespace Lindro {

struct ApusivuTietue {
  QStringList Oikeat_ratkaisut;
  QString Oikea_ratkaisu;
  QString Taivutusmuoto1;
  QString Taivutusmuoto2;
  QStringList Muu_lista;
  QString Suomennos;
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänen_numero = 0;
  std::vector<std::int16_t> Ratkaisujen_äänet;
  QString Vihje;
  QString Muu_teksti;
  QString Lisävihje2;
  QString Lisävihje1;
  // Entries 1..the last are shown; entry 0 never is.
  QStringList Vaihtoehtoiset_ratkaisut;
  std::vector<std::int16_t> Vaihtoehtojen_äänet;
};

namespace mApu {

inline ApusivuTietue Apusivun_tiedot;

// The template's name of an exercise type; empty for a type without a page.
QString Ohjepohjan_nimi(std::int16_t tyyppi);
// The page of the current exercise type in the help window frmApu, modal
// (nothing while an auxiliary window is open); the record is empty
// afterwards.
void Näytä_apusivu();
// The page built into a text control that holds the loaded template.
void Täytä_apusivu(platform::RichTextControl& ohjain, std::int16_t tyyppi, const ApusivuTietue& tiedot);
// The gap-fill family's page of gap `aukko` of the loaded gap-fill record;
// ennen and jälkeen are the texts around the gap in its sentence.
void Näytä_aukon_apusivu(std::int16_t aukko, const QString& ennen, const QString& jälkeen);
void Täytä_aukon_apusivu(platform::RichTextControl& ohjain, std::int16_t aukko, const QString& ennen,
                         const QString& jälkeen);
void Täytä_lisävihje(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot, std::int16_t valinta);
void Täytä_vaihtoehtoiset_ratkaisut(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot);
// Data + name, deciphered, into the control; a missing file leaves it empty.
void Lataa_ohjepohja(platform::RichTextControl& ohjain, const QString& nimi);

inline void Nollaa() {
  Apusivun_tiedot = {};
}

}  // namespace mApu

}  // namespace Lindro
