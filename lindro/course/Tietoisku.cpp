/*
 * Works out file names, clip ids and paragraph and slider positions for an info burst from its
 * arguments, with only the text file's name drawing on the shared settings.
 */
#include "lindro/course/Tietoisku.h"

#include "engine/shell/mAsetukset.h"
#include "platform/text/vbnumbers.h"

namespace Tietoisku {

namespace vb = platform::vb;

QString Tekstitiedosto(int kurssi, int jakso, bool suomennos) {
  return mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus + QString::number(kurssi) +
         QStringLiteral("J") + QString::number(jakso) + (suomennos ? QStringLiteral("S.sal") : QStringLiteral("R.sal"));
}

int Aloituskappale(const Tietuetaulukko<RajaTietue>& kappaleet, int arvo, int enimmäis) {
  if (arvo == enimmäis) return 0;
  int p = arvo == 0 ? 1 : arvo;
  if (kappaleet.Alkiot.empty() || !kappaleet.Onko(p)) return 0;
  // The flag of the paragraph stepped to ends the walk before its own Edellisen_leike is read, so
  // a group can start at a paragraph that has one set.
  while (kappaleet[p].Edellisen_leike != 0 && p > 1) {
    --p;
    if (!kappaleet.Onko(p) || kappaleet[p].Jatka_taaksepäin == 0) break;
  }
  return p;
}

QString Leikkeen_tunnus(std::int16_t numero, int kappale) {
  return vb::Format(numero, QStringLiteral("000")) + vb::Format(kappale, QStringLiteral("0000"));
}

int Liukusäätimen_arvo(const QString& alku, const QString& loppu, int enimmäis, int alku_arvo, std::int32_t sijainti) {
  const std::int64_t a = static_cast<std::int64_t>(vb::Val(alku)), l = static_cast<std::int64_t>(vb::Val(loppu));
  const int väli = enimmäis - alku_arvo;
  if (väli == 0) return -1;
  // Whole-number division: 1000 to 5000 over sliders 2 to 6 gives steps of 1000, so 3500 lands on
  // 2 + 2 = 4.
  const std::int64_t askel = (l - a) / väli;
  if (askel == 0) return -1;
  return static_cast<int>((sijainti - a) / askel + alku_arvo);
}

}  // namespace Tietoisku
