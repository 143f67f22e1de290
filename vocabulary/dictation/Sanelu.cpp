// The dictation's design, start, choice of items, the listening of picture
// dictation, keys and toolbar actions.
#include "vocabulary/dictation/Sanelu.h"

#include "vocabulary/dictionary/Sanakirjan_avaus.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/forms.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace {

using platform::vb::CInt;

// Word numbers start at 1. Anything out of range falls back to slot 0, so the vocabulary must hold
// at least that slot.
const SanaTietue& Sanelusana(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

// A sentence the dictation can use: only these letters and marks, exactly
// one end mark and at most one apostrophe.
bool Lause_kelpaa(const QString& lause) {
  // Letters are compared in lower case. "Hej!" passes, "Hej. Då." fails on its second end mark and
  // "2 ostar." on the digit.
  static const QString sallitut = QStringLiteral("aàáâbcçdeéèêëfghiîïíìjklmnoœóòôpqrsßtuúùûvwxyüzåäö- ,'.!?");
  if (lause.isEmpty()) return false;
  for (QChar c : lause)
    if (!sallitut.contains(c.toLower())) return false;
  const int loppumerkit = MODULE1::Etsi_esiintymät(lause, QStringLiteral(".")) +
                          MODULE1::Etsi_esiintymät(lause, QStringLiteral("!")) +
                          MODULE1::Etsi_esiintymät(lause, QStringLiteral("?"));
  return loppumerkit == 1 && MODULE1::Etsi_esiintymät(lause, QStringLiteral("'")) <= 1;
}

}  // namespace

Sanelu::Sanelu()
    : Kehysikkuna(QStringLiteral("Sanelu"), QStringLiteral("Sanelu")),
      Väripohja(static_cast<platform::Visual&>(Paneeli)),
      Taustakuva(static_cast<platform::Visual&>(Paneeli)),
      Kaiutin(static_cast<platform::Visual&>(Paneeli)),
      Teksti(static_cast<platform::Visual&>(Paneeli)),
      Palaute(static_cast<platform::Visual&>(Paneeli)),
      Apu(static_cast<platform::Visual&>(Paneeli)),
      Kuuntelu_pohja(static_cast<platform::Visual&>(Paneeli)),
      Tausta_korva(platform::asContainer(Kuuntelu_pohja)),
      Im_kuuntele(platform::asContainer(Kuuntelu_pohja)),
      Lausunta_tauko(*this) {
  setFont({QStringLiteral("Arial"), 8.25, true});
  // Whenever the window is active again, or a click fell on a bar, the keys
  // go into the current row's answer box while it is open.
  setKeyboardHolder([this]() -> platform::Control* {
    const int i = Nykyinen_rivi;
    return Teksti.exists(i) && !Ratkaistu(i) ? &Teksti(i) : nullptr;
  });
  Paneeli.setBackColor(0xC0C0C0);
  Väripohja.setBackStyle(1);
  Väripohja.setBackColor(0xFFFFC0);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  // All eight rows are created once and hidden; the layout later places as many as the exercise
  // has items.
  for (int i = 0; i < 8; ++i) {
    auto& kaiutin = Kaiutin.Add(i);
    kaiutin.setStretch(true);
    kaiutin.setVisible(false);
    auto& teksti = Teksti.Add(i);
    teksti.setFont({QStringLiteral("Arial"), 8.25, true});
    teksti.setTag(QString::number(i));
    teksti.setVisible(false);
    auto& palaute = Palaute.Add(i);
    palaute.setAutoRedraw(true);
    palaute.setBackColor(0xFFFFFF);
    palaute.setVisible(false);
    // Tab goes from answer box to answer box, past the marks over them.
    palaute.setTabStop(false);
  }
  // The boxes must exist before the marks are bound to them, and reserving keeps the entries from
  // moving while they are added.
  Merkityt.reserve(8);
  for (int i = 0; i < 8; ++i) Merkityt.emplace_back(Teksti(i), Palaute(i));
  // This hidden label serves as a ruler: it sizes itself to its caption and font, and the item
  // choice and the layout read its width and height.
  Apu.setAutoSize(true);
  Apu.setFont({QStringLiteral("Arial"), 8.25, true});
  Apu.setVisible(false);
  // The rows are made after the listening panel; it lies over them.
  Kuuntelu_pohja.ZOrder(0);
  Kuuntelu_pohja.setVisible(false);
  Tausta_korva.setStretch(true);
  Im_kuuntele.setStretch(true);
  Im_kuuntele.setBorderStyle(1);
  Im_kuuntele.setVisible(false);
  Lausunta_tauko.setEnabled(false);
  Kytke_tapahtumat();
}

// A row outside the item list gives 0, which Sanelusana turns into slot 0.
std::int16_t Sanelu::Rivin_sana(int i) const {
  return i >= 0 && std::size_t(i) < Sanelusanat.size() ? Sanelusanat[std::size_t(i)].Sananumero : std::int16_t(0);
}

bool Sanelu::Aloittelija() const { return MODULE1::Lue_asetusmerkki(2) == 0 && MODULE1::Lue_asetusmerkki(3) == 0; }

std::int16_t Sanelu::Ohjeviestin_numero() const {
  const auto tyyppi = GLOBAL::Harjoitustila.Tyyppi;
  if (tyyppi == 15) return 201;
  if (tyyppi == 16) return 202;
  return Aloittelija() ? 114 : 111;
}

// The order matters: choosing the items sets Tila and Viimeinen_kohta, which the layout and the
// points below depend on. If too few items are found, loading stops before anything is laid out.
void Sanelu::Form_Load() {
  // All three dictation types are flagged open together, whichever one was started; Form_Unload
  // clears the same three.
  for (int t : {2, 15, 16}) MODULE1::Tehtävä_auki[std::size_t(t)] = true;
  auto& tila = GLOBAL::Harjoitustila;
  tila.Pisteet = 0;
  Lausumatta = -1;
  Ratkaistuja = 0;
  Nykyinen_rivi = 0;
  if (!Valitse_sanelusanat()) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    return;
  }
  Asettele_ikkuna();
  const int n = Viimeinen_kohta + 1;
  if (Tila == 3) {
    MODULE1::Estä_apu(*this);
    // Picture dictation splits the 10000 points into three shares per picture, so eight pictures
    // give about 416.7 a share. The other types give one share per item: 1250 for eight words,
    // 2500 for four sentences.
    tila.Tehtäväpisteet = 10000.0f / float(3 * n);
    Lausumatta = std::int16_t(n);
  } else {
    tila.Tehtäväpisteet = 10000.0f / float(n);
  }
  tila.Tehtävämäärä = std::int16_t(n);
  tila.Apu_käytetty.assign(std::size_t(n) + 1, 0);
  // Makes the first call of Kuuntele begin a round instead of repeating a word.
  Kuuntelu_aloittamatta = true;
  platform::setMousePointer(0);
  // Picture dictation stays silent here; its first word comes when listening is started.
  if (Tila != 3) Soita_kohdan_ääni(0, 1, false);
  Lausunta_tauko.setInterval(3000);
  Lausuttava_rivi = -1;
}

void Sanelu::Form_Unload(int&) {
  for (int t : {2, 15, 16}) MODULE1::Tehtävä_auki[std::size_t(t)] = false;
}

bool Sanelu::Valitse_sanelusanat() {
  auto& tila = GLOBAL::Harjoitustila;
  Tila = tila.Tyyppi == 15 ? 1 : tila.Tyyppi == 16 ? 2 : 3;
  // This is the last row's index, so the row count is one more: eight words, four sentences, and
  // eight or six pictures depending on how many words have pictures.
  Viimeinen_kohta = Tila == 1 ? 7 : Tila == 2 ? 3 : MODULE1::Kuvasanamäärä >= 8 ? 7 : 5;
  Pisin_teksti.clear();
  Pisimmän_leveys = 0;
  const int n = Viimeinen_kohta + 1;
  // Items sit from index 1 here, one past their row number, hence the extra slot.
  tila.Sanajoukko.assign(std::size_t(n) + 1, 0);
  tila.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  Sanelusanat.assign(std::size_t(n), {});
  Sana_kirjattu.assign(std::size_t(n), 0);
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  // The picks are bounded: once every word has been tried, a rejected pick
  // ends the item list there.
  int tehty = 0;
  for (int i = 0; i < n; ++i) {
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, double(i + 1) / Viimeinen_kohta);
    bool löytyi = false;
    for (int yritys = 0; yritys < 4 * int(MODULE1::Sanasto.size()) + 100 && !löytyi; ++yritys) {
      // Set afresh for each try, because Valitse_sana takes them by reference and may change them;
      // a changed ohita would otherwise carry over into the next pick.
      std::int16_t ohita = -1, ratk = 2, virh = 2, kuva = Tila == 3 ? -1 : 0, merkit = 0, merkitse = -1;
      const std::int16_t w = MODULE1::Valitse_sana(ohita, ratk, virh, 0, 0, 0, kuva, merkit, merkitse);
      // A word again after every candidate was tried: the list ends here.
      if (w <= 0 || ohita == 0) break;
      const SanaTietue& s = Sanelusana(w);
      // The asterisks have to go before the check, since Lause_kelpaa does not accept them. A
      // padded "Här är en *katt*." becomes "Här är en katt."
      const QString lause = MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0).trimmed();
      bool hylätty = Tila == 2 && !Lause_kelpaa(lause);
      // No two items share a picture number, 0 (no picture) included.
      for (int j = 0; j < i && !hylätty; ++j) hylätty = Sanelusanat[std::size_t(j)].Kuvanumero == s.Kuvanumero;
      if (hylätty) continue;
      auto& kohta = Sanelusanat[std::size_t(i)];
      kohta.Sananumero = w;
      kohta.Malliteksti = Tila == 2 ? lause : s.Vierassana.trimmed();
      kohta.Kuvanumero = s.Kuvanumero;
      kohta.Ääninumero = Tila == 2 ? s.Lauseääni : s.Sanaääni;
      tila.Sanajoukko[std::size_t(i) + 1] = w;
      // The longest item is the widest as drawn, not the one with most characters, so each text is
      // measured in the label.
      Apu.setCaption(kohta.Malliteksti.trimmed());
      if (Apu.Width() > Pisimmän_leveys) {
        Pisin_teksti = kohta.Malliteksti.trimmed();
        Pisimmän_leveys = std::int16_t(CInt(Apu.Width()));
      }
      löytyi = true;
    }
    if (!löytyi) break;
    tehty = i + 1;
  }
  if (tehty < n) {
    // Fewer items than the exercise has rows: words and sentences keep
    // the items found, picture dictation needs six pictures at least.
    if (Tila == 3 && tehty < 6) return false;
    if (tehty == 0) return false;
    // Seven pictures found still means six shown, because the layout knows rows of four or three.
    // Three sentences found give a last index of 2. The lists are cut to match, so that no empty
    // item gets a row.
    Viimeinen_kohta = std::int16_t(Tila == 3 ? 5 : tehty - 1);
    Sanelusanat.resize(std::size_t(Viimeinen_kohta) + 1);
    Sana_kirjattu.resize(std::size_t(Viimeinen_kohta) + 1);
    tila.Sanajoukko.resize(std::size_t(Viimeinen_kohta) + 2);
  }
  return true;
}

// A row without an item is silently ignored.
void Sanelu::Soita_kohdan_ääni(int rivi, std::int16_t tila, bool pyydetty) {
  if (rivi < 0 || std::size_t(rivi) >= Sanelusanat.size()) return;
  SOUNDS::Soita_ääni(pyydetty, Sanelusanat[std::size_t(rivi)].Ääninumero, tila);
}

// The first call starts a round in which the timer says a new word three times. Later calls set
// the count to 2, so the timer speaks once and stops; if no picture is being asked for, the
// current row's sound is also played.
void Sanelu::Kuuntele() {
  Kuuntelu_pohja.setVisible(false);
  if (Kuuntelu_aloittamatta) {
    MODULE1::Salli_apu(*this);
    MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
    Lausuntakerta = 0;
    Kuuntelu_aloittamatta = false;
  } else {
    Lausuntakerta = 2;
    MODULE1::Salli_apu(*this);
    if (Lausuttava_rivi == -1) Soita_kohdan_ääni(Nykyinen_rivi, 1, true);
  }
  // A tick after 1 ms makes the speech start at once; the timer lengthens its own interval when it
  // picks a new picture.
  Lausunta_tauko.setInterval(1);
  Lausunta_tauko.setEnabled(true);
  Sana_kirjoitettavana = false;
}

void Sanelu::Lausunta_tauko_Timer() {
  if (Lausuntakerta == 0 || Lausuttava_rivi == -1) {
    const int n = Viimeinen_kohta + 1;
    // The random start is never the last row: with eight pictures it is 0 to 6. Row 7 is reached
    // by stepping on from occupied rows, as when 5 and 6 are taken.
    int r = int(platform::vb::Int(platform::vb::Rnd() * Viimeinen_kohta));
    int kierroksia = 0;
    // A green feedback box means solved and a visible answer box means already being typed, so
    // both are passed over. After the end has been passed three times no picture is left to ask
    // for.
    while (Palaute(r).ForeColor() == Vihreä || Teksti(r).Visible()) {
      if (++r >= n) {
        r = 0;
        if (++kierroksia >= 3) {
          Lausuttava_rivi = -1;
          return;
        }
      }
    }
    Lausuttava_rivi = std::int16_t(r);
    // Counts pictures picked, not repetitions of the word.
    --Lausumatta;
    Lausunta_tauko.setInterval(3000);
  }
  // Once the announced picture has been solved, the remaining ticks play the current row's item
  // instead.
  if (Palaute(Lausuttava_rivi).ForeColor() != Vihreä)
    SOUNDS::Soita_ääni(true, Sanelusana(Rivin_sana(Lausuttava_rivi)).Sanaääni, 0);
  else
    Soita_kohdan_ääni(Nykyinen_rivi, 1, true);
  // Starting from 0, the word is heard three times, three seconds apart.
  if (++Lausuntakerta >= 3) Lausunta_tauko.setEnabled(false);
}

void Sanelu::Form_KeyDown(int& KeyCode, int Shift) {
  // Enter stands for a click on the listening picture while the panel is up; the base form still
  // gets the key.
  if (KeyCode == 13 && Kuuntelu_pohja.Visible()) Im_kuuntele_Click();
  Kehysikkuna::Form_KeyDown(KeyCode, Shift);
}

void Sanelu::Form_MouseMove(int, int, float, float) { Piilota_kehys(); }

void Sanelu::Poistu_tehtävästä() {
  // Stopped first, so that no word is spoken while the exercise is being left.
  Lausunta_tauko.setEnabled(false);
  Kehysikkuna::Poistu_tehtävästä();
}

// Outside picture dictation this says the row's single word, even in sentence dictation, where the
// item's own sound is the whole sentence.
void Sanelu::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y)) return;
  Kuuntelu_pohja.setVisible(false);
  if (Tila == 3)
    Kuuntele();
  else
    SOUNDS::Soita_ääni(true, Sanelusana(Rivin_sana(Nykyinen_rivi)).Sanaääni, 1);
}

void Sanelu::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  // In picture dictation the help concerns the word being announced, if there is one, and not the
  // current row.
  const int kohta = Tila == 3 && Lausuttava_rivi != -1 ? Lausuttava_rivi : Nykyinen_rivi;
  // The deduction is passed as a negative number: with eight words and Apuvähennys 0.4 it is
  // -(1250 * 0.4) = -500.
  MODULE1::Vähennä_avusta(
      CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)), std::int16_t(kohta));
  Apukortti::Näytä(Apukortti::Sanasta(Rivin_sana(kohta)));
}

void Sanelu::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  const int kohta = Tila == 3 && Lausuttava_rivi != -1 ? Lausuttava_rivi : Nykyinen_rivi;
  Sanakirjan_avaus::Avaa(*this, Rivin_sana(kohta), 2);
}

void Sanelu::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  SOUNDS::Soita_ääni(true, Sanelusana(Rivin_sana(Nykyinen_rivi)).Lauseääni, 1);
}
