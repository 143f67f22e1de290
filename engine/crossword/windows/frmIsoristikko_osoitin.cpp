// The crossword window's input: the keys go to the model, the grid's
// pointer selects cells, opens the word popup, plays solved words and shows
// the clues as tooltips; the clue pictures select their words.
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"

#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Työkaluvihje.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/keycodes.h"
#include "platform/text/vbstrings.h"

namespace {

using namespace mIsoristikko;

// Asked again at each move over the grid, so a changed setting acts without reopening the window.
bool Vihjeet_käytössä() { return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet != 0; }

}  // namespace

// Runs at the end of the constructor, when the controls and menu items exist. The picture slots
// themselves are added later by Skaalaa_RistikkoNäyttö, so their handlers sit on the array and get
// the slot's index. The handlers keep a pointer to this window.
void frmIsoristikko::Kytke_tapahtumat() {
  pohja.MouseDown = [this](int b, int s, float x, float y) { pohja_MouseDown(b, s, x, y); };
  pohja.MouseMove = [this](int b, int s, float x, float y) { pohja_MouseMove(b, s, x, y); };
  pohja.Click = [this] { pohja_Click(); };
  pohja.DblClick = [this] { pohja_DblClick(); };
  LB_vihje.Click = [this] { ppKuuntelu(); };
  Vihjekuva.MouseDown = [this](int i, int b, int s, float x, float y) { Vihjekuva_MouseDown(i, b, s, x, y); };
  Vihjekuva.MouseMove = [this](int i, int b, int s, float x, float y) { Vihjekuva_MouseMove(i, b, s, x, y); };
  Vihjekuva.DblClick = [this](int) { ppKuuntelu(); };
  // The framed copy stands for the slot it copies.
  valinta2.MouseDown = [this](int i, int b, int s, float x, float y) {
    // Kehystä writes the slot number into the tag. A tag not yet set reads as 0, which
    // Vihjekuva_MouseDown treats as no slot.
    Vihjekuva_MouseDown(valinta2(i).Tag().toInt(), b, s, x, y);
  };
  valinta2.MouseMove = [this](int i, int b, int s, float x, float y) {
    const int paikka = valinta2(i).Tag().toInt();
    Vihjekuva_MouseMove(paikka, b, s, x, y);
    // The call above puts the hint on the slot's own picture, which lies under the framed copy.
    // The copy is the control under the pointer, so it needs the hint as well.
    if (paikka >= 1 && Vihjekuva.exists(paikka)) {
      const int w = Paikan_sana(paikka);
      const std::int16_t lähde = w >= 0 ? Ristikkosanat[std::size_t(w)].Lähdeindeksi : std::int16_t(0);
      const QString vihje = lähde >= 0 && std::size_t(lähde) < Sanaluettelo.size()
                                ? Sanaluettelo[std::size_t(lähde)].Apuvihje
                                : QString();
      Ristikon_palvelut::Näytä_ohjeteksti(valinta2(i), vihje, On_ratkaistu(w) ? -1 : 0);
    }
  };
  // One shot per start: the tick switches the timer off and brings the status line back. The
  // constructor starts it at 10 milliseconds, Näytä_lisävihje at 6000.
  TimerLisävihje.Timer = [this] {
    TimerLisävihje.setEnabled(false);
    mVxPalkkiKoodi::Tilarivi_näkyy = false;
    AsetaINFO();
  };
  mnuPOPUP_Sana_Kuuntele.Click = [this] { ppKuuntelu(); };
  mnuPOPUP_Sana_Sanakirja.Click = [this] { ppSanakirja(); };
  mnuPOPUP_Sana_Apunäyttö.Click = [this] { ppApunäyttö(); };
  mnuPOPUP_Tehtävän_sisällysluettelo.Click = [this] { mSendMessage::Lähetä_komento(16, Name()); };
}

// --- Keys ----------------------------------------------------------------------

void frmIsoristikko::Form_KeyDown(int& KeyCode, int Shift) {
  // A key code does not tell upper from lower case, so the state of Caps Lock goes along with the
  // Shift value.
  Näppäin_alas(static_cast<std::int16_t>(KeyCode), static_cast<std::int16_t>(Shift), platform::capsLockOn(), *this);
}

void frmIsoristikko::Form_KeyPress(int& KeyAscii) {
  Näppäin_painettu(static_cast<std::int16_t>(KeyAscii), *this);
  // The window takes every character itself.
  KeyAscii = 0;
}

// --- The grid under the pointer --------------------------------------------------

void frmIsoristikko::pohja_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button == 1) {
    Hiiri_alas(X, Y, !Valikko_ruudukosta, *this);
    return;
  }
  if (Button != 2) return;
  // The right press borrows the cursor. Hiiri_alas works on the cell under the pointer, the popup
  // opens for the word then in the clue line, and afterwards the cursor goes back to the cell
  // saved here. The flag must be set before both calls, since it keeps Vihjekuva_MouseDown from
  // moving the cursor.
  const std::int16_t sarake = Kursori_sarake, rivi = Kursori_rivi;
  Valikko_ruudukosta = true;
  Hiiri_alas(X, Y, false, *this);
  int k = 1;
  while (k <= Kuvapaikkoja && !(Paikka_näkyy(k) && Vihjekuva(k).Tag() == LB_vihje.Tag())) ++k;
  // Without a matching slot the search ends at 25 and index 0 is passed. The popup still opens,
  // but the writing direction is left alone.
  Vihjekuva_MouseDown(k > Kuvapaikkoja ? 0 : k, 2, Shift, X, Y);
  Kursori_sarake = sarake;
  Kursori_rivi = rivi;
  Valikko_ruudukosta = false;
  Piirrä_kursori();
}

void frmIsoristikko::pohja_Click() {
  // Only a word whose picture is on show is looked up by its slot.
  for (int k = 1; k <= Kuvapaikkoja; ++k) {
    if (!Paikka_näkyy(k) || Vihjekuva(k).Tag() != LB_vihje.Tag()) continue;
    // The first slot tagged with the clue line's word decides, and the search ends there whether
    // the word is solved or not. An unsolved word stays silent.
    if (On_ratkaistu(Paikan_sana(k)) && !Osoitin_sanan_ulkopuolella) ppKuuntelu();
    return;
  }
}

void frmIsoristikko::pohja_DblClick() {
  if (Kaksoisklikkaus_soittaa()) ppKuuntelu();
}

void frmIsoristikko::pohja_MouseMove(int Button, int Shift, float X, float Y) {
  // Osoittimen_vihje returns the tooltip text and reports through this variable what lies under
  // the pointer.
  Osoittimen_kohta kohta = Osoittimen_kohta::Ulkona;
  const QString t = Osoittimen_vihje(X, Y, LB_vihje.Caption(), Vihjeet_käytössä(), &kohta);
  if (!Työkaluvihje().AddTool(pohja, t)) {
    QString yhdellä = t;
    yhdellä.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
    // The plain tooltip is one line, so line breaks have become double spaces. Only the first 50
    // characters are compared, which spares setting the same text again at each small move.
    if (yhdellä.left(50) != pohja.ToolTipText().left(50)) pohja.setToolTipText(yhdellä);
    Työkaluvihje().setToolText(pohja, t);
  }
  // The status line comes first, because the Lindro hint below is written over it.
  AsetaINFO();
  if (!mTuote::On_lindro()) return;
  // Lindro: the highlighted word's hint in the info field; over a clue or an
  // empty cell the bars take the move as their own.
  if (kohta == Osoittimen_kohta::Korostettu)
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(123), *this);
  if (kohta == Osoittimen_kohta::Vihje || kohta == Osoittimen_kohta::Tyhjä_ruutu) {
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, Button, Shift, X, Y);
  }
}

// --- Clue pictures -----------------------------------------------------------------

void frmIsoristikko::Vihjekuva_MouseDown(int Index, int Button, int, float, float) {
  // -1 stands for no word: index 0, a slot that does not exist or one whose tag holds no number.
  const int w = Index >= 1 && Vihjekuva.exists(Index) ? Paikan_sana(Index) : -1;
  Kursori_näkyvissä = false;
  if (!Valikko_ruudukosta && w >= 0) {
    // Poista_kursori repaints the cell at the current cursor position, so it has to run before the
    // position changes. Word positions count from 1 and the cursor from 0: a word at column 5, row
    // 3 puts the cursor at 4, 2.
    Poista_kursori();
    Kursori_sarake = static_cast<std::int16_t>(Ristikkosanat[std::size_t(w)].Sarake - 1);
    Kursori_rivi = static_cast<std::int16_t>(Ristikkosanat[std::size_t(w)].Rivi - 1);
  }
  // Suunta is 0 for a vertical word and 1 for a horizontal one, as in Sovita_ruudut. This is also
  // done for a right press in the grid, which otherwise leaves the selection as it is.
  if (Index != 0 && w >= 0) Suunta = Ristikkosanat[std::size_t(w)].Pysty == 1 ? 0 : 1;
  Kursori_näkyvissä = true;
  if (!Valikko_ruudukosta) {
    // The word is highlighted first and the cursor painted over it; the other way round the
    // highlight would cover the cursor.
    Näytä_valittu_sana();
    Piirrä_kursori();
  }
  if (Button == 1) {
    if (On_ratkaistu(w)) ppKuuntelu();
    return;
  }
  Näytä_sanavalikko();
}

void frmIsoristikko::Vihjekuva_MouseMove(int Index, int, int, float, float) {
  if (Index < 1 || !Vihjekuva.exists(Index)) return;
  const int w = Paikan_sana(Index);
  if (w < 0) return;
  const std::int16_t lähde = Ristikkosanat[std::size_t(w)].Lähdeindeksi;
  // A source index outside the word list gives an empty hint instead of a read past its end.
  QString vihje =
      lähde >= 0 && std::size_t(lähde) < Sanaluettelo.size() ? Sanaluettelo[std::size_t(lähde)].Apuvihje : QString();
  // Trimmed before padding, so there is exactly one space on each side however the hint was
  // stored.
  if (mTuote::On_lindro()) vihje = QStringLiteral(" ") + platform::vb::Trim(vihje) + QStringLiteral(" ");
  Ristikon_palvelut::Näytä_ohjeteksti(Vihjekuva(Index), vihje, On_ratkaistu(w) ? -1 : 0);
}
