/*
 * Shows and empties tree tips through the reader's one tooltip object, which is fetched anew on
 * each call and may be absent.
 */
#include "textbook/navigation/Puuvihje.h"

#include "engine/shell/windows/cTooltip.h"
#include "textbook/navigation/Lukijan_toimet.h"

namespace {
cTooltip* Vihjeet() { return Lukijan_toimet::Vihjeet(); }
}  // namespace

void Näytä_puuvihje(platform::Control& puu, const Puuvihje& vihje) {
  cTooltip* t = Vihjeet();
  if (!t) return;
  t->AddTool(puu, QString());
  // Without a given colour none is set here, so the object's present one stays in force.
  if (vihje.Tausta) t->setBackColor(*vihje.Tausta);
  if (vihje.Teksti_väri) t->setForeColor(*vihje.Teksti_väri);
  t->setToolText(puu, vihje.Teksti);
}

void Tyhjennä_puuvihje(platform::Control& puu) {
  if (cTooltip* t = Vihjeet()) t->setToolText(puu, QString());
}
