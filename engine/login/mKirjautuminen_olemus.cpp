// The pupil's look after a login, as far as the settings file decides it.
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "platform/text/vbstrings.h"

namespace mKirjautuminen {

namespace {
bool On_oletus(const QString& arvo) { return platform::vb::LCase(arvo) == QStringLiteral("oletus"); }
}  // namespace

// A setting other than "oletus", in whatever letter case, overwrites the pupil's own value. An
// empty setting is not "oletus" either, so it is copied too.
void Sovella_asetustiedoston_olemukset() {
  const IniAsetuksetTietue& ini = mAsetukset::IniAsetukset;
  KäyttäjäasetuksetTietue& k = mKäyttäjäasetukset::Käyttäjäasetukset;
  if (!On_oletus(ini.Painikepalkki)) k.Olemus.Painikepalkin_olemus = ini.Painikepalkki;
  if (!On_oletus(ini.Taustamalli)) k.Olemus.Teema = ini.Taustamalli;
  // The menu background is kept in two records, and both are written so that they agree.
  if (!On_oletus(ini.Valikkokuva)) {
    k.Olemus.Valikkotausta = ini.Valikkokuva;
    k.Asetukset.Valikkotausta = ini.Valikkokuva;
  }
}

// Reduces the stored number to 1 or 0: only exactly 1 counts as on, so -1 gives 0.
std::int16_t Vaalennettujen_taustojen_valinta() {
  if (mAsetukset::Vaalennus_valittavissa != 0)
    return mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus == 1 ? 1 : 0;
  return mAsetukset::IniAsetukset.Taustavaalennus == 1 ? 1 : 0;
}

}  // namespace mKirjautuminen
