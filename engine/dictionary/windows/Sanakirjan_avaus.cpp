// Opening the dictionary: the exercise window locked and the toolbar empty
// while the window is shown modally, everything put back afterwards.
#include "engine/dictionary/windows/Sanakirjan_avaus.h"

#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/windows/frmSanakirja.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/forms.h"
#include "platform/text/vbstrings.h"

namespace mSanakirja {

namespace {

bool& Apuikkuna_auki() { return Sanakirjan_palvelut::Apuikkuna_auki(); }

}  // namespace

void Avaa_sanakirja(const QString& sana, std::int32_t puoli, std::int16_t numero) {
  Hakukerrat = 0;
  Sanakirjan_numero = numero;
  Sanakirjan_hakusana = sana;
  Sanakirjan_puoli = static_cast<std::int16_t>(puoli);
  bool& auki = Apuikkuna_auki();
  if (auki) return;
  PalkkiTila().Tyhjä();
  PalkkiTila().Piirrä(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
  auki = true;
  // However the window closes, the exercise window and the toolbar come back.
  struct Palautus {
    bool& auki;
    ~Palautus() {
      Sanakirjan_palvelut::Vapauta_harjoitusformi(5);
      auki = false;
      mVxPalkkiKutsut::Palauta_tila();
    }
  } palautus{auki};
  Sanakirjan_palvelut::Lukitse_harjoitusformi();
  QString haku = platform::vb::LCase(sana);
  if (LöytyyköSanastosta(haku)) {
    Yhteyssana1.clear();
    Yhteyssana2.clear();
  }
  platform::forms::Load<frmSanakirja>().Show(1);
}

}  // namespace mSanakirja
