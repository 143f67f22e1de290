// Foreign-word look-ups: a bisection over the table's order key to the first
// entry of the word's run, then a scan of that run for the exact word.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace mSanakirja {

namespace {

namespace vb = platform::vb;

QString Hakumuoto(const QString& sana) { return vb::LCase(vb::Trim(sana)); }

}  // namespace

std::int16_t Etsi_vieras_numero(const QString& sana) {
  const int viimeinen = static_cast<int>(Vierassanat.size()) - 1;
  if (viimeinen < 1) return 0;
  const QString haettava = Hakumuoto(sana);
  const QString avain = Järjestysavain(haettava);
  // The first entry whose key is not below the word's; the range shrinks on
  // every step, so one entry, or keys that differ from the stripped words,
  // cannot keep it going.
  int ala = 1, ylä = viimeinen + 1;
  while (ala < ylä) {
    const int keski = ala + (ylä - ala) / 2;
    if (Järjestysavain(Vierassanat[std::size_t(keski)].Sana) < avain)
      ala = keski + 1;
    else
      ylä = keski;
  }
  for (int p = ala; p <= viimeinen; ++p) {
    const QString& ehdokas = Vierassanat[std::size_t(p)].Sana;
    if (Järjestysavain(ehdokas) != avain) break;
    if (Hakumuoto(ehdokas) == haettava) return static_cast<std::int16_t>(p);
  }
  return 0;
}

std::int16_t Etsi_vieras_sana(const QString& sana) {
  const std::int16_t numero = Etsi_vieras_numero(sana);
  return numero == 0 ? std::int16_t(0) : Numeroarvo(Vierassanat[std::size_t(numero)].Äänenumero);
}

QString Hae_sanan_tieto(const QString& sana, std::int16_t laji) {
  const std::int16_t numero = Etsi_vieras_numero(sana);
  if (numero == 0) return {};
  const VierassanaTietue& s = Vierassanat[std::size_t(numero)];
  switch (laji) {
    case 0:
    case 1:
      return s.Suomennos;
    case 2:
      return s.Äänenumero;
    case 3:
      return QString::number(numero);
    case 4:
      return s.Kuvanumero;
    case 5:
      return s.Lippu != 0 ? QStringLiteral("True") : QStringLiteral("False");
    default:
      return {};
  }
}

}  // namespace mSanakirja
