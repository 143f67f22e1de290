/*
 * Carries out skin entries: a property name in any letter case picks the branch, and the value
 * text is read as an expression, flag, colour, file name or plain text. Geometry values first have
 * their references replaced through a reader, which Ikkunoiden_lukija builds over the two windows
 * and which reads controls as they stand at that moment. The order of entries therefore matters: a
 * later entry sees positions, captions and sizes that earlier ones have set. Region building and
 * the creation of array members are passed on to the services in Palvelut.
 */
#include "textbook/skin/SkinModule1_sovitus.h"

#include "textbook/skin/SkinModule1_luvut.h"

#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/richtext/rtfreader.h"
#include "platform/text/vbnumbers.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace SkinModule1 {

// Names are compared with letter case, and the first match in Controls() order wins. Any negative
// index asks for a control outside arrays, so a lone name does not find an array member.
platform::Control* Etsi_kontrolli(const platform::Form& ikkuna, const QString& nimi, std::int16_t indeksi) {
  for (platform::Control* c : ikkuna.Controls())
    if (c->Name() == nimi && (indeksi < 0 ? c->Index() < 0 : c->Index() == indeksi)) return c;
  return nullptr;
}

namespace {

QString Luku_tekstinä(double arvo) { return platform::vb::CStrDouble(arvo); }

QImage Kuva(const platform::Control& c) {
  if (auto* p = dynamic_cast<const platform::PictureBox*>(&c)) return p->Picture();
  if (auto* i = dynamic_cast<const platform::Image*>(&c)) return i->Picture();
  return {};
}

// A picture file the entry names, after the old picture is cleared; a
// missing or unreadable file leaves the control without one.
void Lataa_kuva(platform::Control& c, const QString& arvo) {
  Aseta_kontrollin_kuva(c, QImage());
  const QImage kuva(platform::resolvePath(Olemuskuvapolku + arvo));
  if (!kuva.isNull()) Aseta_kontrollin_kuva(c, kuva);
}

// A document file the entry names, loaded into a text control as rich
// text; another control, or a file that is missing or no rich text, keeps
// what it has.
void Lataa_tiedosto(platform::Control& c, const QString& arvo) {
  auto* teksti = dynamic_cast<platform::RichTextControl*>(&c);
  if (!teksti) return;
  // Folder and name are joined as they are, so the folder must bring its own separator.
  QFile tiedosto(platform::resolvePath(Olemuskuvapolku + arvo));
  if (!tiedosto.open(QIODevice::ReadOnly)) return;
  // Latin-1 maps each byte to one character, so the file's bytes reach the rich text reader
  // unaltered.
  const QString sisältö = QString::fromLatin1(tiedosto.readAll());
  if (platform::isRtf(sisältö)) platform::loadRtf(teksti->document(), sisältö);
  else teksti->document().load(sisältö, platform::TextFormat::Rich);
}

bool On_geometria(const QString& o) { return o == u"left" || o == u"top" || o == u"width" || o == u"height"; }

// Whatever is not one of the first three names sets the height, so call it only after On_geometria
// has accepted the lower-case name.
void Aseta_mitta(platform::Visual& v, const QString& o, double luku) {
  if (o == u"left") v.setLeft(luku);
  else if (o == u"top") v.setTop(luku);
  else if (o == u"width") v.setWidth(luku);
  else v.setHeight(luku);
}

}  // namespace

void Aseta_kontrollin_kuva(platform::Control& c, const QImage& kuva) {
  if (auto* p = dynamic_cast<platform::PictureBox*>(&c)) {
    // Switched off before the picture arrives, or the box would resize to it and lose the size set
    // for it.
    p->setAutoSize(false);
    p->setPicture(kuva);
  } else if (auto* i = dynamic_cast<platform::Image*>(&c)) {
    i->setPicture(kuva);
  }
}

QString Anna_ominaisuuden_arvo(const platform::Control& c, const QString& ominaisuus) {
  const QString o = ominaisuus.toLower();
  if (o == u"left") return Luku_tekstinä(c.Left());
  if (o == u"top") return Luku_tekstinä(c.Top());
  if (o == u"width") return Luku_tekstinä(c.Width());
  if (o == u"height") return Luku_tekstinä(c.Height());
  // The key identifies the image data, not the picture's look: the same file loaded twice gives
  // two different numbers. It serves to tell "none" (0) from "some" and one loaded picture from
  // another.
  if (o == u"picture") return QString::number(Kuva(c).isNull() ? 0 : Kuva(c).cacheKey());
  if (o == u"text") {
    if (auto* l = dynamic_cast<const platform::Label*>(&c)) return l->Caption();
    if (auto* t = dynamic_cast<const platform::TextBox*>(&c)) return t->Text();
    return {};
  }
  if (o == u"autosize") {
    bool päällä = false;
    if (auto* l = dynamic_cast<const platform::Label*>(&c)) päällä = l->AutoSize();
    else if (auto* p = dynamic_cast<const platform::PictureBox*>(&c)) päällä = p->AutoSize();
    else return {};
    return päällä ? QStringLiteral("True") : QStringLiteral("False");
  }
  return {};
}

Ominaisuuden_lukija Ikkunoiden_lukija(const platform::Form* lukuikkuna, const platform::Form* navigointi) {
  // The lambda keeps the bare window pointers, so both windows must outlive the reader.
  return [lukuikkuna, navigointi](Olemusikkuna ikkuna, const QString& nimi, std::int16_t indeksi,
                                  const QString& ominaisuus) -> QString {
    const platform::Form* f = ikkuna == Olemusikkuna::FrmMain ? lukuikkuna : navigointi;
    if (!f) return {};
    // This name stands for the window itself, whichever of the two was chosen and whatever its own
    // Name is. The property is compared as it comes, so just lower case matches here, while the
    // control path below lowers the case itself.
    if (nimi == u"frmNavigointi") {
      if (ominaisuus == u"left") return Luku_tekstinä(static_cast<float>(f->Left()));
      if (ominaisuus == u"top") return Luku_tekstinä(static_cast<float>(f->Top()));
      if (ominaisuus == u"width") return Luku_tekstinä(static_cast<float>(f->Width()));
      if (ominaisuus == u"height") return Luku_tekstinä(static_cast<float>(f->Height()));
      if (ominaisuus == u"picture") return QString::number(f->Picture().isNull() ? 0 : f->Picture().cacheKey());
      return {};
    }
    const platform::Control* c = Etsi_kontrolli(*f, nimi, indeksi);
    return c ? Anna_ominaisuuden_arvo(*c, ominaisuus) : QString();
  };
}

// Sovita_fonttikoko does the search; this supplies the measuring. Text is measured in pixels and
// converted, so the width and height must be given in twips. Line breaks in the text count as new
// lines.
float Sovita_kontrollin_fonttikoko(const QString& teksti, const QString& fontti, double leveys, double korkeus,
                                   std::int16_t pienin, std::int16_t suurin) {
  return Sovita_fonttikoko(teksti, leveys, korkeus, pienin, suurin, [&](const QString& t, double koko) {
    QFont f(fontti);
    f.setPointSizeF(koko);
    const QSizeF mitat = QFontMetricsF(f).size(0, t);
    return std::pair<double, double>(platform::twipsFromPixelsX(mitat.width()), platform::twipsFromPixelsY(mitat.height()));
  });
}

bool Aseta_kontrollin_ominaisuus(platform::Form& ikkuna, const QString& nimi, std::int16_t indeksi,
                                 const QString& ominaisuus, QString& arvo, const Ominaisuuden_lukija& lukija) {
  // Entries under the window's own name count as handled but change nothing here;
  // Aseta_formin_ominaisuus is the one that applies them.
  if (indeksi < 0 && nimi == ikkuna.Name()) return true;
  const QString o = ominaisuus.toLower();
  // Dealt with before the lookup, because the members need not exist yet. Members that are already
  // there are skipped: for "3" with member 1 present, 2 and 3 are created, and a repeated entry
  // creates none that exist.
  if (o == u"load") {
    const std::int32_t n = Kokonaisluku(arvo);
    for (int i = 1; i <= n; ++i)
      if (!Etsi_kontrolli(ikkuna, nimi, static_cast<std::int16_t>(i))) Palvelut.Luo_jäsen(ikkuna, nimi, i);
    return true;
  }
  platform::Control* c = Etsi_kontrolli(ikkuna, nimi, indeksi);
  if (!c) return false;
  if (On_geometria(o)) {
    arvo = Laske_lauseke(Korvaa_viittaukset(arvo, lukija));
    // Under a decimal-comma setting "25/2" comes back to the caller as "12,5", while the width set
    // from it is 12.
    Aseta_mitta(*c, o, Luku(arvo));
  } else if (o == u"icon_" || o == u"picture") {
    Lataa_kuva(*c, arvo);
  } else if (o == u"text") {
    if (auto* l = dynamic_cast<platform::Label*>(c)) l->setCaption(arvo);
    else if (auto* t = dynamic_cast<platform::TextBox*>(c)) t->setText(arvo);
  } else if (o == u"autosize") {
    // For a label the value is not looked at: the entry fits the font, from 1 to 60, to the
    // caption and size the label has now. Text, width and height entries must come before it to
    // count.
    if (auto* l = dynamic_cast<platform::Label*>(c)) {
      l->setFontSize(Sovita_kontrollin_fonttikoko(l->Caption(), l->Font().Name, l->Width(), l->Height(), 1, 60));
    } else if (auto* p = dynamic_cast<platform::PictureBox*>(c)) {
      p->setAutoSize(Lippu(arvo));
    }
  } else if (o == u"stretch") {
    // Scales the present picture once to the control's present size, without keeping its
    // proportions. A later change of size or picture is not followed, so this entry belongs after
    // those.
    const QImage kuva = Kuva(*c);
    if (!kuva.isNull())
      Aseta_kontrollin_kuva(*c, kuva.scaled(platform::pixelsFromTwipsX(c->Width()), platform::pixelsFromTwipsY(c->Height())));
  } else if (o == u"visible") {
    c->setVisible(Lippu(arvo));
  } else if (o == u"tag") {
    c->setTag(arvo);
  } else if (o == u"filename") {
    Lataa_tiedosto(*c, arvo);
  } else if (o == u"forecolor") {
    c->setForeColor(Tulkitse_väri(arvo));
  } else if (o == u"backcolor") {
    c->setBackColor(Tulkitse_väri(arvo));
  } else if (o == u"region") {
    Palvelut.Tee_alue(ikkuna, nimi, arvo);
  }
  // "tooltiptext" and unknown names do nothing.
  return true;
}

// Works on the window without a lookup, so there is no result to report; a property not listed
// here leaves both the window and arvo as they were.
void Aseta_formin_ominaisuus(platform::Form& ikkuna, const QString& ominaisuus, QString& arvo,
                             const Ominaisuuden_lukija& lukija) {
  const QString o = ominaisuus.toLower();
  if (On_geometria(o)) {
    arvo = Laske_lauseke(Korvaa_viittaukset(arvo, lukija));
    Aseta_mitta(ikkuna, o, Luku(arvo));
  } else if (o == u"visible") {
    ikkuna.setVisible(Lippu(arvo));
  } else if (o == u"tag") {
    ikkuna.setTag(arvo);
  } else if (o == u"forecolor") {
    ikkuna.setForeColor(Tulkitse_väri(arvo));
  } else if (o == u"backcolor") {
    ikkuna.setBackColor(Tulkitse_väri(arvo));
  } else if (o == u"formregion") {
    Palvelut.Tee_ikkunan_alue(ikkuna, arvo);
  }
}

}  // namespace SkinModule1
