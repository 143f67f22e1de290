#pragma once
// The window of every gap-fill exercise: the exercise text in its text
// control with the gaps, the scroll bar beside it, the side panel of the
// word bank or the options, the hint boxes under the gaps, the popup menu
// and the toolbar. The run (Aukkomalli) holds the gaps and the rules; this
// window loads the exercise, lays itself out, mirrors the run's labels and
// forwards the controls' events to the run.
#include "engine/gapfill/run/Aukkoikkuna.h"
#include "engine/gapfill/run/Aukkomalli.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <QImage>
#include <functional>
#include <memory>

namespace platform {
class PrintRun;
}

class FrmAukko : public Palkkilomake, public Aukkoikkuna {
public:
  FrmAukko();
  ~FrmAukko() override;

  // Controls.
  platform::PictureBox fA;
  platform::RichTextControl TXa;
  platform::RichTextControl TempTX;
  platform::PictureBox Pic_TX_Temp;
  platform::PictureBox Pic_sääntö;
  platform::PictureBox fC;
  platform::ControlArray<platform::Label> SANA;
  platform::ControlArray<platform::Label> Lbl_YOVaihtoehto;
  platform::ControlArray<platform::Label> Lbl_Vihje;
  platform::ControlArray<platform::Label> lbl_Sana;
  platform::ScrollBar TX_Scrolli;
  platform::TimerControl Timer1;
  platform::TimerControl TimerAukkoBgTauko;
  platform::TimerControl TimerInfoPois;

  Aukkomalli& Malli() { return *malli_; }

  // The popup menu as it was shown last (tests read it).
  platform::Menu Menu_AukkoPopup;

  // Window state.
  bool Ikkuna_valmis() const { return malli_->Ikkuna_valmis; }
  int Lisätietolinkki = -2;
  int Lisätietokuva = 0;
  std::int32_t Lisätiedon_alku = 0, Lisätiedon_pituus = 0;

  // Form handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  // Layout (also called by the settings window).
  void Skaalaa_AukkoNäyttö();
  // The text's share of the width, in per cent: 77 beside the side panel, else 97.
  double Tekstin_prosentti() const;
  static void Aseta_leveys_prosentteina(platform::Control& ohjain, std::int16_t prosentti);
  void AsetaINFO() { malli_->AsetaINFO(); }
  void SammutaAukkoTimerit();

  // Toolbar methods.
  void ppPalaa() override;
  void ppPoistu() override;
  void ppTarmelo() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppKuuntelu() override;
  void ppTulosta() override;
  void ppEdellinenharjoitus() override {}
  void ppSeuraavaharjoitus() override {}
  void ppExit() override;
  void ppMinimize() override {}

  // Events of the text control that the window handles itself.
  void TXa_LinkClick(int kenttä);
  void TXa_MouseDown(int painike, int vaihto, float x, float y);

  // ---- Aukkoikkuna
  platform::RichDocument& Teksti() override { return TXa.document(); }
  platform::RichDocument& Työteksti() override { return TempTX.document(); }
  int Muokkaustila() const override { return TXa.EditMode(); }
  void Aseta_muokkaustila(int tila) override { TXa.setEditMode(tila); }
  QRectF Kohdan_paikka(std::int32_t kohta) const override { return TXa.PlaceOf(kohta); }
  double Tekstin_korkeus() const override { return TXa.Height(); }
  int Zoom() const override { return TXa.Zoom(); }
  double Vieritys() const override { return TXa.ScrollPosition(); }
  void Aseta_vieritys(double vieritys) override { TXa.setScrollPosition(vieritys); }
  bool Vierityspalkki_näkyvissä() const override { return TX_Scrolli.Visible(); }
  std::int32_t Vierityspalkin_maksimi() const override { return TX_Scrolli.Max(); }
  void Aseta_vierityspalkin_maksimi(std::int32_t maksimi) override;
  void Käynnistä_päivitys(int väli) override;
  void Pysäytä_päivitys() override { Timer1.setEnabled(false); }
  void Käynnistä_taustaleike(int väli, const QString& tunnus) override;
  void Pysäytä_taustaleike() override { TimerAukkoBgTauko.setEnabled(false); }
  bool Infoajastin_käy() const override { return TimerInfoPois.Enabled(); }
  void Käynnistä_infoajastin() override;
  void Pysäytä_infoajastin() override { TimerInfoPois.setEnabled(false); }
  void Aseta_pysyvä_infoteksti(const QString& teksti) override;
  void Näytä_infoteksti(const QString& teksti) override;
  void Päivitä_pistemittari(float arvo, float täysi) override;
  void Aseta_työkaluvihje(const QString& teksti) override { TXa.setToolTipText(teksti); }
  void Aseta_osoitin(int osoitin) override { TXa.setMousePointer(osoitin); }
  void Laput_muuttuivat() override;
  void Kansikuva_muuttui(bool) override {}
  void Anna_fokus() override;
  void Piippaa() override;
  void Näytä_ponnahdusvalikko() override;
  bool Sanakirjapainike_pois() const override;
  bool Apupainike_pois() const override;

private:
  void Kytke_tapahtumat();
  void Aseta_tekstikontrolli();
  void Lataus_päättyi_virheeseen();
  void Ensimmäinen_aktivointi();
  void Lisää_ohjeet();
  void Lataa_tekstikuvat(int ryhmä);
  bool Sivupaneelin_tila() const;
  bool Lataa_paketin_kuva(int objekti, std::int16_t numero, QString nimi, const QString& paketti);
  void Sulje(bool lopeta);
  void Peilaa(platform::ControlArray<platform::Label>& laput, const std::vector<Lappu>& malli);
  void Tulosta_luettelo(platform::PrintRun& tuloste);

public:
  // The list printed after the text: each gap's hint in Arial at the gap's
  // own size, or the options of Valinta2 in Arial 12; empty in the modes
  // that print none.
  void Muodosta_luettelo(platform::RichDocument& luettelo) const;

private:
  void Vierityspalkki_muuttui();

  std::unique_ptr<Aukkomalli> malli_;
  QImage drag_, drop_;
  bool kuvavaroitus_näytetty_ = false;
};
