#pragma once
// The toolbar state: four presets (main menu, exercise, feedback, empty
// under a modal window) and one method per button state and face. Every
// method writes the shared table mVxPalkkiKoodi::Painiketaulu, so a preset
// holds for every window that repaints its bars afterwards; nothing is
// drawn until Redraw or Piirrä. A conditional enable ("when allowed") can
// enable, never disable: apply Tyhjä first for the documented result.
class Palkki_ikkuna;

class cPalkkiTila {
public:
  void Päävalikko();
  void Harjoitus();
  void Palaute();
  void Tyhjä();

  // Button 1: back (face 1) or quit (face 14).
  void Palaa_Palaa();
  void Palaa_Poistu();
  void Palaa_Disable();
  void Palaa_Enable();
  void NäytönOhje_Disable();
  void NäytönOhje_Enable();
  // Button 3, the textbook; Pelvio3 only.
  void Tarmelo_Disable();
  void Tarmelo_Enable();
  void Sanakirja_Disable();
  void Sanakirja_Enable();
  void Apuohje_Disable();
  void Apuohje_Enable();
  void Kuuntelu_Disable();
  void Kuuntelu_Enable();
  // Button 7: record (face 7) or stop recording (face 5).
  void Rec_Rec();
  void Rec_Stop();
  void Rec_Disable();
  void Rec_Enable();
  // Button 8: play the recording (face 6) or stop (face 5).
  void Play_Play();
  void Play_Stop();
  void Play_Disable();
  void Play_Enable();
  void Tulostus_Disable();
  void Tulostus_Enable();
  void Raportti_Disable();
  void Raportti_Enable();
  void Asetukset_Disable();
  void Asetukset_Enable();
  void Ohjekirja_Disable();
  void Ohjekirja_Enable();
  // Info-bar buttons: 1 special characters, 2 practice/test, 3 and 4
  // previous and next together.
  void Erikoismerkit_Disable();
  void Erikoismerkit_Enable();
  void Harjoitus_harjoitus();
  void Harjoitus_Testi();
  void Harjoitus_Disable();
  void Harjoitus_Enable();
  void Harjoitus_PrevNext_Disable();
  void Harjoitus_PrevNext_Enable();

  // Both bars of the window repainted from the table; nothing for none.
  void Redraw(Palkki_ikkuna* pformi);
  void Piirrä(Palkki_ikkuna* pformi);
};

// The program's one instance.
cPalkkiTila& PalkkiTila();
