#pragma once
// The hidden helper window: loaded on first use (forms::Load), never shown,
// alive for the whole run. It carries the program's clip player and the three timers of
// the sound queue, the end of an exercise and the recording limit, the
// common dialog, the scratch and measuring controls other windows borrow,
// and the picture stores of the login window.
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

#include <QImage>

class frmNappikuvat : public platform::Form {
public:
  frmNappikuvat();

  // The clip player of the whole program (the installed sound devices).
  mSounds::Leikesoitin& MCISoitin() const { return mSounds::MCISoitin(); }
  // The timers: the queue (interval set at run time), the end of an
  // exercise (3000 ms) and the recording limit (20000 ms).
  mSounds::Ajastin& Timer_Äänisoitto;
  mSounds::Ajastin& Lopetuskello;
  mSounds::Ajastin& TimerÄänitys;

  platform::CommonDialog cmd;
  // Text measuring (hidden, auto-sized) and scratch pictures.
  platform::Label fonttilabel;
  platform::Label lblAPU;
  platform::PictureBox PictureTMP;
  platform::PictureBox picSysteemi;

  // The login window's pictures: backgrounds, and sets of three (index 0
  // normal, 1 pressed, 2 disabled) for its picture buttons and skin tabs.
  platform::PictureBox PicLogin_Tausta;
  platform::PictureBox PicLogin_Kehys;
  platform::ControlArray<platform::PictureBox> PicLogin_OK;
  platform::ControlArray<platform::PictureBox> PicLogin_Peruuta;
  platform::ControlArray<platform::PictureBox> PicLogin_Uusi;
  platform::ControlArray<platform::PictureBox> PicLogin_Olemus;
  platform::ControlArray<platform::PictureBox> PicLogin_Muuta;
  platform::ControlArray<platform::PictureBox> PicLogin_Lopeta;
  platform::ControlArray<platform::PictureBox> PicLogin_TasoA;
  platform::ControlArray<platform::PictureBox> PicLogin_TasoK;
  platform::ControlArray<platform::PictureBox> PicLogin_TasoE;
  platform::ControlArray<platform::PictureBox> PicOlemus_TabValikkokuva;
  platform::ControlArray<platform::PictureBox> PicOlemus_TabPainikepalkki;
  platform::ControlArray<platform::PictureBox> PicOlemus_TabHarjoitusteema;

  // The program's icon, which the engine's dialogs take.
  QImage Icon() const { return icon_; }

  void Timer_Äänisoitto_Timer() { mSounds::Timer_Äänisoitto_Timer(); }
  void Lopetuskello_Timer() { mSounds::Lopetuskello_Timer(); }
  void TimerÄänitys_Timer() { mSounds::TimerÄänitys_Timer(); }

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

private:
  QImage icon_;
};
