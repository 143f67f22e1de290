#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSendMessage.h"
#include "platform/cipher/textcipher.h"
#include "platform/ipc/installregistry.h"
#include "platform/ipc/programstart.h"
#include "platform/ipc/testing/privateruntime.h"
#include "platform/ipc/testing/receiverthread.h"
#include "platform/ipc/windowtags.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using ipctesting::ReceiverThread;
using testsupport::boxes;
namespace msgbox = platform::msgbox;

namespace {

constexpr std::uint32_t Ruotsi = platform::windowtag::Ruotsi;
const QString Otsikko = QStringLiteral("Orvi-ohjelmat Tarmelo 4 ruotsi");
// What is left of `Otsikko` once the family prefix is taken off, as the link remembers it.
const QString Kohdeteksti = QStringLiteral("Tarmelo 4 ruotsi");

// The terminator is added after enciphering, so it is checked and cut off before the text is
// deciphered.
QString textOf(const QByteArray& copyData) {
  EXPECT_FALSE(copyData.isEmpty());
  EXPECT_EQ(copyData.back(), '\0');
  return platform::decipherText(copyData.left(copyData.size() - 1));
}

// Keeps the order of arrival, which the tests compare as well as the texts.
QStringList textsOf(const ReceiverThread& r) {
  QStringList out;
  for (const QByteArray& c : r.commands()) out << textOf(c);
  return out;
}

// A textbook that only tells how it was started: its arguments and its
// standard input, the latter written last and whole.
const QByteArray Käynnistyskoe =
    "#!/bin/sh\n"
    "d=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
    "cat > \"$d/items.tmp\"\n"
    "mv \"$d/items.tmp\" \"$d/items.txt\"\n";

// Gives each test an installed Swedish textbook, the link switched on, printing allowed and a
// fixed name and password. No textbook window exists until a test creates a ReceiverThread, so
// without one a command leads to a start of the script in `install`.
class TextbookLinkTest : public testing::Test {
protected:
  ipctesting::PrivateRuntime runtime;
  testsupport::TempFolder install;

  void SetUp() override {
    // The resets come first, because they would wipe the settings and the source installed below.
    mAsetukset::Nollaa();
    mSendMessage::Nollaa();
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    mAsetukset::IniAsetukset.Tarmelo = 1;
    mAsetukset::IniAsetukset.Tulostus = 1;
    mSendMessage::Aseta_tunnusten_lähde([] {
      return mSendMessage::Oppilaan_tunnukset{QStringLiteral("Maija"), QStringLiteral("salainen")};
    });
    registry(QStringLiteral("ruotsi"), QStringLiteral("Polku=") + install.programPath());
    install.write(QStringLiteral("tarmelosh"), Käynnistyskoe);
    // The script needs the execute permission, or the start would fail with a RuntimeError.
    QFile::setPermissions(install.file(QStringLiteral("tarmelosh")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void TearDown() override {
    // Takes the registry file out of use, so that later tests do not read this one's settings.
    platform::installregistry::setRegistryFile({});
    mSendMessage::Nollaa();
    mAsetukset::Nollaa();
  }

  // Writes the whole file anew, so the registry holds the key of one language at a time; a second
  // call replaces the first key.
  void registry(const QString& kieli, const QString& rivit) {
    // Settings files are cp1252.
    const QString teksti = QStringLiteral("[SOFTWARE\\Norvale\\Verkelo\\") + kieli + QStringLiteral("]\n") + rivit;
    runtime.folder().write(QStringLiteral("Asennus.ini"), platform::toCp1252(teksti + QStringLiteral("\n")));
    platform::installregistry::setRegistryFile(runtime.folder().programPath() + QStringLiteral("Asennus.ini"));
  }

  // What the started textbook got (bounded wait); empty when it never ran.
  struct Käynnistys {
    QStringList argumentit;
    QString rivi;
  };
  // Polls 400 times at 25 ms, so for about 10 seconds at most. The script writes args.txt first
  // and moves items.txt into place last, so once items.txt exists both can be read whole.
  Käynnistys started() {
    for (int i = 0; i < 400 && !install.exists(QStringLiteral("items.txt")); ++i) QThread::msleep(25);
    if (!install.exists(QStringLiteral("items.txt"))) return {};
    Käynnistys k{QString::fromUtf8(install.read(QStringLiteral("args.txt"))).split(u'\n', Qt::SkipEmptyParts),
                 QString::fromUtf8(install.read(QStringLiteral("items.txt")))};
    // Removed so that another call waits for the next start and does not read the old items again.
    // args.txt stays, so notStarted() remains false from then on.
    QFile::remove(install.file(QStringLiteral("items.txt")));
    return k;
  }
  // args.txt is the first file the script writes, so its absence shows that the script has not got
  // that far.
  bool notStarted() const { return !install.exists(QStringLiteral("args.txt")); }
};

}  // namespace

// Covers the whole table and the numbers just outside it: 0, 19 and -1 give the empty text.
TEST(TextbookCommands, TextOfEachNumber) {
  struct Case {
    int komento;
    QString argumentti;
    QString teksti;
  };
  // The same argument is given to every number, which shows that commands without one leave it
  // out, and that § and # pass unchanged.
  const QString a = QStringLiteral("§7#x");
  const std::vector<Case> cases{
      {1, a, QStringLiteral("minimize")},           {2, a, QStringLiteral("maximize")},
      {3, a, QStringLiteral("normal")},             {4, a, QStringLiteral("quit")},
      {5, a, QStringLiteral("unhook")},             {6, a, QStringLiteral("open=§7#x")},
      {7, a, QStringLiteral("sound_master=§7#x")},  {8, a, QStringLiteral("sound_change=§7#x")},
      {9, a, QStringLiteral("enable_print=§7#x")},  {10, a, QStringLiteral("visible=§7#x")},
      {11, a, QStringLiteral("topmost=§7#x")},      {12, a, QStringLiteral("top=§7#x")},
      {13, a, QStringLiteral("left=§7#x")},         {14, a, QStringLiteral("height=§7#x")},
      {15, a, QStringLiteral("width=§7#x")},        {16, a, QStringLiteral("sisällys")},
      {17, a, QStringLiteral("navi.visible=§7#x")}, {18, a, QStringLiteral("navi.aktivoi=§7#x")},
      {0, a, QString()},                            {19, a, QString()},
      {-1, a, QString()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.komento);
    EXPECT_EQ(mSendMessage::Komennon_teksti(static_cast<std::int16_t>(c.komento), c.argumentti), c.teksti);
  }
}

// The separators | and = inside a name or password are passed on as they are, and the truth values
// are written with a capital letter.
TEST(TextbookCommands, StartItems) {
  EXPECT_EQ(mSendMessage::Käynnistysrivi(QStringLiteral("A|b"), QStringLiteral("c=d"), false, true),
            QStringLiteral(" käyttäjä=A|b|salasana=c=d|dialogi=False|visible=True"));
}

// Sends every command to a running textbook and compares all that arrives. Only 6 and 16 have
// follow-ups, in a fixed order: the command, the print permission, "visible=true", and then one
// request to come to the front.
TEST_F(TextbookLinkTest, EachCommandArrivesDecipheredWithItsFollowUps) {
  ReceiverThread kirja(Ruotsi, Otsikko);
  ASSERT_TRUE(kirja.listening());
  struct Case {
    int komento;
    QString argumentti;
    QStringList saapuu;
    int eteen;
  };
  const QString tosi = QStringLiteral("visible=true");
  const QString lupa = QStringLiteral("enable_print=true");
  const std::vector<Case> cases{
      {1, {}, {QStringLiteral("minimize")}, 0},
      {2, {}, {QStringLiteral("maximize")}, 0},
      {3, {}, {QStringLiteral("normal")}, 0},
      {4, QStringLiteral("x"), {QStringLiteral("quit")}, 0},
      {5, {}, {QStringLiteral("unhook")}, 0},
      {6, QStringLiteral("§7"), {QStringLiteral("open=§7"), lupa, tosi}, 1},
      {7, QStringLiteral("true"), {QStringLiteral("sound_master=true")}, 0},
      {8, QStringLiteral("false"), {QStringLiteral("sound_change=false")}, 0},
      {9, QStringLiteral("false"), {QStringLiteral("enable_print=false")}, 0},
      {10, QStringLiteral("false"), {QStringLiteral("visible=false")}, 0},
      {11, QStringLiteral("true"), {QStringLiteral("topmost=true")}, 0},
      {12, QStringLiteral("120"), {QStringLiteral("top=120")}, 0},
      {13, QStringLiteral("240"), {QStringLiteral("left=240")}, 0},
      {14, QStringLiteral("6000"), {QStringLiteral("height=6000")}, 0},
      {15, QStringLiteral("9000"), {QStringLiteral("width=9000")}, 0},
      {16, QStringLiteral("x"), {QStringLiteral("sisällys"), lupa, tosi}, 1},
      {17, QStringLiteral("true"), {QStringLiteral("navi.visible=true")}, 0},
      {18, QStringLiteral("3"), {QStringLiteral("navi.aktivoi=3")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.komento);
    // Makes the print permission owed again; without this command 16 would arrive without it,
    // since command 6 has already sent it.
    mSendMessage::Nollaa();
    // One receiver serves all the cases, so each looks only at what came after these counts.
    const int ennen = static_cast<int>(kirja.commands().size());
    const int eteenEnnen = kirja.frontRequests();
    EXPECT_TRUE(mSendMessage::Lähetä_komento(static_cast<std::int16_t>(c.komento), QStringLiteral("frmTesti"),
                                             c.argumentti));
    EXPECT_EQ(mSendMessage::Kirjaikkuna, Ruotsi);
    EXPECT_EQ(textsOf(kirja).mid(ennen), c.saapuu);
    EXPECT_EQ(kirja.frontRequests() - eteenEnnen, c.eteen);
    if (c.eteen) {
      EXPECT_EQ(mSendMessage::Kirjaikkunan_otsikko, Kohdeteksti);
    }
  }
  EXPECT_TRUE(notStarted());
}

// The permission goes out with the first section or contents command and not again. Only the
// setting 1 allows printing; 0 and 2 both send "false".
TEST_F(TextbookLinkTest, PrintPermissionOncePerRunAsTheSettingSays) {
  struct Case {
    std::int16_t tulostus;
    QString lupa;
  };
  ReceiverThread kirja(Ruotsi, Otsikko);
  for (const Case& c : {Case{1, QStringLiteral("enable_print=true")}, Case{0, QStringLiteral("enable_print=false")},
                        Case{2, QStringLiteral("enable_print=false")}}) {
    SCOPED_TRACE(c.tulostus);
    mSendMessage::Nollaa();
    mAsetukset::IniAsetukset.Tulostus = c.tulostus;
    const auto ennen = kirja.commands().size();
    // Command 3 comes first to show that an ordinary command does not bring the permission along.
    mSendMessage::Lähetä_komento(3, {});
    mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§1"));
    mSendMessage::Lähetä_komento(16, {});
    mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§2"));
    EXPECT_EQ(textsOf(kirja).mid(static_cast<int>(ennen)),
              (QStringList{QStringLiteral("normal"), QStringLiteral("open=§1"), c.lupa, QStringLiteral("visible=true"),
                           QStringLiteral("sisällys"), QStringLiteral("visible=true"), QStringLiteral("open=§2"),
                           QStringLiteral("visible=true")}));
    EXPECT_TRUE(mSendMessage::Tulostuslupa_lähetetty);
  }
}

// The permission belongs to the reader it was sent to: a reader that
// replaces it (the next pupil's after a log-out, one restarted after the
// first ended) gets it with its first section or contents command.
TEST_F(TextbookLinkTest, EachNewReaderGetsThePrintPermission) {
  const QString lupa = QStringLiteral("enable_print=true"), näkyviin = QStringLiteral("visible=true");
  struct Case {
    const char* mikä;
    std::function<void(std::unique_ptr<ReceiverThread>&)> vaihda;
  };
  // Each case replaces the first reader in its own way and leaves a new receiver in `kirja` for
  // the common check below.
  const std::vector<Case> cases{
      {"log-out",
       [](std::unique_ptr<ReceiverThread>& kirja) {
         mSendMessage::Lopeta_oppilaan_kirjaohjelma({});
         EXPECT_EQ(textsOf(*kirja).last(), QStringLiteral("quit"));
         // Done before the new receiver is made: a plain assignment would build the new one while
         // the old one still held the same tag.
         kirja.reset();  // it ends
         kirja = std::make_unique<ReceiverThread>(Ruotsi, Otsikko);
       }},
      {"restarted",
       [this](std::unique_ptr<ReceiverThread>& kirja) {
         // With the receiver gone the window cannot be brought to the front and the search finds
         // none, so the restart question comes up and is answered with Yes.
         kirja.reset();
         boxes().expect(msgbox::Yes, QStringLiteral("Tarmelo ei ole enää käynnissä!"));
         EXPECT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§2")));
         // Waits until the script has written its files, so that the start is over before the new
         // receiver appears.
         EXPECT_FALSE(started().rivi.isEmpty());
         kirja = std::make_unique<ReceiverThread>(Ruotsi, Otsikko);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mikä);
    mSendMessage::Nollaa();
    // Nollaa() has just dropped the source that SetUp() installed, and the restart asks it for the
    // name and password.
    mSendMessage::Aseta_tunnusten_lähde([] {
      return mSendMessage::Oppilaan_tunnukset{QStringLiteral("Maija"), QStringLiteral("salainen")};
    });
    auto kirja = std::make_unique<ReceiverThread>(Ruotsi, Otsikko);
    ASSERT_TRUE(mSendMessage::Lähetä_komento(16, {}));
    EXPECT_EQ(textsOf(*kirja), (QStringList{QStringLiteral("sisällys"), lupa, näkyviin}));
    c.vaihda(kirja);
    const auto ennen = kirja->commands().size();
    ASSERT_TRUE(mSendMessage::Lähetä_komento(16, {}));
    ASSERT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§3")));
    EXPECT_EQ(textsOf(*kirja).mid(static_cast<int>(ennen)),
              (QStringList{QStringLiteral("sisällys"), lupa, näkyviin, QStringLiteral("open=§3"), näkyviin}));
  }
}

// One blank is taken from before each #, so of the two before "#b" one remains, and the blank
// after "Verbit" is untouched.
TEST_F(TextbookLinkTest, BlankBeforeHashGoesOtherBlanksStay) {
  ReceiverThread kirja(Ruotsi, Otsikko);
  mSendMessage::Lähetä_komento(6, {}, QStringLiteral("Verbit §12 #kohde  #b"));
  EXPECT_EQ(textsOf(kirja).value(0), QStringLiteral("open=Verbit §12#kohde #b"));
}

// An unknown number counts as sent and reaches the textbook as the terminator alone, with no
// follow-ups.
TEST_F(TextbookLinkTest, NumberOutsideTheTableSendsTheEmptyText) {
  ReceiverThread kirja(Ruotsi, Otsikko);
  for (int n : {0, 19}) {
    EXPECT_TRUE(mSendMessage::Lähetä_komento(static_cast<std::int16_t>(n), {}, QStringLiteral("x")));
  }
  const auto got = kirja.commands();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], QByteArray(1, '\0'));  // one zero byte, counted 1
  EXPECT_EQ(got[1], QByteArray(1, '\0'));
  EXPECT_EQ(kirja.frontRequests(), 0);
  EXPECT_FALSE(mSendMessage::Tulostuslupa_lähetetty);
}

// "open=" and "left=" both have five characters, so 250 and 249 more put the commands on either
// side of the limit: 255 is refused, 254 goes through. A refused command has no follow-ups either.
TEST_F(TextbookLinkTest, CommandLongerThanTheBufferIsNotSent) {
  ReceiverThread kirja(Ruotsi, Otsikko);
  EXPECT_FALSE(mSendMessage::Lähetä_komento(6, {}, QString(250, u'x')));  // 255 characters
  EXPECT_TRUE(kirja.commands().empty());
  EXPECT_EQ(kirja.frontRequests(), 0);
  EXPECT_TRUE(mSendMessage::Lähetä_komento(13, {}, QString(249, u'1')));  // 254 characters arrive whole
  EXPECT_EQ(textsOf(kirja), QStringList{QStringLiteral("left=") + QString(249, u'1')});
}

// Either condition is enough: test mode with any value other than 0, or the setting at 0. Not even
// a search is made, so the window stays 0.
TEST_F(TextbookLinkTest, LinkOffSendsAndStartsNothing) {
  struct Case {
    std::int16_t testitila;
    std::int16_t tarmelo;
  };
  for (const Case& c : {Case{-1, 1}, Case{1, 1}, Case{0, 0}}) {
    // Gives each case its own number in a failure message: -9, 11 and 0.
    SCOPED_TRACE(c.testitila * 10 + c.tarmelo);
    mAsetukset::Tuotevakiot.Testitila = c.testitila;
    mAsetukset::IniAsetukset.Tarmelo = c.tarmelo;
    EXPECT_FALSE(mSendMessage::Lähetä_komento(4, {}));
    EXPECT_FALSE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§1")));
    EXPECT_EQ(mSendMessage::Kirjaikkuna, 0u);
  }
  EXPECT_TRUE(notStarted());
}

// With no window to be found the command starts the textbook, returns false and is not delivered.
// The password must appear only on the script's standard input, never among its arguments.
TEST_F(TextbookLinkTest, MissingTextbookIsStartedHiddenWithoutThePasswordOnItsCommandLine) {
  EXPECT_FALSE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§7")));
  EXPECT_EQ(mSendMessage::Kirjaikkuna, 0u);
  const auto k = started();
  // The whole argument list is compared, so anything beside the switch on the command line fails
  // the test.
  EXPECT_EQ(k.argumentit, QStringList{platform::StartItemsSwitch});
  EXPECT_EQ(k.rivi, QStringLiteral(" käyttäjä=Maija|salasana=salainen|dialogi=False|visible=False"));

  // Once the textbook is up, the same command is delivered.
  ReceiverThread kirja(Ruotsi, Otsikko);
  EXPECT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§7")));
  EXPECT_EQ(textsOf(kirja).value(0), QStringLiteral("open=§7"));
}

// The folder in the registry does not exist, so each command tries a start and fails. Yes lets the
// notice come again with the next command, No stops it.
TEST_F(TextbookLinkTest, NotInstalledNoticeUntilThePupilDeclinesIt) {
  registry(QStringLiteral("ruotsi"), QStringLiteral("Polku=") + install.programPath() + QStringLiteral("puuttuu\\"));
  boxes().expect(msgbox::Yes, QStringLiteral("Tarmelon käynnistäminen epäonnistui"));
  EXPECT_FALSE(mSendMessage::Lähetä_komento(16, {}));
  ASSERT_EQ(boxes().shown().size(), 1u);
  const auto& box = boxes().shown()[0].request;
  EXPECT_EQ(box.prompt, QStringLiteral("Tarmeloa ei voi käynnistää, koska sitä ei ole asennettu!\r\n"
                                       "Lisätietoja Tarmelosta saa osoitteesta:\r\n"
                                       "www.norvale.fi/tarmelo\r\n\r\n"
                                       "Näytetäänkö tämä ilmoitus myöhemmin?"));
  EXPECT_EQ(box.buttons(), msgbox::YesNo);
  EXPECT_EQ(box.icon(), msgbox::Exclamation);

  // This answer sets the flag that the third call relies on: it announces no box, and the count
  // stays at 2.
  boxes().expect(msgbox::No, QStringLiteral("Tarmelon käynnistäminen epäonnistui"));
  EXPECT_FALSE(mSendMessage::Lähetä_komento(16, {}));
  EXPECT_TRUE(mSendMessage::Ei_asennusilmoitusta);
  EXPECT_FALSE(mSendMessage::Lähetä_komento(16, {}));  // no box again
  EXPECT_EQ(boxes().shown().size(), 2u);
}

// Each case breaks another link in the chain from the registry to the program file: the value, the
// key, the folder, the file, and the language's program name. All of them end in the same notice.
TEST_F(TextbookLinkTest, EveryNotInstalledPathShowsTheNotice) {
  struct Case {
    const char* what;
    QString avain;  // the language whose key the registry holds
    QString rivit;
    QString kieli;  // the language started
  };
  const QString polku = QStringLiteral("Polku=") + install.programPath();
  const QString ruotsi = QStringLiteral("ruotsi");
  for (const Case& c : {Case{"no value", ruotsi, QStringLiteral("Muu=1"), ruotsi},
                        Case{"no key", QStringLiteral("saksa"), polku, ruotsi},
                        Case{"no such folder", ruotsi, polku + QStringLiteral("ei\\"), ruotsi},
                        Case{"no such file", QStringLiteral("englanti"), polku, QStringLiteral("englanti")},
                        Case{"language without a program", QStringLiteral("viro"), polku, QStringLiteral("viro")}}) {
    SCOPED_TRACE(c.what);
    registry(c.avain, c.rivit);
    // One box is announced for two calls: the first call uses it up, and the quiet one must show
    // none. Five cases therefore give five boxes.
    boxes().expect(msgbox::Yes, QStringLiteral("Tarmelon käynnistäminen epäonnistui"));
    mSendMessage::Käynnistä_kirjaohjelma(c.kieli, {}, {}, false, false, false);
    mSendMessage::Käynnistä_kirjaohjelma(c.kieli, {}, {}, false, false, true);  // quiet: no notice
  }
  EXPECT_EQ(boxes().shown().size(), 5u);
  EXPECT_TRUE(notStarted());
}

// An empty language falls back on `Kohdekieli`, here "ruotsi". German gives 0 because no such
// window is open, Estonian because it is not among the four languages searched for.
TEST_F(TextbookLinkTest, LanguageNameInAnyCase) {
  ReceiverThread kirja(Ruotsi, Otsikko);
  for (const QString& k : {QStringLiteral("Ruotsi"), QStringLiteral("RUOTSI"), QString()})
    EXPECT_EQ(mSendMessage::Etsi_kirjaikkuna({}, k), Ruotsi) << k.toStdString();
  EXPECT_EQ(mSendMessage::Etsi_kirjaikkuna({}, QStringLiteral("saksa")), 0u);
  EXPECT_EQ(mSendMessage::Etsi_kirjaikkuna({}, QStringLiteral("viro")), 0u);
  EXPECT_EQ(mSendMessage::Ohjelmatiedosto(QStringLiteral("Ruotsi")), QStringLiteral("tarmelosh"));

  // The registry file has its key under "ruotsi", so this start also shows that the key is found
  // in another case.
  mSendMessage::Käynnistä_kirjaohjelma(QStringLiteral("RUOTSI"), QStringLiteral("A"), QStringLiteral("b"), true,
                                       true, false);
  EXPECT_EQ(started().rivi, QStringLiteral(" käyttäjä=A|salasana=b|dialogi=True|visible=True"));
}

// Ends the textbook behind the link's back and follows both answers to the restart question. In
// both cases the command returns true, since that tells of the sending and not of the window
// coming to the front.
TEST_F(TextbookLinkTest, GoneTextbookRaisesTheRestartQuestion) {
  auto kirja = std::make_unique<ReceiverThread>(Ruotsi, Otsikko);
  ASSERT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§1")));
  kirja.reset();  // the textbook ends

  // No: the old window stays, and the next command asks again.
  boxes().expect(msgbox::No, QStringLiteral("Tarmelo ei ole enää käynnissä!"));
  EXPECT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§2")));
  // The old value is put back after No. Were it 0, the next command would start the textbook
  // without asking.
  EXPECT_EQ(mSendMessage::Kirjaikkuna, Ruotsi);
  const auto& box = boxes().shown().back().request;
  EXPECT_EQ(box.prompt, QStringLiteral("Haluatko käynnistää tarmelon uudelleen?"));
  EXPECT_EQ(box.buttons(), msgbox::YesNo);
  EXPECT_EQ(box.icon(), msgbox::Question);
  EXPECT_TRUE(notStarted());

  // Yes: started again, visible, and searched for by the next command.
  boxes().expect(msgbox::Yes, QStringLiteral("Tarmelo ei ole enää käynnissä!"));
  EXPECT_TRUE(mSendMessage::Lähetä_komento(16, {}));
  // The failed search left 0 here, which makes the next command look for the new window.
  EXPECT_EQ(mSendMessage::Kirjaikkuna, 0u);
  const auto k = started();
  EXPECT_EQ(k.argumentit, QStringList{platform::StartItemsSwitch});
  EXPECT_EQ(k.rivi, QStringLiteral(" käyttäjä=Maija|salasana=salainen|dialogi=False|visible=True"));
  EXPECT_EQ(mSendMessage::Kirjaikkunan_otsikko, Kohdeteksti);  // kept across the restart
}

// The second window has the same tag but another title. Bringing the remembered title to the front
// fails, the search by tag succeeds, and so no question is asked and no box is announced.
TEST_F(TextbookLinkTest, AnotherTextbookWindowEndsTheRecoveryQuietly) {
  {
    ReceiverThread kirja(Ruotsi, Otsikko);
    ASSERT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§1")));
  }
  ReceiverThread toinen(Ruotsi, QStringLiteral("Orvi-ohjelmat Tarmelo 5"));
  EXPECT_TRUE(mSendMessage::Lähetä_komento(6, {}, QStringLiteral("§2")));
  EXPECT_EQ(mSendMessage::Kirjaikkuna, Ruotsi);
  // The request to the front goes by the title of the first window, so this one gets none.
  EXPECT_EQ(toinen.frontRequests(), 0);
  EXPECT_EQ(textsOf(toinen), (QStringList{QStringLiteral("open=§2"), QStringLiteral("visible=true")}));
}

// The prefix is removed wherever it stands in the title, not only at the beginning. A missing
// window and an empty title both leave the remembered title alone.
TEST_F(TextbookLinkTest, WindowTitleWithoutTheFamilyPrefix) {
  {
    ReceiverThread kirja(Ruotsi, QStringLiteral("Orvi-ohjelmat Tarmelo Orvi-ohjelmat 4"));
    // Set by hand, because Hae_kirjaikkunan_otsikko() reads the title of this window and does not
    // search for one.
    mSendMessage::Kirjaikkuna = Ruotsi;
    mSendMessage::Hae_kirjaikkunan_otsikko();
    EXPECT_EQ(mSendMessage::Kirjaikkunan_otsikko, QStringLiteral("Tarmelo 4"));
  }
  mSendMessage::Kirjaikkunan_otsikko = QStringLiteral("vanha");
  mSendMessage::Hae_kirjaikkunan_otsikko();  // no window: unchanged
  EXPECT_EQ(mSendMessage::Kirjaikkunan_otsikko, QStringLiteral("vanha"));
  {
    ReceiverThread tyhjä(Ruotsi, QString());
    mSendMessage::Hae_kirjaikkunan_otsikko();
    EXPECT_EQ(mSendMessage::Kirjaikkunan_otsikko, QStringLiteral("vanha"));
  }
}

// The file exists but may not be executed, so the start gets past the checks for a missing
// installation and fails with an error instead of the notice.
TEST_F(TextbookLinkTest, ProgramThatCannotRunIsARuntimeError) {
  QFile::setPermissions(install.file(QStringLiteral("tarmelosh")), QFile::ReadOwner | QFile::WriteOwner);
  try {
    mSendMessage::Käynnistä_kirjaohjelma(QStringLiteral("ruotsi"), {}, {}, false, false, false);
    // Reached only when nothing was thrown; without it the test would pass in silence.
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number(), platform::InvalidCall);
  }
}

// Covers the value types and the ways a read fails. The number 0000010a is 1 * 256 + 10 = 266,
// ffffffff is read as signed and gives -1, and the bytes 41,42 become the text "AB". An empty
// value counts as read, a missing one does not.
TEST_F(TextbookLinkTest, RegistryValues) {
  registry(QStringLiteral("ruotsi"), QStringLiteral("Polku=C:\\Orvi\\Tarmelo\\\nLuku=dword:0000010a\n"
                                                    "Iso=dword:ffffffff\nTavut=hex:41,42\nTyhjä=\n"));
  struct Case {
    QString polku;
    QString nimi;
    bool luettu;
    QString arvo;
  };
  const QString avain = QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\ruotsi");
  for (const Case& c : {Case{avain, QStringLiteral("Polku"), true, QStringLiteral("C:\\Orvi\\Tarmelo\\")},
                        Case{avain, QStringLiteral("Luku"), true, QStringLiteral("266")},
                        Case{avain, QStringLiteral("Iso"), true, QStringLiteral("-1")},
                        Case{avain, QStringLiteral("Tavut"), true, QStringLiteral("AB")},
                        Case{avain, QStringLiteral("Tyhjä"), true, QString()},
                        Case{avain, QStringLiteral("Puuttuu"), false, QStringLiteral("ennallaan")},
                        Case{QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\saksa"), QStringLiteral("Polku"), false,
                             QStringLiteral("ennallaan")},
                        Case{QStringLiteral("\\") + avain, QStringLiteral("Polku"), false, QStringLiteral("ennallaan")},
                        Case{avain + QStringLiteral("\\"), QStringLiteral("Polku"), false, QStringLiteral("ennallaan")},
                        Case{QStringLiteral("SOFTWARE\\\\Norvale"), QStringLiteral("Polku"), false,
                             QStringLiteral("ennallaan")}}) {
    SCOPED_TRACE((c.polku + u' ' + c.nimi).toStdString());
    // A starting value that no registry entry has: it shows that a failed read leaves the caller's
    // variable untouched, while the empty entry really overwrites it.
    QString arvo = QStringLiteral("ennallaan");
    EXPECT_EQ(mSendMessage::Lue_rekisteriarvo(mSendMessage::HKEY_LOCAL_MACHINE, c.polku, c.nimi, arvo), c.luettu);
    EXPECT_EQ(arvo, c.arvo);
  }
  QString arvo;
  // The same path and name under another root key are not found, so the root is part of the
  // lookup.
  EXPECT_FALSE(mSendMessage::Lue_rekisteriarvo(0x80000001u, avain, QStringLiteral("Polku"), arvo));
}

// The empty path is accepted, since only misplaced backslashes are refused: one at the start, one
// at the end, or two together.
TEST(TextbookRegistry, KeyPathAndResultChecks) {
  struct Case {
    const char* polku;
    bool kelvollinen;
  };
  for (const Case& c : {Case{"SOFTWARE\\Norvale\\Verkelo\\ruotsi", true}, Case{"SOFTWARE", true},
                        Case{"", true}, Case{"\\SOFTWARE", false}, Case{"SOFTWARE\\", false},
                        Case{"SOFTWARE\\\\Norvale", false}}) {
    SCOPED_TRACE(c.polku);
    EXPECT_EQ(mSendMessage::Onko_kelvollinen_avainpolku(QString::fromUtf8(c.polku)), c.kelvollinen);
  }
  EXPECT_NO_THROW(mSendMessage::Tarkista_rekisteritulos(0));
  // Whatever the result was, the error carries number 5; 2 and 234 are not passed on.
  for (std::int32_t tulos : {2, 5, 234}) {
    try {
      mSendMessage::Tarkista_rekisteritulos(tulos);
      ADD_FAILURE() << tulos;
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number(), 5);
    }
  }
}
