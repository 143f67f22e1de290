/*
 * Reads the mark-up texts at entry index of the Kuva_Tagit tables and inserts a picture with the
 * numbers they give. Kuvatila, set before the call, picks the path: 1 places a fixed picture, any
 * other value one at a text position. The texts are turned into numbers before the insertion, so a
 * bad one throws while the document is still unchanged. Lisää_viitekuva looks up a reference
 * instead and hands the number and name found to Kuva::Lisää_kuva.
 */
#include "textbook/book/TX_IC.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "textbook/book/Kuva.h"
#include "textbook/book/Kuva_Tagit.h"
#include "textbook/services/basTiedot_kuvaviittaus.h"

#include <QBuffer>

namespace TX_IC {

namespace {

// A whole number as the mark-up gives it; a text that is no number fails
// the placement.
int Kokonaisluku(const QString& teksti) {
  bool ok = false;
  const double x = teksti.trimmed().toDouble(&ok);
  if (!ok) throw platform::RuntimeError(13);
  return platform::vb::CLng(x);
}

// A text without a space gives an empty second half, which Kokonaisluku then refuses, so "50"
// alone fails where "50 60" gives 50 and 60.
std::pair<QString, QString> Jaa_kahtia(const QString& teksti) {
  const qsizetype väli = teksti.indexOf(u' ');
  if (väli < 0) return {teksti, QString()};
  return {teksti.left(väli), teksti.mid(väli + 1)};
}

QString Alkio(const QStringList& taulu, int i) { return taulu.value(i); }

QByteArray Png(const QImage& kuva) {
  QByteArray tavut;
  QBuffer puskuri(&tavut);
  puskuri.open(QIODevice::WriteOnly);
  kuva.save(&puskuri, "PNG");
  return tavut;
}

}  // namespace

int Sijoita_kuva(std::int16_t index, platform::RichDocument& teksti, const QImage& kuva) {
  int id = 0;
  if (Kuvatila == 1) {
    const auto [sx, sy] = Jaa_kahtia(Alkio(Kuva_Tagit::Kuvaskaalaukset, index));
    const auto [x, y] = Jaa_kahtia(Alkio(Kuva_Tagit::Kuvakoordinaatit, index));
    int skaala_x = Kokonaisluku(sx), skaala_y = Kokonaisluku(sy);
    double paikka_x = Kokonaisluku(x), paikka_y = Kokonaisluku(y);
    const QStringList reunat = Alkio(Kuva_Tagit::Kuvareunat, index).trimmed().split(u' ');
    double välit[4] = {0, 0, 0, 0};
    // Distances are read leniently: fewer than four leave the rest at 0, and extra ones are
    // ignored.
    for (int i = 0; i < 4 && i < reunat.size(); ++i) välit[i] = platform::vb::Val(reunat[i]);
    if (skaala_x == 0) skaala_x = 100;
    if (skaala_y == 0) skaala_y = 100;
    // The first picture of a section is never put in the page's corner.
    if (index == 0 && paikka_x < 1) paikka_x = 2500;
    // Each coordinate is replaced by itself: "0 200" in entry 0 becomes 2500 and 200.
    if (index == 0 && paikka_y < 1) paikka_y = 2500;
    id = teksti.insertFixedPicture(Png(kuva), QPointF(paikka_x, paikka_y), 100, 100, välit);
    if (id != 0) teksti.setPictureScale(id, skaala_x, skaala_y);
  } else {
    int kohta = teksti.selStart();
    int skaala_x = 100, skaala_y = 100;
    const QString sijainti = Alkio(Kuva_Tagit::Merkkikuvasijainnit, index);
    // Without a position the caret and full size stand, and the scales are not read.
    if (!sijainti.isEmpty()) {
      kohta = Kokonaisluku(sijainti);
      const auto& skaalat = index >= 0 && index < static_cast<int>(Kuva_Tagit::Merkkikuvaskaalaukset.size())
                                ? Kuva_Tagit::Merkkikuvaskaalaukset[static_cast<std::size_t>(index)]
                                : std::array<QString, 2>{};
      skaala_x = Kokonaisluku(skaalat[0]);
      skaala_y = Kokonaisluku(skaalat[1]);
    }
    // A position past the end is pulled back: 900 in a text of 6 characters becomes 6.
    kohta = std::clamp(kohta, 0, teksti.length());
    id = teksti.insertPicture(kuva, kohta, 100, 100);
    if (id != 0) teksti.setPictureScale(id, skaala_x, skaala_y);
  }
  if (id != 0) teksti.setCurrentPicture(id);
  return id;
}

bool Lisää_viitekuva(platform::RichDocument& teksti, std::int16_t index, const QString& viittaus) {
  const auto pyyntö = basTiedot::Anna_kuvapolku(viittaus);
  if (!pyyntö) return false;
  return Kuva::Lisää_kuva(QStringLiteral("J"), QStringLiteral("V"), pyyntö->Numero, index, teksti, pyyntö->Nimi);
}

}  // namespace TX_IC
