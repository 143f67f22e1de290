// The info line's runs.
#include "engine/dictionary/mSanakirja_inforivi.h"

namespace mSanakirja {

namespace {

constexpr std::uint32_t Valkoinen = Rgb(255, 255, 255);

// Adds a label and its value together or not at all, so no label stands without a value. A
// non-empty linkki is what makes the value a link.
void Lisää(std::vector<Inforivin_osa>& osat, const QString& otsake, const QString& arvo, std::uint32_t väri,
           const QString& linkki = {}) {
  if (arvo.isEmpty()) return;
  osat.push_back({otsake, Valkoinen, false, {}});
  osat.push_back({arvo, väri, !linkki.isEmpty(), linkki});
}

// Each "£" becomes a white " = " between the pieces of its run.
std::vector<Inforivin_osa> Avaa_puntamerkit(const std::vector<Inforivin_osa>& osat) {
  std::vector<Inforivin_osa> tulos;
  for (const Inforivin_osa& osa : osat) {
    // A run without "£" comes back as one piece and passes unchanged.
    const QStringList palat = osa.Teksti.split(u'£');
    for (qsizetype i = 0; i < palat.size(); ++i) {
      if (i > 0) tulos.push_back({QStringLiteral(" = "), Valkoinen, false, {}});
      // Only the empty piece is skipped, not the sign before it: "£a" gives " = " and "a".
      if (palat[i].isEmpty()) continue;
      // Copying the whole run keeps its colour and link on every piece.
      Inforivin_osa pala = osa;
      pala.Teksti = palat[i];
      tulos.push_back(pala);
    }
  }
  return tulos;
}

}  // namespace

// The runs follow the order of the calls below, not that of the parameters: lisätieto comes last
// in the list but is shown before taivutus.
std::vector<Inforivin_osa> Inforivin_osat(const QString& sana, const QString& suomennos, const QString& taivutus,
                                          const QString& perusmuoto, const QString& lisätieto, std::int16_t numero) {
  std::vector<Inforivin_osa> osat;
  Lisää(osat, QStringLiteral("Sana: "), sana, Rgb(255, 192, 128));
  Lisää(osat, QStringLiteral(" = "), suomennos, Rgb(255, 192, 128));
  Lisää(osat, QStringLiteral(" Lisätieto: "), lisätieto, Rgb(0, 255, 0));
  Lisää(osat, QStringLiteral(" Taivutus: "), taivutus, Rgb(255, 255, 224));
  // The number is always passed, but it becomes a link only when there is a base form to carry it.
  Lisää(osat, QStringLiteral(" Perusmuoto: "), perusmuoto, Rgb(0, 0, 255), QString::number(numero));
  return suomennos.contains(u'£') ? Avaa_puntamerkit(osat) : osat;
}

QString Inforivin_teksti(const std::vector<Inforivin_osa>& osat) {
  QString teksti;
  for (const Inforivin_osa& osa : osat) teksti += osa.Teksti;
  return teksti;
}

}  // namespace mSanakirja
