#pragma once
// What the tests of Sorvanta3's libraries share: the program state reset
// around each test, the program's own wiring (a test replaces a point for
// its own case after it), the edition's constants, and an install tree in a
// temporary folder (program folder with "Kuvat", "Tehtavat", "Aanet" and
// "Oppilaat" below it).
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/wiring/Sorvanta3_kytkentä.h"

#include "platform/cipher/textcipher.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <gtest/gtest.h>

class Sorvantatesti : public ::testing::Test {
protected:
  void SetUp() override {
    Startti::Nollaa();
    Sorvanta3_kytkentä::Kytke();
    Startti::Aseta_tuotevakiot();
    Startti::Aseta_ohjelman_nimi();
    auto& p = GLOBAL::Polut;
    p.Ohjelmakansio = kansio.programPath();
    p.Kuvasto = p.Ohjelmakansio + QStringLiteral("Kuvat\\");
    p.Tehtävät = p.Ohjelmakansio + QStringLiteral("Tehtavat\\");
    p.Äänet = p.Ohjelmakansio + QStringLiteral("Aanet\\");
    p.Oppilastiedot = p.Ohjelmakansio + QStringLiteral("Oppilaat\\");
    MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
  }
  void TearDown() override { Startti::Nollaa(); }

  // A text file in its stored (shifted) form; `teksti` with LF line ends.
  void Kirjoita_tekstitiedosto(const QString& polku, QString teksti) const {
    teksti.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    kansio.write(polku, GLOBAL::Siirretyt_tavut(teksti));
  }
  void Kirjoita_salattu(const QString& polku, const QString& teksti) const {
    kansio.write(polku, platform::encipherText(teksti));
  }

  // A word of the vocabulary.
  static SanaTietue Sana(const QString& vieras, const QString& suomi, std::int16_t taso = 1, std::int16_t aihe = 1) {
    SanaTietue s;
    s.Vierassana = vieras.leftJustified(55);
    s.Taivutus = QString(55, u' ');
    s.Suomisana = suomi.leftJustified(55);
    s.Taso = taso;
    s.Aihepiiri = aihe;
    s.Vieraslause = QString(120, u' ');
    s.Suomilause = QString(120, u' ');
    return s;
  }
  // Sanasto from the words, entry 1 first, all of them in the selection.
  static void Aseta_sanasto(const std::vector<SanaTietue>& sanat) {
    MODULE1::Sanasto.assign(1, SanaTietue{});
    MODULE1::Sanavalinta.assign(1, 0);
    MODULE1::Kuvasanamäärä = 0;
    for (const SanaTietue& s : sanat) {
      MODULE1::Sanasto.push_back(s);
      MODULE1::Sanavalinta.push_back(static_cast<std::int16_t>(MODULE1::Sanasto.size() - 1));
      if (s.On_kuva) ++MODULE1::Kuvasanamäärä;
    }
  }

  testsupport::TempFolder kansio;
};
