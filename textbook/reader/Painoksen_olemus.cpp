/*
 * Answers two questions about an edition: its default skin, by lending the edition to the skin
 * engine for one call, and its window title, from a fixed table.
 */
#include "textbook/reader/Painoksen_olemus.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/skin/SkinModule2_olemukset.h"

#include <array>
#include <utility>

namespace Painoksen_olemus {

QString Anna_oletusskini(const QString& kieli, std::int16_t valinta) {
  // The skin engine keeps the table and writes its answer into the reader
  // data; the reader data stays as it was.
  LukijaTiedotTietue& t = Module2::LukijaTiedot;
  // The engine takes the edition from Module1::Kieli and overwrites both skin fields, so all three
  // are saved first.
  const QString olemus = t.Olemus, tiedosto = t.Olemustiedosto, oli_kieli = Module1::Kieli;
  Module1::Kieli = kieli;
  SkinModule2::Anna_oletusolemus();
  // The answer is copied before the fields are restored, or the old skin would be returned.
  QString tulos = valinta == 0 ? t.Olemus : t.Olemustiedosto;
  Module1::Kieli = oli_kieli;
  t.Olemus = olemus;
  t.Olemustiedosto = tiedosto;
  return tulos;
}

std::optional<QString> Ikkunan_otsikko(const QString& kieli) {
  static constexpr std::array<std::pair<const char16_t*, const char16_t*>, 6> Otsikot{{
      {u"ruotsi", u"ruotsi"},
      {u"ranska", u"ranska"},
      {u"saksa", u"saksa"},
      {u"englanti", u"englanti"},
      {u"suomi", u"suomi"},
      {u"suomikir", u"suomi kirjallisuus"},
  }};
  // The table keys are in lower case, so "SuomiKir" finds "suomikir" and its title ends in "suomi
  // kirjallisuus".
  const QString pieni = kieli.toLower();
  for (const auto& [painos, sana] : Otsikot)
    if (pieni == QStringView(painos))
      return (QStringLiteral("Orvi-ohjelmat Verkelo Tarmelo - ") + QString::fromUtf16(sana)).trimmed();
  return std::nullopt;
}

}  // namespace Painoksen_olemus
