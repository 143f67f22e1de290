// The program's start on its demo data, the second instance, silent start,
// the splash's status lines, the way to the main menu and back, and exit.
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "engine/shell/startup/frmKäynnistys.h"
#include "engine/shell/startup/kulkutesti.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "platform/ipc/instancechannel.h"
#include "platform/ipc/testing/instancestandins.h"
#include "platform/ipc/testing/receiverthread.h"
#include "platform/ipc/windowtags.h"
#include "platform/cipher/textcipher.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/forms/vbfont.h"
#include "platform/testsupport/scriptedboxes.h"

#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The flow's steps of the upper subsystems, each logging its call.
class Kulku : public Kulkutesti {
protected:
  // The base class wires the program's own steps first; the logging ones then take their place. In
  // the other order the real steps would win.
  void SetUp() override {
    Kulkutesti::SetUp();
    Kytke_vaiheet();
  }
  // Kept apart from SetUp because the tests with several cases call it again after Nollaa_kaikki.
  void Kytke_vaiheet() {
    auto& v = mMain::Vaiheet;
    v.Lataa_kirjautuminen = [this] {
      // The splash is still on the screen when the login window loads.
      kirjattu << (platform::forms::Loaded<frmKäynnistys>() ? u"lataa kirjautuminen (aloitus auki)"_s
                                                            : u"lataa kirjautuminen"_s);
    };
    v.Näytä_kirjautuminen = [this] { kirjattu << u"näytä kirjautuminen"_s; };
    v.Sulje_kirjautuminen = [this] { kirjattu << u"sulje kirjautuminen"_s; };
    v.Kirjautumisnimi = [this] { return nimi; };
    v.Kirjautumissalasana = [this] { return salasana; };
    v.Oletussalasana = [] { return u"OLETUS"_s; };
    // Logs the letters as they are at the moment of the call, which shows that Muodosta_tasot ran
    // before this step.
    v.Lue_tasotiedosto = [this] { kirjattu << u"tasot "_s + mMain::Tasokirjaimet; };
    v.Alusta_painikepalkki = [this] { kirjattu << u"painikepalkki"_s; };
    v.Lue_valikkotyyli = [this](const QString& kansio, const QString& tiedosto) {
      // Removing the folder from the path leaves "Oletus.mtk" when the file was given with that
      // same folder in front.
      kirjattu << u"tyyli "_s + QString(tiedosto).remove(kansio);
    };
    v.Lue_harjoitustyypit = [this](const QString& polku) {
      // Keeps what follows the last backslash, so the log does not depend on where the temporary
      // install lies.
      kirjattu << u"tyypit "_s + polku.mid(polku.lastIndexOf(u'\\') + 1);
    };
    // Does what Siirry_päävalikkoon leaves to the menu's load: it closes the wait dialog. The
    // progress value and text are logged first, while they still show the last step.
    v.Näytä_päävalikko = [this] {
      clOdotusDlg& d = mOdotusProgress::Odotus();
      kirjattu << u"päävalikko %1 %2"_s.arg(d.arvo()).arg(d.Selite());
      d.Sulje(1);
    };
    v.Sulje_päävalikko = [this] { kirjattu << u"sulje päävalikko"_s; };
  }
  // The calls in the order they came; the tests compare the whole list, so an extra or misplaced
  // call fails too.
  QStringList kirjattu;
  // What the login window's fields would hold; the steps read them at call time, so a test can
  // change them between calls.
  QString nimi, salasana;
};

// Main does not call Lataa_kirjautuminen itself: the splash's load does, which is why the log says
// that the splash is open. By the time Main returns it has been unloaded.
TEST_F(Kulku, DemotiedoillaAloitusLataaKaikenJaNäyttääKirjautumisen) {
  mMain::Main();
  EXPECT_EQ(kirjattu, (QStringList{u"lataa kirjautuminen (aloitus auki)"_s, u"näytä kirjautuminen"_s}));
  EXPECT_EQ(platform::forms::Loaded<frmKäynnistys>(), nullptr);
  ASSERT_NE(platform::forms::Loaded<frmNappikuvat>(), nullptr);
  // Loaded during the start but kept hidden.
  EXPECT_FALSE(platform::forms::Loaded<frmNappikuvat>()->Visible());
  EXPECT_EQ(mAsetukset::Tuotevakiot.Versioteksti, u"ver 1.25 NET"_s);
  EXPECT_EQ(basAukko::Levynumero, 1);
  EXPECT_GT(mHarjoitukset::Harjoituskohtien_määrä, 0);
  EXPECT_FALSE(mViestit::Viestitaulu.empty());
  EXPECT_FALSE(mYleisetTolp::Aihehakemisto.empty());
  EXPECT_EQ(mSounds::Harjoitustyypit.size(), 12u);
  EXPECT_FALSE(mYleinen::Pakettilista.isEmpty());
  // The package names come from the pictures folder and the language.
  EXPECT_EQ(mMain::Paketit.S, mAsetukset::Kansiot.Kuvat + u"SSWE.KIZ"_s);
  EXPECT_EQ(mMain::Paketit.Sääntö, mAsetukset::Kansiot.Kuvat + u"Sääntö.KIZ"_s);
  EXPECT_TRUE(mMain::Paketit.pin.isEmpty());
}

TEST_F(Kulku, AloitusikkunaNäyttääVaiheetJaAloituskuvan) {
  QStringList tilat;
  QImage kuva;
  // The splash is gone when Main returns, so its texts and picture are copied from inside this
  // step. A failed ASSERT leaves just the lambda; tilat then stays empty and the size check after
  // Main stops the test.
  mMain::Vaiheet.Lataa_kirjautuminen = [&] {
    frmKäynnistys* aloitus = platform::forms::Loaded<frmKäynnistys>();
    ASSERT_NE(aloitus, nullptr);
    tilat = aloitus->lbInfo.Caption().split(mMain::Rivinvaihto);
    kuva = aloitus->Picture();
    EXPECT_TRUE(aloitus->Visible());
    EXPECT_EQ(aloitus->lbVersio.Caption(), u"ver 1.25 NET"_s);
  };
  mMain::Main();
  // The label keeps the newest lines that fit it.
  ASSERT_GE(tilat.size(), 2);
  // A step's status line is written before its work, so the line of the login step is already the
  // last one while the login window loads.
  EXPECT_EQ(tilat.last(), u"Alustetaan kirjautuminen..."_s);
  EXPECT_EQ(tilat[tilat.size() - 2], u"Ladataan palautetiedot..."_s);
  // The start picture of package S covers the window.
  ASSERT_FALSE(kuva.isNull());
  EXPECT_EQ(kuva.size(), QSize(480, 320));
}

TEST_F(Kulku, ToinenIlmentymäLoppuuLukematta) {
  // Holds the claim of "Pelvio3", the name Main asks for, as a running first instance would.
  auto toinen = std::make_unique<ipctesting::StandInHolder>(u"Pelvio3"_s, ipctesting::StandInHolder::Manner::Serving);
  ASSERT_TRUE(toinen->ready());
  // Nothing is read: a missing settings file would show its box.
  QFile::remove(asennus.file(u"OrviXq.ini"_s));
  // The program's end arrives as an exception, so the line after Main is reached just when the
  // start was not refused.
  try {
    mMain::Main();
    ADD_FAILURE() << "the second instance went on";
  } catch (const platform::ProgramEnded& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  EXPECT_TRUE(kirjattu.isEmpty());
  // An empty settings path and no loaded form show that Main left before its settings and its
  // splash.
  EXPECT_TRUE(mAsetukset::Tuotevakiot.Inipolku.isEmpty());
  EXPECT_TRUE(platform::forms::all().empty());
  toinen.reset();
  // Once the first has ended, the program starts and holds the claim.
  mMain::Nollaa_kulku();
  // False means that no earlier instance was found; the claim then belongs to this process, as the
  // next line checks.
  EXPECT_FALSE(mMain::Edellinen_ilmentymä(u"Pelvio3"_s));
  EXPECT_TRUE(platform::holdsInstance());
}

TEST_F(Kulku, HiljainenAloitusOhittaaKirjautumisenJaRekisterin) {
  // Written before Main, since the file is read together with the settings.
  asennus.write(u"Extra.ini"_s, "[Options]\r\nSilentLoad = on\r\n");
  mMain::Main();
  EXPECT_EQ(mAsetukset::IniAsetukset.Kirjautuminen, 0);
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
}

TEST_F(Kulku, PäävalikkoonTasojenJaTarmelonKanssa) {
  struct Tapaus {
    // Index 0 is not used; -1 marks a chosen level.
    std::array<std::int16_t, 4> tasot;
    const char* tarmelo;
    QString kirjaimet, koodit;
    // The progress value when the menu is shown. Link "1" starts the textbook on the way, 5 + 10 +
    // 10 + 20 + 5 + 10 = 60; with "2" or "0" the first 5 is missing, which leaves 55.
    int arvo;
  };
  const std::vector<Tapaus> tapaukset = {
      {{0, -1, -1, -1}, "1", u"AKE"_s, u"A AK KA K AK KA EK KE E EK KE"_s, 60},
      {{0, 0, -1, -1}, "2", u"KE"_s, u" K AK KA EK KE E EK KE"_s, 55},
      {{0, 0, 0, 0}, "0", QString(), QString(), 55},
  };
  for (const Tapaus& t : tapaukset) {
    Aseta_kirjalinkki(t.tarmelo);
    mMain::Main();
    // Drops the two entries that Main logged, so the list below holds the way to the menu alone.
    kirjattu.clear();
    mKirjautuminen::Valitut_tasot = t.tasot;
    mMain::Siirry_päävalikkoon();
    EXPECT_EQ(mMain::Tasokirjaimet, t.kirjaimet) << t.tarmelo;
    EXPECT_EQ(mMain::Tasokoodit, t.koodit) << t.tarmelo;
    EXPECT_EQ(kirjattu, (QStringList{u"tasot "_s + t.kirjaimet, u"painikepalkki"_s, u"tyyli Oletus.mtk"_s,
                                     u"tyypit ht.ht"_s, u"sulje kirjautuminen"_s,
                                     u"päävalikko %1 Näytetään päävalikko"_s.arg(t.arvo)}))
        << t.tarmelo;
    EXPECT_FALSE(mOdotusProgress::Odotus().Auki());
    EXPECT_FALSE(mMain::Tekijänoikeusrivi.isEmpty());
    // The next case runs Main again, which needs a fresh state and a free instance claim; the
    // logging steps are then put back.
    Nollaa_kaikki();
    Kytke_vaiheet();
  }
}

TEST_F(Kulku, KirjaohjelmanTunnuksetKentistäTaiOletusoppilaalle) {
  // Main is not run here: the function needs the two fields, the setting and the default password
  // step. The second case has a name but no password and so takes the default pupil; in the last
  // two the setting is not 1, and a half-filled or empty login gives two empty strings.
  struct Tapaus {
    QString nimi, salasana;
    std::int16_t oletustiedot;
    QString odotettu_nimi, odotettu_salasana;
  };
  const std::vector<Tapaus> tapaukset = {
      {u"Liisa"_s, u"kissa"_s, 1, u"Liisa"_s, u"kissa"_s},
      {u"Liisa"_s, QString(), 1, u"Oletus"_s, u"OLETUS"_s},
      {QString(), u"kissa"_s, 0, QString(), QString()},
      {QString(), QString(), 2, QString(), QString()},
  };
  for (const Tapaus& t : tapaukset) {
    nimi = t.nimi;
    salasana = t.salasana;
    mAsetukset::IniAsetukset.Oletustietojentallennus = t.oletustiedot;
    const auto [n, s] = mMain::Kirjaohjelman_tunnukset();
    EXPECT_EQ(n, t.odotettu_nimi) << t.nimi.toStdString() << '/' << t.salasana.toStdString();
    EXPECT_EQ(s, t.odotettu_salasana) << t.nimi.toStdString() << '/' << t.salasana.toStdString();
  }
}

// The textbook's later starts get the name and password typed at this
// login, from memory, through the program's wiring; log-out forgets them.
TEST_F(Kulku, KirjaohjelmaSaaTämänKirjautumisenTunnukset) {
  mMain::Main();
  // Starting up alone gives no credentials; they are taken on the way to the main menu.
  EXPECT_EQ(mSendMessage::Tunnukset().salasana, QString());
  nimi = u"Liisa"_s;
  salasana = u"kissa"_s;
  mMain::Siirry_päävalikkoon();
  // Emptied like the fields of a closed window. The answer below can then come from the stored
  // pair and not from a second look at the fields.
  nimi.clear();
  salasana.clear();
  const mSendMessage::Oppilaan_tunnukset t = mSendMessage::Tunnukset();
  EXPECT_EQ(t.nimi, u"Liisa"_s);
  EXPECT_EQ(t.salasana, u"kissa"_s);
  mMain::Kirjaudu_ulos();
  EXPECT_EQ(mSendMessage::Tunnukset().nimi, QString());
  EXPECT_EQ(mSendMessage::Tunnukset().salasana, QString());
}

TEST_F(Kulku, UloskirjautuminenTallentaaJaPalaaKirjautumiseen) {
  mMain::Main();
  kirjattu.clear();
  mMain::Kirjaudu_ulos();
  // The splash is no longer loaded, so the first entry lacks the note about it. The menu closes
  // last.
  EXPECT_EQ(kirjattu, (QStringList{u"lataa kirjautuminen"_s, u"näytä kirjautuminen"_s, u"sulje päävalikko"_s}));
}

// Log-out: the textbook that served the pupil is told to quit, also in
// test mode, known from an earlier command or looked for now; the next
// command looks for a textbook anew. With the link off nothing is sent.
TEST_F(Kulku, UloskirjautuminenLopettaaOppilaanKirjaohjelman) {
  struct Tapaus {
    const char* mikä;
    const char* tarmelo;
    std::int16_t testitila;
    // True puts the window into Kirjaikkuna beforehand; false leaves the log-out to search for it.
    bool tunnettu;
    QStringList lähetetyt;
  };
  const Tapaus tapaukset[] = {
      {"found now", "1", 0, false, {u"quit"_s}},
      {"known", "1", 0, true, {u"quit"_s}},
      {"test mode", "1", -1, true, {u"quit"_s}},
      {"started at a link only", "2", 0, false, {u"quit"_s}},
      {"link off", "0", 0, false, {}},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    Aseta_kirjalinkki(t.tarmelo);
    mMain::Main();
    // Begins to listen after Main, under the tag of the textbook window, so the commands it
    // collects come from the log-out.
    const ipctesting::ReceiverThread kirja(platform::windowtag::Ruotsi);
    ASSERT_TRUE(kirja.listening());
    if (t.tunnettu) mSendMessage::Kirjaikkuna = platform::windowtag::Ruotsi;
    // Set after Main, which fills Tuotevakiot at its start.
    mAsetukset::Tuotevakiot.Testitila = t.testitila;
    mMain::Kirjaudu_ulos();
    QStringList lähetetyt;
    // A received command has one byte after its ciphered text; it is cut off before deciphering.
    for (const QByteArray& c : kirja.commands()) lähetetyt << platform::decipherText(c.left(c.size() - 1));
    EXPECT_EQ(lähetetyt, t.lähetetyt);
    // Holds with the link off too: no case leaves a window behind for the next pupil.
    EXPECT_EQ(mSendMessage::Kirjaikkuna, 0u);
    Nollaa_kaikki();
    Kytke_vaiheet();
  }
}

// Exit with the textbook link on but no textbook running: one search, no
// command, no box, and the program ends after saving.
TEST_F(Kulku, LopetusIlmanKirjaohjelmaa) {
  Aseta_kirjalinkki("1");
  mMain::Main();
  // Added after the steps that Main registered. Its entry at the end of the log shows that the
  // missing textbook did not stop the exit halfway.
  mMain::Lisää_lopetusvaihe([this](const QString& lomake) { kirjattu << u"viimeinen "_s + lomake; });
  mOppilastiedot::Tallennus_estetty = -1;
  EXPECT_THROW(mMain::Lopeta_ohjelma(u"frmPäävalikko"_s), platform::ProgramEnded);
  EXPECT_EQ(mSendMessage::Kirjaikkuna, 0u);
  EXPECT_EQ(kirjattu.last(), u"viimeinen frmPäävalikko"_s);
}

// A status label two lines high.
class Tilarivit : public Kulkutesti {};

TEST_F(Tilarivit, VanhinRiviPoistuuYksiKerrallaan) {
  frmKäynnistys aloitus;
  // The height of one text line is measured in the window's own font, so the test does not rest on
  // fixed pixel sizes.
  const int rivi = platform::textMeasurer().measure(platform::toTextFont(aloitus.Font()), u"X"_s).height;
  aloitus.lbInfo.setHeight(2 * rivi);
  struct Askel {
    QString uusi;
    QString odotettu;
  };
  const QString rv = mMain::Rivinvaihto;
  // The label starts empty, so the first call gives an empty line and "yksi", two lines that fit.
  // The second call makes three lines and the empty one goes; the third makes "yksi", "kaksi",
  // "kolme" and "yksi" goes.
  const std::vector<Askel> askeleet = {
      {u"yksi"_s, rv + u"yksi"_s},
      {u"kaksi"_s, u"yksi"_s + rv + u"kaksi"_s},
      {u"kolme"_s, u"kaksi"_s + rv + u"kolme"_s},
      {u"neljä"_s, u"kolme"_s + rv + u"neljä"_s},
  };
  for (const Askel& a : askeleet) {
    aloitus.Näytä_tila(a.uusi);
    EXPECT_EQ(aloitus.lbInfo.Caption(), a.odotettu) << a.uusi.toStdString();
  }
  // A single line taller than the label stays.
  aloitus.lbInfo.setCaption(QString());
  aloitus.lbInfo.setHeight(rivi / 2);
  // Half a line high: the empty first line is dropped and "pitkä" stays although it does not fit,
  // since the last line left is not removed. The next call puts "toinen" after it and drops
  // "pitkä".
  aloitus.Näytä_tila(u"pitkä"_s);
  EXPECT_EQ(aloitus.lbInfo.Caption(), u"pitkä"_s);
  aloitus.Näytä_tila(u"toinen"_s);
  EXPECT_EQ(aloitus.lbInfo.Caption(), u"toinen"_s);
}

}  // namespace
