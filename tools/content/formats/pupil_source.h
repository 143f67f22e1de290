#pragma once
// The readable source of one pupil for the build: UTF-8 "key = value" lines,
// empty lines and lines starting with "#" skipped.
//   nimi = Testi Oppilas        the name as the pupil types it (required)
//   salasana = kissa            the password as typed (required, may be empty)
//   kirja = ruotsi 3            a language and a book 1..3; repeatable
//   luotu = 01.09.2026          creation date of the results (default empty)
//   harjoituksia = 40           highest exercise number of the course (default 0)
//   painikepalkki = ...         the look: button bar, theme, menu background
//   teema = ...                 (default empty: the program's default skin)
//   valikkotausta = ...
//   vaalennus = 1               dimmed backgrounds, 0 or 1 (default 1)
// The level choice is not part of it: the pupil picks the levels at each
// login and no file keeps them.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/shell/mKäyttäjäasetukset.h"

namespace content {

struct PupilBook {
  int column = 0;  // language column of the workbook table (Kielisarake)
  int book = 1;    // 1..3; row 0 of a column is the language's look file

  bool operator==(const PupilBook&) const = default;
};

struct PupilSource {
  QString nimi;
  QString salasana;
  std::vector<PupilBook> books;
  QString luotu;
  std::int16_t harjoituksia = 0;
  OlemusTietue olemus;
};

std::optional<PupilSource> parsePupilSource(const QString& text, QString* error);

}  // namespace content
