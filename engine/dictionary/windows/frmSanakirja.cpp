// The dictionary window: its controls, its load (caption and flags by
// language, tooltips, background, the info line between the buttons) and
// its activation (the side and text it starts with).
#include "engine/dictionary/windows/frmSanakirja.h"

#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/windows/Sanakirjan_avaus.h"
#include "engine/dictionary/windows/Liput.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/bars/Työkaluvihje.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace {

namespace vb = platform::vb;

// Builds the dictionary window and brings it to its first search. The constructor lays out the
// controls in twips and wires the events, Form_Load fits the window to the product and the target
// language, and Form_Activate puts the start word into one of the search boxes. Setting that text
// runs the box's Change handler, which does the searching, so no search is called here directly.
// The start side, word and entry number are read from mSanakirja and must be set before the window
// is shown. Tieto_näytetty is false from load until something has been shown, and this holds back
// the side switch in the focus handlers meanwhile.
void Paikka(platform::Visual& ohjain, double vasen, double ylä, double leveys, double korkeus) {
  ohjain.Move(vasen, ylä, leveys, korkeus);
}

void Arial(platform::Visual& ohjain) {
  ohjain.setFontName(QStringLiteral("Arial"));
  ohjain.setFontSize(8.25);
  ohjain.setFontBold(true);
}

}  // namespace

frmSanakirja::frmSanakirja()
    : Form(QStringLiteral("frmSanakirja")),
      Suomalainen_teksti(*this),
      Englantilainen_teksti(*this),
      Lista_suomi(*this),
      Lista_englanti(*this),
      Picture1(*this),
      Kuva(Picture1),
      SKinfo(*this),
      lSovitus(*this),
      im_poistu(*this),
      IM_SOITA(*this),
      IM_PALAA(*this),
      Suomenlippu(*this),
      Englanninlippu(*this),
      FRA_lippu(*this),
      GER_lippu(*this),
      SWE_lippu(*this),
      S_lippu(*this),
      E_lippu(*this),
      F_lippu(*this),
      Kuvakello(*this),
      NappiKello(*this) {
  setBorderStyle(platform::border::FixedToolWindow);
  setControlBox(false);
  setShowInTaskbar(false);
  // The form's key handlers must see the keys before the focused control does: the arrows, F3, F5,
  // Esc and the Ctrl letters are all handled in Form_KeyDown and Form_KeyPress.
  setKeyPreview(true);
  setBackColor(0xE0E0E0);
  setTag(QStringLiteral("sanakirja"));
  Move(0, 0, 9345, 2955);

  Suomalainen_teksti.setName(QStringLiteral("Suomalainen_teksti"));
  Englantilainen_teksti.setName(QStringLiteral("Englantilainen_teksti"));
  Lista_suomi.setName(QStringLiteral("Lista_suomi"));
  Lista_englanti.setName(QStringLiteral("Lista_englanti"));
  Picture1.setName(QStringLiteral("Picture1"));
  Kuva.setName(QStringLiteral("Kuva"));
  SKinfo.setName(QStringLiteral("SKinfo"));
  lSovitus.setName(QStringLiteral("lSovitus"));
  im_poistu.setName(QStringLiteral("im_poistu"));
  IM_SOITA.setName(QStringLiteral("IM_SOITA"));
  IM_PALAA.setName(QStringLiteral("IM_PALAA"));
  Suomenlippu.setName(QStringLiteral("Suomenlippu"));
  Englanninlippu.setName(QStringLiteral("Englanninlippu"));

  for (platform::Visual* ohjain : std::initializer_list<platform::Visual*>{
           &Suomalainen_teksti, &Englantilainen_teksti, &Lista_suomi, &Lista_englanti})
    Arial(*ohjain);
  Paikka(Suomalainen_teksti, 600, 60, 3315, 375);
  Paikka(Englantilainen_teksti, 5400, 60, 3315, 375);
  Paikka(Lista_suomi, 60, 480, 3855, 1530);
  Paikka(Lista_englanti, 5400, 480, 3855, 1530);
  // The picture box fills the gap between the lists: the left list ends at 60 + 3855 = 3915, the
  // box runs from 3955 to 5350, and the right list starts at 5400.
  Paikka(Picture1, 3955, 548, 1395, 1395);
  Picture1.setBackColor(0xFFFFFF);
  Picture1.setBorderStyle(0);
  // Kuva is a child of Picture1, so its place is counted from the corner of that box and hiding
  // the box hides the picture too.
  Paikka(Kuva, 0, 0, 1395, 1395);
  Kuva.setStretch(true);
  Kuva.setVisible(false);
  Paikka(SKinfo, 1870, 2310, 6495, 475);
  SKinfo.setEditMode(1);
  // A hidden measuring label: it grows to its caption, and Näytä_sanatiedot compares its width
  // with SKinfo to choose the font size.
  lSovitus.setAutoSize(true);
  lSovitus.setVisible(false);
  for (platform::PictureBox* nappi : {&im_poistu, &IM_SOITA, &IM_PALAA}) nappi->setBorderStyle(0);
  const bool lindro = mTuote::On_lindro();
  Paikka(im_poistu, lindro ? 300 : 180, lindro ? 2220 : 2280, lindro ? 795 : 615, 555);
  Paikka(IM_SOITA, lindro ? 1140 : 1060, lindro ? 2220 : 2280, lindro ? 795 : 615, 555);
  Paikka(IM_PALAA, 8610, 2280, 615, 555);
  Paikka(Suomenlippu, 60, 0, 480, 480);
  Paikka(Englanninlippu, 8760, 0, 480, 480);
  Suomenlippu.setStretch(true);
  Englanninlippu.setStretch(true);
  // These six stay hidden and only hold the stock flags; Form_Load copies the needed ones to the
  // two visible flag images.
  for (platform::Image* lippu : {&FRA_lippu, &GER_lippu, &SWE_lippu, &S_lippu, &E_lippu, &F_lippu})
    lippu->setVisible(false);
  FRA_lippu.setPicture(Liput::Ranska());
  GER_lippu.setPicture(Liput::Saksa());
  SWE_lippu.setPicture(Liput::Ruotsi());
  S_lippu.setPicture(Liput::Espanja());
  E_lippu.setPicture(Liput::Englanti());
  F_lippu.setPicture(Liput::Suomi());
  Kuvakello.setInterval(1);
  Kuvakello.setEnabled(false);
  NappiKello.setInterval(300);
  NappiKello.setEnabled(false);
  // Wired last, so the property settings above cannot run the handlers assigned there.
  Kytke_tapahtumat();
}

void frmSanakirja::Form_Load() {
  Kuvakello.setEnabled(false);
  Tieto_näytetty = false;
  basAukko::Nykyinen_äänikansio = mAsetukset::Kansiot.Aanet;
  // The measuring label needs the font of the info line, or its width would say nothing about
  // whether the text fits.
  lSovitus.setFontName(SKinfo.Font().Name);
  lSovitus.setFontSize(SKinfo.Font().Size);
  mSanakirja::Kuvat_käytössä = mTuote::On_lindro();
  centreOnScreen();

  // With the target language "ruotsi" the caption reads "suomi - ruotsi / ruotsi - suomi
  // sanakirja".
  const QString suomi = vb::LCase(QStringLiteral("Suomi"));
  const QString kieli = mAsetukset::Tuotevakiot.Kohdekieli;
  setCaption(suomi + QStringLiteral(" - ") + kieli + QStringLiteral(" / ") + kieli + QStringLiteral(" - ") + suomi +
             QStringLiteral("   sanakirja"));

  // Upper-cased, so the comparisons below do not depend on how the setting is written. QOV and LIN
  // choose a flag only in the lindro product.
  const QString koodi = vb::UCase(mAsetukset::Tuotevakiot.Kielitunnus);
  const bool lindro = mTuote::On_lindro();
  platform::Image* lippu = nullptr;
  if (koodi == u"ENG" || (lindro && koodi == u"QOV")) lippu = &E_lippu;
  else if (koodi == u"SWE" || (lindro && koodi == u"LIN")) lippu = &SWE_lippu;
  else if (koodi == u"GER") lippu = &GER_lippu;
  else if (koodi == u"FRA") lippu = &FRA_lippu;
  else if (koodi == u"SPA") lippu = &S_lippu;
  // A code with no stock flag leaves the pointer null and the foreign flag empty.
  Englanninlippu.setPicture(lippu ? lippu->Picture() : QImage());
  Suomenlippu.setPicture(F_lippu.Picture());

  Sanakirjan_palvelut::Luo_työkaluvihjeet(*this);
  const std::pair<platform::Control*, int> vihjeet[] = {{&im_poistu, 221}, {&IM_SOITA, 222},
                                                        {&IM_PALAA, 223},  {&SKinfo, 224},
                                                        {&Suomalainen_teksti, 225}, {&Englantilainen_teksti, 226}};
  for (const auto& [ohjain, viesti] : vihjeet) {
    Työkaluvihje().AddTool(*ohjain, {});
    Työkaluvihje().setToolText(*ohjain, mViestit::Hae_viesti(viesti));
  }
  // Kept apart from the control's own tip because hovering over a link in the info line passes
  // this text on again.
  Inforivin_vihje = mViestit::Hae_viesti(224);

  // The background picture of the aid windows, through the helper
  // window's scratch box.
  frmNappikuvat& apu = platform::forms::Load<frmNappikuvat>();
  // The scratch box gets the form's inner size before loading, and its image is then taken as the
  // form's background.
  apu.PictureTMP.Move(0, 0, ScaleWidth(), ScaleHeight());
  mKuvaPaketti::Lataa_kuva_paketista(apu.PictureTMP, mMain::Paketit.PalPin, 1, {}, mKuvaPaketti::tila::Jpeg);
  setPicture(apu.PictureTMP.Image());

  // The order matters: this call sets Tietopalkin_tila and the next line sets Paluu_käytössä, and
  // Piirrä_painikkeet reads both.
  Aseta_inforivin_paikka();
  Paluu_käytössä = false;
  Piirrä_painikkeet();
}

// Between the buttons: from 15 + 57 x buttons + 5 pixels to 66 pixels
// before the right edge.
void frmSanakirja::Aseta_inforivin_paikka() {
  const bool ääni = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä != 0;
  // 0 lets the sound button be drawn and pressed; 2 overrides its drawn state and makes its mouse
  // handlers do nothing.
  mSanakirja::Tietopalkin_tila = ääni ? 0 : 2;
  IM_SOITA.setVisible(ääni);
  const double w = ScaleWidth() / platform::TwipsPerPixelX();
  const int loppu = static_cast<int>(std::lround(w - 66));
  // Two buttons give 15 + 114 + 5 = 134 pixels, one gives 77. In a window 623 pixels wide inside,
  // the line ends at 557 and is 423 or 480 pixels wide.
  const int alku = ääni ? 134 : 77;
  SKinfo.setLeft(alku * platform::TwipsPerPixelX());
  SKinfo.setWidth((loppu - alku) * platform::TwipsPerPixelX());
}

// The default palaa of -1 turns into 0 when the return is available and 2 when not. With sound
// off, a call with sulje 1 and no return draws the states 1, 2, 2, whatever kuuntele was given.
// The drawn image is then made the form's picture.
void frmSanakirja::Piirrä_painikkeet(std::int16_t sulje, std::int16_t kuuntele, std::int16_t palaa) {
  setAutoRedraw(true);
  if (palaa < 0) palaa = Paluu_käytössä ? 0 : 2;
  if (mSanakirja::Tietopalkin_tila != 0) kuuntele = mSanakirja::Tietopalkin_tila;
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(sulje, kuuntele, palaa, true, *this, 2);
  setPicture(Image());
  Refresh();
}

void frmSanakirja::Form_Activate() {
  // No picture counts as shown yet, so the timer loads the first entry's picture.
  Näytetty_kuva = 0;
  if (!mTuote::On_lindro() && vb::UCase(mAsetukset::Tuotevakiot.Kielitunnus) == u"GER") {
    mSanakirja::Kuvat_käytössä = false;
    Picture1.setVisible(false);
    Kuva.setVisible(false);
    // The foreign list and box take the picture's room, their right edges kept.
    for (platform::Visual* ohjain : std::initializer_list<platform::Visual*>{&Lista_englanti, &Englantilainen_teksti}) {
      // The list goes from 5400 + 3855 to left 3955 and width 5300. As the right edge is kept, a
      // second activation gives the same places again.
      const double oikea = ohjain->Left() + ohjain->Width();
      ohjain->Move(Picture1.Left(), ohjain->Top(), oikea - Picture1.Left(), ohjain->Height());
    }
  }
  if (mSanakirja::Kuvat_käytössä) Kuva.setVisible(true);
  setVisible(true);

  // The start text: entry 0 or a number past the end of the table falls back on the search word.
  // With 100 entries, 99 is still looked up and 100 is not. The foreign word also goes through
  // Etsi_sanakirjasana.
  const auto teksti = [](int puoli) {
    const std::int16_t numero = mSanakirja::Sanakirjan_numero;
    if (numero == 0 || numero >= static_cast<int>(mSanakirja::Vierassanat.size())) return mSanakirja::Sanakirjan_hakusana;
    const VierassanaTietue& s = mSanakirja::Vierassanat[std::size_t(numero)];
    if (puoli == 1) return vb::Trim(s.Suomennos);
    const QString x = vb::Trim(s.Sana);
    return mYleinen::Etsi_sanakirjasana(x, static_cast<std::int16_t>(x.size()));
  };
  switch (mSanakirja::Sanakirjan_puoli) {
    case 1:
      // Just after load the focus handler returns at once because Tieto_näytetty is false, so the
      // colours are set by hand below.
      Suomalainen_teksti_GotFocus();
      Suomalainen_teksti.SetFocus();
      Suomalainen_teksti.setBackColor(Valkoinen);
      Englantilainen_teksti.setBackColor(Harmaa);
      // Setting the text starts the search through the Change handler.
      Suomalainen_teksti.setText(teksti(1));
      break;
    case 2:
      Englantilainen_teksti_GotFocus();
      Englantilainen_teksti.SetFocus();
      Englantilainen_teksti.setBackColor(Valkoinen);
      Suomalainen_teksti.setBackColor(Harmaa);
      Englantilainen_teksti.setText(teksti(2));
      break;
    default:
      // Set first here, so that the focus handler does make the full side switch; no text is
      // given, so nothing is searched.
      Tieto_näytetty = true;
      Suomalainen_teksti_GotFocus();
      Suomalainen_teksti.SetFocus();
      Suomalainen_teksti.setBackColor(Valkoinen);
      break;
  }
  // Without an entry to picture, the timer stops itself at its first tick.
  if (mSanakirja::Kuvat_käytössä) Kuvakello.setEnabled(true);
}
