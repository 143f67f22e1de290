// The skin panel: the three skin trees with their tabs, the preview with
// its lightening, and the panel's OK and Cancel.
#include "engine/login/windows/frmKirjautuminen.h"

#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/login/windows/Kuvanappi.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/drawing/rasterop.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbstrings.h"

#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// Hooks the panel's controls to their handlers and must run before the panel can react to
// anything. A tab's press only draws, while its release does the choosing in
// btnOlemusValinta_MouseUp. The lambdas for the keys hold the tab by reference, so the tab
// controls must outlive their handlers.
void frmKirjautuminen::Kytke_olemuspaneeli() {
  Kytke_kuvanappi(btnSkini, [this](int b, int s, float x, float y) { btnSkini_MouseUp(b, s, x, y); });
  btnOlemusValinta.forEach([this](int i, platform::PictureBox& tab) {
    tab.GotFocus = [this, i] {
      btnOlemusValinta.forEach([](int, platform::PictureBox& t) { t.setBorderStyle(0); });
      btnOlemusValinta(i).setBorderStyle(1);
    };
    tab.LostFocus = [this, i] { btnOlemusValinta(i).setBorderStyle(0); };
    // A press shows this tab pressed and the others normal, but nothing is chosen until the
    // release. Disabled tabs are passed over because drawing one would replace the locked picture
    // that btnSkini_MouseUp gave it.
    tab.MouseDown = [this, i](int Button, int, float, float) {
      if (Button != platform::mousebit::Left) return;
      btnOlemusValinta.forEach([i](int j, platform::PictureBox& t) {
        t.setBorderStyle(0);
        if (t.Enabled()) mKirjautuminen::Piirrä_kuvanappi(t, j == i ? Napin_tila::Painettu : Napin_tila::Normaali);
      });
    };
    tab.MouseUp = [this, i](int Button, int Shift, float X, float Y) {
      btnOlemusValinta_MouseUp(i, Button, Shift, X, Y);
    };
    // Space and Enter act as the left button: key down plays the press and key up the release,
    // both at (0, 0), so the keyboard takes the same path as the mouse.
    tab.KeyDown = [&tab](int& KeyCode, int) {
      if ((KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) && tab.MouseDown) tab.MouseDown(platform::mousebit::Left, 0, 0, 0);
    };
    tab.KeyUp = [&tab](int& KeyCode, int) {
      if ((KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) && tab.MouseUp) tab.MouseUp(platform::mousebit::Left, 0, 0, 0);
    };
  });
  TV_Skinit.forEach([this](int laji, platform::TreeView& puu) {
    puu.NodeClick = [this, laji](platform::Node& solmu) { TV_Skinit_NodeClick(laji, solmu); };
    // Cancelling the edit keeps the node texts as the catalogue gave them; the preview caption and
    // the tooltip are built from those texts.
    puu.BeforeLabelEdit = [](int& Cancel) { Cancel = 1; };
    // The trees are driven by the mouse and the arrow keys.
    puu.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
  });
  chkVaalennetut_taustat.Click = [this] { Vaalenna_esikatselu(chkVaalennetut_taustat.Value() == 1); };
  // The label only turns the box's value; the preview follows through the box's own Click.
  lblVaalennetut_taustat.Click = [this] {
    chkVaalennetut_taustat.setValue(chkVaalennetut_taustat.Value() != 0 ? 0 : 1);
  };
  // The tooltip names the selected item only while a picture is shown. On a group node the preview
  // is empty, so the general word stands there instead of the group's name.
  picPreview.MouseMove = [this](int, int, float, float) {
    platform::Node* valittu = picPreview.Picture().isNull() ? nullptr : TV_Skinit(Valittu_olemuslaji).SelectedItem();
    picPreview.setToolTipText(valittu ? valittu->Text() : QStringLiteral("Esikatselu"));
  };
}

// --- The trees as the catalogue gives them ---------------------------------

void frmKirjautuminen::Lue_olemuspaketit_näkyviin() {
  // The catalogue is read first, because the tab chosen below lists and previews what it holds.
  mKirjautuminen::Lue_olemuspaketit();
  TV_Skinit.forEach([](int, platform::TreeView& puu) {
    QTreeWidget* näkymä = puu.treeWidget();
    näkymä->setRootIsDecorated(true);
    näkymä->setIndentation(platform::pixelsFromTwipsX(200));
  });
  // Opens the first tab that is enabled, by playing a release on it. If all the kinds are locked,
  // no tab is chosen.
  for (int i = 0; i < Olemuslaji::Lajeja; ++i) {
    if (!btnOlemusValinta(i).Enabled()) continue;
    TV_Skinit(i).setVisible(true);
    btnOlemusValinta_MouseUp(i, platform::mousebit::Left, 0, 0, 0);
    break;
  }
}

// Fills the visible tree of one kind from its model, replacing what was there. The tree is hidden
// for the work and stays hidden at the end; Näytä_lista is what brings it into view.
void frmKirjautuminen::Puu_rakennettu(int laji) {
  platform::TreeView& puu = TV_Skinit(laji);
  const Olemuspuu& malli = mKirjautuminen::Olemuspuut.at(static_cast<std::size_t>(laji));
  puu.setVisible(false);
  puu.Clear();
  for (int i = 1; i <= malli.Määrä(); ++i) {
    const Olemussolmu& s = malli.Solmu(i);
    // Nodes are numbered from 1, and a Vanhempi of 0 marks a root. A child is attached through its
    // parent's key, so the model must list each parent before its children.
    if (s.Vanhempi)
      puu.Add(malli.Solmu(s.Vanhempi).Avain, platform::relation::Child, s.Avain, s.Teksti);
    else
      puu.Add(s.Avain, s.Teksti);
  }
  // Icons are set on the Qt items directly, in a second pass that finds the model node through the
  // key. A node whose picture is not in ImageListSkini is left without an icon.
  for (QTreeWidgetItemIterator it(puu.treeWidget()); *it; ++it) {
    const platform::Node* solmu = puu.nodeOf(*it);
    const int i = solmu ? malli.Etsi(solmu->Key()) : 0;
    if (i && ImageListSkini.IndexOf(malli.Solmu(i).Kuva))
      (*it)->setIcon(0, QPixmap::fromImage(ImageListSkini.Picture(malli.Solmu(i).Kuva)));
  }
}

// Marks the node in the tree and scrolls to it, without loading a preview or choosing the skin
// itself. A number outside 1 to Määrä, such as 0 for no node, is ignored.
void frmKirjautuminen::Solmu_valittu(int laji, int solmu) {
  platform::TreeView& puu = TV_Skinit(laji);
  const Olemuspuu& malli = mKirjautuminen::Olemuspuut.at(static_cast<std::size_t>(laji));
  if (solmu < 1 || solmu > malli.Määrä()) return;
  if (platform::Node* n = puu.find(malli.Solmu(solmu).Avain)) {
    n->setSelected(true);
    n->EnsureVisible();
  }
}

// --- The skin button and the tabs ------------------------------------------

void frmKirjautuminen::btnSkini_MouseUp(int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  mKirjautuminen::Piirrä_kuvanappi(btnSkini, Napin_tila::Normaali);
  // A kind the settings file fixes cannot be chosen: its tab shows its c
  // picture, which the drawing of a tab never does.
  static const QString välilehdet[] = {Kirjautumiskuva::TabValikkokuva, Kirjautumiskuva::TabPainikepalkki,
                                       Kirjautumiskuva::TabHarjoitusteema};
  // The tabs are redrawn and locked before the hit test below, so they are brought up to date even
  // when the button is released outside the skin button and the panel stays closed.
  for (int laji = 0; laji < Olemuslaji::Lajeja; ++laji) {
    platform::PictureBox& tab = btnOlemusValinta(laji);
    const bool lukittu = mKirjautuminen::Olemus_lukittu(laji);
    if (lukittu)
      tab.setPicture(mKirjautuminen::Kirjautumiskuvan_ruutu(välilehdet[laji], 2).Picture());
    else
      mKirjautuminen::Piirrä_kuvanappi(tab, Napin_tila::Normaali);
    tab.setEnabled(!lukittu);
  }
  if (!Osuu_nappiin(btnSkini, X, Y)) return;

  PictureSkini.Move(Width() / 2 - PictureSkini.Width() / 2, PictureTiedot.Top());
  PictureTiedot.setVisible(false);
  // The copy for Cancel has to be taken before a tab is opened. Opening one replays a click on the
  // current node, and that already rewrites Valitut_olemukset.
  Olemukset_talteen();
  for (int i = 0; i < 2; ++i) mKirjautuminen::Piirrä_kuvanappi(btnOKP(i), Napin_tila::Normaali);
  Piirrä_reunaviivat(PictureSkini);

  // The skin panel wears the login panel's background, stretched.
  PictureSkini.setVisible(true);
  // PicTMP is a scratch canvas: it takes the panel's size, is cleared, gets the background
  // stretched over it, and its image then becomes the panel's picture. Without the resizing the
  // picture would not fit the panel.
  PicTMP.Move(0, 0, PictureSkini.Width(), PictureSkini.Height());
  PicTMP.Cls();
  const QImage tausta = PictureTiedot.Picture();
  if (!tausta.isNull()) PicTMP.PaintPicture(tausta, 0, 0, PicTMP.ScaleWidth(), PicTMP.ScaleHeight());
  PictureSkini.setPicture(PicTMP.Image());

  // Locked kinds are skipped, so with the first kind locked the panel opens on the second.
  for (int i = 0; i < Olemuslaji::Lajeja; ++i) {
    if (!btnOlemusValinta(i).Enabled()) continue;
    TV_Skinit(i).setVisible(true);
    btnOlemusValinta_MouseUp(i, platform::mousebit::Left, 0, 0, 0);
    Kohdista(TV_Skinit(i));
    break;
  }
}

// Finishes a click on a tab, and also serves as the way for other code to open one, by passing the
// left button and (0, 0). That point must count as a hit, or the call made for a miss would repeat
// without end.
void frmKirjautuminen::btnOlemusValinta_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  platform::PictureBox& tab = btnOlemusValinta(Index);
  // The press had drawn the active tab as normal. A release outside therefore draws this tab
  // normal and opens the active one again: with tab 2 active, a press on tab 1 released at X = -20
  // ends on tab 2.
  if (!Osuu_nappiin(tab, X, Y)) {
    mKirjautuminen::Piirrä_kuvanappi(tab, Napin_tila::Normaali);
    btnOlemusValinta_MouseUp(Valittu_olemuslaji, platform::mousebit::Left, 0, 0, 0);
    return;
  }
  mKirjautuminen::Piirrä_kuvanappi(tab, Napin_tila::Painettu);
  Valittu_olemuslaji = static_cast<std::int16_t>(Index);
  btnOlemusValinta.forEach([](int, platform::PictureBox& t) { t.setBorderStyle(0); });
  tab.setBorderStyle(1);
  Näytä_lista(Index);
}

// Shows one kind's tree, its count and its current choice, and sets up the lightening box, which
// belongs to themes alone.
void frmKirjautuminen::Näytä_lista(int laji) {
  TV_Skinit.forEach([](int, platform::TreeView& puu) { puu.setVisible(false); });
  platform::TreeView& puu = TV_Skinit(laji);
  puu.setVisible(true);
  puu.ZOrder(0);

  const auto määrä = [](const QString& alku, qsizetype n) {
    return alku + QStringLiteral(" (") + QString::number(n) + QStringLiteral(" kpl)");
  };
  // Backgrounds and themes count the tree's nodes. The toolbar tree also holds group nodes, so its
  // count comes from the list instead, less the unused slot 0: a list of size 3 gives "(2 kpl)".
  if (laji == Olemuslaji::Valikkotausta)
    lblSkinit.setCaption(määrä(QStringLiteral("Taustakuvat"), puu.Count()));
  else if (laji == Olemuslaji::Painikepalkki)
    lblSkinit.setCaption(määrä(QStringLiteral("Painikepalkit"), mKirjautuminen::Painikepalkkilista.size() - 1));
  else
    lblSkinit.setCaption(määrä(QStringLiteral("Tehtävien teemat"), puu.Count()));

  // The current choice is replayed as a click, which fills the caption and the preview. When the
  // choice has no valid node number, nothing is replayed.
  const int solmu = mKirjautuminen::Valitut_olemukset[laji].Solmu;
  const Olemuspuu& malli = mKirjautuminen::Olemuspuut.at(static_cast<std::size_t>(laji));
  if (solmu >= 1 && solmu <= malli.Määrä())
    if (platform::Node* n = puu.find(malli.Solmu(solmu).Avain)) {
      n->setSelected(true);
      TV_Skinit_NodeClick(laji, *n);
    }

  // The box is hidden but its value is kept, since btnOKP_MouseUp reads it whichever tab is open.
  if (laji != Olemuslaji::Teema) {
    for (platform::Control* c : {static_cast<platform::Control*>(&chkVaalennetut_taustat),
                                 static_cast<platform::Control*>(&lblVaalennetut_taustat)}) {
      c->setEnabled(false);
      c->setVisible(false);
    }
  } else {
    // The pupil's own setting counts only when the choice is allowed and Tila is 1 or 2; otherwise
    // the settings file decides. In Tila 3 with Taustavaalennus 1 the box is ticked. Any value
    // other than 1 leaves it clear.
    const bool saa_valita = mAsetukset::Vaalennus_valittavissa != 0;
    const bool tunnettu = Tila == 1 || Tila == 2;
    const int arvo = saa_valita && tunnettu ? mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus
                                            : mAsetukset::IniAsetukset.Taustavaalennus;
    chkVaalennetut_taustat.setEnabled(saa_valita);
    // Changing the value runs the box's Click, which veils or restores the preview loaded by the
    // replayed click above.
    chkVaalennetut_taustat.setValue(arvo == 1 ? 1 : 0);
    lblVaalennetut_taustat.setEnabled(saa_valita);
    chkVaalennetut_taustat.setVisible(saa_valita);
    lblVaalennetut_taustat.setVisible(saa_valita);
  }
  Kohdista(puu);
}

// --- Nodes and the preview ---------------------------------------------------

void frmKirjautuminen::TV_Skinit_NodeClick(int Index, platform::Node& Node) {
  const Olemuspuu& malli = mKirjautuminen::Olemuspuut.at(static_cast<std::size_t>(Index));
  // The model is searched by key, not by text, so the text shown may differ. A key the model does
  // not know gives 0 and the click does nothing.
  const int solmu = malli.Etsi(Node.Key());
  if (solmu == 0) return;
  // A group is no choice: the preview is emptied and a prompt shown, while Valittu and the chosen
  // skin stay as they were. OK would still publish the last item clicked.
  if (Node.Children() > 0 || malli.Onko_lapsia(solmu)) {
    static const QString kehotteet[] = {QStringLiteral("Valitse taustakuva!"), QStringLiteral("Valitse painikepalkki!"),
                                        QStringLiteral("Valitse teema!")};
    // The prompts stand in the order of the kinds, so Index must be 0, 1 or 2.
    lblEsikatselu.setCaption(kehotteet[Index]);
    picPreview.setPicture(QImage());
    picPreview.Cls();
    picPreview.setBorderStyle(1);
    picPreview.setVisible(true);
    return;
  }
  const QString teksti = Node.Text();
  // Names over 13 characters are cut: "pohjoinen_luonto" has 16 and becomes "pohjoinen_luo...".
  // The two literals together put two spaces after the colon.
  lblEsikatselu.setCaption(QStringLiteral("Esikatselu: ") + QStringLiteral(" ") +
                           (teksti.size() <= 13 ? teksti : teksti.left(13) + QStringLiteral("...")));
  // Valittu must be set first, because Näytä_esikatselu takes the node from there.
  mKirjautuminen::Olemuspuut[static_cast<std::size_t>(Index)].Valittu = solmu;
  Näytä_esikatselu(Index, teksti);
  mKirjautuminen::Valitse_solmu(Index, solmu);
}

// Loads the preview of the node in Valittu. The pointer is changed for the duration and put back
// at the end, so an early return added between would leave it changed.
void frmKirjautuminen::Näytä_esikatselu(int laji, const QString& nimi) {
  platform::setMousePointer(11);
  const Olemuspuu& malli = mKirjautuminen::Olemuspuut.at(static_cast<std::size_t>(laji));
  const int valittu = malli.Valittu;
  if (valittu >= 1 && valittu <= malli.Määrä()) {
    const int indeksi = mKirjautuminen::Solmun_indeksi(malli.Solmu(valittu).Avain);
    const auto& lista = mKirjautuminen::Olemuslista(laji);
    // Slot 0 of the list holds no item, so valid indices run from 1 to size - 1.
    if (indeksi >= 1 && static_cast<std::size_t>(indeksi) < lista.size()) {
      const SkiniTietue& merkintä = lista[static_cast<std::size_t>(indeksi)];
      // The package is set before the loading, which takes its path from mMain::Paketit. Browsing
      // thus changes the package in use at once, without waiting for OK.
      mKirjautuminen::Aseta_olemuspaketti(laji, merkintä.Paketti);
      const auto& p = mMain::Paketit;
      picPreview.setPicture(QImage());
      // Backgrounds are found in their package by item name, as in "talvi.jpg", while a toolbar
      // package carries its preview under one fixed name.
      if (laji == Olemuslaji::Valikkotausta) {
        mKuvaPaketti::Lataa_kuva_paketista(picPreview, p.Valikkotaustapaketti, 0,
                                           merkintä.Nimi + QStringLiteral(".jpg"), mKuvaPaketti::tila::Jpeg);
      } else if (laji == Olemuslaji::Painikepalkki) {
        mKuvaPaketti::Lataa_kuva_paketista(picPreview, p.Painikepalkkipaketti, 0, QStringLiteral("esikatselu.jpg"),
                                           mKuvaPaketti::tila::Jpeg);
      } else {
        mKuvaPaketti::Lataa_kuva_paketista(picPreview, p.Teemapaketti, 0, QString(), mKuvaPaketti::tila::Jpeg);
      }
      // The clean copy is taken before any lightening, as it is what unticking the box brings
      // back.
      picOrig.setPicture(picPreview.Picture());
      if (laji == Olemuslaji::Teema && chkVaalennetut_taustat.Value() == 1) Vaalenna_esikatselu(true);
    }
  }
  picPreview.setBorderStyle(1);
  picPreview.setVisible(true);
  platform::setMousePointer(0);
}

// SrcPaint ORs the mask onto the picture: white mask pixels turn white and black ones leave the
// picture alone. Painting it twice changes nothing more, but it cannot be undone by painting, so
// switching off copies picOrig back.
void frmKirjautuminen::Vaalenna_esikatselu(bool päälle) {
  if (päälle) {
    // The 161 by 113 area is given in pixels, so the scale is switched for this one call and then
    // returned to twips.
    picPreview.setScaleMode(platform::scale::Pixels);
    picPreview.PaintPicture(picMaski.Picture(), 0, 0, 161, 113, QRect(0, 0, 161, 113), platform::rop::SrcPaint);
    picPreview.setScaleMode(platform::scale::Twips);
  } else {
    picPreview.setPicture(picOrig.Picture());
  }
  picPreview.Refresh();
}

// Copies the whole record, so that clicks made in the panel cannot reach the saved choice.
void frmKirjautuminen::Olemukset_talteen() { Tallennetut_olemukset = mKirjautuminen::Valitut_olemukset; }

void frmKirjautuminen::Palauta_olemukset() { mKirjautuminen::Valitut_olemukset = Tallennetut_olemukset; }

// --- The panel's OK and Cancel -------------------------------------------------

void frmKirjautuminen::btnOKP_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  // Index 0 is OK and any other button is Cancel. A release outside the button leaves the panel
  // open.
  if (Button == platform::mousebit::Left) {
    mKirjautuminen::Piirrä_kuvanappi(btnOKP(Index), Napin_tila::Normaali);
    if (Osuu_nappiin(btnOKP(Index), X, Y)) {
      PictureSkini.setVisible(false);
      PictureTiedot.setVisible(true);
      if (Index == 0) {
        auto& k = mKäyttäjäasetukset::Käyttäjäasetukset;
        const OlemusvalintaTietue& v = mKirjautuminen::Valitut_olemukset;
        // A name with a hyphen already carries its group, as "perus - harmaa" does, and is kept. A
        // clicked item has the name alone, so "sininen" in the group "meri" becomes "meri -
        // sininen".
        k.Olemus.Painikepalkin_olemus = v.Painikepalkki.Nimi.contains(u'-')
                                            ? v.Painikepalkki.Nimi
                                            : v.Painikepalkki.Ryhmä + QStringLiteral(" - ") + v.Painikepalkki.Nimi;
        k.Olemus.Teema = v.Teema.Nimi;
        // The background and the lightening are kept in both Olemus and Asetukset, and the two
        // must be written together to agree.
        k.Olemus.Valikkotausta = v.Taustakuva.Nimi;
        k.Asetukset.Valikkotausta = v.Taustakuva.Nimi;
        const std::int16_t vaalennus = chkVaalennetut_taustat.Value() == 1 ? 1 : 0;
        k.Olemus.Vaalennus = vaalennus;
        k.Asetukset.Vaalennetut_taustat = vaalennus;
        // Tells the password check that the pupil has chosen a look, so that loading or forgetting
        // her data does not discard it.
        Olemukset_muutettu = true;
      } else {
        lblEsikatselu.setTag(QString());
        Palauta_olemukset();
      }
      // The border lines are shared by the two panels, so they have to be moved back around the
      // login panel.
      Piirrä_reunaviivat(PictureTiedot);
      mKirjautuminen::Piirrä_kuvanappi(btnSkini, Napin_tila::Normaali);
    }
  }
  // Reached on every release, even a miss or another mouse button: the keyboard returns to the
  // field that was last in use.
  Kohdista(Salasana_aktiivinen ? txtSalasana : txtNimi);
}
