// The matching window's toolbar methods: back and quit, the textbook's
// grammar topics, the dictionary, the help page, listening, and the
// previous and next exercise.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/matching/window/Naapuriharjoitus.h"
#include "engine/compare/matching/window/frmYhdistely.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"

namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Carries out the toolbar and menu commands of the matching window on the current selection.
// Peli.Sana_klikattu tells whether that is a word or a sentence: a word's number goes through
// Sanan_kohta to reach its item, while a sentence's number is the item's own. Dictionary, help and
// the hearing of an unsolved sentence are reported to Peli.Pisteytä. Going back unloads the
// window, quitting ends the program except in Lindro, and changing the exercise loads a neighbour,
// then rebuilds the labels, the word order and the layout in that order.
bool Testitila() { return mAsetukset::Tuotevakiot.Testitila != 0; }

// The first word label not yet solved, the labels taken in the order of the
// word order; 0 when all are solved.
int Ensimmäinen_ratkaisematon(const Yhdistelypeli& peli) {
  // With the order 3, 1, 2 and word 3 solved, the first round passes over 3 and the second returns
  // 1.
  for (int i = 1; i <= peli.Kohtien_lkm(); ++i) {
    const int k = peli.Sanan_kohta(i);
    if (k >= 1 && !peli.Sana_ratkaistu(k)) return k;
  }
  return 0;
}

}  // namespace

// Gives 0 when nothing is selected on the side last clicked, also when the selection holds -1.
std::int16_t frmYhdistely::Nykyinen_kohta() const {
  if (Peli.Sana_klikattu) return Peli.Valittu_sana >= 1 ? Peli.Sanan_kohta(Peli.Valittu_sana) : std::int16_t(0);
  return Peli.Valittu_lause >= 1 ? static_cast<std::int16_t>(Peli.Valittu_lause) : std::int16_t(0);
}

void frmYhdistely::ppTarmelo() {
  if (mTuote::On_lindro()) return;
  Kielioppiaiheet.Tyhjennä();
  // Hidden first and shown again only if Täytä returns true, so a submenu from an earlier call
  // does not linger.
  Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(false);
  if (Kielioppiaihevalikko::Täytä(Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet, mYhdistely::Aiheet, -1))
    Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(true);
  platform::Menu& kohdan = Kielioppiaiheet.mnuPOPUP_Tehtäväkohdan_kielioppiaiheet;
  if (const YhdistelykohtaTietue* kohta = mYhdistely::Yhdistelykohta(Nykyinen_kohta())) {
    // An item whose topics have no code leaves the submenu as it was.
    if (Kielioppiaihevalikko::Täytä(kohdan, kohta->Kohdan_aiheet, Nykyinen_kohta())) kohdan.setVisible(true);
  } else {
    kohdan.setVisible(false);
  }
  Kielioppiaiheet.Näytä();
}

void frmYhdistely::ppSanakirja(const QString& HakuSana) {
  const QString vihje1 = Peli.Hakusana, vihje2 = Peli.Hakusana2;
  // Submenu entries pass their own caption; an empty argument means the word under the last press.
  const QString sana = HakuSana.isEmpty() ? Anna_Sana() : HakuSana;
  std::int16_t kohta = -1;
  if (Peli.Sana_klikattu) {
    if (Peli.Valittu_sana >= 1) {
      kohta = Peli.Sanan_kohta(Peli.Valittu_sana);
    } else {
      // The score needs an item even when no word is selected: the first unsolved word's, or item
      // 1 once all are solved.
      const int k = Ensimmäinen_ratkaisematon(Peli);
      kohta = k >= 1 ? Peli.Sanan_kohta(k) : std::int16_t(1);
    }
  } else {
    kohta = static_cast<std::int16_t>(Peli.Valittu_lause);
  }
  palvelut::Avaa_sanakirja(sana, 2, 0, vihje1, vihje2);
  Peli.Pisteytä(kohta, Pistetapahtuma::Sanakirja, 100);
}

void frmYhdistely::ppApunäyttö() {
  // With nothing selected on either side, help goes by words, so that the branch below can pick
  // one.
  if (Peli.Valittu_lause == -1 && Peli.Valittu_sana == -1) Peli.Sana_klikattu = true;
  std::int16_t numero = 0;
  if (Peli.Sana_klikattu) {
    if (Peli.Valittu_sana < 1) {
      // The first unsolved word becomes the selection; its colours stay.
      const int k = Ensimmäinen_ratkaisematon(Peli);
      // With all words solved no page opens and nothing is scored.
      if (k < 1) return;
      Peli.Valittu_sana = k;
    }
    numero = Peli.Sanan_kohta(Peli.Valittu_sana);
  } else {
    if (Peli.Valittu_lause < 1) return;
    numero = static_cast<std::int16_t>(Peli.Valittu_lause);
  }
  const YhdistelykohtaTietue* kohta = mYhdistely::Yhdistelykohta(numero);
  if (!kohta) return;

  Apusivun_tiedot apu;
  // An item without gaps gets an empty record, so the hints below come out empty instead of being
  // read from a missing element.
  const AukkoriviTietue ensimmäinen = kohta->Aukot.empty() ? AukkoriviTietue{} : kohta->Aukot.front();
  apu.Lisävihje = kohta->Vihje;
  apu.Lisävihje2 = ensimmäinen.Vihje;
  if (!mTuote::On_lindro()) {
    apu.Kohdan_aihelista = Kielioppiaihevalikko::Aihelista(kohta->Kohdan_aiheet);
    apu.Tehtävän_aihelista = Kielioppiaihevalikko::Aihelista(mYhdistely::Aiheet);
  }
  apu.Ratkaisu = kohta->Kokonainen_lause;
  apu.Ratkaisun_ääni = kohta->Lauseen_ääni;
  // Answers and sounds are added in step: the same index means the same gap in both lists.
  for (const AukkoriviTietue& rivi : kohta->Aukot) {
    apu.Ratkaisut << rivi.Sana;
    apu.Ratkaisujen_äänet.push_back(rivi.Sanan_ääni);
  }
  apu.Suomennos = kohta->Suomennos;
  apu.Kuvanumero = kohta->Kuvanumero;
  apu.Vihjeet = {kohta->Vihje, ensimmäinen.Vihje};
  apu.Vaihtoehdot = QStringList{QString()};
  apu.Vaihtoehtojen_liput = {0};
  palvelut::Näytä_apusivu(apu);
  Peli.Pisteytä(numero, Pistetapahtuma::Apu, 100);
}

void frmYhdistely::ppKuuntelu() {
  if (Peli.Sana_klikattu) {
    if (Peli.Valittu_sana < 1) return;
    // In test mode only a solved word may be heard.
    if (!Peli.Sana_ratkaistu(Peli.Valittu_sana) && Testitila()) return;
    // Stops what the window is playing before the new sound starts. The early returns above leave
    // a running sound alone.
    Ikkunan_äänet::Lopeta();
    Ikkunan_äänet::Soita_sanat(Peli.Sanan_kohta(Peli.Valittu_sana));
    return;
  }
  const int s = Peli.Valittu_lause;
  if (s < 1) return;
  const bool ratkaistu = Peli.Lause_ratkaistu(s);
  if (!ratkaistu && Testitila()) return;
  Ikkunan_äänet::Lopeta();
  Ikkunan_äänet::Soita_lause(static_cast<std::int16_t>(s));
  // Only an unsolved sentence is scored; hearing a word or a solved sentence leaves the score as
  // it is.
  if (!ratkaistu) Peli.Pisteytä(static_cast<std::int16_t>(s), Pistetapahtuma::Kuuntelu, 100);
}

void frmYhdistely::ppPalaa() {
  // Lowered first, so that a layout call during closing returns at once.
  Asettelu_valmis = false;
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  Ikkunan_äänet::Lopeta();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  // Comes last, since nothing of the form should be touched after it is unloaded.
  platform::forms::Unload(*this);
}

void frmYhdistely::ppPoistu() {
  // Lindro's quit face goes back to its menu.
  if (mTuote::On_lindro()) {
    ppPalaa();
    return;
  }
  // This path does not unload the window itself; it ends the sound and the exercise and then the
  // whole program.
  Ikkunan_äänet::Lopeta();
  mYleisetTolp::Harjoitus_päättyi();
  mMain::Lopeta_ohjelma(Name());
}

void frmYhdistely::ppExit() { ppPoistu(); }

void frmYhdistely::ppMinimize() { setWindowState(platform::windowstate::Minimized); }

void frmYhdistely::ppEdellinenharjoitus() { Vaihda_harjoitus(-1); }
void frmYhdistely::ppSeuraavaharjoitus() { Vaihda_harjoitus(1); }

void frmYhdistely::Vaihda_harjoitus(int suunta) {
  if (mTuote::On_lindro()) return;
  // Hidden while the labels are rebuilt, and shown again at the end whether or not a neighbour was
  // found.
  PicTausta.setVisible(false);
  // The callback gets no number of its own: it loads the exercise that mYhdistely::Harjoitusnumero
  // holds at the moment it is called.
  const bool löytyi = Naapuriharjoitus::Etsi(mYhdistely::Harjoitusnumero, suunta,
                                             [] { return mYhdistely::Lataa_yhdistely(mYhdistely::Harjoitusnumero, 0); });
  if (löytyi) {
    // The labels have to match the new item count before the layout indexes them, and Peli has to
    // draw the new word order before Skaalaa_sanat reads it.
    Alusta_kontrollit(mYhdistely::Kohtien_lkm);
    Peli.Vaihda_harjoitus();
    // Raised for this one layout and lowered right after, so later calls to Skaalaa_näyttö return
    // early until it is raised again.
    Asettelu_valmis = true;
    Skaalaa_näyttö();
    Asettelu_valmis = false;
    Näytä_kontrollit();
    Näytä_tila();
  }
  AsetaINFO();
  PicTausta.setVisible(true);
}
