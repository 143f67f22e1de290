#pragma once
// What the rule window's tests share: an install tree with the window's face
// package and outline, the timing data of exercise 1 (video 9, two subtitle
// rows and two slides) and a soundtrack file of three sample clips whose
// index puts clip 903 (both sound ticks on) where the test wants it.
#include "engine/help/rule/basSääntö.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds_testiympäristö.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/files/filereads.h"
#include "platform/forms/formtesting.h"
#include "platform/sound/mp3timeline.h"
#include "platform/text/cp1252.h"

#include <utility>

namespace sääntötesti {

inline QString Salattuna(const QString& t) { return platform::fromCp1252(platform::encipherText(t)); }

class Sääntömedia : public äänitesti::Ääniympäristö {
protected:
  void SetUp() override {
    using namespace Qt::StringLiterals;
    Ääniympäristö::SetUp();
    platform::formtesting::reset();
    mSääntö::Nollaa();
    basSääntö::Nollaa();
    basAukko::Levynumero = 1;
    mAsetukset::IniAsetukset.Ääni = 1;
    Sääntösoittimet::Uusi_video = Sääntösoittimet::Ei_videota;
    Kirjoita_leikelista({});
    mAsetukset::Kansiot.Kuvat = kansio(u"Kuvat"_s);
    puu.write(u"Kuvat/vdrg.fpd"_s, "580A640\r\n0A0\r\n580A0\r\n580A640\r\n0A640\r\n");
    mMain::Paketit.Sääntö = mAsetukset::Kansiot.Kuvat + u"Sääntö.KIZ"_s;
    puu.write(u"Kuvat/Sääntö.KIZ"_s,
              testipaketit::Paketti({{u"video_nappi.jpg"_s, testipaketit::Jpeg(8, 8, Qt::gray)},
                                     {u"videolaite_normaali.jpg"_s, testipaketit::Jpeg(58, 64, Qt::blue)},
                                     {u"videolaite_painettu.jpg"_s, testipaketit::Jpeg(58, 64, Qt::red)}}));
    DiaesitysTietue d;
    d.Esitykset.Mitoita(1, 1);
    EsitysTietue& e = d.Esitykset[1];
    e.Videotunnus = u"9-rule"_s;
    e.Tekstit.Mitoita(1, 2);
    e.Tekstit[1] = {0.1, 2, Salattuna(u"Jag är hemma."_s), Salattuna(u"Olen kotona."_s)};
    e.Tekstit[2] = {2.5, 4, Salattuna(u"Du är här."_s), Salattuna(u"Sinä olet täällä."_s)};
    e.Diat.Mitoita(1, 2);
    e.Diat[1] = {0, 2.4};
    e.Diat[2] = {2.5, 9};
    puu.write(u"Saanto/SWEPicDat.dat"_s, basSääntö::Kirjoita(d));
    Kirjoita_raita(10000, 15000);
  }
  void TearDown() override {
    platform::formtesting::reset();
    Sääntösoittimet::Uusi_ääniraita = Sääntösoittimet::Ääniraita;
    mSääntö::Nollaa();
    basSääntö::Nollaa();
    basAukko::Levynumero = 0;
    mMain::Paketit = {};
    Ääniympäristö::TearDown();
  }
  // The soundtrack file of the given sample clips; its index puts clip 903
  // at the given range.
  void Kirjoita_raita(std::int32_t alku, std::int32_t loppu, const std::vector<int>& näytteet = {1, 2, 1}) const {
    std::vector<QByteArray> leikkeet;
    for (int n : näytteet) leikkeet.push_back(äänitesti::Näyteleike(n));
    Kirjoita_leiketiedosto(mAsetukset::Kansiot.Saanto, QStringLiteral("SWE3s1a"), leikkeet,
                           äänitesti::Hakemisto({{901, 0, 5000, 1}, {902, 5000, 10000, 2}, {903, alku, loppu, 3}}));
  }
  // Where in the decoded soundtrack file its first and its last sample clip
  // start, and where the file ends: for the real player, whose file is
  // shorter than the stand-in index says.
  struct Paikat {
    std::int32_t ensimmäisen_alku = 0, viimeisen_alku = 0, loppu = 0;
  };
  static Paikat Leikkeiden_paikat() {
    const auto tavut = platform::readWholeFile(mAsetukset::Kansiot.Saanto + QStringLiteral("SWE3s1a.snd"));
    const auto aikajana = platform::sound::Mp3Timeline::fromBytes(tavut.value_or(QByteArray()));
    if (!aikajana || aikajana->clipPlaces().empty()) return {};
    return {std::int32_t(aikajana->clipPlaces().front().startMs), std::int32_t(aikajana->clipPlaces().back().startMs),
            std::int32_t(aikajana->durationMs())};
  }
  static std::pair<std::int32_t, std::int32_t> Viimeisen_leikkeen_paikka() {
    const Paikat p = Leikkeiden_paikat();
    return {p.viimeisen_alku, p.loppu};
  }
};

}  // namespace sääntötesti
