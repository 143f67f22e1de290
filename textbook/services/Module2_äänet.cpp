#include "textbook/services/Module2_äänet.h"

#include "platform/files/filereads.h"
#include "platform/ipc/scratchfolder.h"
#include "platform/runtime/programend.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/basYleiset.h"

namespace Module2 {

namespace {

// The clip and the pictures the reader takes by file stay local: a network
// share that drops under TMPDIR takes the end mark and the heading pictures
// with it while the pupil reads.
platform::ScratchFolder& Väliaikaiskansio() {
  static platform::ScratchFolder kansio(QStringLiteral("tarmelo4"));
  return kansio;
}

}  // namespace

void Etsi_temppipolku() {
  const QString kansio = Väliaikaiskansio().path();
  if (kansio.isEmpty()) platform::endProgram(1);
  Temppipolku = kansio + QStringLiteral("\\");
}

void Nollaa_temppipolku() {
  Väliaikaiskansio().remove();
  Temppipolku.clear();
}

void Soita_paketista(const QString& paketti, std::int16_t numero) {
  QString polku = paketti;
  if (!basYleiset::Onko_olemassa(polku, 1)) return;
  const std::optional<QByteArray> leike = Kirjapaketti::Lue_kohta(paketti, numero);
  if (!leike) return;
  Etsi_temppipolku();
  const QString tiedosto = Temppipolku + QStringLiteral("snd.dat");
  if (!platform::saveFileAtomically(tiedosto, *leike)) return;
  Vapauta_mp3soitin();
  Mp3soitin = std::make_unique<ZLTC251>();
  Mp3soitin->setup_mixer_class();
  Mp3soitin->set_mp3(tiedosto);
  Mp3soitin->play_it();
}

void Vapauta_mp3soitin() {
  if (!Mp3soitin) return;
  Mp3soitin->stop_it();
  Mp3soitin.reset();
}

}  // namespace Module2
