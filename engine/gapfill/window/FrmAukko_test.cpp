// The gap-fill window offscreen, driven by its controls' events: the load of
// a ".tht" file, typing into a gap, a drop from the word bank, an option's
// double click, the popup menu, printing to PDF, closing, and the demo
// exercises.
#include "engine/gapfill/window/Aukkoikkunatesti.h"
#include "engine/shell/mSounds_laitteet.h"

namespace {

using namespace aukkotesti;
using aukkoikkunatesti::Aukkoikkuna_testi;

TEST_F(Aukkoikkuna_testi, AMissingFileShowsItsMessageAndNoGaps) {
  FrmAukko& f = Avaa(6, 1, 99);
  EXPECT_TRUE(f.TXa.document().Text().contains(u"Tehtävän tiedostoa ei ole"_s));
  EXPECT_EQ(f.Malli().Tila, -1);
  EXPECT_TRUE(f.TXa.Visible());
}

TEST_F(Aukkoikkuna_testi, TypingIntoAGapAndEnterSolvesIt) {
  Kohta eka{u"bor"_s};
  eka.vihje = u"bo"_s;
  Kirjoita_tehtävä(12, Tehtävä({eka, {u"talar"_s}}),
                   Tallennettu(u"Jag [bor] i Helsingfors. Vi [talar] svenska."_s));
  FrmAukko& f = Avaa(6, 1);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Aukkojen_määrä, 2);
  // The instructions stand above the text: the exercise's own or the fixed message.
  EXPECT_TRUE(f.TXa.document().Text().contains(u"Jag "_s));
  EXPECT_EQ(m.Aktiivinen_aukko, 1);
  EXPECT_TRUE(m.Vihjeet.size() >= 2 && m.Vihjeet[1].Teksti == u"bo"_s);
  EXPECT_TRUE(f.lbl_Sana(1).Visible());
  Napsauta(f, m.Kentät[1].Alku + 1);
  EXPECT_EQ(f.TXa.EditMode(), 0);
  Näppäile(f, u"bor"_s);
  Enter(f);
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_EQ(m.Aktiivinen_aukko, 2);
  ASSERT_GE(mPisteytys::Pistepaikat.size(), 3u);
  EXPECT_GT(mPisteytys::Pistepaikat[0].Ansaitut, 0.0f);
  const auto& kentät = m.Kentät;
  EXPECT_EQ(f.TXa.document().Text().mid(kentät[1].Alku, 3), u"bor"_s);
}

// The hint centred under a gap follows the gap when a right answer makes it
// narrower than its filler, in every mode with hints under the gaps: it
// stands where a fresh layout of the hints puts it.
TEST_F(Aukkoikkuna_testi, AHintFollowsItsGapWhenTheAnswerMakesItNarrower) {
  for (const std::int16_t alityyppi : {1, 3}) {
    const std::int16_t tila = alityyppi == 3 ? Aukkotila::Cloze3 : Aukkotila::Cloze1;
    Kohta eka{u"bil"_s, {tila}}, toka{u"bilar"_s, {tila}};
    eka.vihje = u"en -"_s;
    toka.vihje = u"-ar"_s;
    Kirjoita_tehtävä(12, Tehtävä({eka, toka}), Tallennettu(u"Jag har en [bil]. Vi har två [bilar]."_s));
    FrmAukko& f = Avaa(7, alityyppi);
    Aukkomalli& m = f.Malli();
    ASSERT_EQ(m.Tila, tila);
    ASSERT_TRUE(f.lbl_Sana.exists(1) && f.lbl_Sana(1).Visible()) << alityyppi;
    const double ennen = f.lbl_Sana(1).Left();
    Napsauta(f, m.Kentät[1].Alku + 1);
    Näppäile(f, u"bil"_s);
    Enter(f);
    ASSERT_EQ(m.Kentät[1].Ratkaistu, -1) << alityyppi;
    const double jälkeen = f.lbl_Sana(1).Left();
    m.Asettele_vihjeet(true);
    EXPECT_LT(f.lbl_Sana(1).Left(), ennen) << alityyppi;  // the gap lost its filler
    EXPECT_DOUBLE_EQ(jälkeen, f.lbl_Sana(1).Left()) << alityyppi;
    platform::formtesting::reset();
  }
}

// A double click on a hint box leaves the keyboard in the text: the answer
// typed next goes into the gap and Enter checks it, with no line break.
TEST_F(Aukkoikkuna_testi, AfterADoubleClickOnAHintTheKeysGoToTheText) {
  Kohta eka{u"bil"_s, {Aukkotila::Cloze3}}, toka{u"bilar"_s, {Aukkotila::Cloze3}};
  eka.vihje = u"en -"_s;
  toka.vihje = u"-ar"_s;
  Kirjoita_tehtävä(12, Tehtävä({eka, toka}), Tallennettu(u"Jag har en [bil]. Vi har två [bilar]."_s));
  FrmAukko& f = Avaa(7, 3);
  Aukkomalli& m = f.Malli();
  QWidget* vihje = f.lbl_Sana(2).widget();
  // The window system's presses, releases and double click, each press
  // giving the focus as the widget's focus policy asks.
  const auto hiiri = [vihje](QEvent::Type tyyppi) {
    if (tyyppi == QEvent::MouseButtonPress && (vihje->focusPolicy() & Qt::ClickFocus))
      vihje->setFocus(Qt::MouseFocusReason);
    const QPoint kohta(3, 3);
    QMouseEvent e(tyyppi, QPointF(kohta), QPointF(vihje->mapToGlobal(kohta)), Qt::LeftButton,
                  tyyppi == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vihje, &e);
  };
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    hiiri(t);
  ASSERT_EQ(m.Aktiivinen_aukko, 2);
  QWidget* kohde = QApplication::focusWidget();
  EXPECT_EQ(kohde, f.TXa.widget());
  ASSERT_NE(kohde, nullptr);
  for (QChar c : u"bilar"_s) platform::formtesting::typeKey(kohde, Qt::Key_unknown, QString(c));
  platform::formtesting::typeKey(kohde, Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(m.Kentät[2].Ratkaistu, -1);
  EXPECT_TRUE(f.TXa.document().Text().endsWith(u"Vi har två bilar."_s)) << f.TXa.document().Text().toStdString();
}

// A text that begins with its gap: the instruction block comes in front of
// the gap, not into it, so the gap still holds only its filler and the
// sentence typed there is checked alone.
TEST_F(Aukkoikkuna_testi, TheInstructionsComeInFrontOfAGapThatBeginsTheText) {
  Kirjoita_tehtävä(12, Tehtävä({Kohta(u"Jag läste boken."_s, {9}), Kohta(u"Vi åt."_s, {9})}),
                   Tallennettu(u"[Jag har läst boken.] [Vi har ätit.]"_s));
  FrmAukko& f = Avaa(9, 0);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Aukkojen_määrä, 2);
  const AukkokenttäTietue& eka = m.Kentät[1];
  const QString teksti = f.TXa.document().Text();
  EXPECT_GT(eka.Alku, 0);
  const QString aukko = teksti.mid(eka.Alku, eka.Loppu - eka.Alku);
  EXPECT_EQ(aukko, QString(aukko.size(), QChar(0xA0))) << aukko.toStdString();
  EXPECT_TRUE(teksti.left(eka.Alku).contains(u"Lisäohje"_s));
  Napsauta(f, eka.Alku + 1);
  Näppäile(f, u"Jag läste boken."_s);
  Enter(f);
  EXPECT_EQ(eka.Ratkaistu, -1);
  EXPECT_EQ(f.TXa.document().Text().mid(eka.Alku, eka.Loppu - eka.Alku), u"Jag läste boken."_s);
}

TEST_F(Aukkoikkuna_testi, AWordDroppedFromTheBankSolvesItsGap) {
  Kirjoita_tehtävä(12, Tehtävä({Kohta(u"arbetade"_s, {3}), Kohta(u"lyssnade"_s, {3})}),
                   Tallennettu(u"Igår [arbetade] jag. Sedan [lyssnade] jag på musik."_s));
  FrmAukko& f = Avaa(7, 2);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Tila, 3);
  EXPECT_EQ(f.TXa.EditMode(), 2);
  f.Timer1.fire();  // the first refresh deals the bank
  int oikea = 0;
  for (int i = 1; i <= f.SANA.UBound(); ++i)
    if (f.SANA.exists(i) && f.SANA(i).Caption() == u"arbetade"_s) oikea = i;
  ASSERT_NE(oikea, 0);
  EXPECT_TRUE(f.SANA(oikea).Visible());
  const QRectF paikka = f.TXa.PlaceOf(m.Kentät[1].Alku + 1);
  f.SANA.DragOver(oikea, f.SANA(oikea), 0, 0, 0);
  f.TXa.DragDrop(f.SANA(oikea), float(paikka.left() + 5), float(paikka.center().y()));
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_EQ(m.Ratkaistut_aukot, 1);
}

TEST_F(Aukkoikkuna_testi, AQuickDragFromTheBankSolvesItsGap) {
  Kirjoita_tehtävä(12, Tehtävä({Kohta(u"arbetade"_s, {3}), Kohta(u"lyssnade"_s, {3})}),
                   Tallennettu(u"Igår [arbetade] jag. Sedan [lyssnade] jag på musik."_s));
  FrmAukko& f = Avaa(7, 2);
  Aukkomalli& m = f.Malli();
  f.Timer1.fire();
  int oikea = 0;
  for (int i = 1; i <= f.SANA.UBound(); ++i)
    if (f.SANA.exists(i) && f.SANA(i).Caption() == u"arbetade"_s) oikea = i;
  ASSERT_NE(oikea, 0);
  QWidget* sana = f.SANA(oikea).widget();
  QWidget* teksti = f.TXa.widget();
  const QRectF paikka = f.TXa.PlaceOf(m.Kentät[1].Alku + 1);
  const QPoint kohde(platform::pixelsFromTwipsX(paikka.left() + 5), platform::pixelsFromTwipsY(paikka.center().y()));
  const QPoint globaali = teksti->mapToGlobal(kohde);
  const QPoint alku(3, 3);
  QMouseEvent painallus(QEvent::MouseButtonPress, QPointF(alku), QPointF(sana->mapToGlobal(alku)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(sana, &painallus);
  QMouseEvent liike(QEvent::MouseMove, QPointF(sana->mapFromGlobal(globaali)), QPointF(globaali), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(sana, &liike);
  QMouseEvent vapautus(QEvent::MouseButtonRelease, QPointF(sana->mapFromGlobal(globaali)), QPointF(globaali),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(sana, &vapautus);
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_EQ(m.Ratkaistut_aukot, 1);
}

TEST_F(Aukkoikkuna_testi, AnOptionDoubleClickedAnswersItsGap) {
  Kohta k{u"bodde"_s, {6}};
  k.harhat = {u"bor"_s, u"bott"_s};
  Kirjoita_tehtävä(12, Tehtävä({k}), Tallennettu(u"Hon [bodde] i Åbo."_s));
  FrmAukko& f = Avaa(8, 2);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Tila, 6);
  ASSERT_EQ(f.Lbl_YOVaihtoehto.Count(), 3);
  int oikea = -1;
  for (int i = 0; i < 3; ++i)
    if (f.Lbl_YOVaihtoehto(i).Caption().endsWith(u"bodde"_s)) oikea = i;
  ASSERT_GE(oikea, 0);
  EXPECT_TRUE(f.Lbl_YOVaihtoehto(oikea).Visible());
  f.Lbl_YOVaihtoehto(oikea).DblClick();
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_FALSE(f.Lbl_YOVaihtoehto(oikea).Visible());
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
}

TEST_F(Aukkoikkuna_testi, TheRightButtonsMenuChargesTheSolutionClip) {
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  Aukkomalli& m = f.Malli();
  QStringList näkyvät;
  platform::setPopupMenuChooser([&](platform::Menu& valikko) -> platform::Menu* {
    platform::Menu& kuuntele = valikko.item(0);
    for (const auto& k : kuuntele.items())
      if (k->Visible()) näkyvät << k->Caption();
    return &kuuntele.item(0);  // "Ratkaisu"
  });
  const QRectF paikka = f.TXa.PlaceOf(m.Kentät[1].Alku + 1);
  f.TXa.MouseDown(2, 0, float(paikka.left() + 1), float(paikka.center().y()));
  EXPECT_TRUE(näkyvät.contains(u"Ratkaisu"_s));
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Kuuntelukerrat, 1);
}

// The context clip follows the answer clip as heard: while the player
// still sounds the answer (a device that started it late), the context
// waits; it plays once the answer has ended.
TEST_F(Aukkoikkuna_testi, TheContextWaitsUntilTheAnswerClipHasBeenHeard) {
  struct Soitin : mSounds::Leikesoitin {
    QString Tiedostonimi() const override { return {}; }
    void Aseta_tiedostonimi(const QString&) override {}
    void Komento(const QString&) override {}
    QString Tila() const override { return tila; }
    QString tila = u"playing"_s;
  } soitin;
  mSounds::Aseta_äänipalvelut({.Soitin = &soitin});
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  QStringList soitetut;
  f.Malli().Soita = [&](const QString& tunnus, std::int32_t, std::int32_t) {
    soitetut << tunnus;
    return 0;
  };
  f.Käynnistä_taustaleike(440, u"12001001"_s);
  for (int i = 0; i < 3; ++i) f.TimerAukkoBgTauko.fire();
  EXPECT_TRUE(soitetut.isEmpty());
  EXPECT_TRUE(f.TimerAukkoBgTauko.Enabled());
  soitin.tila = u"stopped"_s;
  f.TimerAukkoBgTauko.fire();
  EXPECT_EQ(soitetut, QStringList{u"12001001"_s});
  EXPECT_FALSE(f.TimerAukkoBgTauko.Enabled());
  mSounds::Aseta_äänipalvelut({});
}

// Without a printer the print is one PDF file, the text's pages and then
// the hints, whether the pages go as one job or each as its own; the box
// says where it went. Cancel prints nothing and says nothing; a file that
// cannot be written is said so.
TEST_F(Aukkoikkuna_testi, PrintingWritesTheTextAndTheHints) {
  Kohta eka{u"bor"_s};
  eka.vihje = u"bo"_s;
  // Two pages: the text's page mark before its second line.
  Kirjoita_tehtävä(12, Tehtävä({eka}),
                   Tallennettu(u"Jag [bor] här.\nSida två."_s).replace(u"</p><p>"_s, u"<pagebreak/></p><p>"_s));
  FrmAukko& f = Avaa(6, 1);
  ASSERT_EQ(f.TXa.document().pageCount(), 2);
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
    EXPECT_EQ(d.DialogTitle, u"Tulosta"_s);
    EXPECT_TRUE(d.CancelError);
    return true;
  });
  for (std::int16_t tila : {0, 2}) {
    SCOPED_TRACE(tila);
    mAsetukset::IniAsetukset.Tulostusmoodi = tila;
    testsupport::boxes().expect(platform::msgbox::Ok, u"Tuloste tallennettiin tiedostoon"_s);
    f.ppTulosta();
    const QString pdf = testsupport::printedFile(testsupport::boxes().lastPrompt());
    EXPECT_EQ(testsupport::pdfPages(pdf), 3) << pdf.toStdString();
  }
  EXPECT_EQ(f.TXa.document().pageLayout().bottom, 576) << "the screen's margins back";

  const int laatikoita = int(testsupport::boxes().shown().size());
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
  f.ppTulosta();
  EXPECT_EQ(int(testsupport::boxes().shown().size()), laatikoita);

  const QString ei_kansiota = kansio.path() + u"/ei/tuloste.pdf"_s;
  platform::CommonDialog::setPrinterDialog([&](platform::CommonDialog& d) {
    d.Printer->setOutputFileName(ei_kansiota);
    return true;
  });
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tulostus ei onnistunut."_s);
  f.ppTulosta();
  EXPECT_EQ(int(testsupport::boxes().shown().size()), laatikoita + 1);
}

// A sound link plays and a field of several textbook links opens the popup;
// in Lindro only the popup opens.
TEST_F(Aukkoikkuna_testi, InLindroALinkActsOnlyAsThePopupOfSeveralTextbookLinks) {
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här. Lyssna och läs mer."_s));
  for (const bool lindro : {false, true}) {
    SCOPED_TRACE(lindro);
    mTuote::Nykyinen = lindro ? Tuote::Lindro : Tuote::Pelvio3;
    // Lindro's window opens with its screen help, which both programs wire.
    Palkin_palvelut::Näytä_näytön_ohje = [] {};
    FrmAukko& f = Avaa(6, 1);
    QStringList soitetut;
    f.Malli().Soita = [&soitetut](const QString& tunnus, std::int32_t, std::int32_t) {
      soitetut << tunnus;
      return 0;
    };
    int valikkoja = 0;
    platform::setPopupMenuChooser([&valikkoja](platform::Menu&) -> platform::Menu* {
      ++valikkoja;
      return nullptr;
    });
    platform::RichDocument& doc = f.TXa.document();
    const int ääni = doc.makeField(int(doc.Text().indexOf(u"Lyssna"_s)), 6);
    doc.setFieldData(ääni, u"\u00C4\u00E4ninumero:10121004"_s);
    const int monta = doc.makeField(int(doc.Text().indexOf(u"mer"_s)), 3);
    doc.setFieldData(monta, u"id=5.2;id=5.3;"_s);
    f.TXa_LinkClick(ääni);
    f.TXa_LinkClick(monta);
    EXPECT_EQ(soitetut, lindro ? QStringList() : QStringList{u"10121004"_s});
    EXPECT_EQ(valikkoja, 1);
    platform::setPopupMenuChooser(nullptr);
    platform::formtesting::reset();
  }
  mTuote::Nykyinen = Tuote::Pelvio3;
  Palkin_palvelut::Näytä_näytön_ohje = nullptr;
}

// A scroll past the bar's end takes the text back to the end, also when the
// bar stands there already.
TEST_F(Aukkoikkuna_testi, ScrollingPastTheBarsEndTakesTheTextBackToIt) {
  QString rivit;
  for (int i = 1; i <= 80; ++i) rivit += u"Rad %1.\n"_s.arg(i);
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här.\n"_s + rivit));
  FrmAukko& f = Avaa(6, 1);
  f.TX_Scrolli.setMax(3);
  f.TX_Scrolli.setValue(3);
  f.TXa.setScrollPosition(900);
  EXPECT_EQ(f.TX_Scrolli.Value(), 3);
  EXPECT_EQ(f.TXa.ScrollPosition(), 300);
}

// The printed hints stand in Arial at the size of their gap in the text, the
// options of Valinta2 in Arial 12.
TEST_F(Aukkoikkuna_testi, ThePrintedHintsTakeTheirGapsSize) {
  Kohta eka{u"bor"_s}, toka{u"talar"_s};
  eka.vihje = u"bo"_s;
  toka.vihje = u"tala"_s;
  QString teksti = Tallennettu(u"Jag [bor] här. Vi [talar] svenska."_s);
  teksti.replace(u">bor<"_s, u"><t size=\"20\">bor</t><"_s).replace(u">talar<"_s, u"><t size=\"9\">talar</t><"_s);
  Kirjoita_tehtävä(12, Tehtävä({eka, toka}), teksti);
  FrmAukko& f = Avaa(6, 1);
  platform::RichDocument luettelo;
  f.Muodosta_luettelo(luettelo);
  ASSERT_EQ(luettelo.Text(), u"1. bo\n2. tala"_s);
  const auto koko = [&](int kohta) {
    return platform::richformat::resolved(luettelo.charFormat(kohta, 1), luettelo.defaultFormat());
  };
  EXPECT_EQ(koko(0).fontName, u"Arial"_s);
  EXPECT_EQ(koko(0).fontSize, 20);
  EXPECT_EQ(koko(6).fontSize, 9);
  platform::formtesting::reset();

  Kohta a{u"bodde"_s, {6}};
  a.harhat = {u"bor"_s};
  QString valinta = Tallennettu(u"Hon [bodde] i Åbo."_s);
  valinta.replace(u">bodde<"_s, u"><t size=\"20\">bodde</t><"_s);
  Kirjoita_tehtävä(12, Tehtävä({a}), valinta);
  FrmAukko& v = Avaa(8, 2);
  platform::RichDocument vaihtoehdot;
  v.Muodosta_luettelo(vaihtoehdot);
  ASSERT_TRUE(vaihtoehdot.Text().startsWith(u"\n1. \ta) "_s)) << vaihtoehdot.Text().toStdString();
  for (int i = 0; i < vaihtoehdot.length(); ++i)
    EXPECT_EQ(platform::richformat::resolved(vaihtoehdot.charFormat(i, 1), vaihtoehdot.defaultFormat()).fontSize, 12)
        << i;
}

// The side panel's picture (green 90) is lightened by 0.2: 90 + 0.2 x 165.
TEST_F(Aukkoikkuna_testi, ThePanelPictureIsLightened) {
  std::vector<content::PackageEntry> kuvat;
  kuvat.push_back({u"aukpin\\01.jpg"_s, testipaketit::Jpeg(40, 30, QColor(40, 90, 60))});
  mMain::Paketit.AukPin = testipaketit::Kirjoita(kansio, u"Paneeli.KIZ"_s, testipaketit::Paketti(kuvat));
  Kohta a{u"arbetade"_s, {3, 6}};
  a.harhat = {u"bor"_s};
  Kirjoita_tehtävä(12, Tehtävä({a}), Tallennettu(u"Igår [arbetade] jag."_s));
  FrmAukko& f = Avaa(7, 2);
  const QImage kuva = f.fC.Image();
  ASSERT_FALSE(kuva.isNull());
  EXPECT_NEAR(kuva.pixelColor(1, kuva.height() - 3).green(), 123, 4);
  mMain::Paketit = {};
}

// The window fills the screen: the caption bar on top, the button bar at the
// bottom, and between them the text frame with its scroll bar and, in the
// word-bank and option modes, the side panel, by the percentages of the
// screen's width. Run on each test screen (see CMakeLists).
TEST_F(Aukkoikkuna_testi, TheTextStandsBetweenTheBarsBesideItsPanel) {
  struct Tapaus {
    std::int16_t tyyppi, alityyppi;
    bool paneeli, teksti_vasemmalla;
  };
  const Tapaus tapaukset[] = {{6, 1, false, false}, {7, 2, true, false}, {7, 2, true, true}, {8, 2, true, false}};
  QStringList vihjeikkunat;
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(u"type %1.%2 left %3"_s.arg(t.tyyppi).arg(t.alityyppi).arg(t.teksti_vasemmalla).toStdString());
    Kohta a{u"arbetade"_s, {3, 6}}, b{u"lyssnade"_s, {3, 6}};
    a.harhat = {u"bor"_s};
    b.harhat = {u"bott"_s};
    Kirjoita_tehtävä(12, Tehtävä({a, b}), Tallennettu(u"Igår [arbetade] jag. Sedan [lyssnade] jag på musik."_s));
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tekstisarake_vasemmalla = t.teksti_vasemmalla ? 1 : 0;
    Aukon_palvelut::Luo_työkaluvihjeet = [&vihjeikkunat](platform::Form& ikkuna) { vihjeikkunat << ikkuna.Name(); };
    FrmAukko& f = Avaa(t.tyyppi, t.alityyppi);
    const QRect ikkuna = f.widget()->geometry();
    const int W = platform::Screen::WidthPixels(), H = platform::Screen::HeightPixels();
    EXPECT_EQ(ikkuna.size(), QSize(W, H));
    const QRect otsikko = f.picCaptionBar.widget()->geometry(), palkki = f.picPalkki.widget()->geometry();
    const QRect teksti = f.fA.widget()->geometry(), vieritys = f.TX_Scrolli.widget()->geometry();
    EXPECT_TRUE(f.picCaptionBar.widget()->isVisible());
    EXPECT_TRUE(f.picPalkki.widget()->isVisible());
    EXPECT_EQ(otsikko.top(), 0);
    EXPECT_GT(otsikko.height(), 10);
    EXPECT_EQ(otsikko.width(), W);
    EXPECT_GT(palkki.height(), 10);
    EXPECT_EQ(palkki.bottom(), H - 1);
    // The text frame fills the room between the bars and covers neither.
    EXPECT_NEAR(teksti.top(), otsikko.bottom() + 1, 1);
    EXPECT_NEAR(teksti.bottom(), palkki.top() - 1, 1);
    EXPECT_FALSE(teksti.intersects(otsikko));
    EXPECT_FALSE(teksti.intersects(palkki));
    EXPECT_NEAR(teksti.width(), (t.paneeli ? 0.77 : 0.97) * W, 1.5);
    EXPECT_NEAR(vieritys.width(), 0.02 * W, 1.5);
    EXPECT_NEAR(vieritys.left(), teksti.right() + 1, 1);
    EXPECT_EQ(vieritys.height(), teksti.height());
    EXPECT_TRUE(f.TXa.widget()->isVisible());
    EXPECT_TRUE(f.TX_Scrolli.widget()->isVisible());
    EXPECT_LE(f.TXa.widget()->geometry().width(), teksti.width());
    EXPECT_EQ(f.fC.widget()->isVisible(), t.paneeli);
    if (t.paneeli) {
      const QRect paneeli = f.fC.widget()->geometry();
      EXPECT_NEAR(paneeli.width(), 0.20 * W, 1.5);
      EXPECT_EQ(paneeli.top(), teksti.top());
      EXPECT_EQ(paneeli.height(), teksti.height());
      EXPECT_FALSE(paneeli.intersects(teksti));
      EXPECT_FALSE(paneeli.intersects(vieritys));
      // Without the tick the panel stands left, with it after the scroll bar.
      if (t.teksti_vasemmalla) {
        EXPECT_NEAR(teksti.left(), W / 200.0, 1);
        EXPECT_NEAR(paneeli.left(), vieritys.right() + 1, 1);
      } else {
        EXPECT_NEAR(paneeli.left(), W / 200.0, 1);
        EXPECT_NEAR(teksti.left(), paneeli.right() + 1, 1);
      }
      // The panel's words or options stand inside it.
      const auto& laput = t.tyyppi == 7 ? f.SANA : f.Lbl_YOVaihtoehto;
      if (t.tyyppi == 7) f.Timer1.fire();
      int näkyviä = 0;
      for (int i = 0; i <= laput.UBound(); ++i) {
        if (!laput.exists(i) || !laput(i).widget()->isVisible()) continue;
        ++näkyviä;
        EXPECT_TRUE(QRect(QPoint(0, 0), paneeli.size()).contains(laput(i).widget()->geometry())) << i;
      }
      EXPECT_GT(näkyviä, 0);
    } else {
      EXPECT_NEAR(teksti.left(), W / 200.0, 1);
    }
    // The zoom fits the page's text column into the frame.
    const platform::PageLayout sivu = f.TXa.document().pageLayout();
    const int zoom = int(std::floor(f.fA.Width() / (sivu.width - sivu.left - sivu.right) * 100)) - 25;
    EXPECT_EQ(f.TXa.Zoom(), zoom);
    // The hidden scratch text takes 90 % of the text's share of the frame.
    EXPECT_FALSE(f.TempTX.Visible());
    EXPECT_NEAR(f.TempTX.Width(), f.TempTX.Container().Width() * int(0.9 * (t.paneeli ? 77 : 97)) / 100.0, 1);
    EXPECT_EQ(vihjeikkunat, QStringList{u"FrmAukko"_s});
    vihjeikkunat.clear();
    platform::formtesting::reset();
  }
}

// The text control's errors by number: 57 switches the pictures to files
// without a box, a picture that cannot be shown warns once, and the rest the
// control shows itself.
TEST_F(Aukkoikkuna_testi, TextControlErrorsByNumber) {
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  mKuvaPaketti::Kuvat_tiedostoina = false;
  int peru = 0;
  f.TXa.Error(57, u"ei kuvia"_s, peru);
  EXPECT_EQ(peru, -1);
  EXPECT_TRUE(mKuvaPaketti::Kuvat_tiedostoina);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tarvittava kuvafiltteri puuttuu!"_s);
  for (int numero : {platform::richerror::PictureNotShown, 53}) {
    peru = 0;
    f.TXa.Error(numero, u"kuva"_s, peru);
    EXPECT_EQ(peru, -1) << numero;
  }
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  peru = 0;
  f.TXa.Error(13, u"muu"_s, peru);
  EXPECT_EQ(peru, 0);
  mKuvaPaketti::Kuvat_tiedostoina = false;
}

TEST_F(Aukkoikkuna_testi, BackEndsTheRunAndClosesTheWindow) {
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<FrmAukko>(), nullptr);
}

#ifdef ORVI_CONTENT_DIR
TEST_F(Aukkoikkuna_testi, EveryDemoExerciseOpensWithItsGaps) {
  struct Rivi {
    int numero;
    std::int16_t tyyppi, alityyppi, tila, aukkoja;
  };
  const Rivi rivit[] = {{1, 6, 1, 0, 4},  {11, 6, 2, 1, 4}, {2, 7, 1, 2, 3},  {10, 7, 2, 3, 4}, {12, 7, 3, 4, 4},
                        {3, 8, 1, 5, 3},  {13, 8, 2, 6, 3}, {4, 9, 0, 9, 3},  {14, 10, 1, 0, 2}};
  for (const Rivi& r : rivit) {
    const QString polku = u"%1/Tehtavat/SWE%2.tht.json"_s.arg(QStringLiteral(ORVI_CONTENT_DIR)).arg(r.numero, 3, 10, QChar(u'0'));
    const auto lähde = platform::readWholeFile(polku);
    ASSERT_TRUE(lähde) << polku.toStdString();
    Kirjoita(u"Tehtavat/SWE%1.tht"_s.arg(r.numero, 3, 10, QChar(u'0')),
             Aukkotehtävätiedosto::Lähteestä(QString::fromUtf8(*lähde)));
    FrmAukko& f = Avaa(r.tyyppi, r.alityyppi, static_cast<std::int16_t>(r.numero));
    EXPECT_EQ(f.Malli().Tila, r.tila) << r.numero;
    EXPECT_EQ(f.Malli().Aukkojen_määrä, r.aukkoja) << r.numero;
    // A transformation's gap starts empty: the sentence to change stands
    // in front of it on its line.
    if (r.tila == Aukkotila::Muunnos) {
      const QString teksti = f.TXa.document().Text();
      for (std::size_t g = 1; g < f.Malli().Kentät.size(); ++g) {
        const std::int32_t alku = f.Malli().Kentät[g].Alku;
        const QString rivi = teksti.left(alku).section(u'\n', -1);
        EXPECT_FALSE(rivi.trimmed().isEmpty()) << r.numero << " gap " << g;
      }
    }
    platform::formtesting::reset();
  }
}

// The demo's pictures in the text: each object takes the package picture its
// list entry names, at the object's scale, without a message.
TEST_F(Aukkoikkuna_testi, TheDemoTextsPicturesComeFromThePackage) {
  const auto lähde = platform::readWholeFile(QStringLiteral(ORVI_CONTENT_DIR) + u"/Tehtavat/SWE012.tht.json"_s);
  ASSERT_TRUE(lähde);
  Kirjoita(u"Tehtavat/SWE012.tht"_s, Aukkotehtävätiedosto::Lähteestä(QString::fromUtf8(*lähde)));
  mMain::Paketit.VJ = testipaketit::Kirjoita(
      kansio, u"VJSWE.KIZ"_s,
      testipaketit::Paketti({{u"kuvat\\hund.jpg"_s, testipaketit::Jpeg(50, 30, Qt::blue)},
                             {u"kuvat\\bil.jpg"_s, testipaketit::Jpeg(40, 20, Qt::red)}}));
  FrmAukko& f = Avaa(7, 3, 12);
  mMain::Paketit.VJ.clear();
  EXPECT_EQ(f.Malli().Aukkojen_määrä, 4);
  std::map<QString, QSize> koot;
  for (const platform::PictureInfo& p : f.TXa.document().pictures()) koot[p.name] = p.pixelSize;
  EXPECT_EQ(koot[u"bil"_s], QSize(40, 20));
  EXPECT_EQ(koot[u"hund"_s], QSize(50, 30));
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  // Each list entry learned its object.
  const auto& kuvat = f.Malli().Tehtävä.Tiedot.Kuvat2;
  ASSERT_EQ(kuvat.Alkiot.size(), 2u);
  for (int i = kuvat.Alaraja; i <= kuvat.Yläraja(); ++i) EXPECT_GT(kuvat[i].Ikkuna, 0) << i;
}
#endif

}  // namespace
