/*
 * Keeps the wait dialog's state in plain fields and mirrors it into the fOdotusProgress window,
 * which is looked up through platform::forms at each use instead of being held. Open and shown are
 * separate states: Avaa and Sulje move auki_, while Näytä and Piilota move näkyvissä_. Steps pass
 * through Askella to VaihdaArvo, which may close the dialog and unload the window, so code that
 * runs after it must check the state again before it touches the window.
 */
#include "engine/shell/windows/clOdotusDlg.h"

#include "engine/shell/windows/fOdotusProgress.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"
#include "platform/runtime/runtimeerror.h"

namespace {

const QString Ennallaan = QStringLiteral("-1");
constexpr std::int16_t Ennallaan_luku = -1;
constexpr int Animaatiovälit_ms = 50;

}  // namespace

fOdotusProgress& clOdotusDlg::Ikkuna() { return platform::forms::Load<fOdotusProgress>(); }

void clOdotusDlg::setAuki(bool auki) {
  if (auki) Avaa(Ennallaan, Ennallaan, Ennallaan_luku, Ennallaan_luku, Ennallaan);
  else Sulje(1);
}

void clOdotusDlg::setNäkyvissä(bool näkyvissä) {
  if (näkyvissä) Näytä();
  else Piilota();
}

bool clOdotusDlg::Avaa(const QString& kehote, const QString& selite, std::int16_t arvo, std::int16_t tyyli,
                       const QString& käyttäjä) {
  if (auki_) return false;
  // When this loads the window, Form_Load switches SuljeLopuksi on, so a caller that wants it off
  // sets it after Avaa.
  Ikkuna();
  if (selite != Ennallaan) VaihdaSelite(selite);
  if (kehote != Ennallaan) VaihdaKehote(kehote);
  if (arvo != Ennallaan_luku) VaihdaArvo(arvo);
  if (käyttäjä != Ennallaan) VaihdaKäyttäjä(käyttäjä);
  if (tyyli != Ennallaan_luku) VaihdaTyyli(tyyli);
  Näytä();
  // Above all other windows, where it already stands.
  if (mOdotusProgress::On_tarmelo() && topMost_) Ikkuna().setTopMost(true);
  auki_ = true;
  return true;
}

bool clOdotusDlg::Sulje(std::int16_t nollaa) {
  if (nollaa == 1) nollaa = nollaaLopuksi_ ? -1 : 0;
  if (!auki_) return false;
  if (nollaa != 0) Nollaa_tiedot();
  // Unloading stops the animation timer.
  if (auto* ikkuna = platform::forms::Loaded<fOdotusProgress>()) platform::forms::Unload(*ikkuna);
  käyttäjä_ = QStringLiteral("Ei käyttäjää");
  auki_ = false;
  return true;
}

void clOdotusDlg::Lisää(std::int16_t askel, const QString& selite) {
  // Added as int, so the sum cannot wrap before the check: 10 + 32767 gives 32777, which throws
  // while arvo_ is still 10.
  const int summa = arvo_ + askel;
  if (summa < INT16_MIN || summa > INT16_MAX) throw platform::RuntimeError(platform::Overflow);
  Askella(static_cast<std::int16_t>(summa), selite);
}

void clOdotusDlg::Vaihda(std::int16_t arvo, const QString& selite) { Askella(arvo, selite); }

void clOdotusDlg::Askella(std::int16_t arvo, const QString& selite) {
  // Tells a close made by this very step from a dialog that was never open; the latter still takes
  // its explanation.
  const bool oli_auki = auki_;
  VaihdaArvo(arvo);
  // The step that closed the dialog leaves it closed: its explanation and
  // frame would only load the window again, hidden, with the text that the
  // close just cleared.
  if (oli_auki && !auki_) return;
  if (selite != Ennallaan) VaihdaSelite(selite);
  if (auto* ikkuna = platform::forms::Loaded<fOdotusProgress>()) ikkuna->KuvaTimer();
}

void clOdotusDlg::VaihdaSelite(const QString& teksti) {
  selite_ = teksti;
  Ikkuna().lbSelite.setCaption(teksti);
}

void clOdotusDlg::VaihdaKehote(const QString& teksti) {
  kehote_ = teksti;
  Ikkuna().lbKehoite.setCaption(teksti);
}

void clOdotusDlg::VaihdaTyyli(std::int16_t tyyli) {
  if (tyyli != 0 && tyyli != 1) return;
  tyyli_ = tyyli;
  Ikkuna().pbAika.setScrolling(tyyli);
}

bool clOdotusDlg::VaihdaArvo(std::int16_t arvo) {
  platform::ProgressBar& palkki = Ikkuna().pbAika;
  const float arvona = arvo;
  const float alin = palkki.Min();
  const float ylin = palkki.Max();
  if (alin <= arvona && arvona <= ylin) {
    if (arvona == ylin && suljeLopuksi_) {
      Sulje_lopuksi();
      return false;
    }
    palkki.setValue(arvona);
    arvo_ = arvo;
    return true;
  }
  // Only values outside the range get here: with 0..100, 150 closes and -5 changes nothing.
  if (arvona >= ylin && suljeLopuksi_) Sulje_lopuksi();
  return false;
}

void clOdotusDlg::Sulje_lopuksi() {
  Sulje(1);
  // Sulje returns before its clearing when the dialog is not open, so a window that was only
  // loaded or shown is cleared here.
  if (nollaaLopuksi_) Nollaa_tiedot();
}

void clOdotusDlg::VaihdaMin(std::int16_t arvo) {
  // The bar refuses a range it cannot show before anything is stored.
  Ikkuna().pbAika.setMin(arvo);
  min_ = arvo;
}

void clOdotusDlg::VaihdaMax(std::int16_t arvo) {
  Ikkuna().pbAika.setMax(arvo);
  max_ = arvo;
}

void clOdotusDlg::Näytä() {
  Ikkuna().Show(0);
  näkyvissä_ = true;
  // A handle of 0 means no timer runs; a second Näytä keeps the first one.
  if (mOdotusProgress::On_tarmelo() && mOdotusProgress::Odotusajastin == 0)
    mOdotusProgress::Odotusajastin = platform::SetTimer(Animaatiovälit_ms, mOdotusProgress::Ajastimen_kutsu);
}

void clOdotusDlg::Piilota() {
  mOdotusProgress::Pysäytä_animaatio(mOdotusProgress::Odotusajastin);
  // Looked up, not loaded, so hiding does not create a window.
  if (auto* ikkuna = platform::forms::Loaded<fOdotusProgress>()) ikkuna->Hide();
  näkyvissä_ = false;
}

// Clears the stored fields only; a window that stays loaded keeps its captions and bar position.
void clOdotusDlg::Nollaa_tiedot() {
  kehote_.clear();
  selite_.clear();
  arvo_ = 0;
}
