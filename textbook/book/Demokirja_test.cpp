// The demo book's sections open as the reader shows them.
#include "textbook/book/Kirjatesti.h"
#include "textbook/book/Kuva.h"
#include "textbook/services/Module2_äänet.h"
#include "textbook/services/basTiedot_äänilinkit.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray Lue(const QString& polku) {
  QFile f(QStringLiteral(TARMELO4_CONTENT) + u'/' + polku);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << polku.toStdString();
  return f.readAll();
}

class Demokirja : public kirjatesti::Testi {
protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    const QString hakemisto = QString::fromUtf8(Lue(QStringLiteral("tekstit/index.swe.txt")));
    QString virhe;
    const auto kopp = content::compileBookIndex(hakemisto, &virhe);
    ASSERT_TRUE(kopp) << virhe.toStdString();
    kansio.write(QStringLiteral("tekstit/index.swe"), *kopp);
    const auto tekstit =
        content::compileBookTexts(hakemisto, QStringLiteral(TARMELO4_CONTENT) + QStringLiteral("/tekstit/pykalat"), &virhe);
    ASSERT_TRUE(tekstit) << virhe.toStdString();
    kansio.write(QStringLiteral("tekstit/text.swe"), *tekstit);
    kansio.write(QStringLiteral("kuvat/bwp.swe"),
                 tarmelo4testi::Paketti({{QStringLiteral("0001"), Lue(QStringLiteral("kuvat/bwp/talo.svg"))},
                                         {QStringLiteral("0002"), Lue(QStringLiteral("kuvat/bwp/bil.svg"))}}));
    // The common package's end mark and heading picture.
    kansio.write(QStringLiteral("kuvat/BCommon.azz"),
                 tarmelo4testi::Paketti({{QStringLiteral("end.wmf"), testipaketit::Svg(Qt::darkBlue, 40, 20)},
                                         {QStringLiteral("headswe.wmf"), testipaketit::Svg(Qt::blue, 600, 50)}}));
    ASSERT_TRUE(basTiedot::Lue_koppitiedosto(Polku(QStringLiteral("tekstit\\index.swe"))));
    Module2::Etsi_temppipolku();
    Kuva::Poista_väliaikaistiedostot();
  }
};

TEST_F(Demokirja, EverySectionOpensWithItsEndMark) {
  for (std::size_t n = 1; n < basTiedot::Pykälät.size(); ++n) {
    const QString avain = basTiedot::Pykälät[n].Avain;
    Avaa(avain);
    const platform::RichDocument& teksti = lukija->TX(0).document();
    EXPECT_TRUE(teksti.Text().startsWith(avain + u' ')) << avain.toStdString();
    EXPECT_FALSE(teksti.Text().contains(u'<')) << avain.toStdString();
    EXPECT_EQ(Module1::Välilehdet[0].Avain, avain);
    const auto kentät = teksti.fields();
    ASSERT_FALSE(kentät.empty());
    EXPECT_EQ(kentät.back().data, QStringLiteral("Loppumerkki"));
  }
}

TEST_F(Demokirja, TheFirstSectionHasItsPictureAndSoundLinks) {
  Avaa(QStringLiteral("1.1"));
  const auto kuvat = lukija->TX(0).document().pictures();
  ASSERT_EQ(kuvat.size(), 2u);  // the house, and the end mark
  EXPECT_TRUE(kuvat[0].fixed);
  EXPECT_EQ(kuvat[0].place, QPointF(6000, 600));
  EXPECT_EQ(basTiedot::Äänilinkit[0].Tekstit, (QStringList{QStringLiteral("en bil"), QStringLiteral("ett hus")}));
  EXPECT_EQ(basTiedot::Äänilinkit[0].Numerot, (std::vector<std::int16_t>{1, 2}));
}

TEST_F(Demokirja, TheComparisonSectionHasLinksATargetAndACharacterPicture) {
  Avaa(QStringLiteral("3.2"));
  const platform::RichDocument& teksti = lukija->TX(0).document();
  const auto kentät = teksti.fields();
  ASSERT_EQ(kentät.size(), 3u);  // two links and the end mark
  EXPECT_EQ(kentät[0].kind, 1);
  EXPECT_EQ(kentät[0].data, QStringLiteral("3.1"));
  EXPECT_EQ(kentät[1].kind, 2);
  EXPECT_EQ(kentät[1].data, QStringLiteral("vertailun muodot"));
  EXPECT_GT(teksti.targetPosition(QStringLiteral("vertailun muodot")), 0);
  EXPECT_EQ(teksti.pageOf(teksti.targetPosition(QStringLiteral("vertailun muodot"))), 2);
  const auto kuvat = teksti.pictures();
  ASSERT_EQ(kuvat.size(), 2u);
  EXPECT_FALSE(kuvat[0].fixed);
  EXPECT_EQ(kuvat[0].position, 25);
  EXPECT_EQ(kuvat[0].scaleX, 50);
}

}  // namespace
