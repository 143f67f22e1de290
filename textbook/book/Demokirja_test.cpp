// The demo book's sections open as the reader shows them.
#include "textbook/book/Kirjatesti.h"
#include "textbook/book/Kuva.h"
#include "textbook/services/Module2_äänet.h"
#include "textbook/services/basTiedot_äänilinkit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads a file by its path under the content folder. One that cannot be opened marks the test
// failed but does not stop it, and the caller goes on with empty bytes.
QByteArray Lue(const QString& polku) {
  QFile f(QStringLiteral(TARMELO4_CONTENT) + u'/' + polku);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << polku.toStdString();
  return f.readAll();
}

class Demokirja : public kirjatesti::Testi {
protected:
  // Compiles the demo book from its plain sources into the test folder and loads its index, so
  // each test starts with basTiedot::Pykälät filled. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    const QString hakemisto = QString::fromUtf8(Lue(QStringLiteral("tekstit/index.swe.txt")));
    QString virhe;
    const auto kopp = content::compileBookIndex(hakemisto, &virhe);
    ASSERT_TRUE(kopp) << virhe.toStdString();
    kansio.write(QStringLiteral("tekstit/index.swe"), *kopp);
    // The texts are compiled against the same index text as the index file, so the two packages
    // agree on the sections.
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
    // The deletion returns at once while Module2::Temppipolku is empty, so the search for the
    // folder comes first.
    Module2::Etsi_temppipolku();
    Kuva::Poista_väliaikaistiedostot();
  }
};

TEST_F(Demokirja, EverySectionOpensWithItsEndMark) {
  // Sections are counted from 1; entry 0 of Pykälät is not one, so the loop passes over it.
  for (std::size_t n = 1; n < basTiedot::Pykälät.size(); ++n) {
    const QString avain = basTiedot::Pykälät[n].Avain;
    Avaa(avain);
    const platform::RichDocument& teksti = lukija->TX(0).document();
    EXPECT_TRUE(teksti.Text().startsWith(avain + u' ')) << avain.toStdString();
    // A "<" left in the shown text would be a tag that the opening did not take out.
    EXPECT_FALSE(teksti.Text().contains(u'<')) << avain.toStdString();
    EXPECT_EQ(Module1::Välilehdet[0].Avain, avain);
    const auto kentät = teksti.fields();
    // The check must be fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(kentät.empty());
    EXPECT_EQ(kentät.back().data, QStringLiteral("Loppumerkki"));
  }
}

TEST_F(Demokirja, TheFirstSectionHasItsPictureAndSoundLinks) {
  Avaa(QStringLiteral("1.1"));
  const auto kuvat = lukija->TX(0).document().pictures();
  ASSERT_EQ(kuvat.size(), 2u);  // the house, and the end mark
  EXPECT_TRUE(kuvat[0].fixed);
  EXPECT_EQ(kuvat[0].place, QPointF(6000, 1400));
  EXPECT_EQ(basTiedot::Äänilinkit[0].Tekstit, (QStringList{QStringLiteral("en bil"), QStringLiteral("ett hus")}));
  // The link texts and sound numbers are parallel lists: "en bil" goes with 1 and "ett hus" with
  // 2.
  EXPECT_EQ(basTiedot::Äänilinkit[0].Numerot, (std::vector<std::int16_t>{1, 2}));
}

TEST_F(Demokirja, TheComparisonSectionHasLinksATargetAndACharacterPicture) {
  Avaa(QStringLiteral("2.2"));
  const platform::RichDocument& teksti = lukija->TX(0).document();
  const auto kentät = teksti.fields();
  ASSERT_EQ(kentät.size(), 3u);  // two links and the end mark
  // A field of kind 1 carries the key of another section, one of kind 2 the name of a target,
  // looked up below in this same text.
  EXPECT_EQ(kentät[0].kind, 1);
  EXPECT_EQ(kentät[0].data, QStringLiteral("2.1"));
  EXPECT_EQ(kentät[1].kind, 2);
  EXPECT_EQ(kentät[1].data, QStringLiteral("vertailun muodot"));
  EXPECT_GT(teksti.targetPosition(QStringLiteral("vertailun muodot")), 0);
  // The target lies on page 2, so the test also covers a target beyond the first page.
  EXPECT_EQ(teksti.pageOf(teksti.targetPosition(QStringLiteral("vertailun muodot"))), 2);
  const auto kuvat = teksti.pictures();
  ASSERT_EQ(kuvat.size(), 2u);
  // This picture is not fixed: it sits at a character position in the text, here 25, where a fixed
  // one has a place on the page.
  EXPECT_FALSE(kuvat[0].fixed);
  EXPECT_EQ(kuvat[0].position, 25);
  EXPECT_EQ(kuvat[0].scaleX, 50);
}

// The sections' page pictures keep the text away from them and their free
// distances: the lines run beside them.
TEST_F(Demokirja, TheTextRunsBesideThePagePictures) {
  for (const QString& avain : {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("2.1")}) {
    SCOPED_TRACE(avain.toStdString());
    Avaa(avain);
    const platform::RichDocument& teksti = lukija->TX(0).document();
    const auto kuva = teksti.pictures().front();
    ASSERT_TRUE(kuva.fixed);
    // The area the text must keep out of: the natural size scaled by percent, then widened by the
    // margins in the order left, top, right, bottom. A width of 2000 at scale 50 with side margins
    // of 100 gives 1000 + 200 = 1200.
    const QRectF alue = QRectF(kuva.place, QSizeF(kuva.naturalSize.width() * kuva.scaleX / 100.0,
                                                  kuva.naturalSize.height() * kuva.scaleY / 100.0))
                            .adjusted(-kuva.margins[0], -kuva.margins[1], kuva.margins[2], kuva.margins[3]);
    int vieressä = 0;
    for (int rivi = 1; rivi <= teksti.lineCount(); ++rivi) {
      const QRectF laatikko = teksti.lineRect(rivi);
      EXPECT_FALSE(laatikko.intersects(alue)) << "rivi " << rivi;
      // A line that shares some height with the area but does not intersect it must run beside it.
      // Without this count the test would also pass if all the text stood above or below the
      // picture.
      if (laatikko.top() < alue.bottom() && laatikko.bottom() > alue.top()) ++vieressä;
    }
    EXPECT_GT(vieressä, 0);
  }
}

// Every line of the target file names a target of its section's text.
TEST_F(Demokirja, EveryTargetOfTheTargetFileIsInItsSection) {
  int kohteita = 0;
  for (const QString& rivi : QString::fromUtf8(Lue(QStringLiteral("tekstit/target.swe.txt"))).split(u'\n')) {
    if (rivi.trimmed().isEmpty() || rivi.startsWith(u';')) continue;
    const QStringList osat = rivi.trimmed().split(u'|');
    ASSERT_EQ(osat.size(), 2) << rivi.toStdString();
    // Three characters from the fifth on give the section number: "abcd012" would give 12. Text
    // that is no number gives 0, which the next check refuses.
    const std::size_t n = osat[0].mid(4, 3).toUInt();
    ASSERT_TRUE(n >= 1 && n < basTiedot::Pykälät.size()) << rivi.toStdString();
    Avaa(basTiedot::Pykälät[n].Avain);
    // Position 0 counts as found, as a target may stand at the very start of the text.
    EXPECT_GE(lukija->TX(0).document().targetPosition(osat[1]), 0) << rivi.toStdString();
    ++kohteita;
  }
  // The lower bound keeps a file of blank and ";" lines from passing with nothing checked.
  EXPECT_GE(kohteita, 10);
}

// The workbook's grammar topics are the book's sections in the same order
// (its links give a topic's number too), and the topic and label of each of
// its exercises' grammar links are a section and one of its targets.
TEST_F(Demokirja, TheWorkbooksGrammarLinksLeadIntoTheBook) {
  const QString työkirja = QStringLiteral(TARMELO4_CONTENT "/../pelvio3/");
  QFile aiheet(työkirja + QStringLiteral("Data/index.SWE.txt"));
  ASSERT_TRUE(aiheet.open(QIODevice::ReadOnly));
  std::size_t n = 0;
  for (const QString& rivi : QString::fromUtf8(aiheet.readAll()).split(u'\n')) {
    if (rivi.trimmed().isEmpty() || rivi.startsWith(u';')) continue;
    // Counted before the comparison, so the first topic meets section 1; blank and ";" lines take
    // no number.
    ++n;
    ASSERT_LT(n, basTiedot::Pykälät.size()) << rivi.toStdString();
    EXPECT_EQ(basTiedot::Pykälät[n].Avain + u' ' + basTiedot::Pykälät[n].Otsikko, rivi.trimmed());
  }
  // Entry 0 makes the vector one longer than the topics: 6 topics need a size of 7. This catches
  // sections left over after the last topic.
  EXPECT_EQ(n + 1, basTiedot::Pykälät.size());

  std::vector<std::pair<QString, QString>> linkit;
  // Walks the JSON to any depth and gathers pairs of section key and target. It is a std::function
  // because the lambda calls itself by name.
  const std::function<void(const QJsonValue&)> kerää = [&](const QJsonValue& arvo) {
    if (arvo.isArray()) {
      for (const QJsonValue& v : arvo.toArray()) kerää(v);
      return;
    }
    if (!arvo.isObject()) return;
    const QJsonObject olio = arvo.toObject();
    for (auto i = olio.begin(); i != olio.end(); ++i) {
      if (i.key() == u"Aukkopykälät" || i.key() == u"Tehtäväpykälät") {
        // Qt gives an empty array where "alkiot" is missing, so such an exercise adds no links.
        for (const QJsonValue& linkki : i.value().toObject().value(QStringLiteral("alkiot")).toArray()) {
          const QString viittaus = linkki.toObject().value(QStringLiteral("Teksti1")).toString();
          const QString nimike = linkki.toObject().value(QStringLiteral("Teksti2")).toString();
          const QString avain = viittaus.section(u'#', 0, 0).trimmed();
          // A label is the subtitle the workbook sends after "#".
          linkit.emplace_back(avain, nimike.isEmpty() ? viittaus.section(u'#', 1, 1) : QString(nimike).remove(u'#'));
        }
      } else {
        kerää(i.value());
      }
    }
  };
  for (const QString& nimi : QDir(työkirja + QStringLiteral("Tehtavat")).entryList({QStringLiteral("*.json")})) {
    QFile tehtävä(työkirja + QStringLiteral("Tehtavat/") + nimi);
    ASSERT_TRUE(tehtävä.open(QIODevice::ReadOnly));
    kerää(QJsonDocument::fromJson(tehtävä.readAll()).object());
  }
  // Without this, an empty folder or other key names in the exercises would let the loop below
  // pass unrun.
  EXPECT_FALSE(linkit.empty());
  for (const auto& [avain, kohde] : linkit) {
    Avaa(avain);
    EXPECT_EQ(Module1::Välilehdet[0].Avain, avain);
    // A link without a target leads to the section as a whole, so opening it is the whole check.
    if (!kohde.isEmpty()) {
      EXPECT_GE(lukija->TX(0).document().targetPosition(kohde), 0) << avain.toStdString() << " " << kohde.toStdString();
    }
  }
}

}  // namespace
