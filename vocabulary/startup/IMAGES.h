#pragma once
// Pictures from the picture packages onto the controls of the windows, the
// background pictures of the themes and the start of the right/wrong
// feedback animation.
#include "vocabulary/startup/Kuvapakkaus.h"

#include <cstdint>

namespace platform {
class Form;
class Image;
class PictureBox;
}  // namespace platform

// A control with a picture: an image control, a picture box, or the strip
// of the feedback animation.
class Kuvan_kohde {
public:
  virtual ~Kuvan_kohde() = default;
  virtual void Aseta_kuva(const Pakkauskuva& kuva) = 0;
  virtual void Tyhjennä_kuva() = 0;
};

namespace IMAGES {

// An image control: a vector picture is drawn at the control's size when
// it stretches, at the staging box's size otherwise.
class Kuvakontrolli : public Kuvan_kohde {
public:
  explicit Kuvakontrolli(platform::Image& kuva) : kuva_(kuva) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override;
  void Tyhjennä_kuva() override;

private:
  platform::Image& kuva_;
};

// A picture box: its Picture, a vector picture at the staging box's size.
class Kuvaruutu : public Kuvan_kohde {
public:
  explicit Kuvaruutu(platform::PictureBox& ruutu) : ruutu_(ruutu) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override;
  void Tyhjennä_kuva() override;

private:
  platform::PictureBox& ruutu_;
};

// The staging box's size in twips: a vector picture's own size.
constexpr int Apukuvan_leveys = 915, Apukuvan_korkeus = 855;

// -100 not asked yet, -1 later picture errors skipped silently, 0 asked and
// declined.
inline std::int16_t Kuvavirhetila = -100;
// The kind of the feedback animation last started: non-zero right.
inline std::int16_t Palautteen_laji = 0;

// The format and kind of the screen's own pictures (buttons, frames, icons).
inline const QString Näytön_muoto = QStringLiteral("W"), Näytön_laji = QStringLiteral("S");

// Picture `numero` of the kind in the format onto the target: true when it
// arrived. Number 0 empties the target. A failure shows its message (unless
// the pupil chose to skip them) and leaves the target as it was.
bool Lataa_kuva(Kuvan_kohde& kohde, const QString& muoto, const QString& laji, std::int16_t numero);
bool Lataa_kuva(platform::Image& kohde, const QString& muoto, const QString& laji, std::int16_t numero);
bool Lataa_kuva(platform::PictureBox& kohde, const QString& muoto, const QString& laji, std::int16_t numero);
// `ilmoita` false: a picture that does not arrive empties the target and
// shows no message.
bool Lataa_kuva(Kuvan_kohde& kohde, const QString& muoto, const QString& laji, std::int16_t numero, bool ilmoita);

// A background: 0 a random theme picture (the number chosen written back),
// a positive number that theme picture, a negative one the fixed
// background of its absolute value (written back). Nothing on a display of
// 256 colours or fewer: the target is emptied.
void Lataa_taustakuva(Kuvan_kohde& kohde, std::int16_t& numero);

// An exercise window's feedback area, reached by its controls' names.
class Palauteikkuna {
public:
  virtual ~Palauteikkuna() = default;
  virtual void Tyhjennä_palautekuva() = 0;       // OL_Palaute's picture emptied
  virtual void Näytä_palautepohja() = 0;         // OL_Palaute_Pohja shown and repainted
  virtual void Piilota_sanakirjapainike() = 0;   // OL_Sanakirja hidden
};
// The hidden auxiliary window's strip and frame timer; the window that
// holds them registers itself.
class Palauteanimaattori {
public:
  virtual ~Palauteanimaattori() = default;
  virtual Kuvan_kohde& Kuvanauha() = 0;
  virtual void Käynnistä_kello() = 0;
};
void Aseta_palauteanimaattori(Palauteanimaattori* animaattori);
// A window that goes away unregisters itself, unless a newer one took its
// place already (the old one destroyed after the new one was made).
void Irrota_palauteanimaattori(const Palauteanimaattori* animaattori);

// The strip of a right (picture 6) or wrong (5) answer into the animator,
// the window's feedback area shown and the frame timer started.
void Aloita_palauteanimaatio(Palauteikkuna& ikkuna, std::int16_t oikein);

void Nollaa();

}  // namespace IMAGES

namespace STRETCHbas {

// The source's picture stretched over the whole destination (nearest
// pixel); the source is left invisible, at its picture's size and in
// pixels.
void Venytä_kuva(platform::Form& ikkuna, platform::PictureBox& lähde, platform::PictureBox& kohde);

}  // namespace STRETCHbas
