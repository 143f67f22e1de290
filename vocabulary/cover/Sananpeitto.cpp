// The word cover's design, start, choice of words, mode switch, answer box,
// keys and toolbar actions.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/dictionary/Sanakirjan_avaus.h"
#include "vocabulary/frame/Erikoismerkit.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/Ruutukuva.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"


namespace {

// Looks a word up by its Sanasto number, counted from 1. A number of 0 or less, or past the end,
// gives entry 0, so callers can pass on the 0 that Rivin_sanan_numero returns for a row without a
// word. Sanasto must hold at least entry 0, and the reference is good only until Sanasto is
// resized.
const SanaTietue& Peittosana(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

}  // namespace

// Members are built in the order the header declares them, so a container must be declared before
// what lies in it: Vieras before Kursori, Koti before Viiva1. The character pictures hang on the
// window itself, not on Paneeli.
Sananpeitto::Sananpeitto()
    : Kehysikkuna(QStringLiteral("Sananpeitto"), QStringLiteral("Sananpeitto")),
      väriPohja(static_cast<platform::Visual&>(Paneeli)),
      Taustakuva(static_cast<platform::Visual&>(Paneeli)),
      Valokuva(static_cast<platform::Visual&>(Paneeli)),
      Vieras(static_cast<platform::Visual&>(Paneeli)),
      Koti(static_cast<platform::Visual&>(Paneeli)),
      Kursori(platform::asContainer(Vieras)),
      Pic_Kuva(static_cast<platform::Visual&>(Paneeli)),
      Anna_vastaus(static_cast<platform::Visual&>(Paneeli)),
      Vastauksen_merkit(static_cast<platform::Visual&>(Paneeli)),
      Monivalinta_vaihtoehdot(static_cast<platform::Visual&>(Paneeli)),
      Viiva1(platform::asContainer(Koti)),
      Einari_tausta(static_cast<platform::Visual&>(Paneeli)),
      Viiva2(static_cast<platform::Visual&>(Paneeli)),
      Kasetti(static_cast<platform::Visual&>(Paneeli)),
      Vierityspalkki(static_cast<platform::Visual&>(Paneeli)),
      Tehtävän_valitsin(static_cast<platform::Visual&>(Paneeli)),
      Kupla(static_cast<platform::Visual&>(Paneeli)),
      LBL_Ohjeteksti(static_cast<platform::Visual&>(Paneeli)),
      Testi_sana(static_cast<platform::Visual&>(Paneeli)),
      Apu(static_cast<platform::Visual&>(Paneeli)),
      einari(static_cast<platform::Visual&>(*this)),
      Apu_einari(static_cast<platform::Visual&>(*this)),
      räpsäytä(*this),
      Kasetin_rulla(*this),
      Lausunta_tauko(*this),
      Vaihda_väri(*this) {
  setFont({QStringLiteral("Arial"), 12, true});
  Paneeli.setBackColor(0xC0C0C0);
  väriPohja.setBackStyle(1);
  väriPohja.setBackColor(0x80FFFF);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  Valokuva.setStretch(true);
  Valokuva.setBorderStyle(1);
  for (platform::PictureBox* sarake : {&Vieras, &Koti}) {
    sarake->setAutoRedraw(true);
    sarake->setFont({QStringLiteral("Arial"), 12, true});
  }
  Kursori.setBorderColor(0xC00000);
  Kursori.setBorderWidth(2);
  Kursori.setVisible(false);
  Pic_Kuva.setAutoRedraw(true);
  Pic_Kuva.setVisible(false);
  Anna_vastaus.setMaxLength(500);
  Anna_vastaus.setFont({QStringLiteral("Arial"), 12, true});
  Anna_vastaus.setVisible(false);
  Vastauksen_merkit.setAutoRedraw(true);
  Vastauksen_merkit.setBorderStyle(0);
  Vastauksen_merkit.setTabStop(false);
  Vastauksen_merkit.setVisible(false);
  // Whenever the window is active again, or a click fell on a bar, the keys
  // go into the writing mode's answer box while it is open.
  setKeyboardHolder([this]() -> platform::Control* { return &Anna_vastaus; });
  Monivalinta_vaihtoehdot.setAutoRedraw(true);
  Monivalinta_vaihtoehdot.setFont({QStringLiteral("Arial"), 12, true});
  Monivalinta_vaihtoehdot.setVisible(false);
  for (int i = 0; i < 2; ++i) {
    Viiva1.Add(i).setVisible(false);
    Viiva2.Add(i, i == 0 ? static_cast<platform::Visual&>(Einari_tausta) : static_cast<platform::Visual&>(Paneeli))
        .setVisible(false);
  }
  Einari_tausta.setAutoRedraw(true);
  Einari_tausta.setBorderStyle(0);
  Einari_tausta.setVisible(false);
  Kasetti.setAutoRedraw(true);
  Kasetti.setBorderStyle(0);
  Kasetti.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  Kasetti.setVisible(false);
  Vierityspalkki.setVisible(false);
  Vierityspalkki.setMin(0);
  for (int i = 0; i < 3; ++i) Tehtävän_valitsin.Add(i).setStretch(true);
  Kupla.setStretch(true);
  Kupla.setVisible(false);
  LBL_Ohjeteksti.setAlignment(2);
  LBL_Ohjeteksti.setWordWrap(true);
  LBL_Ohjeteksti.setBackStyle(0);
  LBL_Ohjeteksti.setFont({QStringLiteral("Arial"), 12, true});
  LBL_Ohjeteksti.setVisible(false);
  Testi_sana.setFont({QStringLiteral("Arial"), 12, true});
  Testi_sana.setHeight(195);
  Testi_sana.setVisible(false);
  Apu.setAutoSize(true);
  Apu.setFont({QStringLiteral("Arial"), 12, true});
  Apu.setVisible(false);
  for (int i = 0; i < 2; ++i) {
    auto& kuva = einari.Add(i);
    kuva.setAutoRedraw(true);
    kuva.setBorderStyle(0);
    kuva.setBackColor(i == 0 ? 0xFFFFFF : 0);
    kuva.setVisible(false);
  }
  for (int i = 0; i < 3; ++i) {
    auto& kuva = Apu_einari.Add(i);
    kuva.setStretch(true);
    kuva.setVisible(false);
  }
  // All four clocks start switched off. räpsäytä gets no interval here; the mode switch sets it
  // just before starting the clock.
  for (platform::TimerControl* kello : {&räpsäytä, &Kasetin_rulla, &Lausunta_tauko, &Vaihda_väri}) kello->setEnabled(false);
  Kasetin_rulla.setInterval(300);
  Kasetin_rulla.setTag(QStringLiteral("0"));
  Lausunta_tauko.setInterval(3000);
  Vaihda_väri.setInterval(2000);
  // Connected last, so that setting the properties above does not run this window's handlers while
  // it is half set up.
  Kytke_tapahtumat();
  Kytke_hahmo();
}

void Sananpeitto::Kytke_tapahtumat() {
  Tehtävän_valitsin.MouseUp = [this](int i, int Button, int, float, float) { Tehtävän_valitsin_MouseUp(i, Button); };
  Tehtävän_valitsin.MouseMove = [this](int i, int, int, float X, float Y) {
    // The hint numbers do not follow the tile order: tile 1 takes 167 and tile 2 takes 166, so 165
    // + i would swap the two.
    VELMARO::Aseta_vihjeteksti(Tehtävän_valitsin(i), X, Y, i == 0 ? 165 : i == 1 ? 167 : 166, -1);
    Piilota_kehys();
  };
  Anna_vastaus.Change = [this] { Anna_vastaus_Change(); };
  Anna_vastaus.KeyDown = [this](int& KeyCode, int Shift) { Anna_vastaus_KeyDown(KeyCode, Shift); };
  Anna_vastaus.KeyPress = [this](int& KeyAscii) { Anna_vastaus_KeyPress(KeyAscii); };
  Anna_vastaus.GotFocus = [this] { Merkitty.Valitse(); };
  Anna_vastaus.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Anna_vastaus, X, Y, 168, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  // The marks pass the keyboard on to the answer under them: a click on
  // them is a way back into it.
  Vastauksen_merkit.GotFocus = [this] { Merkitty.Valitse(); };
  Vastauksen_merkit.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Vastauksen_merkit, X, Y, 168, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Monivalinta_vaihtoehdot.MouseDown = [this](int, int, float, float Y) { Monivalinta_vaihtoehdot_MouseDown(Y); };
  Monivalinta_vaihtoehdot.MouseMove = [this](int, int, float X, float Y) { Monivalinta_vaihtoehdot_MouseMove(X, Y); };
  Kasetti.MouseDown = [this](int, int, float X, float Y) { Kasetti_MouseDown(X, Y); };
  Kasetti.MouseMove = [this](int, int, float X, float Y) { Kasetti_MouseMove(X, Y); };
  Kasetin_rulla.Timer = [this] { Kasetin_rulla_Timer(); };
  Lausunta_tauko.Timer = [this] { Lausunta_tauko_Timer(); };
  Vierityspalkki.Change = [this] { Vierityspalkki_Change(); };
  Koti.MouseDown = [this](int Button, int Shift, float X, float Y) { Koti_MouseDown(Button, Shift, X, Y); };
  Vieras.MouseDown = [this](int Button, int Shift, float X, float Y) { Vieras_MouseDown(Button, Shift, X, Y); };
  Koti.MouseMove = [this](int, int, float X, float Y) { Koti_MouseMove(X, Y); };
  Vieras.MouseMove = [this](int, int, float X, float Y) { Vieras_MouseMove(X, Y); };
  Vaihda_väri.Timer = [this] { Vaihda_väri_Timer(); };
}

// Turns a row, counted from 0, into its place in Rivin_sana, counted from 1: row 0 reads entry 1.
// A negative row, or one past the last, gives 0, which Peittosana answers with Sanasto entry 0.
// Before the words are chosen Rivin_sana holds just entry 0, so row 0 gives 0 as well.
std::int16_t Sananpeitto::Rivin_sanan_numero(int rivi) const {
  const std::size_t i = std::size_t(rivi) + 1;
  return rivi >= 0 && i < Rivin_sana.size() ? Rivin_sana[i] : std::int16_t(0);
}

// The last number, 161, also serves the time before a tile has been picked, when Tehtävätapa is
// empty.
std::int16_t Sananpeitto::Ohjeviestin_numero() const {
  if (Tehtävätapa == Kirjoittaminen) return 162;
  if (Tehtävätapa == Kuuntelu) return 163;
  if (Tehtävätapa == Monivalinta) return 164;
  return 161;
}

void Sananpeitto::Form_Load() {
  // The order here ties tiles to modes: a click on tile k takes Tehtävätavat[k]. Reordering it
  // must go with the tiles and their hint numbers.
  Tehtävätavat = {Kirjoittaminen, Monivalinta, Kuuntelu};
  MODULE1::Tehtävä_auki[10] = true;
  // An empty mode means that no tile has been picked yet; the mode switch accepts a click on a
  // tile only in that state.
  Tehtävätapa.clear();
  setWindowState(2);
  if (mSounds::Ei_toistolaitetta != 0 || SOUNDS::Winmm_puuttuu != 0) OL_Lausu.setEnabled(false);
  // The higher setting wins when both marks are on: mark 3 gives 5 options whatever mark 2 says,
  // and with neither on there are 3.
  Vaihtoehtoja = MODULE1::Lue_asetusmerkki(3) == -1 ? 5 : MODULE1::Lue_asetusmerkki(2) == -1 ? 4 : 3;
  // On failure the load stops here, before the scoring is set up. The lines below divide by
  // Sanamäärä, so they need a layout that succeeded and a word count above 0.
  if (!Asettele_ikkuna()) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    return;
  }
  auto& tila = GLOBAL::Harjoitustila;
  tila.Pisteet = 0;
  // The full score of 10000 is shared evenly over the rows that were really found: 20 words give
  // 500 points a row, 8 give 1250. The division is done in float, so 3 words give about 3333.3 and
  // not a whole number.
  tila.Tehtäväpisteet = 10000.0f / float(Sanamäärä);
  tila.Tehtävämäärä = Sanamäärä;
  // One entry more than there are rows, because help is booked by Nykyinen_sana, which counts from
  // 1.
  tila.Apu_käytetty.assign(std::size_t(Sanamäärä) + 1, 0);
  platform::setMousePointer(0);
  Ratkaistuja = 0;
  Nauhan_kelaus = false;
  // Counted from 1, so the help, dictionary and sound buttons work on the first row until another
  // row is opened.
  Nykyinen_sana = 1;
  OL_Apua.setVisible(GLOBAL::Perusasetukset.Apunäyttö != 0);
}

void Sananpeitto::Form_Unload(int&) { MODULE1::Tehtävä_auki[10] = false; }

// Draws the words of the rows and sizes the row tables to Sanamäärä + 1, which fits both those
// read by row and those read by row + 1. It may lower Sanamäärä, so the caller must read it again
// afterwards. False means that not even one word was found.
bool Sananpeitto::Valitse_sanat() {
  const std::size_t n = std::size_t(Sanamäärä) + 1;
  Rivin_sana.assign(n, 0);
  Vastausteksti = QStringList(qsizetype(n), QString());
  Väärä_vastaus = Vastausteksti;
  Väärät_vaihtoehdot.assign(n, {});
  Sana_kirjattu.assign(n, 0);
  Rivi_ratkaistu.assign(n, 0);
  auto& tila = GLOBAL::Harjoitustila;
  // One mark for each Sanasto entry, cleared at the start so that words used earlier are open to
  // the pick again.
  tila.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  // A vocabulary that cannot give N words with sounds, all different, gives
  // fewer rows: once every word has been tried, a pick that is rejected
  // ends the list there instead of picking for ever.
  int rivejä = 0;
  for (int i = 1; i <= Sanamäärä; ++i) {
    // Progress is shown on the main menu, so it is skipped when that window is not loaded.
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, double(i) / Sanamäärä);
    bool löytyi = false;
    // Caps the tries for one row: a Sanasto of 50 entries allows 300. Without it, a vocabulary
    // whose words keep being rejected could hold the loop for very long.
    for (int yritys = 0; yritys < 4 * int(MODULE1::Sanasto.size()) + 100 && !löytyi; ++yritys) {
      // Set afresh for each try, because the pick can change them: ohita goes in as -1 and is read
      // back below. A value left from the last try would carry over into the next.
      std::int16_t ohita = -1, ratk = 2, virh = 2, kuva = 0, merkit = 0, merkitse = -1;
      const std::int16_t w = MODULE1::Valitse_sana(ohita, ratk, virh, 0, 0, 0, kuva, merkit, merkitse);
      // A word again after every candidate was tried: the list ends here.
      if (w <= 0 || ohita == 0) break;
      const SanaTietue& s = Peittosana(w);
      bool hylätty = false;
      // The comparison starts from entry 0, where Rivin_sana holds 0 and Peittosana gives Sanasto
      // entry 0. A word that shares a text or the sound number with that entry is therefore
      // rejected too, even for the first row.
      for (int j = 0; j < i && !hylätty; ++j) {
        const SanaTietue& a = Peittosana(Rivin_sana[std::size_t(j)]);
        // One shared feature is enough to reject. Two rows with the same Finnish word, foreign
        // word or sound would leave the pupil with two equally right rows, for example when the
        // cassette says the word.
        hylätty = a.Suomisana.trimmed() == s.Suomisana.trimmed() || a.Vierassana.trimmed() == s.Vierassana.trimmed() ||
                  a.Sanaääni == s.Sanaääni;
      }
      if (!hylätty) {
        Rivin_sana[std::size_t(i)] = w;
        löytyi = true;
      }
    }
    // Rows are filled without gaps: the first one that gets no word ends the list, and rivejä
    // keeps the number of the last one filled.
    if (!löytyi) break;
    rivejä = i;
  }
  // Cuts the tables down to the rows found. If 20 were wanted and 13 found, Sanamäärä becomes 13
  // and the tables keep 14 entries, entry 0 included.
  if (rivejä < Sanamäärä) {
    Sanamäärä = std::int16_t(rivejä);
    const std::size_t m = std::size_t(Sanamäärä) + 1;
    Rivin_sana.resize(m);
    Vastausteksti = Vastausteksti.mid(0, qsizetype(m));
    Väärä_vastaus = Väärä_vastaus.mid(0, qsizetype(m));
    Väärät_vaihtoehdot.resize(m);
    Sana_kirjattu.resize(m);
    Rivi_ratkaistu.resize(m);
  }
  return Sanamäärä > 0;
}

// Starts the chosen mode. Once Tehtävätapa is set, the test at the top turns away further clicks,
// so the choice holds for the whole exercise. Each branch prepares its own columns, and the
// character's stage is taken up after them.
void Sananpeitto::Tehtävän_valitsin_MouseUp(int k, int) {
  if (k < 0 || k > 2 || !Tehtävän_valitsin(k).Enabled() || !Tehtävätapa.isEmpty()) return;
  Tehtävätapa = Tehtävätavat[k];
  for (int i = 0; i < 3; ++i) Tehtävän_valitsin(i).setVisible(false);
  std::fill(Rivi_ratkaistu.begin(), Rivi_ratkaistu.end(), 0);
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  // Loads three pictures with consecutive numbers: 105 to 107 for writing, 108 to 110 for the
  // other two modes.
  const auto hahmo = [this](int ensimmäinen) {
    for (int i = 0; i < 3; ++i) Lataa_hahmokuva(i, std::int16_t(ensimmäinen + i));
    Refresh();
  };
  if (Tehtävätapa == Kirjoittaminen) {
    hahmo(105);
    // Input is shut off while the rows are rewritten. It must be on again before
    // Avaa_vastauskenttä below, which gives the answer box the focus.
    setEnabled(false);
    platform::setMousePointer(11);
    Piirrä_raidat(Vieras, Sanamäärä);
    for (int r = 0; r < Sanamäärä; ++r) {
      Rivi_ratkaistu[std::size_t(r)] = 0;
      Vastausteksti[r + 1].clear();
      Väärä_vastaus[r + 1].clear();
      const SanaTietue& s = Peittosana(Rivin_sanan_numero(r));
      Kirjoita_riville(Vieras, std::int16_t(r), Muodosta_alkuvihje(s.Vierassana, s.Suomisana, true), 0);
    }
    platform::setMousePointer(0);
    setEnabled(true);
    Nykyinen_rivi = 0;
    Avaa_vastauskenttä(0);
  } else if (Tehtävätapa == Kuuntelu) {
    Näytä_puhekupla(170);
    hahmo(108);
    // Unlike in the other modes, the columns are still disabled when this method ends, while the
    // tape clock is already running.
    Koti.setEnabled(false);
    Vieras.setEnabled(false);
    Piirrä_raidat(Vieras, Sanamäärä);
    Kasetin_rulla.setEnabled(true);
    // Called by hand, because the bar has not moved and no Change event would come.
    Vierityspalkki_Change();
    Kasetti.setVisible(true);
  } else {
    hahmo(108);
    Piirrä_raidat(Koti, Sanamäärä);
    setEnabled(false);
    platform::setMousePointer(11);
    Muodosta_vaihtoehdot();
    platform::setMousePointer(0);
    setEnabled(true);
  }
  // Comes after the branches, since the copy taken from under the character has to show the
  // columns and the cassette as the mode has left them.
  Ota_hahmon_tausta();
  // With an interval of 1 the first tick comes almost at once, so the character does not wait for
  // a full pause.
  räpsäytä.setInterval(1);
  räpsäytä.setEnabled(true);
}

// The box and its marks go together: the marks lie on top of the box and would otherwise stay over
// the column.
void Sananpeitto::Piilota_vastauskenttä() {
  Anna_vastaus.setVisible(false);
  Merkitty.Piilota();
}

// Opens the answer box on row r, counted from 0, after closing the one that was open.
// Vastausteksti is read but not written here, so whatever the pupil typed on the earlier row must
// have been stored there before the call. It makes r the current row and r + 1 the current word.
void Sananpeitto::Avaa_vastauskenttä(std::int16_t r) {
  Piilota_vastauskenttä();
  Kursori.setVisible(false);
  Pic_Kuva.setVisible(false);
  Anna_vastaus.Move(Vieras.Left() + 75, Vieras.Top() + double(r) * Rivin_korkeus, Vieras.Width(), Rivin_korkeus);
  // The box may come out higher than the row, so it is raised by half the difference to sit
  // centred on it: a row of 300 and a box of 360 move it up by 30.
  Anna_vastaus.setTop(Anna_vastaus.Top() - std::abs(Rivin_korkeus - Anna_vastaus.Height()) / 2);
  Anna_vastaus.setBackColor(Raidan_väri(r));
  Pic_Kuva.setBackColor(Raidan_väri(r));
  Nykyinen_rivi = r;
  const QString tallessa = Vastausteksti.value(r + 1);
  const SanaTietue& s = Peittosana(Rivin_sanan_numero(r));
  // A stored answer of nothing but spaces counts as no answer, and the box begins with the start
  // hint.
  Anna_vastaus.setText(!tallessa.trimmed().isEmpty() ? tallessa : Muodosta_alkuvihje(s.Vierassana, s.Suomisana, false));
  // The caret goes behind the text, so that typing carries on from the hint.
  Anna_vastaus.setSelStart(int(Anna_vastaus.Text().size()));
  Anna_vastaus.setVisible(true);
  Anna_vastaus.SetFocus();
  // The row's answer judged wrong, not edited since: its marks over the
  // box, which holds the pupil's part of it selected; the start hint it
  // begins with is the program's and stays.
  if (!tallessa.isEmpty() && tallessa == Väärä_vastaus.value(r + 1)) {
    const QString vihje = Muodosta_alkuvihje(s.Vierassana, s.Suomisana, false);
    // Where the pupil's own part begins. With the hint "ta" and the answer "talo" it is 2 and "lo"
    // is selected; if the pupil has altered the hint, it is 0 and the whole answer is selected.
    const int oma_alku = tallessa.startsWith(vihje) ? int(vihje.size()) : 0;
    Vastauksen_merkit.Move(Anna_vastaus.Left(), Anna_vastaus.Top(), Anna_vastaus.Width(), Anna_vastaus.Height());
    Vastauksen_merkit.setBackColor(Raidan_väri(r));
    Vastauksen_merkit.setFont(Vieras.Font());
    Vastauksen_merkit.Cls();
    // The letters where the row shows them.
    Testi_sana.setCaption(QStringLiteral("Äj"));
    Testi_sana.setFontName(Vieras.Font().Name);
    Testi_sana.setFontSize(Vieras.Font().Size);
    // The text of a row starts 3 % of the column's width from its left edge, while the box starts
    // 75 from it. A width of 3000 gives 90 - 75 = 15; at 2000 the result would be -15 and is held
    // at 0. The height comes from Testi_sana, whose "Äj" in the row's font reaches both above and
    // below plain letters.
    Piirrä_merkit(Vastauksen_merkit, std::max(0.0, 0.03 * Vieras.Width() + Vieras.Left() - Anna_vastaus.Left()),
                  (Anna_vastaus.Height() - Testi_sana.Height()) / 2, r, tallessa, oma_alku);
    // Raised above the box once drawn, since the box underneath shows the same text without marks.
    Vastauksen_merkit.ZOrder(0);
    Merkitty.Näytä(oma_alku);
  }
  Muutoslaskuri = 0;
  Nykyinen_sana = std::int16_t(r + 1);
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  double ylä = Koti.Top() + double(r) * Rivin_korkeus;
  // On the lowest rows the picture would hang below the column, so its bottom is set to the
  // column's. In a column 6000 high, a picture of 1500 at offset 5400 moves up to 4500.
  if (ylä + Pic_Kuva.Height() > Koti.Top() + Koti.Height()) ylä = Koti.Top() + Koti.Height() - Pic_Kuva.Height();
  Pic_Kuva.Move(Koti.Left() + Koti.Width(), ylä);
  // Number 0 means a word without a picture; Pic_Kuva then stays hidden, as it was left at the
  // top.
  if (s.Kuvanumero != 0) {
    Ruutukuva::Lataa(Pic_Kuva, QStringLiteral("W"), QStringLiteral("P"), s.Kuvanumero);
    Pic_Kuva.setVisible(true);
  }
  Anna_vastaus.Refresh();
  Vieras.Refresh();
}

// Looks for the next unsolved row, down when suunta is 1 and otherwise up, and wraps at the ends.
// It takes at most Sanamäärä steps, the last of which is the starting row itself, so with one
// unsolved row left it comes back to that row. If all are solved, nothing happens.
void Sananpeitto::Siirry_seuraavaan_riviin(int suunta) {
  if (Sanamäärä <= 0) return;
  int r = Nykyinen_rivi;
  for (int askel = 0; askel < Sanamäärä; ++askel) {
    // Adding Sanamäärä - 1 steps up without a negative remainder: from row 0 of 8 it gives 7.
    r = suunta == 1 ? (r + 1) % Sanamäärä : (r + Sanamäärä - 1) % Sanamäärä;
    if (Rivi_ratkaistu[std::size_t(r)] == 0) {
      // Passes the top edge of the row as a left click on the Finnish column, so keys and mouse
      // open the list along the same path.
      Koti_MouseDown(1, 1, 1, float(double(r) * Rivin_korkeus));
      return;
    }
  }
}

void Sananpeitto::Form_KeyDown(int& KeyCode, int Shift) {
  // Cleared at every key press, so that Form_KeyPress types a character only for the very key that
  // opened the box.
  Avattu_näppäimellä = false;
  // Escape first closes an open box or list and goes no further; the frame's own handling sees it
  // only when neither is showing.
  if (KeyCode == 27 && (Anna_vastaus.Visible() || Monivalinta_vaihtoehdot.Visible())) {
    Piilota_vastauskenttä();
    Piilota_vaihtoehtolista();
    return;
  }
  Kehysikkuna::Form_KeyDown(KeyCode, Shift);
  if ((KeyCode == 38 || KeyCode == 40) && Ratkaistuja < Sanamäärä) {
    if (Tehtävätapa == Monivalinta) {
      Siirry_seuraavaan_riviin(KeyCode == 38 ? 2 : 1);
    } else if (Tehtävätapa == Kirjoittaminen) {
      // The same search round the rows as in Siirry_seuraavaan_riviin, but it opens the answer box
      // directly instead of going through a click.
      int r = Nykyinen_rivi;
      for (int askel = 0; askel < Sanamäärä; ++askel) {
        r = KeyCode == 40 ? (r + 1) % Sanamäärä : (r + Sanamäärä - 1) % Sanamäärä;
        if (Rivi_ratkaistu[std::size_t(r)] == 0) {
          Avaa_vastauskenttä(std::int16_t(r));
          break;
        }
      }
    }
    KeyCode = 0;
  }
  // In writing mode any key that gets this far brings back a hidden box, for example after Escape.
  // Visible() is asked because the frame's handler has run in between and may have closed the
  // window. A solved row is not reopened.
  if (Tehtävätapa == Kirjoittaminen && Ratkaistuja < Sanamäärä && Visible() &&
      Rivi_ratkaistu[std::size_t(Nykyinen_rivi)] == 0 && !Anna_vastaus.Visible()) {
    Avaa_vastauskenttä(Nykyinen_rivi);
    Avaavan_näppäimen_jälkeen(KeyCode, Shift);
  }
}

// The key went down elsewhere, before the box was there to take it; so it
// is never lost, it acts in the box as typed there: a letter, Backspace or
// Delete over a wrong answer shown selected replaces it, Home, End and the
// arrows put the caret in it.
void Sananpeitto::Avaavan_näppäimen_jälkeen(int& KeyCode, int Shift) {
  if (!Anna_vastaus.Visible()) return;
  Erikoismerkit::Valitse(KeyCode, Shift);
  Merkitty.Näppäin(KeyCode);
  constexpr int Loppu = 35, Alku = 36, Poisto = 46;
  if (KeyCode == Loppu || KeyCode == Alku) {
    Anna_vastaus.setSelStart(KeyCode == Alku ? 0 : int(Anna_vastaus.Text().size()));
    KeyCode = 0;
  } else if (KeyCode == Poisto) {
    // The caret stands at the end of the text here, so without a selection Delete has nothing to
    // remove.
    if (Anna_vastaus.SelLength() > 0) Anna_vastaus.setSelText(QString());
    KeyCode = 0;
  }
  Avattu_näppäimellä = true;
}

// Takes the character of the key whose KeyDown opened the box, which went to the window and not to
// the box. The flag is dropped at once, so one opening yields at most one character here.
void Sananpeitto::Form_KeyPress(int& KeyAscii) {
  if (!Avattu_näppäimellä) return;
  Avattu_näppäimellä = false;
  const int c = Erikoismerkit::Ota(KeyAscii);
  if (c == 8) {
    // Backspace with nothing selected first selects the character before the caret, and the empty
    // text then replaces it. At the very start there is nothing to select and the text stays as it
    // is.
    if (Anna_vastaus.SelLength() == 0 && Anna_vastaus.SelStart() > 0) {
      Anna_vastaus.setSelStart(Anna_vastaus.SelStart() - 1);
      Anna_vastaus.setSelLength(1);
    }
    Anna_vastaus.setSelText(QString());
  } else if (c >= 32 && c != 127) {
    // The key code is one byte of Windows-1252, so 228 becomes "ä". Setting the selected text
    // replaces a selected wrong answer, or inserts at the caret when nothing is selected.
    Anna_vastaus.setSelText(platform::fromCp1252(QByteArray(1, char(c))));
  } else {
    // Other control characters, such as Enter (13), keep their KeyAscii for whoever handles them
    // next.
    return;
  }
  KeyAscii = 0;
}

void Sananpeitto::Form_MouseMove(int, int, float, float) { Piilota_kehys(); }

void Sananpeitto::Näytä_rivin_lauseet(int rivi) {
  const SanaTietue& s = Peittosana(Rivin_sanan_numero(rivi));
  LK_koti_lause.setCaption(s.Suomilause.trimmed());
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0));
}

void Sananpeitto::Piilota_vaihtoehtolista() {
  Monivalinta_vaihtoehdot.setVisible(false);
  for (int i = 0; i < 2; ++i) {
    Viiva1(i).setVisible(false);
    Viiva2(i).setVisible(false);
  }
  // The character's stage holds a copy of what lay under it, the list and
  // its lines included: without a new one a piece of them stays painted
  // there until the next blink.
  if (Einari_tausta.Visible()) Piirrä_hahmo();
}

void Sananpeitto::Aloita_lopetuskello() {
  // Zeroed before the clock starts, so that an ending begun earlier does not shorten this one.
  MODULE1::Lopetuslaskuri = 0;
  MODULE1::Estä_apu(*this);
  Lopetuskello.setEnabled(true);
}

void Sananpeitto::Lataa_aihekuva_välillä(int rivi) {
  // With fewer than three rows a quarter of them rounds to 0: every answer
  // then brings a new topic picture.
  const int väli = std::max<int>(platform::vb::CInt(Sanamäärä / 4.0), 1);
  // A new picture after about every quarter of the rows: 20 rows give one at 5, 10, 15 and 20
  // solved. Halves round to the even number, so 10 rows (2.5) give a step of 2. The caller must
  // have counted the new answer into Ratkaistuja first.
  if (Ratkaistuja % väli != 0) return;
  IMAGES::Kuvakontrolli kohde(Valokuva);
  MODULE1::Lataa_aihepiirikuva(kohde, Rivin_sanan_numero(rivi), 1);
}

// Books the result of a row once, so the first judgement stands: a wrong answer put right later
// does not turn the word into a known one.
void Sananpeitto::Kirjaa_rivin_tila(int rivi, bool oikein) {
  if (Sana_kirjattu[std::size_t(rivi)] != 0) return;
  MODULE1::Päivitä_sanan_tila(Rivin_sanan_numero(rivi), oikein ? -1 : 0);
  Sana_kirjattu[std::size_t(rivi)] = -1;
}

void Sananpeitto::Poistu_tehtävästä() {
  // The clocks stop before the frame starts to leave, so that no tick works on a window being
  // closed.
  for (platform::TimerControl* kello : {&Kasetin_rulla, &Vaihda_väri, &Lausunta_tauko, &räpsäytä}) kello->setEnabled(false);
  MODULE1::Tehtävä_auki[10] = false;
  Kehysikkuna::Poistu_tehtävästä();
}

void Sananpeitto::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  const int rivi = Nykyinen_sana - 1;
  // Help costs points only on an unsolved row. With 500 points a word and an Apuvähennys of 0.1
  // the change is -50. The help card is shown either way.
  if (rivi >= 0 && rivi < Sanamäärä && Rivi_ratkaistu[std::size_t(rivi)] == 0)
    MODULE1::Vähennä_avusta(
        platform::vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)), Nykyinen_sana);
  Apukortti::Näytä(Apukortti::Sanasta(Rivin_sanan_numero(rivi)));
}

void Sananpeitto::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  Sanakirjan_avaus::Avaa(*this, Rivin_sanan_numero(Nykyinen_sana - 1), Tehtävätapa == Kirjoittaminen ? 1 : 2);
}

void Sananpeitto::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y)) return;
  SOUNDS::Soita_ääni(true, Peittosana(Rivin_sanan_numero(Nykyinen_sana - 1)).Sanaääni, 1);
}

void Sananpeitto::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  // Stopped before the release is checked, so even a release that does not count ends the pause
  // clock. The button then plays the sentence, whereas OL_Lausu plays the word alone.
  Lausunta_tauko.setEnabled(false);
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  SOUNDS::Soita_ääni(true, Peittosana(Rivin_sanan_numero(Nykyinen_sana - 1)).Lauseääni, 1);
}
