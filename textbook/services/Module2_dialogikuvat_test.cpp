/*
 * Builds small picture packages, loads them and checks which picture each box and button ends up
 * with. Each picture has its own width, so a width names the package entry it came from.
 */
#include "textbook/services/Module2_dialogikuvat.h"

#include "textbook/services/Tarmelo4testi.h"

namespace {

using tarmelo4testi::Jpeg;
using tarmelo4testi::Paketti;
using tarmelo4testi::Testi;

struct Nappi {
  QString tag;
  // Starts one pixel wide, so a button that was given an empty picture differs from one never set.
  platform::Bitmap kuva{1, 1};
  QString Tag() const { return tag; }
  void setPicture(const platform::Bitmap& k) { kuva = k; }
};

class Dialogikuvat : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Aseta_ruotsin_kansiot();
  }
  // Pictures of their own widths, so that each box shows which it got.
  static std::vector<content::PackageEntry> Kuvat(const QStringList& nimet) {
    // The width is 10 plus the position in the list: the first picture is 10 wide, the ninth 18.
    std::vector<content::PackageEntry> kohdat;
    for (qsizetype i = 0; i < nimet.size(); ++i)
      kohdat.push_back({nimet[i], Jpeg(10 + static_cast<int>(i), 5, Qt::gray)});
    return kohdat;
  }
};

TEST_F(Dialogikuvat, AllNinePicturesMakeTheMessagesSkinned) {
  kansio.write(
      QStringLiteral("kuvat/BCommon.azz"),
      Paketti(Kuvat({QStringLiteral("tausta.jpg"), QStringLiteral("ok_a.jpg"), QStringLiteral("ok_b.jpg"),
                     QStringLiteral("peruuta_a.jpg"), QStringLiteral("peruuta_b.jpg"), QStringLiteral("ei_a.jpg"),
                     QStringLiteral("ei_b.jpg"), QStringLiteral("kyllä_a.jpg"), QStringLiteral("kyllä_b.jpg")})));
  Module2::Lataa_dialogikuvat();
  EXPECT_TRUE(Module2::DialogikuvatLadattu);
  EXPECT_EQ(Module2::Nappikuvat.PicTausta.Kuva.width(), 10);
  EXPECT_EQ(Module2::Nappikuvat.PicKyllä[1].Kuva.width(), 18);
  EXPECT_EQ(Module2::Nappikuvat.PicKyllä[1].Tag, QStringLiteral("kyllä_b.jpg"));
  // Capitals in the Tag must still find "ok". Pressed gives ok_b, third in the list and so 12
  // wide; released gives ok_a, 11 wide.
  Nappi ok{QStringLiteral("OK")};
  Module2::Vaihda_dialogin_nappikuva(ok, true);
  EXPECT_EQ(ok.kuva.width(), 12);
  Module2::Vaihda_dialogin_nappikuva(ok, false);
  EXPECT_EQ(ok.kuva.width(), 11);
}

TEST_F(Dialogikuvat, AMissingPictureStopsTheLoadingAndKeepsTheMessagesPlain) {
  // "ei_a.jpg" is left out, the sixth picture in loading order.
  kansio.write(
      QStringLiteral("kuvat/BCommon.azz"),
      Paketti(Kuvat({QStringLiteral("tausta.jpg"), QStringLiteral("ok_a.jpg"), QStringLiteral("ok_b.jpg"),
                     QStringLiteral("peruuta_a.jpg"), QStringLiteral("peruuta_b.jpg"), QStringLiteral("ei_b.jpg"),
                     QStringLiteral("kyllä_a.jpg"), QStringLiteral("kyllä_b.jpg")})));
  // A marked picture in a box that comes after the gap. Its entry is in the package, so the width
  // would become 16 if loading went on; 99 shows that it stopped.
  Module2::Nappikuvat.PicKyllä[0].Kuva = platform::Bitmap(99, 1);
  Module2::Lataa_dialogikuvat();
  EXPECT_FALSE(Module2::DialogikuvatLadattu);
  EXPECT_FALSE(Module2::Nappikuvat.PicPeruuta[1].Kuva.isEmpty());
  // The box that failed is emptied, while those before it keep what they loaded.
  EXPECT_TRUE(Module2::Nappikuvat.PicEi[0].Kuva.isEmpty());
  EXPECT_EQ(Module2::Nappikuvat.PicKyllä[0].Kuva.width(), 99);
}

TEST_F(Dialogikuvat, LoginButtonsShowTheirStatesPicture) {
  QStringList nimet{QStringLiteral("tausta.jpg"), QStringLiteral("kehystausta.jpg")};
  // Three widths for each button, in this order: ok 12 to 14, peruuta 15 to 17, uusi 18 to 20,
  // olemus 21 to 23, muuta 24 to 26, lopeta 27 to 29.
  for (const char* nappi : {"ok", "peruuta", "uusi", "olemus", "muuta", "lopeta"})
    for (const char* tila : {"_a.jpg", "_b.jpg", "_c.jpg"}) nimet << QString::fromUtf8(nappi) + QString::fromUtf8(tila);
  kansio.write(QStringLiteral("kuvat/BLogin.SWE"), Paketti(Kuvat(nimet)));
  Module2::Lataa_kirjautumiskuvat();
  EXPECT_EQ(Module2::Nappikuvat.PicLogin_Kehys.Kuva.width(), 11);
  struct Tapaus {
    const char* tag;
    std::int32_t tila;
    int leveys;  // 0: an empty picture
  };
  // "skini" in state 2 takes olemus_a, 21 wide. States 0, 3 and 5 all fall to the disabled
  // picture, and the unknown "kumi" gets an empty one.
  const std::vector<Tapaus> tapaukset{{"ok", 2, 12},    {"OK", 1, 13},     {"ok", 0, 14},    {"ok", 5, 14},
                                      {"skini", 2, 21}, {"lopeta", 3, 29}, {"muuta", 1, 25}, {"kumi", 2, 0}};
  for (const Tapaus& t : tapaukset) {
    Nappi n{QString::fromUtf8(t.tag)};
    Module2::Vaihda_kirjautumisen_nappikuva(n, t.tila);
    EXPECT_EQ(n.kuva.width(), t.leveys) << t.tag << " " << t.tila;
  }
  Nappi tuntematon{QStringLiteral("muu")};
  Module2::Vaihda_dialogin_nappikuva(tuntematon, true);
  EXPECT_TRUE(tuntematon.kuva.isEmpty());
}

}  // namespace
