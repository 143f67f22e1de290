/*
 * Checks the command-line reading, the "open" value's parts and the effect of commands on the
 * reader window. Kirjurit stands in for the window and writes each call as a line in teot, which
 * the tests compare in order. Most tests hand enciphered bytes straight to Suorita_komento, past
 * the receiver and its two flags; the last one sends them through a real receiver. The fixture
 * resets basMessage's shared state around each test.
 */
#include "textbook/startup/basMessage.h"

#include "engine/shell/mSendMessage.h"
#include "platform/cipher/textcipher.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Tarmelo4testi.h"

#include "platform/ipc/testing/privateruntime.h"
#include "platform/ipc/windowmessage.h"

#include <QCoreApplication>
#include <QStringList>
#include <future>

namespace {

// Records what the commands asked of the reader.
class Kirjurit : public Kirjaikkuna {
public:
  void Näytä_sisällysluettelo() override { teot << QStringLiteral("sisällys"); }
  void Näytä_kuva() override { teot << QStringLiteral("kuva"); }
  void Näytä() override { teot << QStringLiteral("näytä"); }
  void Aseta_äänitinnapit(bool p) override { teot << QStringLiteral("äänitin %1").arg(p); }
  void Aseta_päällimmäiseksi(bool p) override { teot << QStringLiteral("päällimmäinen %1").arg(p); }
  void Avaa_navigointisivu(int sivu) override { teot << QStringLiteral("navigointisivu %1").arg(sivu); }
  void Etsi(const QString& sanat, bool koko_kirjasta) override {
    teot << QStringLiteral("etsi %1 %2").arg(sanat, koko_kirjasta ? QStringLiteral("true") : QStringLiteral("false"));
  }
  // With a fixed false, "visible=true" does not ask for the contents again and adds no "sisällys"
  // line.
  bool Näyttää_sisällysluetteloa() const override { return false; }
  void Hae_ini() override { teot << QStringLiteral("hae_ini"); }
  void Aseta_tila(int tila) override { teot << QStringLiteral("tila %1").arg(tila); }
  void Lopeta() override { teot << QStringLiteral("lopeta"); }
  void Aseta_näkyvyys(bool n) override { teot << QStringLiteral("näkyvä %1").arg(n); }
  void Tuo_eteen() override { teot << QStringLiteral("eteen"); }
  // Returns what was last set, so a test can follow the navigation window through hiding and
  // showing.
  bool Navigointi_näkyvissä() const override { return navigointi; }
  void Aseta_navigoinnin_näkyvyys(bool n) override {
    navigointi = n;
    teot << QStringLiteral("navigointi %1").arg(n);
  }
  // Left out of teot on purpose: Suorita_yksi sets the unit before each command, which would put
  // an extra line before every expected one.
  void Aseta_mittayksikkö(int) override {}
  void Aseta_mitta(const QString& m, double arvo) override { teot << m + u' ' + QString::number(arvo); }
  QString Nykyinen_avain() const override { return avain; }
  void Avaa_pykälä(const QString& t, bool ilman) override {
    teot << QStringLiteral("avaa %1 %2").arg(t).arg(ilman);
    // The key follows the opened file, as Avaa reads Nykyinen_avain again after opening a section
    // with a target.
    avain = Module1::Anna_avain_tiedostonimestä(t);
  }
  void Lisää_sivuhistoriaan(const QString& a) override { teot << QStringLiteral("historia ") + a; }
  void Siirry_kohteeseen(const QString& k) override { teot << QStringLiteral("kohde ") + k; }
  void Siirrä_alkuun() override { teot << QStringLiteral("alkuun"); }

  QStringList teot;
  QString avain;
  bool navigointi = true;
};

// The state under test lives in namespace variables that outlast a test, so it is reset both
// before and after.
class Etäohjaus : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    basMessage::Nollaa();
    // The lambda holds this fixture's address, so TearDown must clear the service point before the
    // fixture and its ikkuna are gone.
    basMessage::Lukuikkuna = [this]() -> Kirjaikkuna* { return &ikkuna; };
  }
  void TearDown() override {
    basMessage::Nollaa();
    basMessage::Lukuikkuna = nullptr;
    Testi::TearDown();
  }
  // As the workbook sends it.
  static QByteArray Viesti(std::int16_t komento, const QString& arvo = {}) {
    // The command number is turned into its text by the sender's own code, so these tests also
    // hold the two sides to the same words.
    QByteArray tavut = platform::encipherText(mSendMessage::Komennon_teksti(komento, arvo));
    // Zero bytes inside the enciphered text are taken out, which leaves the appended one as the
    // only zero. The receiving side cuts off exactly one byte at the end.
    tavut.replace('\0', QByteArray());
    tavut.append('\0');
    return tavut;
  }
  // Takes the command text as it stands, for words and names that a test wants to spell out
  // itself.
  static QByteArray Viesti(const QString& teksti) {
    QByteArray tavut = platform::encipherText(teksti);
    tavut.append('\0');
    return tavut;
  }
  Kirjurit ikkuna;
};

TEST_F(Etäohjaus, TyökirjanKäynnistysriviLuetaan) {
  // The two added pairs show that a name is matched in any case and with blanks around it: "LEFT =
  // 120" sets Vasen to 120. No pair gives the height, so it keeps its default of -1.
  basMessage::Lue_komentorivi(mSendMessage::Käynnistysrivi(QStringLiteral("Anna Koski"), QStringLiteral("salainen"),
                                                           true, false) +
                              QStringLiteral("|width=9000|LEFT = 120"));
  EXPECT_TRUE(basMessage::Automaattikäynnistys);
  const auto& a = basMessage::Käynnistysasetukset;
  EXPECT_EQ(a.Käyttäjä, u"Anna Koski");
  EXPECT_EQ(a.Salasana, u"salainen");
  EXPECT_TRUE(a.Dialogi);
  EXPECT_FALSE(a.Näkyvä);
  EXPECT_EQ(a.Leveys, 9000);
  EXPECT_EQ(a.Korkeus, -1);
  EXPECT_EQ(a.Vasen, 120);

  // A blank line must wipe out what the line before it set.
  basMessage::Lue_komentorivi(QStringLiteral("   "));
  EXPECT_EQ(basMessage::Käynnistysasetukset, KäynnistysasetuksetTietue{});
  // "1=2" is read as "1", and "käyttäjä" without "=" is passed over without harm to the other
  // pairs.
  basMessage::Lue_komentorivi(QStringLiteral("dialogi=1=2|visible=0|käyttäjä"));
  EXPECT_TRUE(basMessage::Käynnistysasetukset.Dialogi);
  EXPECT_FALSE(basMessage::Käynnistysasetukset.Näkyvä);
}

TEST_F(Etäohjaus, SanakomennotJaArvot) {
  basMessage::Suorita_komento(Viesti(4));
  basMessage::Suorita_komento(Viesti(2));
  basMessage::Suorita_komento(Viesti(QStringLiteral("hae_ini")));
  // The expression is worked out with multiplication first, 100 + 40, hence "top 140" below.
  basMessage::Suorita_komento(Viesti(12, QStringLiteral("100 + 20*2")));
  basMessage::Suorita_komento(Viesti(9, QStringLiteral("true")));
  // An unknown word must leave no line in teot. The command with 9 leaves none either, as it only
  // sets TulostusSallittu.
  basMessage::Suorita_komento(Viesti(QStringLiteral("tuntematon")));
  EXPECT_EQ(ikkuna.teot, (QStringList{QStringLiteral("lopeta"), QStringLiteral("tila 2"), QStringLiteral("hae_ini"),
                                      QStringLiteral("top 140")}));
  EXPECT_TRUE(basMessage::TulostusSallittu);

  // SetUp cleared the flag, so it is set here to give the unhook command something to clear.
  basMessage::Automaattikäynnistys = true;
  basMessage::Suorita_komento(Viesti(5));
  EXPECT_FALSE(basMessage::Automaattikäynnistys);
}

TEST_F(Etäohjaus, NavigointikomennotVievätSivunJaHaunIkkunalle) {
  basMessage::Suorita_komento(Viesti(QStringLiteral("navi.aktivoi=4")));
  // The blank inside the value must survive: only the ends of each piece are trimmed.
  basMessage::Suorita_komento(Viesti(QStringLiteral("navi.etsi_pykälästä=en bil")));
  basMessage::Suorita_komento(Viesti(QStringLiteral("navi.etsi_kirjasta=monikko")));
  EXPECT_EQ(ikkuna.teot, (QStringList{QStringLiteral("navigointisivu 4"), QStringLiteral("etsi en bil false"),
                                      QStringLiteral("etsi monikko true")}));
}

TEST_F(Etäohjaus, IlmanLukuikkunaaKomentoEiTeeMitään) {
  // Replaces the fixture's window with none; the command must then be dropped before it reaches
  // any window call.
  basMessage::Lukuikkuna = []() -> Kirjaikkuna* { return nullptr; };
  basMessage::Suorita_komento(Viesti(QStringLiteral("hae_ini")));
  EXPECT_TRUE(ikkuna.teot.isEmpty());
}

TEST_F(Etäohjaus, PiilotusMuistaaNavigoinnin) {
  // Hiding stores whether navigation was shown, and showing gives that back. Here it was hidden
  // beforehand, so it must stay hidden after the reader returns.
  ikkuna.navigointi = false;
  basMessage::Suorita_komento(Viesti(10, QStringLiteral("false")));
  basMessage::Suorita_komento(Viesti(10, QStringLiteral("true")));
  EXPECT_FALSE(ikkuna.navigointi);
  // The same round with navigation shown: it must go away with the reader and come back with it.
  ikkuna.navigointi = true;
  basMessage::Suorita_komento(Viesti(10, QStringLiteral("false")));
  EXPECT_FALSE(ikkuna.navigointi);
  basMessage::Suorita_komento(Viesti(10, QStringLiteral("true")));
  EXPECT_TRUE(ikkuna.navigointi);
}

TEST_F(Etäohjaus, AvausarvonOsat) {
  auto k = basMessage::Tulkitse_avaus(QStringLiteral("§12#kohde1"));
  EXPECT_TRUE(k.Numerolla);
  EXPECT_EQ(k.Numero, u"12");
  EXPECT_TRUE(k.Kohteella);
  EXPECT_EQ(k.Kohde, u"kohde1");
  k = basMessage::Tulkitse_avaus(QStringLiteral("§7"));
  EXPECT_EQ(k.Numero, u"7");
  EXPECT_FALSE(k.Kohteella);
  k = basMessage::Tulkitse_avaus(QStringLiteral("K12#b"));
  EXPECT_FALSE(k.Numerolla);
  EXPECT_EQ(k.Avain, u"K12");
  EXPECT_EQ(k.Kohde, u"b");
  // One number below the three-digit width and one above it: the first is padded with zeros, the
  // second is not cut.
  EXPECT_EQ(basMessage::Numeron_tiedostonimi(QStringLiteral("7")), u"raki007.sal");
  EXPECT_EQ(basMessage::Numeron_tiedostonimi(QStringLiteral("1234")), u"raki1234.sal");
}

TEST_F(Etäohjaus, ViestejäEiKuunnellaIlmanTunnistetta) {
  // An edition without a tag gives 0, and Kytke_viestit must then fail before any receiver is
  // made.
  Module1::Kieli = QStringLiteral("latina");
  EXPECT_EQ(basMessage::Ikkunatunniste(), 0u);
  EXPECT_FALSE(basMessage::Kytke_viestit());
  Module1::Kieli = QStringLiteral("Ruotsi");
  EXPECT_NE(basMessage::Ikkunatunniste(), 0u);
}

TEST_F(Etäohjaus, KomentoTuleeIkkunatunnisteellaJaIrrotusLopettaaSen) {
  ipctesting::PrivateRuntime kansio_ajolle;
  ASSERT_TRUE(basMessage::Kytke_viestit());
  // Kytke_viestit sets only Kytketty; the handlers want Etäohjattu as well, or the commands sent
  // below would be ignored.
  basMessage::Etäohjattu = true;
  const std::uint32_t tunniste = basMessage::Ikkunatunniste();
  // The asking side waits for the answer, so it runs beside the receiver.
  const auto sivussa = [](auto työ) {
    auto tulos = std::async(std::launch::async, työ);
    // The future is polled with no waiting, and events are handled between polls. Calling get() at
    // once would block this thread, on which the receiver has to answer.
    while (tulos.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return tulos.get();
  };
  const auto lähetä = [&](std::int16_t komento) {
    return sivussa([&] { return platform::sendCopyData(tunniste, Viesti(komento)); });
  };
  // The question about the tag also goes through the helper thread, since the receiver that
  // answers it lives on this one.
  const auto käynnissä = [&] { return sivussa([] { return basMessage::Onko_jo_käynnissä(); }); };
  EXPECT_TRUE(käynnissä());
  EXPECT_EQ(lähetä(2), platform::Delivery::Done);
  EXPECT_EQ(ikkuna.teot, QStringList{QStringLiteral("tila 2")});
  // The workbook's activation by title brings the reader forward.
  const auto eteen = [&] { return sivussa([&] { return platform::bringWindowToFront(tunniste, QStringLiteral("Tarmelo")); }); };
  EXPECT_TRUE(eteen());
  EXPECT_EQ(ikkuna.teot, (QStringList{QStringLiteral("tila 2"), QStringLiteral("eteen")}));
  lähetä(5);  // unhook: the tag stays, the commands stop
  EXPECT_TRUE(käynnissä());
  // A quit and a call to the front after the unhook must both leave teot as it was, since each
  // handler checks Kytketty.
  lähetä(4);
  eteen();
  EXPECT_EQ(ikkuna.teot, (QStringList{QStringLiteral("tila 2"), QStringLiteral("eteen")}));
  // Unhooking left the tag in place; dropping the receiver is what makes the reader impossible to
  // find.
  basMessage::Poista_ikkunatunniste();
  EXPECT_FALSE(käynnissä());
}

}  // namespace
