// The search page: the search box and its four options, the two searches
// into the result tree, the result tree's popup and showing a hit.
#include "platform/forms/forms.h"
#include "platform/richtext/richtextcontrol.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_kokoelma.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/navigation/Etsintä.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_tekstit.h"
#include "textbook/services/basYleiset.h"
#include "textbook/startup/basYleiset_hakuteksti.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"

#include <algorithm>
#include <cmath>

namespace {

namespace kuvake = basOrviMB_IB::kuvake;
namespace painikkeet = basOrviMB_IB::painikkeet;
// The options' state lives in the boxes' Tag as one of these two strings; a tag that was never set
// equals neither.
const QString Valittu = QStringLiteral("valittu");
const QString Ei_valittu = QStringLiteral("ei valittu");

using Module1::Nykyinen_teksti;
// Returns the live record of the current tab by reference, so code that switches tabs has to call
// this again instead of keeping the old reference.
const VälilehtiTietue& Nykyinen_välilehti() {
  return Module1::Välilehdet[static_cast<std::size_t>(Module1::Nykyinen_välilehti)];
}
bool Numeroitu() { return Module2::LukijaTiedot.Näytä_numerointi != 0; }

}  // namespace

void frmNavigointi::Kytke_haku() {
  Pic_Tab_MistäHaetaan1.Click = [this] { Pic_Tab_MistäHaetaan1_Click(); };
  Pic_Tab_MistäHaetaan2.Click = [this] { Pic_Tab_MistäHaetaan2_Click(); };
  Pic_Tab_Kirjainkoko.Click = [this] { Pic_Tab_Kirjainkoko_Click(); };
  Pic_Tab_VainKokoSanat.Click = [this] { Pic_Tab_VainKokoSanat_Click(); };
  // The captions run the same handlers as their boxes, so a click on either has the same effect.
  lblVainTästäPykälästä.Click = [this] { Pic_Tab_MistäHaetaan1_Click(); };
  lblKokoKirjasta.Click = [this] { Pic_Tab_MistäHaetaan2_Click(); };
  lblSamaKirjainkoko.Click = [this] { Pic_Tab_Kirjainkoko_Click(); };
  lblKokonaisetSanat.Click = [this] { Pic_Tab_VainKokoSanat_Click(); };
  Btn_Etsi.Click = [this] { Btn_Etsi_Click(); };

  TB_Etsi.Change = [this] {
    QString teksti = TB_Etsi.Text();
    basTiedot::Siisti_lainausmerkit(teksti);
    // Text that needs no cleaning returns here, which leaves the caret alone and also ends the
    // round if setText below raises Change again.
    if (teksti == TB_Etsi.Text()) return;
    // The caret is read before the text is replaced and put back afterwards, so typing in the
    // middle of the box can go on.
    const int kohta = TB_Etsi.SelStart();
    TB_Etsi.setText(teksti);
    TB_Etsi.setSelStart(kohta);
  };
  TB_Etsi.KeyDown = [this](int& KeyCode, int Shift) {
    // Bit 2 of Shift is Ctrl and bit 1 is Shift. Ctrl+S types ß. Ctrl+C types Ç when exactly one
    // of Caps Lock and Shift is on, otherwise ç; with both on they cancel out. Ctrl+C therefore
    // does not copy from this box.
    if (!(Shift & 2)) return;
    QChar merkki;
    if (KeyCode == 'S')
      merkki = QChar(0xDF);
    else if (KeyCode == 'C')
      merkki = (CapsLock() != ((Shift & 1) != 0)) ? QChar(0xC7) : QChar(0xE7);
    else
      return;
    // Replaces the selection, or inserts at the caret when nothing is selected; the zeroed key
    // code then keeps the key from being handled further.
    TB_Etsi.setSelText(QString(merkki));
    KeyCode = 0;
  };
  // Enter starts the search; the character is zeroed first so that the box does not process it as
  // input.
  TB_Etsi.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    Btn_Etsi_Click();
  };

  TV_etsi.Collapse = [](platform::Node& n) { n.setImage(QStringLiteral("kiinni")); };
  TV_etsi.Expand = [](platform::Node& n) { n.setImage(QStringLiteral("auki")); };
  TV_etsi.MouseDown = [this](int Button, int, float, float) {
    if (Button == 2) Avaa_hakuvalikko();
  };
  TV_etsi.DblClick = [this] { TV_etsi_DblClick(); };
}

// Paints the box from its tag, so callers set the tag first. Without a picture the box keeps its
// old face although the tag has already changed.
void frmNavigointi::Piirrä_valinta(platform::PictureBox& laatikko) {
  const QImage kuva = Lukijan_toimet::Valintakuva(laatikko.Tag() == Valittu);
  if (kuva.isNull()) return;
  laatikko.PaintPicture(kuva, 0, 0, laatikko.ScaleWidth(), laatikko.ScaleHeight());
}

// The two scope boxes work as a pair: choosing one clears the other, and both are repainted.
// Clicking the chosen one again changes nothing.
void frmNavigointi::Pic_Tab_MistäHaetaan1_Click() {
  Pic_Tab_MistäHaetaan1.setTag(Valittu);
  Pic_Tab_MistäHaetaan2.setTag(Ei_valittu);
  Piirrä_valinta(Pic_Tab_MistäHaetaan1);
  Piirrä_valinta(Pic_Tab_MistäHaetaan2);
}
void frmNavigointi::Pic_Tab_MistäHaetaan2_Click() {
  Pic_Tab_MistäHaetaan2.setTag(Valittu);
  Pic_Tab_MistäHaetaan1.setTag(Ei_valittu);
  Piirrä_valinta(Pic_Tab_MistäHaetaan1);
  Piirrä_valinta(Pic_Tab_MistäHaetaan2);
}
// Unlike the scope boxes this one toggles; an unset tag counts as not chosen, so the first click
// chooses it.
void frmNavigointi::Pic_Tab_Kirjainkoko_Click() {
  Pic_Tab_Kirjainkoko.setTag(Pic_Tab_Kirjainkoko.Tag() == Valittu ? Ei_valittu : Valittu);
  Piirrä_valinta(Pic_Tab_Kirjainkoko);
}
void frmNavigointi::Pic_Tab_VainKokoSanat_Click() {
  Pic_Tab_VainKokoSanat.setTag(Pic_Tab_VainKokoSanat.Tag() == Valittu ? Ei_valittu : Valittu);
  Piirrä_valinta(Pic_Tab_VainKokoSanat);
}

// The captions are disabled along with the boxes because they carry the same click handlers and
// could otherwise change an option during a search.
void frmNavigointi::Salli_valinnat(bool sallittu) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Pic_Tab_Kirjainkoko, &Pic_Tab_VainKokoSanat, &Pic_Tab_MistäHaetaan1, &Pic_Tab_MistäHaetaan2,
           &lblSamaKirjainkoko, &lblKokonaisetSanat, &lblKokoKirjasta, &lblVainTästäPykälästä})
    c->setEnabled(sallittu);
}

// Checks the request, locks the options, empties the result tree and hands the words to the search
// of the chosen scope. Each way on from there has to unlock the options again, through Lopeta_haku
// or directly.
void frmNavigointi::Btn_Etsi_Click() {
  // A remote command can arrive while a whole-book search yields: refused.
  if (haku_käynnissä_) return;
  if (TB_Etsi.Text().trimmed().isEmpty()) return;
  const bool pykälästä = Pic_Tab_MistäHaetaan1.Tag() == Valittu;
  // A tab flagged as contents or empty is refused for a section search. This comes before the
  // options are locked, so the plain return leaves nothing to undo.
  if (pykälästä && (Nykyinen_välilehti().Sisällys != 0 || Nykyinen_välilehti().Tyhjä != 0)) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(526), basRES::Hae_teksti(527), kuvake::Tieto, painikkeet::Ok);
    return;
  }
  Salli_valinnat(false);
  TV_etsi.setVisible(false);
  TV_etsi.Clear();
  TV_etsi.setVisible(true);
  // Search words are separated by semicolons; their number later decides the wording of the "not
  // found" message.
  const QStringList sanat = basYleiset::Pilko(TB_Etsi.Text(), QStringLiteral(";"));
  if (Pic_Tab_MistäHaetaan2.Tag() == Valittu)
    Etsi_kirjasta(sanat);
  else if (pykälästä)
    Etsi_pykälästä(sanat);
  else
    Lopeta_haku(0);
}

// Searches the text of the current tab as it stands in its control. Without a control the search
// runs on an empty string and still finishes through Lopeta_haku.
void frmNavigointi::Etsi_pykälästä(const QStringList& sanat) {
  TV_etsi.Clear();
  // The tag tells TV_etsi_DblClick which key format the results have, and the stored section key
  // lets it return to this section after the reader has moved elsewhere.
  TV_etsi.setTag(QStringLiteral("pykälä"));
  Navigointi::Hakupykälä = Nykyinen_välilehti().Avain;
  platform::RichTextControl* tx = Nykyinen_teksti();
  QString teksti = tx ? tx->document().Text() : QString();
  basTiedot::Siisti_lainausmerkit(teksti);
  const Etsintä::Asetukset asetukset{Pic_Tab_Kirjainkoko.Tag() == Valittu, Pic_Tab_VainKokoSanat.Tag() == Valittu};
  Etsintä::Etsi_pykälästä(teksti, sanat, asetukset, Etsi);
  if (tx) {
    // Drops the old selection; hiding and showing the control makes it draw itself afresh.
    tx->document().select(0, 0);
    tx->setVisible(false);
    tx->setVisible(true);
  }
  TV_etsi.setStyle(0);
  Lopeta_haku(static_cast<int>(sanat.size()));
}

// Searches the whole book while yielding to the event loop, so the window stays alive: the reader
// can change page, resize or cancel in the middle. State touched after the search is therefore
// checked again instead of assumed.
void frmNavigointi::Etsi_kirjasta(const QStringList& sanat) {
  frmMenu& m = Valikot::frm();
  if (basYleiset::Kirjateksti.isEmpty()) {
    basOrviMB_IB::Näytä_viesti(
        QStringLiteral("Virhe!"),
        QStringLiteral("Etsintää ei voi suorittaa koko kirjasta, koska koko kirjan lukeminen ei ole onnistunut!"),
        kuvake::Huomio, painikkeet::Ok);
    // Btn_Etsi_Click has already locked the options. They are unlocked here directly, since
    // Lopeta_haku would add a "not found" message to the error.
    Salli_valinnat(true);
    return;
  }
  m.mnuPOPUP_Etsi_Etsi->setCaption(basRES::Hae_teksti(1603));
  Navigointi::Hakupykälä.clear();
  TV_etsi.setTag(QStringLiteral("kirja"));
  // The bar takes the search box's place. The box's position is read at each call, and each
  // progress report calls this again, so the bar follows a layout that changes during the search.
  const auto näytä_palkki = [this] {
    ProgressBAR.Move(TB_Etsi.Left(), TB_Etsi.Top(), TB_Etsi.Width(), TB_Etsi.Height());
    ProgressBAR.setVisible(true);
    TB_Etsi.setVisible(false);
  };
  ProgressBAR.setMin(0);
  // The scale is the length of the book text.
  ProgressBAR.setMax(static_cast<float>(basYleiset::Kirjateksti.size()));
  ProgressBAR.setValue(0);
  näytä_palkki();
  TV_etsi.Clear();
  // Kept before the search starts writing its own texts into the title.
  const QString otsikko = Lbl_Tab_Otsikko.Caption();
  const Etsintä::Asetukset asetukset{Pic_Tab_Kirjainkoko.Tag() != Ei_valittu, Pic_Tab_VainKokoSanat.Tag() == Valittu};
  Etsintä::Kirjahaun_yhteys yhteys;
  yhteys.Jouda = [] { platform::DoEvents(); };
  yhteys.Keskeytetty = [] { return Navigointi::Escape_tila == -127; };
  yhteys.Otsikko = [this](const QString& teksti) {
    // The title is shared by the five pages, so the search writes to it only while its own page is
    // open.
    if (Module1::Navigointisivu != 2) return;
    Lbl_Tab_Otsikko.setCaption(teksti);
    Lbl_Tab_Otsikko.Refresh();
  };
  yhteys.Edistys = [this, näytä_palkki](std::int32_t p) {
    näytä_palkki();
    ProgressBAR.setValue(static_cast<float>(p));
  };
  // Set around the yielding call only; it makes Btn_Etsi_Click refuse a second search started from
  // an event handled in between.
  haku_käynnissä_ = true;
  const bool valmis = Etsintä::Etsi_kirjasta(basYleiset::Kirjateksti, basYleiset::Hakuindeksi, sanat, asetukset,
                                             Numeroitu(), Etsi, yhteys);
  haku_käynnissä_ = false;
  const auto palauta = [this] {
    TV_etsi.setStyle(7);
    // The box returns only if the search page is still open; on another page it stays hidden.
    TB_Etsi.setVisible(Module1::Navigointisivu == 2);
    ProgressBAR.setVisible(false);
  };
  // A cancelled search ends here without Lopeta_haku, so no "not found" message follows. The menu
  // caption, the box and the options are restored by hand.
  if (!valmis) {
    m.mnuPOPUP_Etsi_Etsi->setCaption(basRES::Hae_teksti(1602));
    Lbl_Tab_Otsikko.setCaption(basRES::Hae_teksti(1602));
    palauta();
    TV_etsi.setVisible(true);
    // Cleared so that the same Escape press does not cancel the next search at once.
    Navigointi::Escape_tila = 0;
    Salli_valinnat(true);
    return;
  }
  if (Module1::Navigointisivu == 2) Lbl_Tab_Otsikko.setCaption(otsikko);
  palauta();
  Lopeta_haku(static_cast<int>(sanat.size()));
}

// Common end of a finished search. The message needs an empty tree and at least one word; a count
// of 0 lets a caller restore the controls silently, as when neither scope is chosen.
void frmNavigointi::Lopeta_haku(int sanoja) {
  if (TV_etsi.Count() == 0 && sanoja > 0)
    basOrviMB_IB::Näytä_viesti(QStringLiteral("Etsi"),
                               sanoja == 1 ? QStringLiteral("Antamaasi hakusanaa ei löytynyt.")
                                           : QStringLiteral("Antamiasi hakusanoja ei löytynyt."),
                               kuvake::Tieto, painikkeet::Ok);
  TV_etsi.setVisible(true);
  Valikot::frm().mnuPOPUP_Etsi_Etsi->setCaption(basRES::Hae_teksti(1602));
  Salli_valinnat(true);
}

// The menu entry is enabled only when the box holds more than blanks, the same test Btn_Etsi_Click
// makes.
void frmNavigointi::Avaa_hakuvalikko() {
  frmMenu& m = Valikot::frm();
  m.mnuPOPUP_Etsi_Etsi->setEnabled(!TB_Etsi.Text().trimmed().isEmpty());
  platform::PopupMenu(m.mnuPOPUP_Etsi);
  // The search starts here, after the menu call has returned, if the flag was raised. The flag is
  // cleared first, so one request gives one search.
  if (!Navigointi::Hakupyyntö) return;
  Navigointi::Hakupyyntö = false;
  Btn_Etsi_Click();
}

// The hit selected and its line 700 twips below the top of the pane; the
// page container, notes and scroll bar follow through the reader.
void frmNavigointi::Näytä_osuma(std::int32_t kohta, std::int32_t pituus) {
  platform::RichTextControl* tx = Nykyinen_teksti();
  if (!tx) return;
  const int loppu = tx->document().length();
  // Position and length are cut to the text. With 100 characters, position 95 and length 10 select
  // 5 characters; position 120 becomes 100 with nothing selected.
  kohta = std::clamp<std::int32_t>(kohta, 0, loppu);
  tx->document().select(kohta, std::min<std::int32_t>(pituus, loppu - kohta));
  // The line's place in the text as laid out now, in the scroll position's
  // own units (the pane's place is scaled by its zoom).
  const double y = tx->document().caretRect(kohta).top();
  // A hit near the top cannot scroll above the start: at y 500 the result would be -200, so 0 is
  // used.
  tx->setScrollPosition(std::max(0.0, y - 700));
  Lukijan_toimet::Vieritä(static_cast<int>(Module1::Nykyinen_välilehti));
  tx->SetFocus();
}

// Opens the double-clicked result. The tree's tag, set by the search that filled it, chooses
// between whole-book and section results, whose node keys are built differently.
void frmNavigointi::TV_etsi_DblClick() {
  const auto yhteinen_loppu = [] { Module1::Vaihda_navigointisivu(1); };
  platform::Node* valittu = TV_etsi.SelectedItem();
  const QString tagi = TV_etsi.Tag();
  if (tagi == u"kirja") {
    if (!valittu) return;
    TV_sisällys.setVisible(false);
    valittu->setExpanded(true);
    const QString avain = valittu->Key();
    // A key with a bar is a hit inside a section, and its parent is the section's node. The parent
    // is selected while the section is opened, then the hit is selected again so the reader's
    // place in the results is kept.
    if (avain.contains(u'|')) {
      platform::Node* ylä = valittu->Parent();
      if (ylä) TV_etsi.setSelectedItem(ylä);
      Module1::Avaa_valittu_pykälä(Etsi, false);
      TV_etsi.setSelectedItem(valittu);
      // Lets pending events run before Näytä_osuma measures where the line lies in the newly
      // opened text.
      platform::DoEvents();
      const QStringList osat = avain.split(u'|');
      const std::int32_t r = osat.value(1).toInt();
      // The key reads section|position|word. The parts from the third on are joined again, so a
      // word with a bar keeps its length: "2.1|45|a|b" selects 3 characters at 45. A position that
      // is missing or not a number gives 0, and the section opens without a selection.
      if (r > 0) Näytä_osuma(r, static_cast<std::int32_t>(osat.mid(2).join(u'|').size()));
      return;
    }
    Module1::Avaa_valittu_pykälä(Etsi, false);
    TV_sisällys.setVisible(false);
    yhteinen_loppu();
    return;
  }
  if (tagi == u"pykälä") {
    // The tab now shows another section than the one searched, so the positions would not fit its
    // text. The reader is asked first, and any answer but 1 leaves everything as it is.
    if (Navigointi::Hakupykälä != Nykyinen_välilehti().Avain) {
      const QString& h = Navigointi::Hakupykälä;
      // With numbering on, the key gets a closing dot only if it lacks one: both "2.1" and "2.1."
      // show as "2.1." before the heading and the section's index.
      const QString nimi = Numeroitu() ? h + (h.endsWith(u'.') ? QString() : QStringLiteral(".")) + u' ' +
                                             Module1::Anna_pykälän_otsikko(h) + QStringLiteral("  § ") +
                                             QString::number(Module1::Anna_pykälän_indeksi(h))
                                       : Module1::Anna_pykälän_otsikko(h);
      const QString teksti =
          basRES::Hae_teksti(520) + QStringLiteral(" \n") + nimi + QStringLiteral("\n\n") + basRES::Hae_teksti(521);
      if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(100), teksti, kuvake::Kriittinen, painikkeet::Kyllä_ei) != 1) return;
      // The section is first selected in the contents tree, because the next call opens whatever
      // is selected there.
      Module1::Valitse_sisällyksestä(h);
      Module1::Siirry_solmuun(&Sisällys, Sisällys.Valittu(), false, false);
      TV_sisällys.setVisible(false);
    }
    if (!valittu || !valittu->Key().contains(u'|')) return;
    const QString avain = valittu->Key();
    const qsizetype viiva = avain.indexOf(u'|');
    // The key is three leading characters, the position, a bar and the word. In "xyz120|talo" the
    // bar is at 6, so three digits from index 3 give 120, and the word's length gives 4 characters
    // to select.
    const std::int32_t kohta = avain.mid(3, viiva - 3).toInt();
    const QString sana = avain.mid(viiva + 1);
    TV_sisällys.setVisible(false);
    if (platform::RichTextControl* tx = Nykyinen_teksti()) tx->document().select(0, 0);
    Näytä_osuma(kohta, static_cast<std::int32_t>(sana.size()));
    TV_sisällys.setVisible(false);
  }
  yhteinen_loppu();
}

void frmNavigointi::Palauta_hakualue() {
  // Each box keeps its state in its tag; the pictures are painted again at
  // the boxes' new sizes.
  const auto kuva = [](platform::PictureBox& laatikko, bool valittu) {
    // The flag is raised only for this one skin call and then put back to the caller's value, as
    // this may run inside a skin pass that has set it itself.
    const bool ennen = SkinModule1::VainNavigointi;
    SkinModule1::VainNavigointi = true;
    platform::Form* ikkuna = nullptr;
    QString arvo = valittu ? QStringLiteral("20") : QStringLiteral("19");
    SkinModule1::Aseta_pääikkunan_ominaisuus(ikkuna, laatikko.Name(), -1, QStringLiteral("picture"), arvo, true);
    SkinModule1::VainNavigointi = ennen;
  };
  kuva(Pic_Tab_Kirjainkoko, Pic_Tab_Kirjainkoko.Tag() == Valittu);
  // Two toggles bring the tag back to where it was, and the second one paints the right picture at
  // the new size. A single call would flip the option. An unset tag comes out as not chosen.
  Pic_Tab_Kirjainkoko_Click();
  Pic_Tab_Kirjainkoko_Click();
  kuva(Pic_Tab_VainKokoSanat, Pic_Tab_VainKokoSanat.Tag() == Valittu);
  Pic_Tab_VainKokoSanat_Click();
  Pic_Tab_VainKokoSanat_Click();
  // If the section scope is not chosen, the whole book is, so after this exactly one scope is
  // selected even if neither was before.
  if (Pic_Tab_MistäHaetaan1.Tag() == Valittu) {
    kuva(Pic_Tab_MistäHaetaan1, true);
    kuva(Pic_Tab_MistäHaetaan2, false);
    Pic_Tab_MistäHaetaan1_Click();
    Pic_Tab_MistäHaetaan1_Click();
  } else {
    kuva(Pic_Tab_MistäHaetaan2, true);
    kuva(Pic_Tab_MistäHaetaan1, false);
    Pic_Tab_MistäHaetaan2_Click();
    Pic_Tab_MistäHaetaan2_Click();
  }
}

// Gives the four option captions one common size, the smallest among them with decimals dropped:
// 9.75, 10.5, 11 and 12 all become 9.
void frmNavigointi::Sovita_kirjasimet() {
  double koko = 100;
  for (platform::Label* l : {&lblKokoKirjasta, &lblKokonaisetSanat, &lblSamaKirjainkoko, &lblVainTästäPykälästä})
    if (l->Font().Size < koko) koko = std::trunc(l->Font().Size);
  for (platform::Label* l : {&lblKokoKirjasta, &lblKokonaisetSanat, &lblSamaKirjainkoko, &lblVainTästäPykälästä})
    l->setFontSize(koko);
  // The progress bar covers the search box while a search runs.
  ProgressBAR.Move(TB_Etsi.Left(), TB_Etsi.Top(), TB_Etsi.Width(), TB_Etsi.Height());
  // Uses the captions' new size, so it must follow the loop above. The trees stay between 8 and
  // 12: captions at 7 give trees at 8.
  const double puun_koko = std::clamp(lblKokoKirjasta.Font().Size, 8.0, 12.0);
  for (platform::TreeView* puu : {&TV_etsi, &TV_sisällys, &TV_historia, &TV_omakokoelma, &TV_muistilaput})
    puu->setFontSize(puun_koko);
}
