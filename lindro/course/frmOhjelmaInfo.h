#pragma once
// "Ohjelman sisältö": the contents of the pupil's current course from its
// template ("rapinfo" + course + ".poh"): every section with its name, its
// 20 exercises (position, exercise number, title and type) and its
// introduction (".jku"), in a page view that scrolls and prints.
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/richtext/richtextcontrol.h"

#include <QString>
#include <functional>

namespace Ohjelmainfo {
using Korvaus = std::function<void(const QString& mikä, const QString& millä)>;
// Fills the template of course k section by section through korvaa (every
// occurrence, exact case); johdanto gives the plain introduction of section
// a (empty when there is none).
void Täytä(const Korvaus& korvaa, int kurssi, const std::function<QString(int jakso)>& johdanto);
// The same over a plain text.
QString Täytä(QString pohja, int kurssi, const std::function<QString(int jakso)>& johdanto);
// The plain text of a deciphered section introduction: a stored rich text,
// or a text that is no rich text as it stands.
QString Johdannon_teksti(const QString& purettu);
// Every occurrence in a document, its formatting kept.
void Korvaa_kaikki(platform::RichDocument& dokumentti, const QString& mikä, const QString& millä);
}  // namespace Ohjelmainfo

class frmOhjelmaInfo : public platform::Form {
public:
  frmOhjelmaInfo();
  platform::RichTextControl TxInfo;
  platform::VScrollBar VScrollInfo;
  platform::PictureBox IM_poistu;
  platform::PictureBox Im_Tulosta;
  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  bool TulostusPainike() const;

private:
  void täytä_ohjelmainfo();
  void PäivitäScrollipalkki();
  void Piirrä_painikkeet(std::int16_t poistu, std::int16_t tulosta);
  void Tulosta();
  bool Vieritys_estetty = false;
};
