/*
 * Shows the start picture and, while it is on the screen, reads the program's data one stage after
 * another on the calling thread. Loading the form drives everything: the load handler fills in the
 * texts and the picture, shows the form, then runs the stage list of the current product. Each
 * stage puts its line in lbInfo before its work starts. The stages leave their results in the
 * shared state of the dictionary, scoring and sound modules, and the last one with work opens the
 * login. The settings, folders, picture package and the hooks in mMain::Vaiheet must therefore be
 * ready before the form is loaded.
 */
#include "engine/shell/startup/frmKäynnistys.h"

#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/forms.h"
#include "platform/forms/vbfont.h"
#include "platform/runtime/textmeasurer.h"

namespace {

// Back style 0 is transparent, so the start picture shows through behind the white text.
void Aseta_selite(platform::Label& l, double vasen, double ylä, double leveys, double korkeus) {
  l.Move(vasen, ylä, leveys, korkeus);
  l.setBackStyle(0);
  l.setForeColor(0x00FFFFFF);
}

}  // namespace

frmKäynnistys::frmKäynnistys()
    : Form(QStringLiteral("frmKäynnistys")), lbWWW(*this), lbVersio(*this), lbCopyrights(*this), lbInfo(*this) {
  setBorderStyle(platform::border::None);
  setShowInTaskbar(false);
  setControlBox(false);
  // A pupil types her name as soon as the program shows anything.
  passTypingOn();
  // The start picture's size (480 x 320 pixels).
  Move(0, 0, 7200, 4800);
  // Centring depends on the form's size, so it follows Move.
  centreOnScreen();
  Aseta_selite(lbWWW, 240, 4440, 3000, 225);
  lbWWW.setCaption(QStringLiteral("www.norvale.fi"));
  Aseta_selite(lbVersio, 5160, 4440, 1800, 225);
  // Right-aligned: the label ends at 5160 + 1800 = 6960, which leaves the same 240 margin as on
  // the left of the 7200 wide form.
  lbVersio.setAlignment(1);
  Aseta_selite(lbCopyrights, 240, 4200, 6720, 225);
  Aseta_selite(lbInfo, 240, 2760, 4800, 1200);
}

// Adds the text as a new last line and, when the whole no longer fits the label's height, drops
// the oldest line. One call removes at most one line, which keeps pace as long as each text is a
// single line. From an empty caption, "A" and "B" give break A break B; the first cut takes only
// the leading break and leaves A break B.
void frmKäynnistys::Näytä_tila(const QString& teksti) {
  QString kaikki = lbInfo.Caption() + mMain::Rivinvaihto + teksti;
  const int korkeus = platform::textMeasurer().measure(platform::toTextFont(Font()), kaikki).height;
  const qsizetype vaihto = kaikki.indexOf(mMain::Rivinvaihto);
  if (korkeus > lbInfo.Height() && vaihto >= 0) kaikki.remove(0, vaihto + mMain::Rivinvaihto.size());
  lbInfo.setCaption(kaikki);
}

// The work blocks the event loop, so pending events are handled first to let the new line be
// painted. An empty function is allowed and only shows the text.
void frmKäynnistys::Vaihe(const QString& tila, const std::function<void()>& työ) {
  Näytä_tila(tila);
  platform::DoEvents();
  if (työ) työ();
}

void frmKäynnistys::Form_Load() {
  const auto& t = mAsetukset::Tuotevakiot;
  lbVersio.setCaption(t.Versioteksti);
  lbCopyrights.setCaption(mMain::Tekijänoikeusteksti());

  // With language code SWE and book number 1 the name is "käyn SWE 1.jpg"; the spaces are part of
  // it.
  const QString kuva = mTuote::On_lindro()
                           ? QStringLiteral("StartTausta.jpg")
                           : QStringLiteral("käyn ") + t.Kielitunnus + QStringLiteral(" ") + t.Kirjanumero +
                                 QStringLiteral(".jpg");
  // The picture box of frmNappikuvat serves as a work area: it takes this form's size before the
  // picture is loaded into it, and the result is then handed to this form.
  platform::PictureBox& apu = platform::forms::Load<frmNappikuvat>().PictureTMP;
  apu.Move(apu.Left(), apu.Top(), Width(), Height());
  mKuvaPaketti::Lataa_kuva_paketista(apu, mMain::Paketit.S, 0, kuva, mKuvaPaketti::tila::Jpeg);
  setPicture(apu.Picture());
  // Shown before the stages, which would otherwise run with nothing on the screen.
  Show();

  if (mTuote::On_lindro()) Lataa_lindron_tiedot();
  else Lataa_pelvion_tiedot();
}

namespace {

void Alusta_sanakirja() {
  mYleisetTolp::Lue_poikkeuslista();
  mSanakirja::Lataa_aakkostustaulu();
}

void Lue_pisteytystaulu() { mPisteytys::Lue_pisteytystaulu(mAsetukset::Kansiot.Data + QStringLiteral("Pisteet.qvd")); }

void Lue_palautetiedot() {
  mYleinen::Lue_aloitustiedoston_rivit(mPisteytys::Kumupalaute, 1, mAsetukset::Kansiot.Data + QStringLiteral("KumuPal.qvd"),
                                       {});
  mPisteytys::Laske_palauteryhmät();
  mPisteytys::Lue_palautetekstit();
}

}  // namespace

void frmKäynnistys::Lataa_pelvion_tiedot() {
  const mMain::Kulkuvaiheet& v = mMain::Vaiheet;
  // Any non-zero setting becomes -1, the Basic True: 1 gives -1, 0 stays 0.
  mSanakirja::SanakirjaKäytössä = mAsetukset::IniAsetukset.Sanakirja != 0 ? -1 : 0;
  Vaihe(QStringLiteral("Ladataan harjoitustietokanta..."), mHarjoitukset::Lue_KT_tiedosto);
  Vaihe(QStringLiteral("Alustetaan sanakirja..."), Alusta_sanakirja);
  Vaihe(QStringLiteral("Ladataan sanakirja..."), [] {
    mSanakirja::Lataa_sanastoindeksi();
    mSanakirja::Lataa_vieras_sanasto();
  });
  Vaihe(QStringLiteral("Haetaan ääniviestit..."), mYleinen::Lataa_viestit);
  Vaihe(QStringLiteral("Haetaan kielioppiasiat..."), [] {
    const auto& t = mAsetukset::Tuotevakiot;
    mYleisetTolp::Lue_aihehakemisto(mAsetukset::Kansiot.Data + QStringLiteral("index.") + t.Kielitunnus);
    mPisteytys::Mitoita_aiheosaaminen();
  });
  Vaihe(QStringLiteral("Ladataan pisteytystiedot..."), Lue_pisteytystaulu);
  Vaihe(QStringLiteral("Ladataan palautetiedot..."), [] {
    Lue_palautetiedot();
    mSounds::Alusta_harjoitustyypit();
  });
  // The login comes after the data stages, so it opens with them done. The hook is called without
  // a check and must be set.
  Vaihe(QStringLiteral("Alustetaan kirjautuminen..."), [&] { v.Lataa_kirjautuminen(); });
  Vaihe(QStringLiteral("Siirrytään kirjautumisnäyttöön..."), nullptr);
}

// Unlike the other list, this one starts with the course index, adds the clip index and the
// background pictures, and reads no topic index.
void frmKäynnistys::Lataa_lindron_tiedot() {
  const mMain::Kulkuvaiheet& v = mMain::Vaiheet;
  mSanakirja::SanakirjaKäytössä = mAsetukset::IniAsetukset.Sanakirja != 0 ? -1 : 0;
  Vaihe(QStringLiteral("Ladataan valikkotietokanta..."), [&] { v.Lue_kurssihakemisto(); });
  Vaihe(QStringLiteral("Ladataan harjoitustietokanta..."), mHarjoitukset::Lue_KT_tiedosto);
  Vaihe(QStringLiteral("Alustetaan sanakirja..."), Alusta_sanakirja);
  Vaihe(QStringLiteral("Ladataan sanakirja..."), mSanakirja::Lataa_sanastoindeksi);
  Vaihe(QStringLiteral("Ladataan vieraskielen sanakirja..."), [&] {
    mSanakirja::Lataa_vieras_sanasto();
    v.Lue_leikeindeksi();
  });
  Vaihe(QStringLiteral("Haetaan ääniviestit..."), mYleinen::Lataa_viestit);
  Vaihe(QStringLiteral("Ladataan pisteytystiedot..."), Lue_pisteytystaulu);
  Vaihe(QStringLiteral("Ladataan palautetiedot..."), Lue_palautetiedot);
  Vaihe(QStringLiteral("Alustetaan taustakuvat..."), [&] {
    v.Alusta_taustakuvat();
    mSounds::Alusta_harjoitustyypit();
  });
  Vaihe(QStringLiteral("Alustetaan kirjautuminen..."), [&] { v.Lataa_kirjautuminen(); });
  Vaihe(QStringLiteral("Siirrytään kirjautumisnäyttöön..."), nullptr);
}
