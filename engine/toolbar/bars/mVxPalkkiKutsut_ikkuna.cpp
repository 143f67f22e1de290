// Which window carries the toolbar now.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/forms.h"

namespace mVxPalkkiKutsut {

namespace {

const QString Päävalikon_nimi = QStringLiteral("frmPäävalikko");
const QString Nopeuspelin_nimi = QStringLiteral("frmNopeuspeli");

// A loaded window by its name, when it carries the toolbar.
Palkki_ikkuna* Ikkuna(const QString& nimi) {
  if (nimi.isEmpty()) return nullptr;
  return dynamic_cast<Palkki_ikkuna*>(platform::forms::find(nimi));
}

// Lindro's exercise windows: its own types, the gap-fill family, and none
// for the types that open no window there.
QString Lindron_ikkuna(std::int16_t tyyppi) {
  using namespace Harjoitustyyppi;
  switch (tyyppi) {
    case Osuma:
    case Järjestys:
    case Tutustuminen: return {};
    case LK_ymmärtäminen: return QStringLiteral("FrmYmmärtäminen");
    default: return mYleinen::Harjoitustyypin_ikkuna(tyyppi);
  }
}

}  // namespace

Palkki_ikkuna* Päävalikko() { return Ikkuna(Päävalikon_nimi); }

Palkki_ikkuna* Aktiivinen_harjoitusformi() {
  if (mTuote::On_lindro()) {
    const platform::Form* aktiivinen = platform::forms::activeForm();
    if (!aktiivinen) return nullptr;
    if (aktiivinen->Name() == Nopeuspelin_nimi) return Ikkuna(Nopeuspelin_nimi);
    if (!Harjoitus_käynnissä) return Päävalikko();
    return Ikkuna(Lindron_ikkuna(mHarjoitukset::Nykyinen_tyyppi));
  }
  if (!Harjoitus_käynnissä) return Päävalikko();
  return Ikkuna(mYleinen::Harjoitustyypin_ikkuna(mHarjoitukset::Nykyinen_tyyppi));
}

}  // namespace mVxPalkkiKutsut
