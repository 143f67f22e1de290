// The dictionary's sentence band (one label per word of the example
// sentences, each clickable), the picture of the current word with its
// delay timer, the pronunciation, the pupil's recording and the
// instruction box.
#include "vocabulary/dictionary/Sanakirjasana.h"

#include "vocabulary/dictionary/Sanan_tietue.h"
#include "vocabulary/dictionary/skirja.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/shell/mSounds.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace vb = platform::vb;

namespace {

using Sanakirjan_värit::Valkoinen;
using Sanakirjan_värit::Harmaa;
// The characters a clicked word may end with. Both cases are listed because the lookup in
// Hae_lausesana is case-sensitive.
const QString Sanamerkit = QStringLiteral("abcdefghijklmnopqrsßtuvwxyüzåäöABCDEFGHIJKLMNOPQRSßTUVWXYÜZÅÄÖ");

using Sanakirja::Tietue;

// Up to and including each space; what follows the last space is the last
// part (empty when the text ends with one).
QStringList Sanoiksi(const QString& teksti) {
  // "iso talo" gives "iso " and "talo"; "iso " gives "iso " and an empty part. Even an empty text
  // gives one part, so label 0 always has something to take.
  QStringList osat;
  qsizetype alku = 0;
  for (;;) {
    const qsizetype väli = teksti.indexOf(u' ', alku);
    if (väli < 0) break;
    osat << teksti.mid(alku, väli - alku + 1);
    alku = väli + 1;
  }
  osat << teksti.mid(alku);
  return osat;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
double Lähin(double x) { return std::nearbyint(x); }

}  // namespace

// Draws the foreign and the Finnish sentence of the current word in the two halves of the band.
// The old labels are hidden by the old word lists, so this has to come before Asettele_rivi
// replaces those lists; otherwise the tail of a longer sentence would stay visible. Label 0 is not
// hidden because it is always used again.
void skirja::Asettele_lauseet() {
  const auto piilota = [](platform::ControlArray<platform::Label>& rivi, const QStringList& sanat) {
    for (int i = 1; i < sanat.size(); ++i)
      if (rivi.exists(i)) rivi(i).setVisible(false);
    rivi(0).setFontUnderline(false);
  };
  piilota(Lause_vieras, Vierassanat);
  piilota(Lause_koti, Kotisanat);
  const SanaTietue& s = Tietue(MODULE1::Sanakirjasana.Sana);
  const QString vieras = MODULE1::Käsittele_tähtimerkit(vb::Trim(s.Vieraslause), 0);
  const QString koti = vb::Trim(s.Suomilause);
  const double h = Lähin(Shape1.Height() / 2);
  const auto koko = [&](const QString& t, platform::Label& l) {
    // A tenth of the band's width is left free: 8175 * 0.9 less the left edge of 480 gives about
    // 6878.
    const double w = Lähin(Shape1.Width() * 0.9 - l.Left());
    return SCREENS::Sovita_fonttikoko(t, QStringLiteral("Arial"), static_cast<std::int32_t>(w),
                                      static_cast<std::int32_t>(h), 8, 48);
  };
  // Both rows take the smaller of the two sizes, so a long sentence on one side also shrinks the
  // other.
  const double k = std::min(koko(vieras, Lause_vieras(0)), koko(koti, Lause_koti(0)));
  Lause_vieras(0).setFontSize(k);
  Lause_koti(0).setFontSize(k);
  // Read after the font size is set, because the label's height follows its font. With a height of
  // 300 in a half of 495, each row starts 97.5 below the top of its half.
  const double korkeus = Lause_vieras(0).Height();
  const double puoli = Shape1.Height() / 2;
  Asettele_rivi(Lause_vieras, Vierassanat, vieras, Lause_vieras(0).Left(), Shape1.Top() + (puoli - korkeus) / 2, k);
  Asettele_rivi(Lause_koti, Kotisanat, koti, Lause_koti(0).Left(), Shape1.Top() + puoli + (puoli - korkeus) / 2, k);
}

void skirja::Asettele_rivi(platform::ControlArray<platform::Label>& rivi, QStringList& sanat, const QString& teksti,
                           double vasen, double ylä, double koko) {
  // The new parts replace the stored list, which the next layout uses to know which labels to
  // hide.
  sanat = Sanoiksi(teksti);
  rivi(0).Move(vasen, ylä);
  for (int j = 0; j < sanat.size(); ++j) {
    if (j > 0) {
      // Labels are kept from one sentence to the next and loaded only when a sentence has more
      // words than any before it.
      platform::Label& l = rivi.exists(j) ? rivi(j) : rivi.Load(j);
      l.setFontSize(koko);
      l.ZOrder(0);
      platform::Label& edellinen = rivi(j - 1);
      // The previous label must still hold its trailing space here, since its width sets where
      // this word begins. If "iso " starts at 480 and is 400 wide, the next word starts at 880;
      // only then is the space cut off.
      l.Move(edellinen.Left() + edellinen.Width(), edellinen.Top());
      // The word before loses its space and shrinks to the word: the gap
      // after it is no part of it.
      if (edellinen.Caption().endsWith(u' ')) {
        edellinen.setVisible(false);
        edellinen.setCaption(edellinen.Caption().chopped(1));
        edellinen.setVisible(true);
      }
    }
    platform::Label& l = rivi(j);
    l.setAutoSize(true);
    l.setCaption(sanat[j]);
    l.setFontUnderline(false);
    l.setVisible(true);
  }
}

void skirja::Lause_palkki_Change() {
  // A bar standing past a shorter list goes back to 1. The range is tested again below because an
  // empty list has size 1, so even the value 1 is outside it.
  if (Lause_palkki.Value() >= static_cast<int>(Lauseluettelo.size())) Lause_palkki.setValue(1);
  const int arvo = Lause_palkki.Value();
  if (arvo < 1 || arvo >= static_cast<int>(Lauseluettelo.size())) return;
  // The sentence's own word becomes the current word, so that the layout and the picture below
  // both follow it.
  MODULE1::Sanakirjasana.Sana = Lauseluettelo[std::size_t(arvo)];
  Asettele_lauseet();
  Lataa_kuva(Tietue(MODULE1::Sanakirjasana.Sana).Kuvanumero);
}

void skirja::Lataa_kuva(std::int16_t numero) {
  if (numero == Näytetty_kuva) return;
  IMAGES::Lataa_kuva(Kuva, QStringLiteral("W"), QStringLiteral("P"), numero);
  // Taken as shown also when it failed, so it is not tried again at once.
  Näytetty_kuva = numero;
}

void skirja::Kuvakello_Timer() {
  // Five ticks only count up; the sixth does the work. Valitse sets the counter back to 0, so a
  // new choice during the wait starts it over.
  if (Kuvaviive < 5) {
    ++Kuvaviive;
    return;
  }
  // Stopped before the work, so it runs once for each choice; Valitse or Form_Activate starts the
  // timer again.
  Kuvakello.setEnabled(false);
  Lataa_kuva(Tietue(MODULE1::Sanakirjasana.Sana).Kuvanumero);
  Sanakirja_valmis = true;
  // Locked sentences must stay, and the double-click handlers would replace them even then.
  if (Chk_lauseet_lukitse.Value() == 1) return;
  if (Suomi_aktiivinen())
    Lista_suomi_DblClick();
  else
    Lista_englanti_DblClick();
}

void skirja::Label2_Click() { Chk_lauseet_lukitse.setValue(Chk_lauseet_lukitse.Value() == 1 ? 0 : 1); }

// Looks up a clicked word, "talo." as "talo". The box is made white before its text is set,
// because the search ends in a list click that an inactive side ignores. The focus comes last: its
// handler then finds the box white and does not clear the new results.
void skirja::Hae_lausesana(platform::Label& nimiö, platform::TextBox& ruutu, platform::TextBox& toinen) {
  toinen.setText(QString());
  ruutu.setBackColor(Valkoinen);
  QString sana = vb::Trim(nimiö.Caption());
  // A closing mark (one character) is not part of the word.
  if (!sana.isEmpty() && !Sanamerkit.contains(sana.back())) sana.chop(1);
  ruutu.setText(sana);
  ruutu.SetFocus();
}

void skirja::Lause_vieras_Click(int Index) {
  if (!Lause_vieras.exists(Index)) return;
  Hae_lausesana(Lause_vieras(Index), Englantilainen_teksti, Suomalainen_teksti);
  // The focus handler turns this box grey only when Sanakirja_valmis is set, so the colour is also
  // set here.
  Suomalainen_teksti.setBackColor(0xC0C0C0);
}

void skirja::Lause_koti_Click(int Index) {
  if (!Lause_koti.exists(Index)) return;
  Hae_lausesana(Lause_koti(Index), Suomalainen_teksti, Englantilainen_teksti);
  Englantilainen_teksti.setBackColor(0xC0C0C0);
}

void skirja::Lausu_Click() {
  // Plays the word of each entry in turn: a list of 0, 12, 40 plays words 12 and 40. With only
  // slot 0 nothing sounds.
  for (std::size_t i = 1; i < Ääniluettelo.size(); ++i)
    SOUNDS::Soita_pyydetty_ääni(Tietue(Ääniluettelo[i]).Sanaääni);
}

void skirja::IM_kaiutin_Click() {
  // The bar can stand past a list that a newer choice made shorter: nothing then.
  const int arvo = Lause_palkki.Value();
  if (arvo < 1 || arvo >= static_cast<int>(Lauseluettelo.size())) return;
  SOUNDS::Soita_ääni(true, Tietue(Lauseluettelo[std::size_t(arvo)]).Lauseääni, 1);
}

// The keys named here are the ones Form_KeyDown tests for, so a change to either has to be made in
// both.
QString Sanakirja::Ohjeteksti() {
  return QStringList{QStringLiteral("LIIKKUMINEN - nuolinäppäimet, hiiri ja <F3>"),
                     QStringLiteral("OHJEET - <F1> tai Ohjeet-painike"),
                     QStringLiteral("SANAN KUUNTELU - <F5> tai Lausu-painike"),
                     QStringLiteral("LAUSEEN KUUNTELU - <F6> tai Korva-painike"),
                     QStringLiteral("ÄÄNITYS / STOP - <F12> tai 'Pallo / Suorakaide'-painike"),
                     QStringLiteral("ÄÄNITYKSEN TOISTO - <F11> tai 'Kolmio'-painike"),
                     QStringLiteral("POISTUMINEN - <Esc> tai Poistu-painike")}
      .join(QStringLiteral("\r\n"));
}

void skirja::Ohjeet_Click() {
  platform::MsgBox(Sanakirja::Ohjeteksti(), platform::msgbox::Question, QStringLiteral("Ohjeet"));
}

void skirja::Play_MouseUp(int Button, int, float X, float Y) {
  // The press counts only if Paina_painiketta accepts the release.
  if (!MODULE1::Paina_painiketta(nullptr, Play, Button, X, Y, MODULE1::Vapautettu)) return;
  // A recording in progress is not played back.
  if (mSounds::Äänitys_käynnissä) return;
  // Sound still playing is stopped first, so that it does not mix with the pupil's recording.
  SOUNDS::Pysäytä_mp3();
  mSounds::Kuuntele_äänitys();
}

// The lower of the grown size and the size at load is used. After a press, 465 + 30 gives 495; F12
// comes without a press, and there 525 is cut to 495.
void skirja::Rec_Stop_MouseUp(int, int, float, float) {
  // Every press and release ends at the size the button had at load.
  const double koko = std::min<double>(Rec_Stop.Width() + 30, Nappikoko);
  Rec_Stop.Move(Rec_Stop.Left(), Rec_Stop.Top(), koko, koko);
}

void skirja::Rec_Stop_Click() { Vaihda_äänitys(); }

// For a recording that has ended by other means: only the button returns to its start state, and
// Lopeta_äänitys is not called.
void skirja::Äänitys_pysähtyi() {
  auto& apu = Apuformi::Apu();
  Rec_Stop.setPicture(apu.Ääni_Ikoni.exists(0) ? apu.Ääni_Ikoni(0).Picture() : QImage());
  Rec_Stop.setTag(QString());
  Rec_Stop.Refresh();
}

void skirja::Vaihda_äänitys() {
  auto& apu = Apuformi::Apu();
  const auto kuva = [&](int i) { return apu.Ääni_Ikoni.exists(i) ? apu.Ääni_Ikoni(i).Picture() : QImage(); };
  // The Tag decides the direction: empty starts a recording, anything else stops it. The icon and
  // the Tag must therefore change together, here as well as in Form_Load and Äänitys_pysähtyi.
  if (Rec_Stop.Tag().isEmpty()) {
    // Zero means that the recording started. On any other result the button stays as it was, and
    // the next press tries to start again.
    if (SOUNDS::Aloita_äänitys() == 0) {
      Rec_Stop.setPicture(kuva(1));
      Rec_Stop.setTag(QStringLiteral("stop"));
    }
  } else {
    SOUNDS::Lopeta_äänitys();
    Rec_Stop.setPicture(kuva(0));
    Rec_Stop.setTag(QString());
  }
  Rec_Stop.Refresh();
}
