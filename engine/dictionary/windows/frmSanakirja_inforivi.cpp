// The dictionary window's info line, its base-form link and the return,
// sound and exit buttons, the entry picture and the flags.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mSanakirja_inforivi.h"
#include "engine/dictionary/windows/frmSanakirja.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace {

namespace vb = platform::vb;

// Writes the info line, runs the bottom buttons and loads the entry's picture. The line is built
// from coloured parts, and a linked part carries an entry number that comes back to Perusmuotoon
// when clicked. Perusmuotoon and Palaa both work by running the ordinary search for the side in
// use and choosing its first row. A button is drawn pressed on mouse down, and on release it is
// drawn again and acts. The picture waits for Kuvakello, so that moving quickly through entries
// need not load each one.
const VierassanaTietue& Sana(int e) { return mSanakirja::Vierassana(e > 0 ? e : -1); }

// The edges count as inside. The point is relative to the control's own corner, so a press dragged
// off the button can be cancelled.
bool Sisällä(const platform::Visual& ohjain, float x, float y) {
  return x >= 0 && x <= ohjain.Width() && y >= 0 && y <= ohjain.Height();
}

}  // namespace

void frmSanakirja::Näytä_sanatiedot(const mSanakirja::Inforivi& r) {
  platform::RichDocument& d = SKinfo.document();
  SKinfo.setHold(true);
  d.clear();
  const std::vector<mSanakirja::Inforivin_osa> osat =
      mSanakirja::Inforivin_osat(r.Sana, r.Suomennos, r.Taivutus, r.Perusmuoto, r.Lisätieto, r.Numero);
  const QString teksti = mSanakirja::Inforivin_teksti(osat);
  d.setText(teksti);
  // The running offset relies on the text being the parts joined in order: parts of 5 and 3
  // characters get the ranges 0-4 and 5-7.
  int kohta = 0;
  for (const mSanakirja::Inforivin_osa& osa : osat) {
    const int pituus = static_cast<int>(osa.Teksti.size());
    platform::CharFormat muoto;
    muoto.color = static_cast<std::int32_t>(osa.Väri);
    d.formatText(kohta, pituus, muoto);
    if (osa.Linkki) {
      const int kenttä = d.makeField(kohta, pituus);
      d.setFieldKind(kenttä, 1);
      d.setFieldData(kenttä, osa.Linkin_tieto);
    }
    kohta += pituus;
  }
  // The line fits at size 10 on one line, else at size 8 (on two lines
  // when even that is too wide).
  lSovitus.setFontSize(10);
  // The hidden label now has the text's width at size 10. If SKinfo is 6345 wide, a text of 6000
  // stays at 10; one of 7000 drops to 8 and is measured again to choose between the low and the
  // high box.
  lSovitus.setCaption(vb::Trim(teksti));
  double koko = 10;
  if (SKinfo.Width() >= lSovitus.Width()) {
    SKinfo.Move(SKinfo.Left(), 2400, SKinfo.Width(), 350);
  } else {
    SKinfo.Move(SKinfo.Left(), 2310, SKinfo.Width(), 475);
    koko = 8;
    lSovitus.setFontSize(8);
    if (SKinfo.Width() > lSovitus.Width()) SKinfo.Move(SKinfo.Left(), 2420, SKinfo.Width(), 330);
  }
  platform::CharFormat koon_muoto;
  // This format names only a size, as the colours were given part by part above.
  koon_muoto.fontSize = koko;
  d.formatAll(koon_muoto);
  d.setSelStart(0);
  d.setSelLength(0);
  SKinfo.setHold(false);
}

void frmSanakirja::Sulje() {
  // Stopped first, so no clip plays on after the window has gone.
  mSounds::Lopeta_äänet();
  platform::forms::Unload(*this);
}

void frmSanakirja::closeFromDesktop() { Sulje(); }

void frmSanakirja::Kytke_painikkeet() {
  im_poistu.MouseDown = [this](int, int, float, float) { Piirrä_painikkeet(1); };
  im_poistu.MouseUp = [this](int, int, float x, float y) {
    // Drawn as released before the test, so a release outside the button restores it without
    // closing.
    Piirrä_painikkeet(0);
    if (Sisällä(im_poistu, x, y)) Sulje();
  };
  IM_PALAA.MouseDown = [this](int, int, float, float) {
    if (Paluu_käytössä) Piirrä_painikkeet(0, 0, 1);
  };
  IM_PALAA.MouseUp = [this](int, int, float, float) {
    if (Paluu_käytössä) Palaa();
  };
  IM_SOITA.MouseDown = [this](int, int, float, float) {
    // With sound off the state is 2, and both handlers of this button do nothing.
    if (mSanakirja::Tietopalkin_tila == 0) Piirrä_painikkeet(0, 1);
  };
  IM_SOITA.MouseUp = [this](int, int, float x, float y) {
    if (mSanakirja::Tietopalkin_tila == 0) Soita_painikkeesta(x, y);
  };
  Suomenlippu.Click = [this] {
    Suomalainen_teksti.SetFocus();
    Suomalainen_teksti_GotFocus();
  };
  Englanninlippu.Click = [this] {
    Englantilainen_teksti.SetFocus();
    Englantilainen_teksti_GotFocus();
  };
}

// The jump to the base form of the shown entry: on the Finnish side to the
// Finnish word of the base form's entry.
void frmSanakirja::Perusmuotoon(const QString& linkki) {
  QString numero = linkki;
  // The link data may contain null characters, which are removed before the number is read.
  numero.remove(QChar(0));
  const VierassanaTietue& s = Sana(static_cast<int>(vb::Val(numero)));
  if (Suomi_haettavana()) {
    QString haku = mSanakirja::Hae_sanan_tieto(s.Perusmuoto, 0);
    hae_koti_sanastosta(haku);
    // Chosen here as well, because Nuolihaku may still be set from an earlier arrow key and the
    // search then chooses no row.
    if (Lista_suomi.ListCount() > 0) Lista_suomi.setListIndex(0);
  } else {
    QString haku = s.Perusmuoto;
    hae_vieras_sanastosta(haku, true);
    if (Lista_englanti.ListCount() > 0) Lista_englanti.setListIndex(0);
  }
  // Set after the search, since the foreign search clears it.
  Paluu_käytössä = true;
  Piirrä_painikkeet();
}

void frmSanakirja::Palaa() {
  Paluu_käytössä = false;
  Piirrä_painikkeet();
  const VierassanaTietue& s = Sana(static_cast<int>(vb::Val(IM_PALAA.Tag())));
  if (Suomi_haettavana()) {
    QString haku = s.Suomennos;
    hae_koti_sanastosta(haku);
    if (Lista_suomi.ListCount() > 0) Lista_suomi.setListIndex(0);
  } else {
    QString haku = s.Sana;
    // False, unlike in Perusmuotoon: the return goes to the word itself, without the jump for
    // inflected forms.
    hae_vieras_sanastosta(haku, false);
    if (Lista_englanti.ListCount() > 0) Lista_englanti.setListIndex(0);
  }
}

void frmSanakirja::Soita_painikkeesta(float x, float y) {
  Piirrä_painikkeet();
  // Needs a row in at least one list and a release inside the button.
  if ((Lista_suomi.ListCount() == 0 && Lista_englanti.ListCount() == 0) || !Sisällä(IM_SOITA, x, y)) return;
  if (!Suomi_haettavana() && Vieras_haettavana()) {
    if (Näytetty.Äänilista.size() > 1) Soita_sanan_äänet(Näytetty.Äänilista[1]);
  } else {
    Soita_sanan_äänet(0);
  }
}

// The picture follows the entry at the timer's sixth tick, a translation
// row's at the next one; the same picture is not loaded twice.
void frmSanakirja::Kuvakello_Timer() {
  if (!mSanakirja::Kuvat_käytössä) return;
  const std::int16_t n = mSanakirja::Sanakirjan_numero;
  if (n == 0 || n == 9999) {
    Kuvakello.setEnabled(false);
    // Recorded so that the next entry with a picture counts as a new one.
    Näytetty_kuva = n;
    Picture1.setVisible(false);
    Kuva.setPicture(QImage());
    return;
  }
  // From 0, five ticks only count and the sixth goes on; a counter started at 5 goes on at once.
  if (Kuvalaskuri < 5) {
    ++Kuvalaskuri;
    return;
  }
  // One load for each start of the timer.
  Kuvakello.setEnabled(false);
  Kuva.setVisible(true);
  if (Näytetty_kuva != n) {
    Picture1.setVisible(true);
    mKuvaPaketti::Lataa_kuva_paketista(Kuva, mMain::Paketit.PW, n, {}, mKuvaPaketti::tila::Metatiedosto);
    Näytetty_kuva = n;
  }
  // From here on the focus handlers may switch sides.
  Tieto_näytetty = true;
}
