/*
 * Loads the numbered messages from a text file and plays their sounds. Startti::Lue_viestit builds
 * a fresh table and puts it in place whole, with the played flags at 0. VIESTIT::Soita_viesti
 * keeps one flag for all messages, in the entry Puhuttu_viesti, to tell whether any has been
 * spoken.
 */
#include "vocabulary/startup/VIESTIT.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Luku.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"

namespace VIESTIT {

void Soita_viesti(std::int16_t& pyydetty, std::int16_t ääni, std::int16_t& kerran_vain, std::int16_t& tila) {
  // With sound off the flag is left alone, so a silent call does not use up the once-only sound.
  if (GLOBAL::Äänitila == 0) return;
  if (Viestit.size() <= std::size_t(Puhuttu_viesti)) Viestit.resize(std::size_t(Puhuttu_viesti) + 1);
  std::int16_t& soitettu = Viestit[std::size_t(Puhuttu_viesti)].Soitettu;
  if (!(kerran_vain && soitettu)) SOUNDS::Soita_ääni(pyydetty, ääni, tila);
  soitettu = 1;
}

}  // namespace VIESTIT

namespace Startti {

namespace {

namespace vb = platform::vb;

const QString Viestitiedosto = QStringLiteral("viestit.qor");

}  // namespace

void Lue_viestit() {
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Ohjelmakansio, Viestitiedosto);
  GLOBAL::Indeksoi_rivit();
  std::vector<ViestiTietue> viestit(1);
  GEN_YLE::Jäsennä_taulu(QStringLiteral("ääniviestejä"), QStringLiteral("ääniviestejä"), Viestitiedosto, [&] {
    const QStringList rivit = GLOBAL::Rivit();
    for (qsizetype n = 0; n < rivit.size(); ++n) {
      const QString rivi = vb::Trim(rivit[n]);
      if (rivi.isEmpty() || rivi.startsWith(u';') || rivi.startsWith(u':')) continue;
      const qsizetype yhtäsuuri = rivi.indexOf(u'=');
      if (!rivi.contains(u' ') || yhtäsuuri < 0) throw GEN_YLE::Taulun_muotovirhe{};
      const std::int16_t numero = GLOBAL::Alkuluku16(rivi);
      // A message needs a text line after it, so one on the last line fails like a negative
      // number.
      if (numero < 0 || n + 1 >= rivit.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
      if (std::size_t(numero) >= viestit.size()) viestit.resize(std::size_t(numero) + 1);
      // The ++n takes the next line as text whatever it holds, even blank or starting with ";". A
      // repeated number overwrites the earlier entry.
      viestit[std::size_t(numero)] = {GLOBAL::Alkuluku16(vb::Trim(rivi.mid(yhtäsuuri + 1))), 0, vb::Trim(rivit[++n])};
    }
  });
  // Message 35's played flag is the program's mark of a spoken message.
  if (viestit.size() <= std::size_t(VIESTIT::Puhuttu_viesti)) viestit.resize(std::size_t(VIESTIT::Puhuttu_viesti) + 1);
  VIESTIT::Viestit = std::move(viestit);
}

}  // namespace Startti
