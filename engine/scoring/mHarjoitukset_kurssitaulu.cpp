// The course table, read once at start-up, and the level test over it.
#include "engine/scoring/mHarjoitukset.h"

#include "engine/scoring/Aloitusvirhe.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"

namespace mHarjoitukset {

void Lue_KT_tiedosto() {
  QString polku = mAsetukset::Kansiot.Data + mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral(".KT");
  if (!mYleinen::Onko_olemassa(polku, 1)) {
    Aloitusvirhe::Puuttuu(polku);
  }
  // Lindro's table has its cells and no count; its 360 cells are the filled
  // entries.
  const bool lindro = mTuote::On_lindro();
  std::vector<HarjoitusKohtaTietue> kohdat;
  bool luettu = false;
  if (std::optional<QByteArray> tavut = platform::readWholeFile(polku)) {
    try {
      kohdat = lindro ? Kurssitaulutiedosto::Lue_lindron(*tavut) : Kurssitaulutiedosto::Lue(*tavut);
      luettu = true;
    } catch (const platform::RecordFormatError&) {
    }
  }
  if (!luettu) {
    Aloitusvirhe::Vioittunut(polku);
  }
  Harjoituskohtien_määrä = lindro ? Kurssitaulutiedosto::Lindron_tietueita : static_cast<std::int32_t>(kohdat.size()) - 1;
  Harjoituskohdat = std::move(kohdat);
}

const HarjoitusKohtaTietue* Harjoituskohta(std::int16_t numero) {
  for (const HarjoitusKohtaTietue& k : Harjoituskohdat)
    if (k.Numero == numero) return &k;
  return nullptr;
}

bool Onko_taso_valittu(const QString& koodi, const QString& lista, const std::array<bool, 3>& valitut_tasot) {
  static const std::array<QString, 3> Tasokoodit = {QStringLiteral("A AK KA "), QStringLiteral("AK KA K EK KE "),
                                                    QStringLiteral("KE EK E")};
  QString sallitut;
  for (int i = 0; i < 3; ++i)
    if (valitut_tasot[i]) sallitut += Tasokoodit[i];
  const QString& koodit = lista.isEmpty() ? sallitut : lista;
  // The part after the last blank counts too, so a trailing blank admits
  // the empty code.
  return koodit.split(u' ', Qt::KeepEmptyParts).contains(koodi);
}

}  // namespace mHarjoitukset
