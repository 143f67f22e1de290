#pragma once
// The pupil's results for one book and language, and their file form.
// The record is read and written whole, field after field; the results file
// holds exactly this record (older files may carry trailing bytes from a
// longer record they were written over; the reader stops at the record's end).
#include "engine/shell/mKäyttäjäasetukset.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <cstdint>
#include <vector>

namespace platform {
class RecordReader;
class RecordWriter;
}  // namespace platform

// Result groups and Lindro's course sections are numbered from 1; index 0 of
// these arrays is never stored.
constexpr int Ryhmien_määrä = 20;
constexpr int Jaksojen_määrä = 24;

struct OppilastuloksetTietue {
  QString Nimi;
  QString Tulokset_varalla;  // never set; kept as read
  QString Salasana;
  QString Luontipäivä;       // "DD.MM.YYYY"
  QString Tallennuspäivä;    // "DD.MM.YYYY", empty when never saved
  std::int32_t Istuntoja = 0;
  std::int16_t Käyttöpäivät = 0;
  std::int16_t Käyttötunnit = 0;
  std::int16_t Käyttöminuutit = 0;
  std::int32_t Apukerrat = 0;
  std::int32_t Sanakirjakerrat = 0;
  Asetuslohko Asetukset;
  // By topic line number: as long as the exercise lists, or the topic
  // index where it has more lines (each list is stored with its length).
  std::vector<std::int32_t> Aiheen_tapahtumat;
  std::vector<std::int32_t> Aiheen_virheet;
  // By exercise number, 0..M.
  std::vector<double> Harjoitustulokset;
  std::vector<std::int32_t> Suorituskerrat;
  std::array<float, Ryhmien_määrä + 1> Ryhmäkeskiarvot{};
  std::array<std::int32_t, Ryhmien_määrä + 1> Ryhmän_suoritukset{};
  std::array<std::int32_t, Ryhmien_määrä + 1> Ryhmän_virheet{};
  std::array<std::int32_t, Ryhmien_määrä + 1> Ryhmän_tapahtumat{};
  // Lindro only (stored after the fields above in its build): the pupil's
  // course and, per running section number, the section's exercises done.
  std::int32_t Luokka = 0;
  std::array<std::int32_t, Jaksojen_määrä + 1> Jakson_tehdyt{};

  bool operator==(const OppilastuloksetTietue&) const = default;
};

namespace mYleisetTolp {
// The logged-in pupil's results, from login to log-out.
inline OppilastuloksetTietue Oppilastulokset;

// The results as this program last read them from the file at Polku or
// wrote them there; Polku empty: results set up anew, for the file the next
// save writes. A save compares the live results with them to tell this
// program's changes from those another session of the pupil saved meanwhile.
struct Levyn_tulokset {
  QString Polku;
  OppilastuloksetTietue Tulokset;
};
inline std::optional<Levyn_tulokset> Tulokset_levyllä;
}  // namespace mYleisetTolp

namespace Oppilastulostiedosto {

// The record in file form for the running product (Lindro's build adds its
// own fields). Throws platform::RecordFormatError on a text that is too long.
QByteArray Kirjoita(const OppilastuloksetTietue& tulokset);
void Kirjoita(platform::RecordWriter& kirjoittaja, const OppilastuloksetTietue& tulokset);

// Parses a results file. Throws platform::RecordFormatError when the bytes
// end inside the record or a count or length does not fit; bytes after the
// record are ignored. Nothing is changed on failure.
OppilastuloksetTietue Lue(const QByteArray& tavut);
OppilastuloksetTietue Lue(platform::RecordReader& lukija);

// The live results `omat` laid over the file's `levyllä`, `pohja` being the
// file as this program last had it: a counter (sessions, help, dictionary,
// runs, answers, errors, use time) is the file's with this program's count
// on top; a text, setting, mean or course this program changed goes over
// the file's, one it did not change keeps the file's; an exercise's result
// both changed is the better of the two (each part's better for a
// three-part entry), a section's done count both changed the larger.
// Keskiarvot_ristiriidassa: a group mean both changed, or results merged
// to other than this program's: the means should be counted again.
struct Yhdistys {
  OppilastuloksetTietue Tulokset;
  bool Keskiarvot_ristiriidassa = false;
};
Yhdistys Yhdistä(const OppilastuloksetTietue& omat, const OppilastuloksetTietue& levyllä,
                 const OppilastuloksetTietue& pohja);

// Atomic save to a program path; false on failure (the old file stays whole).
bool Tallenna(const QString& polku, const OppilastuloksetTietue& tulokset);

}  // namespace Oppilastulostiedosto
