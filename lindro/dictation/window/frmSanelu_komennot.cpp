// The dictation window's toolbar methods: back and exit, listening, the
// dictionary and the help page.
#include "lindro/dictation/window/frmSanelu.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/dictation/mSanelu.h"
#include "platform/forms/forms.h"
#include "platform/text/vbstrings.h"

namespace lindro {

namespace vb = platform::vb;
namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Does nothing for a box that is missing, disabled or hidden, so callers can pass an index
// unchecked.
void Kohdista(platform::ControlArray<platform::RichTextControl>& kentät, int k) {
  if (kentät.exists(k) && kentät(k).Enabled() && kentät(k).Visible()) kentät(k).SetFocus();
}

}  // namespace

// The closing flag is set first and the focus timer, the model and the sounds are stopped before
// Unload, so that nothing is left running for a window that is going away.
void frmSanelu::ppPalaa() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  TimerFocus.setEnabled(false);
  Peli.Pysäytä();
  Lopeta_äänet();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

void frmSanelu::ppPoistu() { ppPalaa(); }
void frmSanelu::ppExit() { ppPalaa(); }

// The sound still playing is stopped first, so that two words don't sound together.
void frmSanelu::ppKuuntelu() {
  Lopeta_äänet();
  Peli.Soita_kohdan_ääni(Peli.Nykyinen_kohta, 1);
  Kohdista(Teksti, Peli.Nykyinen_kohta);
}

// Picks the word to look up in this order: the whole text in kind 4, the selection, the word under
// the mouse in a solved or locked box, the word at the caret. Kind 3 and a blank box give an empty
// word, and the dictionary is still asked to open.
void frmSanelu::ppSanakirja() {
  Peli.Apuikkuna_auki = true;
  const int laji = Peli.Laji();
  // Kind 4 writes in box 0 whatever the entry, while Nykyinen_kohta counts entries.
  const int k = laji == 4 ? 0 : Peli.Nykyinen_kohta;
  QString sana;
  if (laji != 3 && Teksti.exists(k)) {
    platform::RichTextControl& B = Teksti(k);
    const platform::RichDocument& d = B.document();
    const QString teksti = d.Text();
    if (vb::Trim(teksti).isEmpty()) {
    } else if (laji == 4) {
      sana = teksti;
    } else if (d.selLength() != 0) {
      sana = d.selText();
    } else if (Peli.Vihreä_tausta(k) || B.EditMode() != 0) {
      if (teksti.contains(u' ')) {
        // The label copies the box's size, text and font, so that the mouse position can be
        // matched to one word of several.
        lblAPU.Move(0, lblAPU.Top(), B.Width(), B.Height());
        lblAPU.setAutoSize(true);
        lblAPU.setCaption(teksti);
        lblAPU.setFontSize(B.Font().Size);
        lblAPU.setFontName(B.Font().Name);
        lblAPU.Refresh();
        if (palvelut::Hae_sana_sanakirjasta) sana = palvelut::Hae_sana_sanakirjasta(Peli.HiiriX, Peli.HiiriY, lblAPU);
      } else {
        sana = teksti;
      }
    } else {
      sana = Kuvasanelumalli::Sana_kohdistimen_kohdalta(teksti, d.selStart());
    }
  }
  if (palvelut::Avaa_sanakirja) palvelut::Avaa_sanakirja(sana, 2, 0, QString(), QString());
  // Scoring counts entries from 1, so entry 0 is recorded as 1. The look-up is recorded even when
  // no dictionary is attached.
  Peli.Pisteytä(static_cast<std::int16_t>(Peli.Nykyinen_kohta + 1), Pistetapahtuma::Sanakirja, 100.0F);
  Peli.Apuikkuna_auki = false;
  if (laji == 1 || laji == 2) Kohdista(Teksti, Peli.Nykyinen_kohta);
}

void frmSanelu::ppApunäyttö() {
  Peli.Apuikkuna_auki = true;
  const int t = Peli.Nykyinen_kohta;
  // Without an entry no page is shown, but the model is still told of the help below.
  const KuvasanelukohtaTietue* kohta = mSanelu::Kierroksen_kohta(t);
  if (kohta) {
    Apusivun_tiedot apu;
    apu.Kuvanumero = kohta->Kuvanumero;
    apu.Ratkaisun_ääni = kohta->Ääninumero;
    apu.Suomennos = kohta->Selite;
    apu.Lisävihje = kohta->Lause;
    apu.Lisävihje2 = kohta->Lause;
    // Kind 4 with no picture picked or the word already given: no solution.
    if (Peli.Laji() == 4 && Peli.Lukittu(0)) {
      apu.Ratkaisu = QStringLiteral("-");
    } else {
      apu.Ratkaisu = kohta->Sana;
      apu.Vihjeet = {kohta->Tarkenne, kohta->Lähdesana};
    }
    apu.Ratkaisut = QStringList{QString()};
    apu.Ratkaisujen_äänet = {0};
    apu.Suomennokset = QStringList{QString()};
    // Texts and flags are pushed in pairs, so the same index in both lists means the same
    // alternative.
    for (const TekstikoodiTietue& v : kohta->Vaihtoehdot.Alkiot) {
      apu.Vaihtoehdot << v.Teksti;
      apu.Vaihtoehtojen_liput.push_back(v.Koodi);
    }
    if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(apu);
  }
  Peli.Apusivu_näytetty(t);
  Peli.Apuikkuna_auki = false;
  Kohdista(Teksti, Peli.Laji() == 4 ? 0 : t);
}

}  // namespace lindro
