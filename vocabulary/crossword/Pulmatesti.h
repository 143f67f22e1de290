#pragma once
// What the puzzle tests share: a vocabulary of their own behind the
// puzzles' link to the start-up, with the word pick, the text helpers and
// the result recording as the start-up's contracts describe them, and a
// window that records what the models ask of it.
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/GEN_IR.h"
#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/GEN_PS.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include "engine/crossword/Satunnaisluku.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class Testisanasto : public Sanastoyhteys {
public:
  const std::vector<Pulmasana>& Sanasto() const override { return sanasto; }
  const std::vector<std::int16_t>& Sanavalinta() const override { return valinta; }
  bool Ratkaisemattomat_valittu() const override { return ratkaisemattomat; }
  bool Virheelliset_valittu() const override { return virheelliset; }
  bool Taivutus() const override { return taivutus; }
  std::int16_t Äänitila() const override { return äänitila; }
  double Virhevähennys() const override { return 0.5; }
  QString Vieras_kieli() const override { return u"SWE"_s; }
  float Kohdan_pisteet() const override { return kohdan_pisteet; }
  std::vector<std::int16_t>& Käytetyt_sanat() override { return käytetyt; }
  void Aseta_sanajoukko(std::vector<std::int16_t> sanat) override { sanajoukko = std::move(sanat); }

  // A walk over the selection from a random start that honours skip-used,
  // the picture need and the marking; 0 when nothing passes.
  std::int16_t Valitse_sana(std::int16_t& ohita, std::int16_t&, std::int16_t&, std::int16_t, std::int16_t, std::int16_t,
                            std::int16_t& kuva, std::int16_t&, std::int16_t& merkitse) override {
    const int n = static_cast<int>(valinta.size()) - 1;
    if (n < 1) return 0;
    käytetyt.resize(sanasto.size(), 0);
    const int alku = mGEN_IR::Arvo_alle(n) + 1;
    for (int k = 0; k < n; ++k) {
      const std::int16_t w = valinta[static_cast<std::size_t>((alku - 1 + k) % n + 1)];
      if (ohita && käytetyt[static_cast<std::size_t>(w)]) continue;
      if (kuva == -1 && sanasto[static_cast<std::size_t>(w)].Kuvanumero == 0) continue;
      if (merkitse) käytetyt[static_cast<std::size_t>(w)] = -1;
      return w;
    }
    return 0;
  }
  QString Poista_alkusana(const QString& teksti, std::int16_t pituus) const override {
    QString t = platform::vb::Trim(teksti);
    const int väli = t.indexOf(u' ');
    if (väli > 0 && väli + 1 < t.size() && alkusanat.contains(t.left(väli).toLower())) t = t.mid(väli + 1);
    return t.left(pituus);
  }
  // The variants of the word among the other spellings; the word with one
  // star where every variant differs, else lower case with stars where
  // some do.
  QString Merkitse_vaihtelevat_kirjaimet(const QString& sana, const QString& muut) const override {
    const QString s = platform::vb::Trim(sana);
    QStringList variantit;
    for (const QString& v : muut.split(u';', Qt::SkipEmptyParts)) {
      if (platform::vb::Trim(v).size() == s.size() && platform::vb::Trim(v).toLower() != s.toLower()) variantit << v;
    }
    if (variantit.isEmpty()) return {};
    QString tulos = s.toLower();
    for (int i = 0; i < s.size(); ++i) {
      bool kaikki = true, jokin = false;
      for (const QString& v : variantit) {
        const bool eroaa = v[i] != s[i].toLower();
        kaikki = kaikki && eroaa;
        jokin = jokin || eroaa;
      }
      if (kaikki) {
        QString yksi = s;
        yksi[i] = u'*';
        return yksi;
      }
      if (jokin) tulos[i] = u'*';
    }
    return tulos;
  }
  QString Käsittele_tähtimerkit(const QString& teksti, std::int16_t) const override { return QString(teksti).remove(u'*'); }
  void Kirjaa_vastaus(std::int16_t sana, std::int16_t pisteet, bool oikein) override {
    kirjatut.push_back({sana, pisteet, oikein});
  }

  // A word, in the selection unless told otherwise; Finnish "fi:" + the
  // word unless given.
  Pulmasana& Lisää(const QString& vieras, const QString& suomi = {}, std::int16_t kuva = 0, std::int16_t luokka = 0,
                   bool valittu = true) {
    Pulmasana s;
    s.Vierassana = vieras.leftJustified(55);
    s.Suomisana = (suomi.isEmpty() ? u"fi:"_s + vieras : suomi).leftJustified(55);
    s.Kuvanumero = kuva;
    s.Sanaluokka = luokka;
    s.Sanaääni = static_cast<std::int16_t>(sanasto.size() + 500);
    s.Vieraslause = u"Jag har en *"_s + vieras + u"*."_s;
    s.Suomilause = u"Minulla on "_s + vieras + u"."_s;
    sanasto.push_back(s);
    if (valittu) valinta.push_back(static_cast<std::int16_t>(sanasto.size() - 1));
    return sanasto.back();
  }

  struct Kirjaus {
    std::int16_t sana, pisteet;
    bool oikein;
  };
  std::vector<Pulmasana> sanasto{1};
  std::vector<std::int16_t> valinta{0};
  std::vector<std::int16_t> käytetyt;
  std::vector<std::int16_t> sanajoukko;
  std::vector<Kirjaus> kirjatut;
  QStringList alkusanat{u"en"_s, u"ett"_s};
  bool ratkaisemattomat = false, virheelliset = false, taivutus = false;
  std::int16_t äänitila = 1;
  float kohdan_pisteet = 10000.0f / 12;
};

class Pulmatesti : public ::testing::Test {
protected:
  void SetUp() override {
    Pulmat::Aseta_sanastoyhteys(&sanasto);
    Pulmatila::Nollaa();
    GEN_IR::Nollaa();
    GEN_PS::Nollaa();
    GEN_MR::Nollaa();
  }
  void TearDown() override { Pulmat::Aseta_sanastoyhteys(nullptr); }

  Testisanasto sanasto;
};
