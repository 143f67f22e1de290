/*
 * Applies one skin entry to a control of the reader or the navigation window.
 * Aseta_pääikkunan_ominaisuus picks the window by the control's name, drops entries that must not
 * take effect now, finds the control and then branches on the property in lower case. Geometry is
 * evaluated, recorded in OlemusMitat and set; a picture goes to Aseta_kuvasarja, which loads the
 * set into the store and paints from there; the plainer properties are handed to the generic
 * setter. The flags OlemusLadattu and VainNavigointi, set elsewhere, decide which window's entries
 * get through.
 */
#include "textbook/skin/SkinModule1_paaikkuna.h"

#include "textbook/skin/SkinModule1_luvut.h"
#include "textbook/skin/SkinModule1_mitat.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/SkinModule2_napit.h"
#include "textbook/skin/frmApu.h"

#include "textbook/services/Module1_asetukset.h"

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/drawing/colorvalue.h"

#include <QFontDatabase>
#include <QPainter>
#include <cmath>

namespace SkinModule1 {

namespace {

// Rounds to the nearest pixel: 2304 twips at 15 a pixel are 153.6 and give 154.
int Pikseleinä(double twips, double tpp) { return static_cast<int>(std::nearbyint(twips / tpp)); }

// What the control shows before a set is painted on it: its picture, or
// its back colour.
QImage Pohja(const platform::Control& c, int w, int h) {
  QImage kuva;
  if (auto* p = dynamic_cast<const platform::PictureBox*>(&c)) kuva = p->Picture();
  else if (auto* i = dynamic_cast<const platform::Image*>(&c)) kuva = i->Picture();
  // A picture of exactly the control's size is used as it is; a picture of another size is laid
  // unscaled at the top left over the back colour.
  if (kuva.size() == QSize(w, h)) return kuva.convertToFormat(QImage::Format_ARGB32);
  QImage pohja(w, h, QImage::Format_ARGB32);
  pohja.fill(platform::colorFromRgbValue(c.BackColor()));
  if (!kuva.isNull()) QPainter(&pohja).drawImage(0, 0, kuva);
  return pohja;
}

// The store picture painted on the control at its whole-pixel size: the
// whole picture over the whole control, or in part mode the part of the
// picture that lies under the control's place in its container, painted at
// that place (its left and top) inside the control; for a control at 0, 0
// that is the whole picture over the whole control. The stretch is the one
// the buttons on the control are drawn from.
QImage Maalattava(const QImage& varasto, const platform::Control& c, bool osa) {
  const int w = Pikseleinä(c.Width(), platform::TwipsPerPixelX());
  const int h = Pikseleinä(c.Height(), platform::TwipsPerPixelY());
  if (varasto.isNull() || w <= 0 || h <= 0) return {};
  const QImage venytetty = SkinModule2::Kuva_koossa(varasto, QSize(w, h));
  if (!osa) return venytetty;
  const QPoint paikka(Pikseleinä(c.Left(), platform::TwipsPerPixelX()), Pikseleinä(c.Top(), platform::TwipsPerPixelY()));
  QImage kuva = Pohja(c, w, h);
  QPainter(&kuva).drawImage(paikka, venytetty, QRect(paikka, QSize(w, h)));
  return kuva;
}

void Aseta_fontti(platform::Control& c, const QString& nimi) {
  // A font that is not installed leaves the control's font as it was, except that a missing Tahoma
  // becomes Arial.
  const QStringList perheet = QFontDatabase::families();
  if (perheet.contains(nimi, Qt::CaseInsensitive)) c.setFontName(nimi);
  else if (nimi.toLower() == u"tahoma") c.setFontName(QStringLiteral("Arial"));
}

bool Peittää_näytön(const platform::Form& f) {
  return f.Width() >= platform::Screen::Width() && f.Height() >= platform::Screen::Height();
}

}  // namespace

void Aseta_kuvasarja(platform::Control& c, const QString& arvo) {
  if (dynamic_cast<platform::Label*>(&c)) return;
  Olemuskuvapolku = Module1::Olemuspolku;
  const auto sarja = Kuvasarja_arvolla(arvo, c.Name());
  if (!sarja) {
    Aseta_kontrollin_kuva(c, QImage());
    return;
  }
  if (arvo == u"18") {
    KuminIndeksi = static_cast<std::int16_t>(c.Index());
    Kumi_asetettu = true;
  }
  // The loading comes before the painting because Maalattava reads the picture out of this store.
  frmApu::Lataa_varastoon(*sarja->Varasto, sarja->Ensimmäinen, sarja->Paketti);
  if (sarja->Tapa != Maalaus::Ei) {
    const QImage kuva = Maalattava(sarja->Varasto->Kuva.image(), c, sarja->Tapa == Maalaus::Osa);
    // An empty result leaves the old picture in place, unlike a value that names no set, which
    // clears it above.
    if (!kuva.isNull()) Aseta_kontrollin_kuva(c, kuva);
  }
  // This follows the painting, so the cover and the maximise button are redrawn when the new
  // background is already on the control.
  if (arvo == u"1") {
    if (!OdotuskuvaNäytetty) {
      Lukuikkunan_toimet.Näytä_odotuskuva();
      OdotuskuvaNäytetty = true;
    }
    Lukuikkunan_toimet.Päivitä_odotuskuva();
    Lukuikkunan_toimet.Piirrä_suurennusnappi();
  }
  for (const auto& [nimi, varasto] : sarja->Muut) frmApu::Lataa_varastoon(*varasto, nimi, sarja->Paketti);
}

bool Aseta_pääikkunan_ominaisuus(platform::Form*& ikkuna, const QString& nimi, std::int16_t indeksi,
                                 const QString& ominaisuus, QString& arvo, bool olemusajo) {
  const bool navigointi = Anna_kontrollin_ikkuna(nimi) == Olemusikkuna::frmNavigointi;
  ikkuna = navigointi ? Ikkunat.Navigointi() : Ikkunat.Lukuikkuna();
  if (!ikkuna) return false;
  // Once a skin has been applied, a further skin run leaves the navigation window alone; the
  // contents page's layout (olemusajo false) and the window's own resize (VainNavigointi) still
  // get through.
  if (navigointi && OlemusLadattu && !VainNavigointi && olemusajo) return false;
  platform::Control* c = nullptr;
  if (indeksi < 0) {
    if (nimi == ikkuna->Name() || nimi == u"Pic_Muistilappu" || nimi == u"Pic_Työkalu_Kumi") return false;
    c = Etsi_kontrolli(*ikkuna, nimi, -1);
  } else if (nimi == u"Pic_Työkalu_Nasta") {
    // The index given for this name is ignored, and the control is looked up as a single one.
    c = Etsi_kontrolli(*ikkuna, nimi, -1);
  } else {
    c = Etsi_kontrolli(*ikkuna, nimi, indeksi);
  }
  const QString o = ominaisuus.toLower();
  // Only "load" may go on without a control. Its branch below uses the name and index and must not
  // touch c, which can be null there.
  if (!c && o != u"load") return false;
  if (VainNavigointi && !navigointi) return false;
  if (Ikkunat.Lukuikkuna())
    if (auto* tausta = dynamic_cast<platform::PictureBox*>(Etsi_kontrolli(*Ikkunat.Lukuikkuna(), QStringLiteral("Tausta"), -1)))
      tausta->setScaleMode(platform::scale::Twips);
  const Ominaisuuden_lukija lukija = Ikkunoiden_lukija(Ikkunat.Lukuikkuna(), Ikkunat.Navigointi());

  if (o == u"left" || o == u"top" || o == u"width" || o == u"height") {
    // The result is written back to the caller's arvo: "120 + 30" comes back as 150.
    arvo = Laske_lauseke(Korvaa_viittaukset(arvo, lukija));
    // Tallennetaanko_mitat lowers the case of its argument, so it gets a copy; the geometry is
    // recorded under the name as given, since names are compared exactly.
    QString pieni = nimi;
    if (Tallennetaanko_mitat(pieni)) {
      const std::int32_t luku = Kokonaisluku(arvo);
      Module2::Tallenna_mitat(nimi, o == u"left" ? luku : -1, o == u"top" ? luku : -1, o == u"width" ? luku : -1,
                              o == u"height" ? luku : -1);
    }
    QString laskettu = arvo;
    // The value is already a plain number with its references resolved, so an empty reader is
    // enough.
    return Aseta_kontrollin_ominaisuus(*ikkuna, c->Name(), static_cast<std::int16_t>(c->Index()), o, laskettu, {});
  }
  if (o == u"picture") {
    Aseta_kuvasarja(*c, arvo);
  } else if (o == u"font") {
    Aseta_fontti(*c, arvo);
  } else if (o == u"autosize") {
    // A text box is fitted to 80 percent of its width and height, 1000 by 500 as 800 by 400; a
    // label is fitted to its full size.
    if (auto* t = dynamic_cast<platform::TextBox*>(c)) {
      t->setFontSize(Sovita_kontrollin_fonttikoko(t->Text(), t->Font().Name, std::nearbyint(t->Width() * 0.8),
                                                  std::nearbyint(t->Height() * 0.8), 2, 28));
    } else if (auto* l = dynamic_cast<platform::Label*>(c)) {
      l->setFontSize(Sovita_kontrollin_fonttikoko(l->Caption(), l->Font().Name, std::nearbyint(l->Width()),
                                                  std::nearbyint(l->Height()), 1, 60));
    } else {
      return Aseta_kontrollin_ominaisuus(*ikkuna, c->Name(), static_cast<std::int16_t>(c->Index()), o, arvo, lukija);
    }
  } else if (o == u"stretch") {
    if (dynamic_cast<platform::Label*>(c) || dynamic_cast<platform::TextBox*>(c)) return true;
    return Aseta_kontrollin_ominaisuus(*ikkuna, c->Name(), static_cast<std::int16_t>(c->Index()), o, arvo, lukija);
  } else if (o == u"alignment") {
    if (auto* l = dynamic_cast<platform::Label*>(c)) l->setAlignment(Kokonaisluku(arvo));
  } else if (o == u"direction" || o == u"moveleft" || o == u"movetop") {
    // Motions are kept by name alone, and the members of a control array share one, so only a
    // single control or member 0 records them. The other members' entries still count as accepted.
    if (c->Index() > 0) return true;
    if (o == u"direction") Module2::Aseta_liikesuunta(c->Name(), Kokonaisluku(arvo));
    else Module2::Aseta_siirto(c->Name(), arvo, o == u"movetop");
  } else if (o == u"region") {
    Regiontiedosto = arvo;
    Palvelut.Tee_alue(*ikkuna, nimi, arvo);
  } else if (o == u"ulkoregion") {
    Ulkoregiontiedosto = arvo;
    // A window that covers the screen loses its region instead of getting one; the file name is
    // kept in both cases.
    if (!Peittää_näytön(*ikkuna)) {
      Palvelut.Tee_ikkunan_alue(*ikkuna, arvo);
    } else {
      Lukuikkunan_toimet.Poista_alue(*ikkuna);
    }
  } else if (o == u"load" || o == u"icon_" || o == u"text" || o == u"visible" || o == u"tag" || o == u"forecolor" ||
             o == u"backcolor" || o == u"filename") {
    return Aseta_kontrollin_ominaisuus(*ikkuna, nimi, indeksi, o, arvo, lukija);
  }
  // A property that matches no branch also ends here: nothing is done, and the entry counts as
  // accepted.
  return true;
}

}  // namespace SkinModule1
