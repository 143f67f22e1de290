// The size of the sentence labels of the sentence bar.
#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

namespace MODULE1 {

// Finds the widest of the exercise's foreign and Finnish sentences by setting each as the caption
// of the shared measuring label, since character count says little about width in a proportional
// font.
std::int16_t Sovita_sanojen_fonttikoko(std::int32_t leveys, std::int32_t korkeus) {
  auto& mittari = Apuformi::Apu().Fonttilabel;
  QString pisin;
  double suurin = 0;
  const auto mittaa = [&](const QString& teksti) {
    mittari.setCaption(teksti);
    if (mittari.Width() > suurin) {
      suurin = mittari.Width();
      pisin = teksti;
    }
  };
  const auto& joukko = GLOBAL::Harjoitustila.Sanajoukko;
  // Element 0 is not a word of the exercise.
  for (std::size_t i = 1; i < joukko.size(); ++i) {
    const auto n = joukko[i];
    // Numbers outside the vocabulary are skipped; with no valid word the fit gets an empty text.
    if (n < 0 || n >= static_cast<int>(Sanasto.size())) continue;
    mittaa(Käsittele_tähtimerkit(Sanasto[n].Vieraslause.trimmed(), 0));
    mittaa(Sanasto[n].Suomilause.trimmed());
  }
  return SCREENS::Sovita_fonttikoko(pisin, QStringLiteral("Arial"), leveys, korkeus, 8, 48);
}

}  // namespace MODULE1
