#include "textbook/services/Module2_äänet.h"

#include "platform/files/filereads.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/runtime/programend.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/basYleiset.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Module2 {

namespace {

// A folder of its own, readable by this user only, instead of fixed names in
// the shared temporary folder, where another user could have put a file or a
// link under the same name first.
std::unique_ptr<QTemporaryDir>& Väliaikaiskansio() {
  static std::unique_ptr<QTemporaryDir> kansio;
  return kansio;
}

// The programs' private runtime folder, local as their sockets' is: a
// temporary folder on a network share that drops takes the end mark and
// the heading pictures with it while the pupil reads. Where that folder
// cannot be used, the system's temporary folder.
QString Kansion_paikka() {
  const QString oma = platform::privateRuntimeFolder();
  return oma.isEmpty() ? QDir::tempPath() : oma;
}

}  // namespace

void Etsi_temppipolku() {
  auto& kansio = Väliaikaiskansio();
  // A folder removed under the running reader (a clean-up of the runtime
  // folder) is made again: the next picture written would fail in it.
  if (kansio && kansio->isValid() && !QFileInfo(kansio->path()).isDir()) kansio.reset();
  if (!kansio) kansio = std::make_unique<QTemporaryDir>(Kansion_paikka() + QStringLiteral("/tarmelo4-XXXXXX"));
  if (!kansio->isValid()) platform::endProgram(1);
  Temppipolku = kansio->path() + QStringLiteral("\\");
}

void Nollaa_temppipolku() {
  Väliaikaiskansio().reset();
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
