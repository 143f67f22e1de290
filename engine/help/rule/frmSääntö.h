#pragma once
// The rule presentation of a gap-fill exercise: a shaped window drawn as a
// media device with a play button, a close button, a position slider, two
// subtitle lines with their ticks, and the ticks of slide show, background
// sound and speech. The soundtrack drives everything: the subtitle lines and
// the slides follow its position. When the soundtrack player cannot open the
// clip file, the sound library plays the clip and a 500 ms clock keeps the
// time. The close button only hides the window; the gap-fill window unloads
// it when the pupil leaves the exercise.
#include "engine/help/rule/Sääntösoitin.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace mSääntö {

// The pupil's last choices, restored at every load (True -1); her session's,
// so the next pupil starts from the window's own (Unohda_valinnat).
inline std::int16_t Valinnat_asetettu = 0;
inline std::int16_t Diaesitys_päällä = 0;
inline std::int16_t Vieras_näkyy = -1;
inline std::int16_t Suomennos_näkyy = -1;
inline std::int16_t Taustaääni_päällä = -1;
inline std::int16_t Ääniraita_päällä = -1;
// Where rule media were last found ("\" at the end).
inline QString Sääntömediakansio;

void Nollaa();
// The choices back to the window's own, as the first load finds them.
void Unohda_valinnat();
// The window modal (shown again as the pupil left it when it is still
// loaded), and its unload; nothing when it is not loaded. The desktop lists
// the window by the title given (the exercise's), else by the program's.
void Näytä_sääntö(const QString& otsikko = {});
void Sulje_sääntö();

}  // namespace mSääntö

class frmSääntö : public platform::Form {
public:
  frmSääntö();
  ~frmSääntö() override;

  platform::PictureBox& Pic_VideoLaite(int i) { return *Pic_VideoLaite_[std::size_t(i)]; }
  platform::PictureBox Pic_DiaShow;
  platform::Label Lbl_Play, Lbl_Sulje, Lbl_ScrollPohja;
  platform::PictureBox Pic_palkki;
  platform::Label Lbl_Vieras, Lbl_VierasVarjo, Lbl_Suomennos, Lbl_SuomennosVarjo;
  platform::Label Lbl_VierasNäkyy, Lbl_SuomennosNäkyy;
  platform::Label Lbl_DiaRasti, Lbl_DiaShow, Lbl_DiashowVarjo;
  platform::Label Lbl_TaustameluRasti, Lbl_Taustamelu, Lbl_TaustameluVarjo;
  platform::Label Lbl_ÄäniraitaRasti, Lbl_Ääniraita, Lbl_ÄäniraitaVarjo;
  platform::TimerControl Timer_VanhaSoitto;
  std::unique_ptr<Sääntösoitin> MCI_Video;
  std::unique_ptr<Sääntösoitin> MCISoitin;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  // A close from the desktop is the face's close button: playback stops
  // and the window hides.
  void closeFromDesktop() override;

  void Skaalaa_Sääntönäyttö();
  void HaeVideolaitekuvat();
  void Avaa_PicDat();
  void Avaa_VideoRaita(bool& avattu);
  void Avaa_Ääniraita();
  void VideoNappi(platform::PictureBox& kohde, platform::Label& nappi, int kasvo);

  void Lbl_DiaRasti_Click();
  void Lbl_VierasNäkyy_Click();
  void Lbl_SuomennosNäkyy_Click();
  void Lbl_TaustameluRasti_Click();
  void Lbl_ÄäniraitaRasti_Click();
  void Lbl_Play_MouseUp(int Button, int Shift, float X, float Y);
  void MCISoitin_Tila(const QString& tila);
  void MCISoitin_Kohta(std::int32_t sijainti);
  void Timer_VanhaSoitto_Timer();

  // The window's own state, as its handlers keep it.
  QString Videonumero;
  std::int32_t Alkuperäinen_voimakkuus = 0;
  std::int32_t Leikkeen_alku = 0, Leikkeen_loppu = 0;
  double Liukunopeus = 0;
  std::int16_t Leikerivi = 0;
  std::int32_t Soittokohta = 0;
  bool Muoto_asetettu = false;
  // Set by the load when there is nothing to show: the window goes.
  bool Ei_näytettävää = false;

private:
  void Sulje_esitys();
  void Aseta_ohjaimet();
  void Kytke_tapahtumat();
  bool Paikanna(QString& nimi);
  QString Mediapolku(const QString& nimi) const { return mSääntö::Sääntömediakansio + nimi; }
  void Vaihda_rasti(platform::Label& rasti, std::int16_t& valinta);
  void Näytä_rivi(platform::Label& rivi, platform::Label& varjo, const QString& teksti);
  void Soita_väli(std::int32_t alku);
  std::int32_t Soiton_loppu() const;
  void Leike_loppui();
  void Siirrä_video();
  bool Ääniraita_auki() const { return !MCISoitin->Tiedostonimi().isEmpty(); }
  void Aseta_ääninapit_käyttöön(bool käytössä);

  std::array<std::unique_ptr<platform::PictureBox>, 3> Pic_VideoLaite_;
  struct Tartunta {
    std::int32_t X = 0, Y = 0;
    bool Tyhjä() const { return X == 0 && Y == 0; }
  };
  Tartunta Ikkunan_tartunta, Nupin_tartunta;
  bool Liukunopeus_tunnettu = false;
  // "ei" of the soundtrack player: the window restarts both players itself.
  bool Ohjaa_itse = false;
};
