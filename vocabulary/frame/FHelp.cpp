/*
 * Shows a help card for one word: its picture, the word and a sentence in both languages, with
 * sounds on clicks and on F5 and F6. Apukortti::Näytä puts the card into MODULE1::Apukortti, from
 * which Form_Load fills the controls and the click handlers take their sound numbers. The texts
 * are fitted once at the load, after their captions are set. While the window is loaded, its entry
 * in Toimintaesto is -1.
 */
#include "vocabulary/frame/FHelp.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/forms/forms.h"

#include <cmath>

namespace {

void Soita(std::int16_t ääni, std::int16_t soitto = 1) { SOUNDS::Soita_ääni(true, ääni, soitto); }

void Tekstinimiö(platform::Label& l, double x, double y, std::int32_t väri) {
  l.Move(x, y);
  l.setBackStyle(0);
  l.setFontName(QStringLiteral("Arial"));
  l.setFontSize(18);
  l.setFontBold(true);
  l.setForeColor(väri);
}

}  // namespace

FHelp::FHelp()
    : Form(QStringLiteral("FHelp")),
      Otsikkorivi(*this),
      X(platform::asContainer(Otsikkorivi)),
      Paneeli(*this),
      Taustakuva(platform::asContainer(Paneeli)),
      Vieras_Kuva(platform::asContainer(Paneeli)),
      Vieras_Sana(platform::asContainer(Paneeli)),
      Suom_Sana(platform::asContainer(Paneeli)),
      Line1(platform::asContainer(Paneeli)),
      Vieras_lause(platform::asContainer(Paneeli)),
      Suom_lause(platform::asContainer(Paneeli)),
      Apu(*this) {
  setTag(QStringLiteral("helppiformi"));
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setKeyPreview(true);
  Move(0, 0, 5790, 5445);
  Otsikkorivi.Move(0, 0, 5775, 495);
  Otsikkorivi.setBackColor(0x800000);
  X.setCaption(QStringLiteral("X"));
  X.Move(5340, 60, 375, 375);
  X.setFontSize(12);
  X.setFontBold(true);
  Paneeli.Move(0, 500, 5775, 4920);
  Paneeli.setBackColor(0xC0C0C0);
  Paneeli.setTag(QStringLiteral("helppi"));
  Taustakuva.Move(75, 60, 5565, 4740);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  Vieras_Kuva.Move(180, 180, 1455, 1395);
  Vieras_Kuva.setStretch(true);
  Tekstinimiö(Vieras_Sana, 1740, 180, 0x800000);
  Tekstinimiö(Suom_Sana, 1740, 900, 0x8000);
  // The labels follow their text, so Sovita_sanat can compare their widths to find the longer
  // word.
  for (platform::Label* l : {&Vieras_Sana, &Suom_Sana}) l->setAutoSize(true);
  Tekstinimiö(Vieras_lause, 180, 1800, 0x800000);
  // The helper placed only the corner; the wrapped text needs a full box, whose width and height
  // Sovita_lauseet also uses.
  Vieras_lause.Move(180, 1800, 5355, 1350);
  Tekstinimiö(Suom_lause, 180, 3360, 0x8000);
  Suom_lause.Move(180, 3360, 5355, 1335);
  for (platform::Label* l : {&Vieras_lause, &Suom_lause}) l->setWordWrap(true);
  // A black line with a white one 10 twips below it looks like a groove between the words and the
  // sentences.
  Line1.Add(0).setPoints(120, 1680, 5600, 1680);
  Line1(0).setBorderColor(0);
  Line1.Add(1).setPoints(120, 1690, 5600, 1690);
  Line1(1).setBorderColor(0xFFFFFF);
  // Never shown: it is the label Sovita_lauseet measures text with.
  Apu.setVisible(false);
  Apu.setAutoSize(true);
  Apu.setFontName(QStringLiteral("Arial"));
  Apu.setFontBold(true);

  X.Click = [this] { platform::forms::Unload(*this); };
  Vieras_Sana.Click = [] { Soita(MODULE1::Apukortti.Sanaääni); };
  Vieras_lause.Click = [] { Soita(MODULE1::Apukortti.Lauseääni); };
  Suom_lause.Click = [] { Soita(MODULE1::Apukortti.Lauseääni); };
  // The native word plays the sentence first, if the sound mode allows, and then the word.
  Suom_Sana.Click = [this] {
    Soita_lause();
    Soita(MODULE1::Apukortti.Sanaääni);
  };
  Vieras_Kuva.Click = [] {
    Soita(MODULE1::Apukortti.Sanaääni, 0);
    Soita(MODULE1::Apukortti.Lauseääni, 1);
  };
}

void FHelp::Form_Load() {
  MODULE1::Toimintaesto[MODULE1::Apukortti_auki] = -1;
  SOUNDS::Pysäytä_mp3();
  const auto& n = GLOBAL::Näyttötiedot;
  // Centres the window on the screen, halving in whole twips: 9000 high gives (9000 - 5445) / 2 =
  // 1777.
  Move(static_cast<std::int32_t>(std::nearbyint(n.Leveys_twip - Width())) / 2,
       static_cast<std::int32_t>(std::nearbyint(n.Korkeus_twip - Height())) / 2);
  IMAGES::Kuvakontrolli tausta(Taustakuva);
  std::int16_t numero = -100;
  IMAGES::Lataa_taustakuva(tausta, numero);
  const auto& k = MODULE1::Apukortti;
  IMAGES::Lataa_kuva(Vieras_Kuva, QStringLiteral("W"), QStringLiteral("P"), k.Kuvanumero);
  Vieras_Sana.setCaption(k.Vierassana.trimmed());
  Suom_Sana.setCaption(k.Suomisana.trimmed());
  Vieras_lause.setCaption(k.Vieraslause.trimmed());
  Suom_lause.setCaption(k.Suomilause.trimmed());
  // The fitting reads the captions, so it can only follow them.
  Sovita_sanat();
  Sovita_lauseet();
  setCaption(GLOBAL::Ohjelman_nimi);
  SCREENS::Piirrä_otsikkoteksti(Otsikkorivi, Otsikkorivi.Width(), QStringLiteral("Apua"));
}

void FHelp::Form_Unload(int&) { MODULE1::Toimintaesto[MODULE1::Apukortti_auki] = 0; }

// F5 plays the word, F6 the sentence and Esc closes, through the same handlers as the mouse.
void FHelp::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode == 116) Vieras_Sana.Click();
  if (KeyCode == 117) Vieras_lause.Click();
  if (KeyCode == 27) X.Click();
}

void FHelp::Soita_lause() {
  if (GLOBAL::Äänitila == -1) Soita(MODULE1::Apukortti.Lauseääni);
}

// Both words end up in one size: they are compared at equal size, the wider one is fitted between
// 8 and 48, and the other takes its result. The room is 85 % of the window's width less the
// label's left edge, and half the picture's height.
void FHelp::Sovita_sanat() {
  Vieras_Sana.setFontSize(Suom_Sana.Font().Size);
  platform::Label& sovitettava = Vieras_Sana.Width() > Suom_Sana.Width() ? Vieras_Sana : Suom_Sana;
  platform::Label& toinen = &sovitettava == &Vieras_Sana ? Suom_Sana : Vieras_Sana;
  sovitettava.setFontSize(SCREENS::Sovita_fonttikoko(
      sovitettava.Caption().trimmed(), QStringLiteral("Arial"),
      static_cast<std::int32_t>(std::nearbyint(Width() * 0.85 - sovitettava.Left())),
      static_cast<std::int32_t>(std::nearbyint(Vieras_Kuva.Height() / 2)), 8, 48));
  toinen.setFontSize(sovitettava.Font().Size);
  // The second word starts at the picture's middle, which is why each word may be only half its
  // height.
  Suom_Sana.setTop(Vieras_Kuva.Top() + Vieras_Kuva.Height() / 2);
}

// Each sentence is fitted to its own box and both take the smaller size, so neither overflows and
// they look alike.
void FHelp::Sovita_lauseet() {
  const auto vieras = Puhekupla::Sovita_rivitys(Vieras_lause.Caption(), Vieras_lause.Width(), Vieras_lause.Height(), Apu);
  const auto suomi = Puhekupla::Sovita_rivitys(Suom_lause.Caption(), Suom_lause.Width(), Suom_lause.Height(), Apu);
  const auto koko = std::min(vieras, suomi);
  Vieras_lause.setFontSize(koko);
  Suom_lause.setFontSize(koko);
}

namespace Apukortti {

// The card must be stored before the load, since Form_Load reads it from there.
void Näytä(const ApukorttiTietue& kortti) {
  MODULE1::Apukortti = kortti;
  platform::forms::Load<FHelp>().Show(1);
}

// Words count from 1; 0, a negative number or one past the table gives an empty card. Only the
// foreign sentence has its asterisk marks processed, and a word without a picture gets picture
// number 0.
ApukorttiTietue Sanasta(std::int16_t sana) {
  if (sana < 1 || sana >= static_cast<int>(MODULE1::Sanasto.size())) return {};
  const SanaTietue& s = MODULE1::Sanasto[sana];
  return {s.Vierassana.trimmed(), MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0),
          static_cast<std::int16_t>(s.On_kuva != 0 ? s.Kuvanumero : 0), s.Sanaääni, s.Suomisana.trimmed(),
          s.Suomilause.trimmed(), s.Lauseääni};
}

}  // namespace Apukortti
