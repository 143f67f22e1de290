#pragma once
// The help of the workbook: the screen help of the open window (in the
// feedback window's TXohje), the help and solution page of the current
// exercise item (in the help window) and that of one gap of a gap-fill
// exercise. Each builds its page from a template of the Data folder and
// shows its window modally over the locked exercise window; while another
// auxiliary window is open (mYleisetTolp::Apuikkuna_auki) none of them does
// anything.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace platform {
class RichTextControl;
}  // namespace platform

// The help data of the current item, filled by the exercise window just
// before the page is shown.
struct ApusivuTietue {
  QStringList Oikeat_ratkaisut;  // from 0: the list form
  QString Oikea_ratkaisu;        // empty: the list form (hit, crossword)
  QStringList Suomennokset;      // from 0
  QString Suomennos;
  std::int16_t Kuvanumero = 0;   // in the word-picture package; 0 none
  std::int16_t Äänitunnus = 0;   // of Oikea_ratkaisu
  std::vector<std::int16_t> Ratkaisujen_äänitunnukset;
  QStringList Pykäläviitteet;    // the item's: key, or key "#" extra
  QStringList Tehtäväviitteet;   // the exercise's
  QString Vihje;                 // preferred in hint mode 2
  QString Lisävihje;             // preferred in hint mode 1
  QStringList Synonyymit;        // from 1; entry 0 stays empty
  std::vector<std::int16_t> Synonyymien_äänitunnukset;
  bool operator==(const ApusivuTietue&) const = default;
};

namespace mApu {

inline ApusivuTietue Apusivutiedot;

// The templates of the exercise types (empty for a type without one).
QString Pohjan_nimi(std::int16_t tyyppi);

// The screen-help text of a window by exercise type and sub-kind, "#" as
// spaces.
QString Näytön_ohjeen_teksti(std::int16_t tyyppi, std::int16_t alityyppi);
// The word the font is fitted to: the longest piece between spaces after
// the first space (the whole text when it has none).
QString Pisin_sana(const QString& teksti);

// Fills a loaded template of the exercise type from the data.
void Täytä_apusivu(platform::RichTextControl& ohjain, std::int16_t tyyppi, const ApusivuTietue& tiedot);
void Täytä_ratkaisulista(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot);
void Täytä_synonyymit(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot);
void Täytä_pykälälinkit(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot);
void Täytä_lisävihje(platform::RichTextControl& ohjain, const ApusivuTietue& tiedot, std::int16_t tila);

// Fills the loaded gap-fill template for item `kohta` of the current
// gap-fill exercise, with the gap's sentence text around it.
void Täytä_aukon_apusivu(platform::RichTextControl& ohjain, std::int16_t kohta, const QString& ennen,
                         const QString& jälkeen);

void Näytä_näytön_ohje();
void Näytä_apusivu();
void Näytä_aukon_apusivu(std::int16_t kohta, QString& teksti, const QString& ennen, const QString& jälkeen);

void Nollaa();

}  // namespace mApu
