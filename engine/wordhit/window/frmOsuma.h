#pragma once
// The word-hit window: target pictures circle across a field drawn over a
// device picture, text labels (or, in the listening mode, a headphone
// button) carry the questions, and a hit on the right picture banks the
// item. The run's rules and state are Osumapeli's; the window mirrors them
// into its controls and adds sounds, scoring, painting and the toolbar.
//
// Files by job: frmOsuma.cpp (design, load, unload, status line, the
// timers), _asettelu (layout, device pictures, mode choice), _peli (motion
// tick, hit check, speed), _tekstit (labels, popup, listening), _komennot
// (toolbar methods, previous and next).
#include "engine/compare/matching/window/Kielioppiaihevalikko.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "engine/wordhit/Osumapeli.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/timer.h"

#include <QPoint>
#include <cstdint>
#include <functional>

class frmOsuma : public Palkkilomake {
public:
  frmOsuma();
  ~frmOsuma() override;

  // The message of an exercise with fewer than four different targets,
  // after which the window closes.
  static inline const QString Liian_vähän_kohteita = QStringLiteral(
      "Tätä osumaharjoitusta ei voida pelata: siinä on alle neljä eri kohdetta.");

  // --- Controls ----------------------------------------------------------
  platform::PictureBox Paneeli;
  platform::PictureBox Osuma_Pohja;
  platform::ControlArray<platform::PictureBox> P2;
  platform::ControlArray<platform::Label> L1;
  platform::Label LB0;
  platform::Label lblApu;
  platform::VScrollBar Nopeuden_valitsin;
  platform::PictureBox picNopeus_pohja;
  platform::PictureBox picNopeus_palkki;
  platform::PictureBox picNopeusPalkki;
  platform::PictureBox picMIINUS;
  platform::PictureBox picPLUS;
  platform::PictureBox Kuuntelu_pohja;
  platform::PictureBox Lausu_ääniosuma;
  platform::PictureBox picLaite;
  platform::PictureBox picValinta1;
  platform::PictureBox picValinta2;
  platform::PictureBox picValintaMaski;
  platform::PictureBox picTMP;
  platform::PictureBox picTyypin_valinta;
  platform::ControlArray<platform::PictureBox> picTyyppi;
  platform::TimerControl Lausunta_tauko;
  platform::TimerControl timerSalli_valinta;

  // The label popup and the textbook button's topic popup.
  platform::Menu mnuPOPUP_Lause{QStringLiteral("Lause")};
  platform::Menu& mnuPOPUP_Lause_Kuuntele;
  platform::Menu& mnuPOPUP_Lause_SK;
  platform::Menu& mnuPOPUP_Lause_Sanakirja;  // holds mnuPOPUP_Lause_Sanat
  platform::Menu& mnuPOPUP_Lause_Koppiaiheet;  // holds mnuPOPUP_Lause_Koppiaihe
  platform::Menu& mnuPOPUP_Lause_Apunäyttö;
  Kielioppiaihevalikko Kielioppiaiheet;

  // --- Run state ---------------------------------------------------------
  Osumapeli Peli;
  bool Tulosta_oikein = false;
  std::int32_t Hiiri_X = -1, Hiiri_Y = -1;
  std::int16_t Paikallaan = 0;
  int Tekstilaatikoita = 6;
  int Tekstisarakkeita = 3;
  std::int32_t Painallus_X = 0, Painallus_Y = 0;
  QString Sanakirja_suomennos, Sanakirja_lisäteksti;
  std::int16_t Lausuttu = 0;
  std::int16_t Viimeisin_kohta = 0;
  std::int32_t Tarttuma_X = -1, Tarttuma_Y = -1;
  // The pointer on the screen in pixels (tests set it).
  std::function<QPoint()> Osoittimen_paikka;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  // --- Layout and mode choice (frmOsuma_asettelu.cpp) --------------------
  bool Aseta_osumanäkymä();
  void Aseta_kuvalaatikot(std::int32_t Kuvakoko);
  void Aseta_Tekstilaatikot();
  void Laske_Osuma_Tekstifontti();
  void Alusta_osumakohteet();
  void Käynnistä_timeri();
  void Piilota_palkkinapit();
  bool Lataa_Osumakuvat();
  void Skaalaa_osumakuvat();
  void Skaalaa_tausta();
  bool Tee_kuvat();
  void Piirrä_nappi(int intNappi, int intTila);
  void picTyyppi_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void picTyyppi_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void timerSalli_valinta_Timer();
  // Every label and picture as the model has them.
  void Näytä_tila();

  // --- Play (frmOsuma_peli.cpp) ------------------------------------------
  void Siirto_timer();
  void AsetaINFO();
  void P2_Click(int Index);
  void P2_DragDrop(int Index, platform::Control& Source, float X, float Y);
  void P2_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Nopeuden_valitsin_Change();
  void picMIINUS_Click();
  void picPLUS_Click();
  void picNopeus_pohja_MouseDown(int Button, int Shift, float X, float Y);
  void picNopeus_palkki_MouseDown(int Button, int Shift, float X, float Y);
  void picNopeus_palkki_MouseMove(int Button, int Shift, float X, float Y);
  void picNopeus_palkki_MouseUp(int Button, int Shift, float X, float Y);

  // --- Labels and listening (frmOsuma_tekstit.cpp) -----------------------
  void L1_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void L1_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void L1_DblClick(int Index);
  void Lausu_ääniosuma_Click();
  void Lausu_ääniosuma_MouseDown(int Button, int Shift, float X, float Y);
  void Lausu_ääniosuma_MouseUp(int Button, int Shift, float X, float Y);
  void Lausunta_tauko_Timer();
  void Aseta_kuulokekuva(int Button, float X, float Y, int nappitila);

  // --- Toolbar methods (frmOsuma_komennot.cpp) ---------------------------
  void ppPalaa() override;
  void ppPoistu() override { ppPalaa(); }
  void ppTarmelo() override;
  void ppSanakirja() override { ppSanakirja(QString()); }
  void ppSanakirja(const QString& strHakusana);
  void ppApunäyttö() override;
  void ppKuuntelu() override;
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override { Vaihda_harjoitus(-1); }
  void ppSeuraavaharjoitus() override { Vaihda_harjoitus(1); }
  void ppExit() override;
  void ppMinimize() override {}

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Vaihda_harjoitus(int suunta);
  void Merkitse_osuma(int kuva);
  void Pelin_loppu();
  void Lataa_kohdekuva(int kuva);
  void Soita_paikka(int paikka);
  void Päivitä_pistemittari(int paikka);
  void Näytä_lausevalikko(int teksti);
  void Näytä_vihje(int teksti);
  void Pysäytä_oma_ajastin();
  // Pixels of a box from twips, nearest whole.
  static int Px(double twips, bool vaaka = true);
  // A score event of an item, always with the full weight and penalty.
  static void Pisteytä(int kohta, std::int16_t tapahtuma);
  static bool Testitila();
};
