/*
 * Copies regions of the skin's pictures onto a bar and prints texts there. Plain regions take one
 * copy or stretch, icons two passes whose order matters. The number text takes its place and caret
 * from the shared Painiketaulu, so the field must be laid out before it is drawn.
 */
#include "engine/toolbar/bars/Palkkipiirto.h"

#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/picturebox.h"

#include <algorithm>

namespace Palkkipiirto {

void Kopioi(platform::Bitmap& kohde, int x, int y, const cMemoryPic& lähde, const Kuva_alue& alue,
            std::uint32_t toiminto) {
  kohde.bitBlt(x, y, alue.Leveys, alue.Korkeus, lähde.hdc(), alue.X, alue.Y, toiminto);
}

void Venytä(platform::Bitmap& kohde, int x, int y, int leveys, int korkeus, const cMemoryPic& lähde,
            const Kuva_alue& alue) {
  kohde.stretchBlt(QRect(x, y, leveys, korkeus), lähde.hdc(), alue.Suorakulmio());
}

void Piirrä_ikoni(platform::Bitmap& kohde, QPoint paikka, int kasvo, bool peilattu) {
  const PalkkikuvatTietue& kuvat = mVxPalkkiKoodi::Palkkikuvat();
  const Kuva_alue alue = Ikonin_alueet::Ikoni(kasvo);
  if (!peilattu) {
    // The mask turns the icon's shape white and, black elsewhere, leaves the face alone. The AND
    // then lays the icon's colours on that white; in the opposite order the icon would end up
    // white.
    Kopioi(kohde, paikka.x(), paikka.y(), kuvat.Ikonimaski, alue, platform::rop::SrcPaint);
    Kopioi(kohde, paikka.x(), paikka.y(), kuvat.Ikonit, alue, platform::rop::SrcAnd);
    return;
  }
  // Mirrored left to right: a negative width runs leftwards from the
  // icon area's last column.
  const QRect kohdealue(paikka.x() + alue.Leveys - 1, paikka.y(), -alue.Leveys, alue.Korkeus);
  kohde.stretchBlt(kohdealue, kuvat.Ikonimaski.hdc(), alue.Suorakulmio(), platform::rop::SrcPaint);
  kohde.stretchBlt(kohdealue, kuvat.Ikonit.hdc(), alue.Suorakulmio(), platform::rop::SrcAnd);
}

void Tulosta(platform::PictureBox& ruutu, double x, double y, const QString& teksti) {
  ruutu.setCurrentX(x);
  ruutu.setCurrentY(y);
  ruutu.Print(teksti);
}

void Piirrä_numeroteksti(platform::PictureBox& palkki) {
  const PainiketauluTietue& t = mVxPalkkiKoodi::Painiketaulu;
  const PainikeTietue& kenttä = t.Infokohteet[Infokohde::Numerokenttä];
  const QString& teksti = t.Harjoitusnumeroteksti;
  // With a field from 677 to 725 and a text 14 wide, x is 677 + 24 - 7 = 694.
  const int x = Pyöristä(kenttä.Vasen + (kenttä.Oikea - kenttä.Vasen) / 2.0 - palkki.TextWidth(teksti) / 2.0);
  Tulosta(palkki, x, 20, teksti);
  if (!t.Kohdistin_näkyvissä || t.Kohdistimen_paikka < 0) return;
  // A caret position past the text is held at its end: 5 in "12" becomes 2.
  const int k = std::min<int>(t.Kohdistimen_paikka, static_cast<int>(teksti.size()));
  const double c = x + palkki.TextWidth(teksti.left(k));
  palkki.Line(c, 21, c, 19 + palkki.TextHeight(teksti), palkki.ForeColor());
}

}  // namespace Palkkipiirto
