/*
 * Empties a reading pane and the picture tables and gives the pane its default look, and
 * separately strips a document's plain fields.
 */
#include "textbook/book/basTiedot_tekstikenttä.h"

#include "platform/richtext/richtextcontrol.h"
#include "textbook/book/Kuva_Tagit.h"

namespace basTiedot {

void Alusta_tekstikenttä(platform::RichTextControl& tx) {
  Kuva_Tagit::Tyhjennä_taulut();
  platform::RichDocument& teksti = tx.document();
  teksti.clear();
  tx.setBackColor(0xFFFFFF);
  // Changed as a copy of the current default, so attributes not named here keep their values.
  platform::CharFormat oletus = teksti.defaultFormat();
  oletus.fontName = QStringLiteral("Times New Roman");
  oletus.fontSize = 12;
  oletus.bold = oletus.italic = oletus.underline = false;
  oletus.color = 0;
  teksti.setDefaultFormat(oletus);
  teksti.setCurrentPicture(0);
}

void Poista_kentät(platform::RichDocument& teksti) {
  for (const platform::FieldInfo& kenttä : teksti.fields())
    if (kenttä.kind == 0) teksti.deleteField(kenttä.id, false);
}

}  // namespace basTiedot
