#pragma once
// What the sound tests share: a temp install tree with its Data, Aanet and
// Saanto folders, the product constants of Pelvio3, sound switched on, the
// sound state reset, and builders of clip files and their indexes.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_paketti.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/paths.h"
#include "platform/sound/audioinput.h"
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace äänitesti {

// The speech clips of the sound layer's own tests: real MP3 bytes.
inline QByteArray Näyteleike(int n) {
  const QString kansio = QStringLiteral(SOUND_TESTDATA "/");
  QFile f(kansio + QStringLiteral("clip%1.mp3").arg(n));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A clip index of one exercise range over segments (id, start, end); each
// segment's package number is its row.
inline Leikehakemisto Hakemisto(const std::vector<LeikeTietue>& leikkeet,
                                const std::vector<LeikeväliTietue>& välit = {}) {
  Leikehakemisto h;
  h.Harjoitusvälit.Mitoita(1, int(välit.size()));
  for (std::size_t i = 0; i < välit.size(); ++i) h.Harjoitusvälit[int(i) + 1] = välit[i];
  h.Leikkeet.Mitoita(1, int(leikkeet.size()));
  for (std::size_t i = 0; i < leikkeet.size(); ++i) h.Leikkeet[int(i) + 1] = leikkeet[i];
  return h;
}

// A machine without a microphone.
class Ei_mikrofonia : public platform::sound::AudioInputs {
public:
  std::unique_ptr<platform::sound::AudioInput> openDefault() override { return nullptr; }
};

class Ääniympäristö : public ::testing::Test {
protected:
  void SetUp() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mHarjoitukset::Nollaa();
    mSounds::Nollaa();
    platform::clearDriveRoots();
    auto& t = mAsetukset::Tuotevakiot;
    t.Kielitunnus = QStringLiteral("SWE");
    t.Kirjanumero = QStringLiteral("3");
    t.Ikkunaotsikko = QStringLiteral("Pelvio ");
    auto& k = mAsetukset::Kansiot;
    k.Data = kansio(QStringLiteral("Data"));
    k.Aanet = kansio(QStringLiteral("Aanet"));
    k.Aanet2 = kansio(QStringLiteral("Aanet2"));
    k.Saanto = kansio(QStringLiteral("Saanto"));
    k.Saanto2 = kansio(QStringLiteral("Saanto2"));
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 1;
    mHarjoitukset::Nykyinen_taso = 1;
    mHarjoitukset::Nykyinen_sarja = 1;
    mHarjoitukset::Nykyinen_harjoitus = 1;
    mHarjoitukset::Harjoitusryhmä = 1;
    basAukko::Alusta_MCI_komennot();
    basAukko::Nykyinen_äänikansio = k.Aanet;
    basAukko::Aseta_liitostaulu(puu.file(QStringLiteral("mounts")));
    puu.write(QStringLiteral("mounts"), "proc /proc proc rw 0 0\n");
  }
  void TearDown() override {
    mSounds::Nollaa();
    platform::clearDriveRoots();
    mHarjoitukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mAsetukset::Nollaa();
  }

  // A folder of the tree in the programs' form ("\" at the end).
  QString kansio(const QString& nimi) const {
    QDir().mkpath(puu.file(nimi));
    return puu.programPath() + nimi + QStringLiteral("\\");
  }
  // The clip-file list of the product, enciphered.
  void Kirjoita_leikelista(const QStringList& nimet) const {
    puu.write(QStringLiteral("Data/SWE3SNDF.FLL"), platform::encipherText(nimet.join(QStringLiteral("\r\n"))));
  }
  // A clip file (package) in a folder, with its clip index.
  void Kirjoita_leiketiedosto(const QString& kansio_, const QString& nimi, const std::vector<QByteArray>& leikkeet,
                              const Leikehakemisto& hakemisto) const {
    ASSERT_TRUE(mSounds::Kirjoita_äänipaketti(kansio_ + nimi + QStringLiteral(".snd"), leikkeet));
    ASSERT_TRUE(basAukko::Kirjoita_in2_tiedosto(kansio_ + nimi + QStringLiteral(".in2"), hakemisto));
  }

  testsupport::TempFolder puu;
};

}  // namespace äänitesti
