#pragma once
// The speech bubble: one message of the message table over a background
// picture with the pupil's name, or, for message 35, the end-of-exercise
// praise in both languages by the score with the question whether to leave
// the exercise. Shown modally; its return button answers 2 in Ohjevastaus.
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

#include <array>
#include <cstdint>

class Ohjeformi : public platform::Form {
public:
  Ohjeformi();

  platform::PictureBox Kupla_Panel;
  platform::Shape Tausta;
  platform::Image Kupla_Tausta;
  platform::Image Kupla_Kuva;
  platform::Image Kupla_Poistu;
  platform::Label Kupla_teksti;
  platform::Image Kupla_Palaa;
  platform::Image Kupla_Puhu;
  platform::Label Heppu;
  platform::Label Kupla_Teksti2;
  platform::Label Apu;

  std::array<std::int16_t, 3> Osat{};  // Osa1..Osa3, 0 the empty entry
  QString Kotikehu, Vieraskehu, Kehusana;
  std::int16_t Vieras_vasen = 0, Vieras_koko = 0, Koti_vasen = 0, Koti_koko = 0;

  void Kupla_Palaa_Click();
  void Kupla_Poistu_Click();
  void Puhu();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

  // The message number shown and the mode in / answer out.
  static constexpr std::int16_t Kehuviesti = 35;

  // Tier 1 (best) to 4 by the score's percentage against the limits; an
  // equal percentage falls to the lower tier.
  static int Kehutaso(float pisteet);
  // The phrase of a group: 0 for a group of one phrase or none, else one
  // of them by r in [0, 1).
  static std::int16_t Valitse_osa(int ryhmä, double r);
  // The praise word of the language: "Fint " for "ruotsi" and so on.
  static QString Vieras_kehusana(const QString& kieli);

private:
  void Asettele_kupla();
  void Sovita_kuplatekstit();
  void Sovita_otsikko(const QString& teksti);
  void Vaihda_kieli(bool suomeksi);
};

namespace Puhekupla {

// The largest size of the step-down sequence from 48 at which the text,
// wrapped greedily at spaces, takes at most four lines no wider than the
// width, each line within the height divided by the lines; measured with
// the one-line auto-sizing label `mittari` in the label's face. Never below
// 4 points, so a text that never fits still ends.
std::int16_t Sovita_rivitys(const QString& teksti, double leveys, double korkeus, platform::Label& mittari);

// The bubble for the message, modal; the answer stays in Ohjevastaus.
void Näytä(std::int16_t viesti, std::int16_t vastaus = 0);

}  // namespace Puhekupla
