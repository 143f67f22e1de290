#pragma once
// The puzzles' link to the start-up's word data: the vocabulary, the
// pupil's selection and filters, the settings and the result recording as
// the start-up keeps them. The wiring registers one for the program.
#include "vocabulary/crossword/Sanastoyhteys.h"

class Pulmasanasto : public Sanastoyhteys {
public:
  // The vocabulary copied anew for the puzzles (each puzzle window's load:
  // the word statuses change between exercises).
  void Päivitä();

  const std::vector<Pulmasana>& Sanasto() const override;
  const std::vector<std::int16_t>& Sanavalinta() const override;
  bool Ratkaisemattomat_valittu() const override;
  bool Virheelliset_valittu() const override;
  bool Taivutus() const override;
  std::int16_t Äänitila() const override;
  double Virhevähennys() const override;
  QString Vieras_kieli() const override;
  float Kohdan_pisteet() const override;
  std::vector<std::int16_t>& Käytetyt_sanat() override;
  void Aseta_sanajoukko(std::vector<std::int16_t> sanat) override;
  std::int16_t Valitse_sana(std::int16_t& ohita_käytetyt, std::int16_t& vain_ratkaisemattomat,
                            std::int16_t& vain_virheelliset, std::int16_t taso, std::int16_t sanaluokka,
                            std::int16_t aihepiiri, std::int16_t& tarvitsee_kuvan, std::int16_t& lausemerkit,
                            std::int16_t& merkitse_käytetyksi) override;
  QString Poista_alkusana(const QString& teksti, std::int16_t pituus) const override;
  QString Merkitse_vaihtelevat_kirjaimet(const QString& sana, const QString& vaihtoehtosanat) const override;
  QString Käsittele_tähtimerkit(const QString& teksti, std::int16_t merkityt) const override;
  void Kirjaa_vastaus(std::int16_t sana, std::int16_t pisteet, bool oikein) override;

private:
  mutable std::vector<Pulmasana> sanat_;
};
