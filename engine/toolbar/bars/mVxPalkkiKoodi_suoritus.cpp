// The button dispatcher: a release on a bar's button runs the window's
// toolbar method or one of the toolbar actions.
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/form.h"

#include <functional>

namespace mVxPalkkiKoodi {

namespace {

// An action whose window is open does not start again; the flag is clear
// again however the action ends.
void Suojattuna(Toiminto toiminto, const std::function<void()>& toimi) {
  // The reference points into the flag array, one entry for each Toiminto, so the check, the set
  // and the later reset all touch the same flag.
  bool& käynnissä = Toiminto_käynnissä[static_cast<std::size_t>(toiminto)];
  // A press that arrives while toimi() is still running further down the stack is dropped here,
  // not queued.
  if (käynnissä) return;
  käynnissä = true;
  // The destructor clears the flag on a normal return and on an exception alike. It is set up only
  // after the early return above, so a refused press cannot clear the flag of the run in progress.
  struct Vapautus {
    bool& lippu;
    ~Vapautus() { lippu = false; }
  } vapautus{käynnissä};
  toimi();
}

// The number is also the index into Painikkeet. Buttons 1, 7 and 8 have more than one meaning, and
// the face shown at the moment of the press picks it; with any other face the press does nothing.
void Painikerivi(std::int32_t numero, Palkki_ikkuna& ikkuna) {
  const PainiketauluTietue& t = Painiketaulu;
  switch (numero) {
    case 1:
      if (t.Painikkeet[1].Kasvo == Kasvo::Takaisin) ikkuna.ppPalaa();
      else if (t.Painikkeet[1].Kasvo == Kasvo::Lopetus) ikkuna.ppPoistu();
      break;
    case 2: Suojattuna(Toiminto::Näytön_ohje, mVxPalkkiKutsut::Näytä_näytön_ohje); break;
    case 3:
      // Lindro has no textbook button.
      if (!mTuote::On_lindro()) ikkuna.ppTarmelo();
      break;
    case 4: Suojattuna(Toiminto::Sanakirja, [&ikkuna] { ikkuna.ppSanakirja(); }); break;
    case 5: Suojattuna(Toiminto::Apunäyttö, [&ikkuna] { ikkuna.ppApunäyttö(); }); break;
    case 6: ikkuna.ppKuuntelu(); break;
    case 7:
      // The two calls take turns through the face: starting ends in Rec_Stop() and stopping in
      // Rec_Rec(), so the button itself remembers which half comes next.
      if (t.Painikkeet[7].Kasvo == Kasvo::Nauhoitus) mVxPalkkiKutsut::Aloita_oma_äänitys();
      else if (t.Painikkeet[7].Kasvo == Kasvo::Pysäytys) mVxPalkkiKutsut::Lopeta_oma_äänitys();
      break;
    case 8:
      if (t.Painikkeet[8].Kasvo == Kasvo::Toisto) mVxPalkkiKutsut::Kuuntele_oma_äänitys();
      else if (t.Painikkeet[8].Kasvo == Kasvo::Pysäytys) mVxPalkkiKutsut::Pysäytä_kuuntelu();
      break;
    case 9: ikkuna.ppTulosta(); break;
    case 10: Suojattuna(Toiminto::Raportti, mVxPalkkiKutsut::Näytä_raportti); break;
    case 11: Suojattuna(Toiminto::Asetukset, mVxPalkkiKutsut::Avaa_asetukset); break;
    case 12: mVxPalkkiKutsut::Avaa_ohjekirja(); break;
    default: break;
  }
}

// Besides buttons, this strip receives presses on its number field and its two mode fields as
// named codes. Number 2 has no action and falls to the default.
void Infonauha(std::int32_t numero, Palkki_ikkuna& ikkuna) {
  switch (numero) {
    case 1: Suojattuna(Toiminto::Erikoismerkit, mVxPalkkiKutsut::Näytä_erikoismerkit); break;
    case 3: ikkuna.ppEdellinenharjoitus(); break;
    case 4: ikkuna.ppSeuraavaharjoitus(); break;
    case Numerokentän_painallus: mVxPalkkiKutsut::Tyhjennä_harjoitusnumero(); break;
    case Harjoitustilaan_painallus: mVxPalkkiKutsut::Harjoitustilaan(); break;
    case Testitilaan_painallus: mVxPalkkiKutsut::Testitilaan(); break;
    default: break;
  }
}

void Otsikko(std::int32_t numero, Palkki_ikkuna& ikkuna) {
  switch (numero) {
    case 1: Suojattuna(Toiminto::Tietoja, mVxPalkkiKutsut::Näytä_tietoja_ohjelmasta); break;
    // Päävalikko() is nullptr when the menu is not loaded, so that is tested before the forms are
    // compared. They are compared by address: only the very same form counts.
    case 2:
      // Only the main menu minimises; an exercise window is modal over it.
      if (Palkki_ikkuna* valikko = mVxPalkkiKutsut::Päävalikko(); valikko && &valikko->Lomake() == &ikkuna.Lomake())
        valikko->Lomake().setWindowState(platform::windowstate::Minimized);
      break;
    // The same button leaves the exercise while one runs and ends the program from the main menu.
    case 3:
      if (mVxPalkkiKutsut::Harjoitus_käynnissä) ikkuna.ppPalaa();
      else ikkuna.ppExit();
      break;
    default: break;
  }
}

}  // namespace

// Numbers are counted anew on each bar, so the bar's name must be matched first: 1 is back or quit
// on Palkki, special characters on Infopalkki and the about window on Otsikkopalkki. An unknown
// name does nothing.
void Suorita_painike(const QString& palkki, std::int32_t numero, Palkki_ikkuna& ikkuna) {
  if (palkki == Palkki) Painikerivi(numero, ikkuna);
  else if (palkki == Infopalkki) Infonauha(numero, ikkuna);
  else if (palkki == Otsikkopalkki) Otsikko(numero, ikkuna);
}

}  // namespace mVxPalkkiKoodi
