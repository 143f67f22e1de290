#pragma once
// Picture boxes and image controls of the forms layer as targets of the
// picture-package loader.
#include "engine/toolbar/Kuvakohde.h"
#include "engine/toolbar/mKuvaPaketti.h"

namespace platform {
class Image;
class PictureBox;
}  // namespace platform

class Kuvaruutukohde : public Kuvakohde {
public:
  explicit Kuvaruutukohde(platform::PictureBox& ruutu) : ruutu_(ruutu) {}
  Kohdelaji Laji() const override { return Kohdelaji::Kuvaruutu; }
  std::int16_t ScaleMode() const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  platform::Bitmap& Piirtopinta() override;
  // The box is given the size in its container's units that makes its
  // inner area the picture's size.
  void Muuta_kuvan_kokoiseksi(int leveys, int korkeus) override;
  void Kiinnitä_piirros() override;
  void Aseta_taustaväri(std::int32_t väri) override;

private:
  platform::PictureBox& ruutu_;
};

class Kuvakekohde : public Kuvakohde {
public:
  explicit Kuvakekohde(platform::Image& kuva) : kuva_(kuva) {}
  Kohdelaji Laji() const override { return Kohdelaji::Kuva; }
  std::int16_t ScaleMode() const override { return 1; }
  double Ulkoleveys() const override;
  double Ulkokorkeus() const override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  platform::Bitmap& Piirtopinta() override { return ei_käytössä_; }
  void Muuta_kuvan_kokoiseksi(int, int) override {}
  void Aseta_kuva(const platform::Bitmap& kuva) override;
  // What the container shows where the control stands, with the control
  // itself hidden for the moment of the copy.
  std::optional<platform::Bitmap> Tausta() const override;

private:
  platform::Image& kuva_;
  platform::Bitmap ei_käytössä_;
};

namespace mKuvaPaketti {
bool Lataa_kuva_paketista(platform::PictureBox& kohde, const QString& paketti, std::int16_t paikka,
                          const QString& nimi, std::int16_t tila, bool venytä = true);
bool Lataa_kuva_paketista(platform::Image& kohde, const QString& paketti, std::int16_t paikka, const QString& nimi,
                          std::int16_t tila, bool venytä = true);
}  // namespace mKuvaPaketti
