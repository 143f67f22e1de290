#pragma once
// The files of one built pupil, as the login's first save leaves them: the
// record "<name code>.usr" with its entries enciphered, name scrambled and
// password in its one-way form; per book a results file of a new pupil;
// per language a look file. The data-file names are drawn from the name
// code and the entry instead of at random, so a repeated build writes the
// same bytes.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "tools/content/formats/pupil_source.h"

namespace content {

struct PupilFile {
  QString path;  // relative to the users folder, "/" between components
  QByteArray bytes;
};

std::optional<std::vector<PupilFile>> writePupilFiles(const PupilSource& pupil, QString* error);

}  // namespace content
