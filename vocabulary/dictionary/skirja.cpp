/*
 * Builds the dictionary window, connects its controls to their handlers and looks after its
 * opening, keys and closing. The constructor lays out the controls and wires the events, Form_Load
 * fills in what depends on language and sound devices, and Form_Activate puts the requested word
 * into a search box, whose change event then runs the search. The active side is not kept in a
 * variable: it is the box with the white background, and the focus, list and key code reads that
 * colour. Sanakirja_valmis stays false while a requested word is being opened, which holds back
 * side switches until the picture timer has run. Sanakirjasana must be set before the window is
 * shown.
 */
#include "vocabulary/dictionary/skirja.h"

#include "vocabulary/dictionary/Liput.h"
#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/dictionary/Sanan_tietue.h"
#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/text/vbstrings.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vb = platform::vb;

namespace {
using Sanakirjan_värit::Valkoinen;
using Sanakirjan_värit::Harmaa;
}  // namespace

skirja::skirja()
    : Form(QStringLiteral("skirja")),
      IM_tausta(*this),
      Suomenlippu(*this),
      Otsikko_SUOMI(*this),
      SU_tekstin_varjo(*this),
      Suomalainen_teksti(*this),
      Label1(*this),
      Kirja(*this),
      EN_tekstin_varjo(*this),
      Englantilainen_teksti(*this),
      Otsikko_ENGLANTI(*this),
      Englanninlippu(*this),
      Lista_suomi(*this),
      Kuva(*this),
      Lista_englanti(*this),
      Line1(*this),
      Alalaatikko(*this),
      Poistu(*this),
      Ohjeet(*this),
      Lausu(*this),
      Play(*this),
      Rec_Stop(*this),
      Shape1(*this),
      Lause_vieras(*this),
      Lause_koti(*this),
      IM_kaiutin(*this),
      Lause_palkki(*this),
      Chk_lauseet_lukitse(*this),
      Label2(*this),
      Kuvakello(*this),
      E_lippu(*this),
      SWE_lippu(*this),
      GER_lippu(*this),
      FRA_lippu(*this),
      S_lippu(*this),
      F_lippu(*this) {
  // The layout comes first because the row labels with index 0 are created there, and Form_Load
  // and Asettele_lauseet use them without checking that they exist.
  Suunnittele();
  Kytke_tapahtumat();
}

void skirja::Suunnittele() {
  setBorderStyle(platform::border::FixedSingle);
  setControlBox(false);
  setBackColor(0xE0E0E0);
  setFontName(QStringLiteral("MS Sans Serif"));
  setFontSize(8.25);
  setFontBold(true);
  setTag(QStringLiteral("sanakirja"));
  // The form sees keys before the focused control does. Without this the function keys and the
  // Ctrl letters would not reach Form_KeyDown while a search box has the focus.
  setKeyPreview(true);
  // Positions and sizes are in twips, 15 to a pixel at 96 dpi, so the width of 9360 is 624 pixels
  // there.
  Move(0, 0, 9360, 3015);
  IM_tausta.Move(0, 15, 8145, 3015);
  IM_tausta.setStretch(true);
  Suomenlippu.Move(90, 255, 480, 480);
  Otsikko_SUOMI.Move(90, 15, 1575, 240);
  Otsikko_SUOMI.setBackStyle(0);
  SU_tekstin_varjo.Move(690, 300, 2895, 375);
  EN_tekstin_varjo.Move(4485, 300, 2895, 375);
  for (platform::Shape* s : {&SU_tekstin_varjo, &EN_tekstin_varjo}) {
    s->setFillStyle(0);
    s->setFillColor(0xC00000);
    s->setBackStyle(1);
    s->setBackColor(0xC00000);
  }
  Suomalainen_teksti.Move(720, 240, 2910, 375);
  Suomalainen_teksti.setAlignment(1);
  Englantilainen_teksti.Move(4440, 255, 2895, 375);
  for (platform::TextBox* t : {&Suomalainen_teksti, &Englantilainen_teksti}) {
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(8.25);
    t->setFontBold(true);
  }
  // These colours are state, not decoration: white marks the side whose box and list respond, so
  // the window starts with the Finnish side active.
  Suomalainen_teksti.setBackColor(Valkoinen);
  Englantilainen_teksti.setBackColor(Harmaa);
  Suomalainen_teksti.setTabIndex(0);
  Englantilainen_teksti.setTabIndex(1);
  Label1.setCaption(QStringLiteral("<--  F3  -->"));
  Label1.Move(3585, 60);
  Label1.setAutoSize(true);
  Label1.setBackStyle(0);
  Kirja.Move(3810, 255, 480, 480);
  Kirja.setStretch(true);
  Kirja.setPicture(Sanakirjan_kuvat::Kirjan_kuva());
  using Sanakirjan_kuvat::Lippu;
  // The flags stay hidden and only store pictures. Form_Load copies the picture of the right one
  // into the visible flag on each side.
  for (auto [kuva, lippu] : {std::pair{&E_lippu, Lippu::Englanti}, std::pair{&SWE_lippu, Lippu::Ruotsi},
                             std::pair{&GER_lippu, Lippu::Saksa}, std::pair{&FRA_lippu, Lippu::Ranska},
                             std::pair{&S_lippu, Lippu::Espanja}, std::pair{&F_lippu, Lippu::Suomi}}) {
    kuva->Move(3810, 255, 480, 480);
    kuva->setStretch(true);
    kuva->setPicture(Sanakirjan_kuvat::Lipun_kuva(lippu));
    kuva->setVisible(false);
  }
  for (platform::Image* i : {&Suomenlippu, &Englanninlippu}) i->setStretch(true);
  Otsikko_ENGLANTI.Move(6450, 15, 1575, 255);
  Otsikko_ENGLANTI.setAlignment(1);
  Otsikko_ENGLANTI.setBackStyle(0);
  Englanninlippu.Move(7530, 255, 480, 480);
  Lista_suomi.Move(0, 840, 3405, 1080);
  Lista_englanti.Move(4740, 840, 3405, 1080);
  for (platform::ListBox* l : {&Lista_suomi, &Lista_englanti}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(8.25);
    l->setFontBold(true);
  }
  Kuva.Move(3505, 885, 1140, 1140);
  Kuva.setStretch(true);
  Kuva.setVisible(false);
  Line1.setPoints(3360, 2025, 4800, 2025);
  Alalaatikko.Move(8130, 0, 1260, 3090);
  Alalaatikko.setBackStyle(1);
  Alalaatikko.setBackColor(0x80FFFF);
  Alalaatikko.setFillColor(0x80FFFF);
  Alalaatikko.setFillStyle(0);
  // The translations list reaches into the button column and stays whole over it.
  Lista_englanti.ZOrder(0);
  Poistu.Move(8200, 120, 1095, 375);
  Ohjeet.Move(8200, 550, 1095, 375);
  Lausu.Move(8200, 965, 1095, 375);
  Play.Move(8220, 1500, 495, 495);
  Rec_Stop.Move(8790, 1500, 495, 495);
  for (platform::Image* i : {&Play, &Rec_Stop, &IM_kaiutin}) i->setStretch(true);
  // Never drawn, but its rectangle is the sentence band: Asettele_lauseet splits the height of 990
  // into two rows of 495 and derives the font size from its width.
  Shape1.Move(0, 2040, 8175, 990);
  Shape1.setVisible(false);
  // Only label 0 of each row is made here; Asettele_rivi loads the others as a sentence needs
  // them. The left edge of 480 is read back as the start of the row, while the top and the font
  // size are replaced at each layout.
  for (auto* rivi : {&Lause_vieras, &Lause_koti}) {
    platform::Label& l = rivi->Add(0);
    l.Move(480, 2100);
    l.setVisible(false);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontBold(true);
  }
  Lause_palkki.Move(7920, 2040, 195, 975);
  Lause_palkki.setVisible(false);
  IM_kaiutin.Move(60, 2340, 315, 315);
  Chk_lauseet_lukitse.Move(8220, 2460, 195, 195);
  Chk_lauseet_lukitse.setBackColor(0x80FFFF);
  Label2.setCaption(QStringLiteral("Lukitse lauseet"));
  Label2.Move(8460, 2340, 855, 495);
  Label2.setWordWrap(true);
  Label2.setBackStyle(0);
  // The interval is as short as it can be; the real delay is counted in Kuvaviive by
  // Kuvakello_Timer.
  Kuvakello.setInterval(1);
  Kuvakello.setEnabled(false);
}

// Handlers are lambdas that hold this or a pointer to a member control, so they are valid only as
// long as the form itself.
void skirja::Kytke_tapahtumat() {
  Suomalainen_teksti.Change = [this] { Suomalainen_teksti_Change(); };
  Englantilainen_teksti.Change = [this] { Englantilainen_teksti_Change(); };
  Suomalainen_teksti.GotFocus = [this] { Suomalainen_teksti_GotFocus(); };
  Englantilainen_teksti.GotFocus = [this] { Englantilainen_teksti_GotFocus(); };
  // Enter empties the box.
  for (platform::TextBox* t : {&Suomalainen_teksti, &Englantilainen_teksti})
    t->KeyPress = [t](int& merkki) {
      // Setting the character to 0 swallows the Enter, so the box does not receive it after being
      // emptied.
      if (merkki != 13) return;
      merkki = 0;
      t->setText(QString());
    };
  Lista_suomi.Click = [this] { Lista_suomi_Click(); };
  Lista_englanti.Click = [this] { Lista_englanti_Click(); };
  Lista_suomi.DblClick = [this] { Lista_suomi_DblClick(); };
  Lista_englanti.DblClick = [this] { Lista_englanti_DblClick(); };
  // The inactive side's list never keeps the focus.
  Lista_suomi.GotFocus = [this] {
    // The row is deselected before the focus moves back. The click handlers ignore index -1, so
    // this does not count as a choice.
    if (Englantilainen_teksti.BackColor() != Valkoinen) return;
    Lista_suomi.setListIndex(-1);
    Englantilainen_teksti.SetFocus();
    Kursori_loppuun(Englantilainen_teksti);
  };
  Lista_englanti.GotFocus = [this] {
    if (Suomalainen_teksti.BackColor() != Valkoinen) return;
    Lista_englanti.setListIndex(-1);
    Suomalainen_teksti.SetFocus();
    Kursori_loppuun(Suomalainen_teksti);
  };
  // The handler is also called directly, so the switch does not hang on a focus event that may not
  // come when the box already has the focus. A second run finds the box white and leaves the lists
  // alone.
  const auto suomeen = [this] {
    Suomalainen_teksti.SetFocus();
    Suomalainen_teksti_GotFocus();
  };
  const auto vieraaseen = [this] {
    Englantilainen_teksti.SetFocus();
    Englantilainen_teksti_GotFocus();
  };
  Suomenlippu.Click = suomeen;
  Otsikko_SUOMI.Click = suomeen;
  Englanninlippu.Click = vieraaseen;
  Otsikko_ENGLANTI.Click = vieraaseen;
  // The book and the arrow label take the same path as the F3 key. The key code needs a variable
  // because Form_KeyDown takes it by reference and may change it.
  const auto f3 = [this] {
    int k = 114;
    Form_KeyDown(k, 0);
  };
  Kirja.Click = f3;
  Label1.Click = f3;
  Lista_suomi.MouseMove = [this](int, int, float, float Y) { Listan_vihje(Lista_suomi, Y); };
  Lista_englanti.MouseMove = [this](int, int, float, float Y) { Listan_vihje(Lista_englanti, Y); };
  Poistu.Click = [this] { Poistu_Click(); };
  Ohjeet.Click = [this] { Ohjeet_Click(); };
  Lausu.Click = [this] { Lausu_Click(); };
  Lausu.LostFocus = [this] { Fokus_aktiiviseen(); };
  IM_kaiutin.Click = [this] { IM_kaiutin_Click(); };
  Lause_palkki.Change = [this] { Lause_palkki_Change(); };
  Kuvakello.Timer = [this] { Kuvakello_Timer(); };
  Label2.Click = [this] { Label2_Click(); };
  // The lock takes no focus from a click, so that the click toggles it
  // once; reached by the keyboard, its focus toggles it and moves on.
  if (QWidget* w = Chk_lauseet_lukitse.widget()) w->setFocusPolicy(Qt::TabFocus);
  Chk_lauseet_lukitse.GotFocus = [this] {
    Label2_Click();
    Fokus_aktiiviseen();
  };
  IM_kaiutin.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(IM_kaiutin, X, Y, 81, -1);
  };
  Play.MouseMove = [this](int b, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Play, X, Y, 76, -1);
    if (b != 0) MODULE1::Paina_painiketta(nullptr, Play, b, X, Y, MODULE1::Liikkuu);
  };
  Rec_Stop.MouseMove = [this](int, int, float X, float Y) {
    // The tooltip follows the Tag, which is "stop" while the button would end a recording: text 78
    // then, 77 otherwise.
    VELMARO::Aseta_vihjeteksti(Rec_Stop, X, Y, Rec_Stop.Tag() == u"stop" ? 78 : 77, -1);
  };
  Play.MouseDown = [this](int b, int, float X, float Y) {
    MODULE1::Paina_painiketta(nullptr, Play, b, X, Y, MODULE1::Painettu);
  };
  Lause_vieras.Click = [this](int i) { Lause_vieras_Click(i); };
  Lause_koti.Click = [this](int i) { Lause_koti_Click(i); };
  for (auto* rivi : {&Lause_vieras, &Lause_koti})
    rivi->MouseMove = [rivi](int i, int, int, float, float) {
      // A word already underlined needs nothing, which spares redrawing at each small movement.
      // Otherwise the whole row is cleared first, so at most one word in a row is underlined by
      // the pointer.
      if (!rivi->exists(i) || (*rivi)(i).Font().Underline) return;
      rivi->forEach([](int, platform::Label& l) { l.setFontUnderline(false); });
      (*rivi)(i).setFontUnderline(true);
    };
  Play.MouseUp = [this](int b, int s, float x, float y) { Play_MouseUp(b, s, x, y); };
  // The button shrinks by 30 in both directions to look pressed; Rec_Stop_MouseUp gives the size
  // back. Starting and stopping belong to the Click handler.
  Rec_Stop.MouseDown = [this](int, int, float, float) {
    Rec_Stop.Move(Rec_Stop.Left(), Rec_Stop.Top(), Rec_Stop.Width() - 30, Rec_Stop.Height() - 30);
  };
  Rec_Stop.MouseUp = [this](int b, int s, float x, float y) { Rec_Stop_MouseUp(b, s, x, y); };
  Rec_Stop.Click = [this] { Rec_Stop_Click(); };
}

void skirja::Form_Load() {
  Kuvakello.setEnabled(false);
  // The word lists mirror the labels of each row, so they start with one empty part for label 0.
  // Asettele_lauseet hides labels by these lists.
  Vierassanat = QStringList{QString()};
  Kotisanat = QStringList{QString()};
  Sanakirja_valmis = false;
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = -1;
  Lause_vieras(0).setForeColor(0x800000);
  Lause_koti(0).setForeColor(0xC000);
  const bool ei_toistoa = mSounds::Ei_toistolaitetta != 0 || SOUNDS::Winmm_puuttuu != 0;
  if (ei_toistoa) Lausu.setEnabled(false);
  auto& apu = Apuformi::Apu();
  if (apu.Kaiutin.exists(1)) IM_kaiutin.setPicture(apu.Kaiutin(1).Picture());
  Vierasteksti_lyhenee = 0;
  // Index 0 is an unused slot and the entries begin at 1, so a size of 1 means an empty list.
  // Lauseluettelo follows the same rule.
  Ääniluettelo.assign(1, 0);
  const auto& n = GLOBAL::Näyttötiedot;
  // Centres the window: on a screen 15360 twips wide, a width of 9360 gives a left edge of 3000.
  Move((n.Leveys_twip - Width()) / 2, (n.Korkeus_twip - Height()) / 2);
  const QString kieli = GLOBAL::Kielen_nimi;
  Otsikko_SUOMI.setCaption(QStringLiteral("SUOMI"));
  setCaption(QStringLiteral("suomi - ") + kieli + QStringLiteral(" / ") + kieli + QStringLiteral(" - suomi    sanakirja"));
  Otsikko_ENGLANTI.setCaption(vb::UCase(kieli));
  const QString koodi = vb::UCase(GLOBAL::Kielikoodit[1]);
  // A language code outside these five leaves lippu null, and the foreign side then gets an empty
  // picture.
  platform::Image* lippu = koodi == u"ENG" ? &E_lippu
                           : koodi == u"SWE" ? &SWE_lippu
                           : koodi == u"GER" ? &GER_lippu
                           : koodi == u"FRA" ? &FRA_lippu
                           : koodi == u"SPA" ? &S_lippu
                                             : nullptr;
  Englanninlippu.setPicture(lippu ? lippu->Picture() : QImage());
  Suomenlippu.setPicture(F_lippu.Picture());
  Poistu.setCaption(QStringLiteral("&Poistu"));
  Ohjeet.setCaption(QStringLiteral("&Ohjeet"));
  Lausu.setCaption(QStringLiteral("&Lausu"));
  // Without a recording device the method ends here, so anything that must happen at every load
  // belongs above this test.
  if (mSounds::Ei_äänityslaitetta != 0 || SOUNDS::Winmm_puuttuu != 0) {
    Rec_Stop.setVisible(false);
    Play.setVisible(false);
    return;
  }
  const auto kuva = [&](int i) { return apu.Ääni_Ikoni.exists(i) ? apu.Ääni_Ikoni(i).Picture() : QImage(); };
  // If a recording is already running when the window opens, the button starts in its stop state.
  // Vaihda_äänitys goes by the Tag, so its next call ends that recording instead of starting
  // another.
  if (mSounds::Äänitys_käynnissä != 0) {
    Rec_Stop.setPicture(kuva(1));
    Rec_Stop.setTag(QStringLiteral("stop"));
    Lausu.setEnabled(false);
    Ohjeet.setEnabled(false);
  } else {
    Rec_Stop.setPicture(kuva(0));
    Rec_Stop.setTag(QString());
  }
  Play.setPicture(kuva(2));
  // The unpressed size, kept as the upper limit when the button grows back after a press.
  Nappikoko = static_cast<int>(Rec_Stop.Width());
}

void skirja::Form_Activate() {
  Lauseluettelo.assign(1, 0);
  // Lataa_kuva skips the number that is already shown; clearing it here lets the picture load
  // again.
  Näytetty_kuva = 0;
  Kuva.setVisible(true);
  if (GLOBAL::Värimäärä > 255) {
    std::int16_t tausta = -56;
    IMAGES::Kuvakontrolli kohde(IM_tausta);
    IMAGES::Lataa_taustakuva(kohde, tausta);
  } else {
    IM_tausta.setPicture(QImage());
  }
  Asettele_lauseet();
  const auto& s = MODULE1::Sanakirjasana;
  // Slot 0 is not accepted as a word: with a Sanasto of size 100, the numbers 1 to 99 pass. When
  // the test fails the window opens as if no word had been asked for.
  const bool sana_olemassa = s.Sana > 0 && std::size_t(s.Sana) < MODULE1::Sanasto.size();
  if (s.Avaustapa == 1 && sana_olemassa) {
    Suomalainen_teksti.SetFocus();
    // The side must be white before the text is set, because the text's change fills the list and
    // its click handler ignores an inactive side. In this mode the focus handler does the
    // colouring even though Sanakirja_valmis is still false.
    Suomalainen_teksti_GotFocus();
    Suomalainen_teksti.setText(vb::Trim(MODULE1::Sanasto[std::size_t(s.Sana)].Suomisana));
  } else if (s.Avaustapa == 2 && sana_olemassa) {
    // The colours are set by hand here because Englantilainen_teksti_GotFocus returns at once
    // until Sanakirja_valmis is true. They still have to be right before the text below starts the
    // search.
    Suomalainen_teksti.setBackColor(Harmaa);
    Englantilainen_teksti.SetFocus();
    Englantilainen_teksti.setBackColor(Valkoinen);
    const QString w = vb::Trim(MODULE1::Sanasto[std::size_t(s.Sana)].Vierassana);
    Englantilainen_teksti.setText(MODULE1::Poista_alkusana(w, static_cast<std::int16_t>(vb::Len(w))));
  } else {
    // Set before the focus handler is called, since in this mode the handler would otherwise turn
    // the Finnish box grey.
    Sanakirja_valmis = true;
    Suomalainen_teksti.setBackColor(Valkoinen);
    Suomalainen_teksti.SetFocus();
    Suomalainen_teksti_GotFocus();
    for (auto* rivi : {&Lause_vieras, &Lause_koti})
      rivi->forEach([](int, platform::Label& l) { l.setVisible(false); });
  }
  // Started in every mode. After its short delay the timer loads the picture, marks the opening as
  // finished and, unless the sentences are locked, lays them out.
  Kuvakello.setEnabled(true);
}

void skirja::Form_Deactivate() { platform::forms::Unload(*this); }

// A recording does not outlive the window. The timer is stopped first so that it cannot fire on a
// form that is going away.
void skirja::Form_Unload(int&) {
  Kuvakello.setEnabled(false);
  if (mSounds::Äänitys_käynnissä != 0) Vaihda_äänitys();
}

// Leaving by this button also empties the system clipboard, which Esc and losing the activation do
// not do.
void skirja::Poistu_Click() {
  // A busy clipboard is tried again, a thousand times at most.
  for (int yritys = 0; yritys <= 1000; ++yritys) {
    try {
      if (auto* leikepöytä = QGuiApplication::clipboard()) leikepöytä->clear();
      break;
    } catch (...) {
    }
  }
  Kuvakello.setEnabled(false);
  platform::forms::Unload(*this);
}

void skirja::Form_KeyDown(int& KeyCode, int Shift) {
  // Each key press drops a replacement left waiting by an earlier key that produced no character;
  // otherwise it would change the next one typed.
  Korvaus_odottaa = false;
  switch (KeyCode) {
  case 38:
  case 40: {
    // The focused control is read before Fokus_aktiiviseen moves the focus. The selection moves
    // only if the focus was in a search box or nowhere; from another control the arrow just brings
    // the focus back. Zeroing KeyCode keeps the box from also handling the arrow.
    platform::Control* fokus = ActiveControl();
    const bool tekstissä = fokus == &Suomalainen_teksti || fokus == &Englantilainen_teksti;
    Fokus_aktiiviseen();
    if (tekstissä || fokus == nullptr) Liiku_listassa(KeyCode);
    KeyCode = 0;
    break;
  }
  case 112:
    // The instruction box is not opened during a recording, in line with Form_Load, which disables
    // its button then.
    if (mSounds::Äänitys_käynnissä == 0) Ohjeet_Click();
    break;
  case 114:
    if (Englantilainen_teksti.BackColor() == Valkoinen) {
      Suomalainen_teksti.SetFocus();
      Suomalainen_teksti_GotFocus();
    } else {
      Englantilainen_teksti.SetFocus();
      Englantilainen_teksti_GotFocus();
    }
    break;
  case 27: platform::forms::Unload(*this); return;
  case 116: Lausu_Click(); break;
  case 117: IM_kaiutin_Click(); break;
  // The keys stand in for a left-button release at point 1, 1, so F11 passes through the same
  // checks as the mouse.
  case 122: Play_MouseUp(1, 0, 1, 1); break;
  case 123:
    // As the window's instructions say: F12 records and stops.
    Rec_Stop_MouseUp(1, 0, 1, 1);
    Vaihda_äänitys();
    break;
  default: break;
  }
  // From here on only combinations with Ctrl matter (bit 2 of Shift; bit 1 is the Shift key).
  // KeyDown can only note the replacement; Form_KeyPress puts it in place of the character.
  if ((Shift & 2) == 0) return;
  // Caps Lock and Shift cancel each other: either one alone gives the capital, both together the
  // small letter. Ctrl+C thus gives 199 or 231, the capital and small C with cedilla; Ctrl+S has
  // one form only, 223.
  const bool iso = mYleisetTolp::Onko_näppäin_päällä(20) != ((Shift & 1) != 0);
  if (KeyCode == 'S') {
    Korvaus_odottaa = true;
    Korvaava_merkki = 223;
  } else if (KeyCode == 'C') {
    Korvaus_odottaa = true;
    Korvaava_merkki = iso ? 199 : 231;
  } else if (KeyCode == 'O') {
    Korvaus_odottaa = true;
    Korvaava_merkki = iso ? 140 : 156;
  }
}

void skirja::Form_KeyPress(int& KeyAscii) {
  if (Korvaus_odottaa) KeyAscii = Korvaava_merkki;
  Korvaus_odottaa = false;
}

// A row too wide for its list shows whole as the list's tooltip: the
// selected row, or in the translations list the row under the pointer.
void skirja::Listan_vihje(platform::ListBox& lista, float Y) {
  QString teksti;
  if (lista.ListIndex() >= 0) {
    teksti = vb::Trim(lista.List(lista.ListIndex()));
  } else {
    // "Åj" reaches from the ring to the descender, so its height stands for one row. With a height
    // of 210, Y = 450 gives row 2, which is entry 3 of Lauseluettelo because its entries begin at
    // 1. A pointer below the last entry gives no text.
    const double korkeus = TextHeight(QStringLiteral("Åj"));
    const int r = korkeus > 0 ? static_cast<int>(Y / korkeus) : 0;
    if (r >= 0 && r + 1 < static_cast<int>(Lauseluettelo.size())) {
      const std::int16_t sana = Lauseluettelo[std::size_t(r) + 1];
      teksti = &lista == &Lista_suomi ? vb::Trim(Sanakirja::Tietue(sana).Suomisana) : MODULE1::Muodosta_sanateksti(sana);
    }
  }
  // A row that fits sets an empty tooltip, which also removes the one left by a wider row.
  lista.setToolTipText(!teksti.isEmpty() && TextWidth(teksti) > lista.Width() ? teksti : QString());
}

bool skirja::Suomi_aktiivinen() const { return Suomalainen_teksti.BackColor() == Valkoinen; }

void skirja::Kursori_loppuun(platform::TextBox& ruutu) { ruutu.setSelStart(vb::Len(ruutu.Text())); }

void skirja::Fokus_aktiiviseen() {
  // Falls back to the Finnish box when neither box is white.
  platform::TextBox& ruutu = Englantilainen_teksti.BackColor() == Valkoinen ? Englantilainen_teksti : Suomalainen_teksti;
  ruutu.SetFocus();
  Kursori_loppuun(ruutu);
}

namespace Sanakirja {

// The word and mode are stored first because Form_Activate reads them. Show(1) is modal, so the
// last line runs after the window has closed and takes back the -1 that Form_Load set.
void Avaa(std::int16_t sana, std::int16_t avaustapa) {
  MODULE1::Sanakirjasana.Sana = sana;
  MODULE1::Sanakirjasana.Avaustapa = avaustapa;
  platform::forms::Load<skirja>().Show(1);
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = 0;
}

// Only the mode is stored here; the word number stays as the last use of the dictionary left it.
void Avaa_valikosta(std::int16_t avaustapa) {
  MODULE1::Sanakirjasana.Avaustapa = avaustapa;
  platform::forms::Load<skirja>().Show(1);
}

}  // namespace Sanakirja
