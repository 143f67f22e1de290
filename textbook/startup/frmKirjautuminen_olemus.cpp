// The login form's skin panel: the installed skins as a tree, the preview
// of the skin clicked last, the random option, OK and cancel.
#include "platform/forms/keycodes.h"
#include "textbook/startup/frmKirjautuminen.h"

#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/basRES.h"
#include "textbook/skin/SkinModule2_olemukset.h"
#include "textbook/skin/SkinModule1_luvut.h"

#include "platform/forms/mousepointers.h"
#include "platform/forms/twips.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/random.h"

#include <cmath>

namespace tarmelo {

namespace {
const platform::Font Selitteen_fontti{QStringLiteral("Tahoma"), 8.25, true};
}  // namespace

// Positions are in twips. Button 0 accepts the choice and button 1 cancels it, as btnOKP_MouseUp
// tells them apart by index. The panel stays hidden until btnSkini_MouseUp shows it.
void frmKirjautuminen::Rakenna_olemuspaneeli() {
  PictureSkini.Move(240, 1560, 7215, 3165);
  PictureSkini.setBorderStyle(0);
  PictureSkini.setBackColor(0xC0C0FF);
  PictureSkini.setVisible(false);
  lblOlemus.Move(1800, 225, 5295, 375);
  lblOlemus.setBackStyle(0);
  lblOlemus.setAlignment(2);
  lblOlemus.setFont(platform::Font{QStringLiteral("Tahoma"), 15.75, false});
  for (int i = 0; i < 2; ++i) {
    platform::PictureBox& b = btnOKP.Add(i);
    b.Move(360, i == 0 ? 480 : 960, 975, 375);
    b.setBorderStyle(0);
    b.setAutoSize(true);
    // The handlers keep b by reference after the loop has ended, so the array must not move its
    // first button when the second is added.
    b.GotFocus = [&b] { b.setBorderStyle(1); };
    b.LostFocus = [&b] {
      b.setBorderStyle(0);
      Module2::Vaihda_kirjautumisen_nappikuva(b, 2);
    };
    b.MouseDown = [&b](int Button, int, float, float) {
      if (Button == platform::mousebit::Left) Module2::Vaihda_kirjautumisen_nappikuva(b, 1);
    };
    b.MouseUp = [this, i](int Button, int Shift, float X, float Y) { btnOKP_MouseUp(i, Button, Shift, X, Y); };
    // Space and Return go through the mouse handlers: key-down shows the pressed picture, and
    // key-up at point 0, 0 passes the bounds test in btnOKP_MouseUp.
    b.KeyDown = [&b](int& KeyCode, int) {
      if (KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) b.MouseDown(platform::mousebit::Left, 0, 0, 0);
    };
    b.KeyUp = [&b](int& KeyCode, int) {
      if (KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) b.MouseUp(platform::mousebit::Left, 0, 0, 0);
    };
  }
  chkRandomSkini.Move(345, 1680, 210, 225);
  chkRandomSkini.setToolTipText(
      QStringLiteral("Asettamalla tämän valinnan, ohjelma valitsee satunnaisesti käytettävän skinin."));
  chkRandomSkini.KeyPress = [](int& KeyAscii) {
    if (KeyAscii != platform::vk::Space && KeyAscii != platform::vk::Return) KeyAscii = 0;
  };
  lblSatunnainen.Move(585, 1680, 1215, 255);
  lblSatunnainen.setBackStyle(0);
  lblSatunnainen.setFont(Selitteen_fontti);
  lblSatunnainen.Click = [this] { chkRandomSkini.setValue(chkRandomSkini.Value() == 0 ? 1 : 0); };
  TV_Skinit.Move(1800, 720, 2500, 2000);
  TV_Skinit.NodeClick = [this](platform::Node& n) { TV_Skinit_NodeClick(n); };
  // Node texts are matched against skin names, so the user must not edit them.
  TV_Skinit.BeforeLabelEdit = [](int& Cancel) { Cancel = 1; };
  TV_Skinit.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
  lblSkinit.Move(1800, 2760, 2535, 255);
  lblSkinit.setBackStyle(0);
  lblSkinit.setFont(Selitteen_fontti);
  PicPreview.Move(4440, 720, 2500, 2000);
  PicPreview.setAutoRedraw(true);
  PicPreview.setVisible(false);
  PicPreview.MouseMove = [this](int, int, float, float) {
    if (platform::Node* n = TV_Skinit.SelectedItem()) PicPreview.setToolTipText(n->Text());
  };
  lblEsikatselu.Move(4440, 2760, 2490, 255);
  lblEsikatselu.setBackStyle(0);
  lblEsikatselu.setFont(Selitteen_fontti);
  PicTMP.setVisible(false);
}

void frmKirjautuminen::Täytä_olemuspuu() {
  TV_Skinit.setVisible(false);
  TV_Skinit.Clear();
  int määrä = 0;
  // The call fills määrä before the first node is handled. A child names its group by key, so the
  // list has to give the group first.
  for (const SkinModule2::OlemuspuunSolmu& s : SkinModule2::Olemuspuun_solmut(määrä)) {
    if (s.Yläavain.isEmpty())
      TV_Skinit.Add(s.Avain, s.Teksti);
    else
      TV_Skinit.Add(s.Yläavain, platform::relation::Child, s.Avain, s.Teksti);
  }
  TV_Skinit.setVisible(true);
  chkRandomSkini.setVisible(määrä > 1);
  lblSatunnainen.setVisible(määrä > 1);
  lblSkinit.setCaption(basRES::Hae_teksti(803) + QStringLiteral(" (") + QString::number(määrä) + u' ' +
                       basRES::Hae_teksti(808) + u')');
  lblSkinit.setWidth(TV_Skinit.Width());
}

void frmKirjautuminen::Kehystä(const platform::Visual& paneeli) {
  const double l = paneeli.Left(), t = paneeli.Top(), w = paneeli.Width(), h = paneeli.Height();
  const double reunat[4][4] = {{l, t, l + w, t}, {l, t, l, t + h}, {l, t + h, l + w, t + h}, {l + w, t, l + w, t + h}};
  for (int i = 0; i < 4; ++i) {
    if (!LineReunaviiva.exists(i + 1)) continue;
    platform::LineControl& v = LineReunaviiva(i + 1);
    v.setBorderWidth(3);
    v.setBorderColor(0);
    v.setPoints(reunat[i][0], reunat[i][1], reunat[i][2], reunat[i][3]);
  }
}

void frmKirjautuminen::btnSkini_MouseUp(int Button, int, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  // The picture is put back before the bounds test, so letting go outside the button drops the
  // press without leaving it looking pressed.
  Module2::Vaihda_kirjautumisen_nappikuva(btnSkini, 2);
  if (X < 0 || Y < 0 || X > btnSkini.Width() || Y > btnSkini.Height()) return;
  PictureSkini.setLeft((Width() - PictureSkini.Width()) / 2);
  PictureSkini.setTop(PictureTiedot.Top());
  PictureTiedot.setVisible(false);
  // Saved before the tree is touched: selecting a skin there already overwrites Valittu_skini
  // through the preview, and cancel needs the earlier pair.
  Edellinen_skini = Valittu_skini;
  Edellinen_skinipaketti = Valittu_skinipaketti;
  Normaali(btnOKP(0));
  Normaali(btnOKP(1));
  Kehystä(PictureSkini);
  SkinModule2::Hae_olemukset();
  PictureSkini.setVisible(true);
  // The panel's background: the main panel's picture stretched over it.
  const QImage tausta = PictureTiedot.Picture();
  if (!tausta.isNull())
    PictureSkini.setPicture(tausta.scaled(platform::pixelsFromTwipsX(PictureSkini.Width()),
                                          platform::pixelsFromTwipsY(PictureSkini.Height())));
  if (!Valittu_skini.isEmpty()) {
    // The choice may be held as "group\name": "A\B" gives "B", and a text without a backslash is
    // used whole.
    const QStringList osat = Valittu_skini.split(u'\\');
    const QString nimi = osat.size() > 1 ? osat[1] : Valittu_skini;
    const auto& lista = SkinModule2::Olemuslista;
    const auto löytö = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.Nimi == nimi; });
    if (löytö != lista.end()) {
      // The name counts only after its group's node has been passed, so the same name under an
      // earlier group is not taken.
      bool ryhmässä = false;
      for (int i = 1; i <= TV_Skinit.Count(); ++i) {
        platform::Node& n = TV_Skinit.node(i);
        if (n.Text() == löytö->Näyttönimi && n.Children() > 0) ryhmässä = true;
        if (ryhmässä && n.Text() == löytö->Nimi) {
          // Selected before the handler is called, as Näytä_esikatselu reads the tree's selected
          // node and is not given one.
          TV_Skinit.setSelectedItem(&n);
          TV_Skinit_NodeClick(n);
          n.EnsureVisible();
          break;
        }
      }
    }
  }
  TV_Skinit.SetFocus();
}

void frmKirjautuminen::TV_Skinit_NodeClick(platform::Node& Node) {
  // A group is no skin: the empty tag makes Anna_valittu_skini see no choice, while Valittu_skini
  // itself stays until OK or cancel.
  if (Node.Children() > 0) {
    lblEsikatselu.setCaption(basRES::Hae_teksti(807) + u'!');
    lblEsikatselu.setTag(QString());
    PicPreview.setPicture(QImage());
    PicPreview.setVisible(false);
    return;
  }
  const QString t = basRES::Hae_teksti(809);
  const QString teksti = Node.Text();
  // Lead text and name are fitted to 25 characters: with a lead of 10 and a name of 20, the first
  // 15 letters and three dots are shown.
  lblEsikatselu.setCaption(teksti.size() + t.size() >= 25
                               ? t + u' ' + teksti.left(25 - t.size()) + QStringLiteral("...")
                               : t + u' ' + teksti);
  lblEsikatselu.setTag(teksti);
  Näytä_esikatselu();
}

void frmKirjautuminen::Näytä_esikatselu() {
  platform::setMousePointer(platform::pointer::Hourglass);
  platform::Node* n = TV_Skinit.SelectedItem();
  const QString avain = n ? n->Key() : QString();
  // The digits after "nro" are the index into Olemuslista, so "nro7" is entry 7. A key of another
  // form gives -1; that and entry 0 are turned down below, and the choice stays as it was.
  const int indeksi = avain.startsWith(QStringLiteral("nro")) ? SkinModule1::Kokonaisluku(avain.mid(3)) : -1;
  const auto& lista = SkinModule2::Olemuslista;
  if (indeksi > 0 && indeksi < static_cast<int>(lista.size())) {
    const SkinModule2::SkiniTietue& t = lista[static_cast<std::size_t>(indeksi)];
    std::int16_t numero = 0;
    QString nimi = QStringLiteral("esikatselu.jpg");
    QImage kuva;
    if (Module2::Lataa_kuva_paketista(Module2::Pakettitila::Olemus, numero, Module2::Jpeg, nimi,
                                      Module1::Olemuspolku + t.Paketti) == Module2::Ladattu)
      kuva = Module2::Hae_kuva_leikepöydältä().image();
    Module2::Tyhjennä_luettu_kuva();
    PicPreview.setPicture(kuva.isNull() ? QImage()
                                        : kuva.scaled(platform::pixelsFromTwipsX(PicPreview.Width()),
                                                      platform::pixelsFromTwipsY(PicPreview.Height())));
    // The choice changes with the preview, before OK is pressed, and also when the picture could
    // not be loaded and the preview is blank.
    Valittu_skini = t.Nimi;
    Valittu_skinipaketti = t.Paketti;
    lblEsikatselu.setTag(Valittu_skini);
  }
  PicPreview.setBorderStyle(1);
  PicPreview.setVisible(true);
  platform::setMousePointer(platform::pointer::Default);
}

// Answers from the preview label's tag. A tag wins unless the random box is set, which leads to a
// draw even when Salli_arvonta is false. Without a tag Salli_arvonta decides, whatever the box
// says.
QString frmKirjautuminen::Anna_valittu_skini(bool Salli_arvonta) {
  const QString tag = lblEsikatselu.Tag();
  const bool satunnainen = chkRandomSkini.Value() != 0;
  if (!tag.isEmpty() && !satunnainen) return tag;
  if (tag.isEmpty() && !Salli_arvonta) return {};
  const int N = TV_Skinit.Count();
  if (N == 0) return {};
  // The draw below repeats until it hits a node without children, so with groups alone it would
  // not end.
  bool skinejä = false;
  for (int i = 1; i <= N; ++i) skinejä = skinejä || TV_Skinit.node(i).Children() == 0;
  if (!skinejä) return {};  // only groups: nothing can be drawn
  platform::vb::Randomize();
  platform::Node* n = nullptr;
  do {
    // With N = 4, a draw of 0.1 gives 0.4, rounded to 0 and raised to 1, while 0.9 gives 3.6 and
    // so node 4.
    int k = static_cast<int>(std::nearbyint(platform::vb::Rnd() * N));
    k = std::clamp(k == 0 ? 1 : k, 1, N);
    n = &TV_Skinit.node(k);
  } while (n->Children() > 0);
  // A skin outside the groups is returned by name here; the package and the reader data stay as
  // they were.
  if (!n->Parent()) return n->Text();
  Module2::LukijaTiedot.Olemus = n->Text();
  for (const SkinModule2::SkiniTietue& t : SkinModule2::Olemuslista)
    if (t.Nimi.toLower() == n->Text().toLower() && !t.Nimi.isEmpty()) {
      Valittu_skini = Module2::LukijaTiedot.Olemus = t.Nimi;
      Valittu_skinipaketti = Module2::LukijaTiedot.Olemustiedosto = t.Paketti;
      break;
    }
  return n->Text();
}

void frmKirjautuminen::Unohda_olemusvalinta() {
  Valittu_skini.clear();
  Valittu_skinipaketti.clear();
  Edellinen_skini.clear();
  Edellinen_skinipaketti.clear();
  // Emptied too, as Anna_valittu_skini answers from this tag and not from Valittu_skini.
  lblEsikatselu.setTag(QString());
  lblEsikatselu.setCaption(basRES::Hae_teksti(809));
  PicPreview.setPicture(QImage());
  PicPreview.setVisible(false);
  chkRandomSkini.setValue(0);
  TV_Skinit.setSelectedItem(nullptr);
}

QString frmKirjautuminen::Anna_ensimmäinen_skini() {
  // The skin panel may not have been opened yet, and the tree is then still empty.
  if (TV_Skinit.Count() == 0) SkinModule2::Hae_olemukset();
  for (int i = 1; i <= TV_Skinit.Count(); ++i) {
    const platform::Node& n = TV_Skinit.node(i);
    if (n.Children() > 0) continue;
    return n.Parent() ? n.Parent()->Text() + u'\\' + n.Text() : n.Text();
  }
  return {};
}

void frmKirjautuminen::btnOKP_MouseUp(int Index, int Button, int, float X, float Y) {
  if (Button == platform::mousebit::Left) {
    platform::PictureBox& b = btnOKP(Index);
    Module2::Vaihda_kirjautumisen_nappikuva(b, 2);
    if (X >= 0 && Y >= 0 && X <= b.Width() && Y <= b.Height()) {
      PictureSkini.setVisible(false);
      PictureTiedot.setVisible(true);
      if (Index == 0) {
        // A group clicked last leaves the tag empty, so OK then chooses no skin, even with the
        // random box set.
        Valittu_skini = Anna_valittu_skini(false);
      } else {
        // The abandoned preview must not answer a later Anna_valittu_skini call, so its tag goes
        // while the saved pair returns.
        lblEsikatselu.setTag(QString());
        Valittu_skini = Edellinen_skini;
        Valittu_skinipaketti = Edellinen_skinipaketti;
      }
      // The border lines moved to the skin panel when it opened and have to follow back.
      Kehystä(PictureTiedot);
      Module2::Vaihda_kirjautumisen_nappikuva(btnSkini, 2);
    }
  }
  if (Salasana_aktiivinen)
    txtSalasana.SetFocus();
  else
    txtNimi.SetFocus();
}

}  // namespace tarmelo
