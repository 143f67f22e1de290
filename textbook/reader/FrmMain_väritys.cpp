// The highlighter: a pen colour chosen on the tool palette lays a
// transparent overlay over the text of the tab shown, and a drag over it
// colours a stretch of text that is stored with the user's data; the stored
// colourings are put back whenever the section is shown again.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"

#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_väritys.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/skin/frmApu.h"

#include <algorithm>
#include <cmath>

namespace tarmelo {

namespace {

// The end mark's characters at the end of the text are never coloured.
constexpr int Loppumerkin_merkit = 3;
constexpr std::int32_t Valkoinen = 0xFFFFFF;

}  // namespace

std::int32_t FrmMain::Kynän_väri(int Index) {
  if (SkinModule1::Kumi_asetettu && Index == SkinModule1::KuminIndeksi) return Kumi;
  return Pic_Tussin_Väri.exists(Index) ? Pic_Tussin_Väri(Index).BackColor() : Kumi;
}

int FrmMain::Kynän_indeksi(std::int32_t väri) {
  int löytyi = -1;
  Pic_Tussin_Väri.forEach([&](int k, platform::PictureBox&) {
    if (löytyi < 0 && Kynän_väri(k) == väri) löytyi = k;
  });
  return löytyi;
}

std::int32_t FrmMain::Vedon_väri() const { return Tussin_väri == Kumi ? Valkoinen : Tussin_väri; }

void FrmMain::Näytä_väritykset(platform::RichDocument& teksti, const QString& avain, bool valkaise) {
  const int p = Module1::Anna_pykälän_indeksi(avain);
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  const bool värityksiä = p >= 1 && merkinnät.Onko(p) && merkinnät[p].Väritykset.Mitoitettu &&
                          merkinnät[p].Väritykset.Yläraja() >= 1;
  if (!värityksiä) {
    if (!valkaise) return;
    // Without colourings the whole text is white again.
    platform::CharFormat valkoinen;
    valkoinen.backColor = Valkoinen;
    teksti.formatText(0, teksti.length(), valkoinen);
    return;
  }
  const auto& väritykset = merkinnät[p].Väritykset;
  for (int j = std::max(1, väritykset.Alaraja); j <= väritykset.Yläraja(); ++j) {
    const VäritysTietue& v = väritykset[j];
    if (v.Loppu <= v.Alku) continue;
    platform::CharFormat muoto;
    muoto.backColor = v.Väri;
    teksti.formatText(v.Alku, std::min(v.Loppu, teksti.length()) - v.Alku, muoto);
  }
}

void FrmMain::Aseta_värityskerros() {
  Lukijan_tila::Työkalutila = 2;
  platform::RichTextControl& tx = Nykyinen_TX();
  lblVäritys.setContainer(tx);
  lblVäritys.ZOrder(0);
  lblVäritys.Move(0, 0, tx.Width(), tx.Height());
  lblVäritys.setVisible(true);
  Piilota_muistilaput();
}

void FrmMain::Pic_Tussin_Väri_MouseDown(int Index, int Button, int, float, float) {
  // The eraser's menu offers removing every colouring of the section.
  if (Button != 2 || Index != SkinModule1::KuminIndeksi) return;
  const int p = Module1::Anna_pykälän_indeksi(Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain);
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  if (p >= 1 && merkinnät.Onko(p) && merkinnät[p].Väritykset.Mitoitettu && merkinnät[p].Väritykset.Yläraja() >= 1)
    Lukija::Navigointi.Näytä_kumivalikko();
}

void FrmMain::Pic_Tussin_Väri_DblClick(int) { Pic_Työkalu_Nasta_MouseUp(1, 0, 0, 0); }

void FrmMain::Pic_Tussin_Väri_MouseUp(int Index, int Button, int, float, float) {
  if (Button != 1) return;
  Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) { kynä.setBorderStyle(0); });
  platform::PictureBox& kynä = Pic_Tussin_Väri(Index);
  kynä.setBorderStyle(1);
  kynä.ZOrder(0);
  Tussin_väri = Kynän_väri(Index);
  Aseta_värityskerros();
}

void FrmMain::lblVäritys_MouseDown(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Värityksen_alku = Nykyinen_TX().CharacterAt(std::round(X), std::round(Y));
}

void FrmMain::lblVäritys_MouseMove(int Button, int, float X, float Y) {
  if (Button != 1 || Lukijan_tila::Työkalutila != 2) return;
  platform::RichTextControl& tx = Nykyinen_TX();
  const int p = tx.CharacterAt(std::round(X), std::round(Y));
  // The eraser's strokes go on as a pen's: they whiten the stretch and
  // leave no colouring there.
  if (p == -1) return;
  platform::RichDocument& d = tx.document();
  if (Kynän_indeksi(Tussin_väri) < 0) {
    d.setSelLength(0);
    return;
  }
  tx.setHold(false);
  if (Värityksen_alku == -1) return;
  const int alku = std::min(p, Värityksen_alku);
  int pituus = std::abs(p - Värityksen_alku) + 1;
  // A stroke into the end mark is cut by its characters.
  if (alku + pituus > d.length() - Loppumerkin_merkit) pituus = std::max(0, pituus - Loppumerkin_merkit);
  d.setSelStart(alku);
  d.setSelLength(pituus);
  platform::CharFormat muoto;
  muoto.backColor = Vedon_väri();
  d.formatSelection(muoto);
  Module2::Tallenna_väritys(Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain, alku, pituus, Tussin_väri);
}

void FrmMain::lblVäritys_MouseUp(int Button, int, float, float) {
  if (Button != 1) return;
  platform::RichDocument& d = Nykyinen_TX().document();
  if (Värityksen_alku != -1 && d.selLength() > 0)
    Module2::Tallenna_väritys(Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain, d.selStart(), d.selLength(),
                              Tussin_väri);
  Värityksen_alku = -1;
  d.setSelLength(0);
  // Without the pin a pen serves one stroke.
  if (!Lukijan_tila::Nasta_päällä) {
    Lukijan_tila::Työkalutila = 1;
    lblVäritys.setVisible(false);
    Näytä_muistilaput();
    Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) { kynä.setBorderStyle(0); });
  }
  d.setSelLength(0);
}

}  // namespace tarmelo
