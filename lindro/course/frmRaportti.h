#pragma once
// Lindro's diploma for the current course: the certificate picture with
// the pupil's name, the course, the number of exercises done and the grade,
// with an exit and a print button on the bottom bar. Lindro's report button
// opens it in place of the workbook's progress report (hence the name, and
// the namespace).
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Lindro {

struct DiplomiTietue {
  QString Nimi;          // empty for the default pupil: no name line
  std::int16_t Kurssi = 0;
  std::int32_t Harjoituksia = 0;
  std::int32_t Keskiarvo = 0;
  QString Arvosana;
  QStringList Rivit;     // the six text lines
};
// The diploma of the current course from the pupil's results.
DiplomiTietue Diplomin_tiedot();

class frmRaportti : public platform::Form {
public:
  frmRaportti();
  platform::PictureBox picTausta;
  platform::PictureBox IM_poistu;
  platform::PictureBox Im_Tulosta;
  void Form_Load() override;
  bool TulostusPainike() const;
  // Draws the pupil's name, from 100 points down in steps of 2 until it
  // fits its place on the certificate, never below 10 points; the size.
  double Piirrä_nimi(const QString& nimi);

private:
  void Piirrä_painikkeet(std::int16_t poistu, std::int16_t tulosta);
  void Piirrä_tekstirivit(const QStringList& rivit);
  void Tulosta_kuva();
};

}  // namespace Lindro

namespace mHarjoitukset {
void Näytä_diplomi();
}  // namespace mHarjoitukset
