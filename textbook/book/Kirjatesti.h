#pragma once
// What the book model's tests share: the services' test fixture with the
// Swedish edition's book written into the test folder, the program's wiring
// with three reading panes of a form of the test's own in place of the
// reader window's, and the navigation trees' stand-ins.
#include "platform/cipher/textcipher.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/cp1252.h"
#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Kuva_Tagit.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_kokoelma.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include <QStringList>

namespace kirjatesti {

using Puu = tarmelo4testi::Puu;

class frmLukija : public platform::Form {
public:
  frmLukija() : Form(QStringLiteral("FrmMain")), TX(*this), TXtuloste(*this) {
    Move(0, 0, 12000, 9000);
    for (int i = 0; i < 3; ++i) {
      platform::RichTextControl& tx = i == 0 ? TX.Add(0) : TX.Load(i);
      tx.Move(0, 0, 11000, 8000);
    }
    TXtuloste.Add(0).Move(0, 0, 11000, 8000);
  }
  platform::ControlArray<platform::RichTextControl> TX;
  platform::ControlArray<platform::RichTextControl> TXtuloste;
};

inline QByteArray Salattu(const QString& teksti) {
  QByteArray tavut = platform::toCp1252(teksti);
  platform::encipherInPlace(tavut);
  return tavut;
}

// An RTF text of a body (already RTF) with a title paragraph.
inline QString Rtf(const QString& runko) {
  return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ") + runko + u'}';
}

class Testi : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    tarmelo4testi::Testi::SetUp();
    Nollaa_kirja();
    Aseta_ruotsin_kansiot();
    platform::formtesting::reset();
    lukija = &platform::forms::Load<frmLukija>();
    lukija->Show();
    Tarmelo4_kytkentä::Kytke();
    // The plain boxes, which the tests script, in place of the skinned ones.
    basOrviMB_IB::Viestiikkuna = nullptr;
    Module1::Syöttöikkuna = [](const QString& otsikko, const QString& kehote, const QString& oletus, std::int32_t,
                               std::int32_t) { return platform::InputBox(kehote, otsikko, oletus); };
    Lukijaikkuna::Palvelut.Teksti = [this](int i) -> platform::RichTextControl* {
      return i >= 0 && i < 3 ? &lukija->TX(i) : nullptr;
    };
    Lukijaikkuna::Palvelut.Tulosteteksti = [this]() -> platform::RichTextControl* { return &lukija->TXtuloste(0); };
    Lukijaikkuna::Palvelut.Näytä_sisällysluettelo = [this](int i) { tapahtumat << QStringLiteral("sisällys %1").arg(i); };
    Lukijaikkuna::Palvelut.Näytä_kuva = [this](int i) { tapahtumat << QStringLiteral("kuva %1").arg(i); };
    Lukijaikkuna::Palvelut.Näytä_odotus = [this](bool b) {
      if (b) tapahtumat << QStringLiteral("odotus");
    };
    Kirjan_puut::Nykyiset = Kirjan_puut::Puut{&sisällys, &etsi, &historia, &kokoelma, &laput};
  }
  void TearDown() override {
    Nollaa_kirja();
    platform::formtesting::reset();
    tarmelo4testi::Testi::TearDown();
  }
  static void Nollaa_kirja() {
    // The wiring again: no point keeps a test's stand-in.
    Tarmelo4_kytkentä::Kytke();
    Kirjan_puut::Nykyiset = {};
    Kuva_Tagit::Nollaa();
    Module1::Navigointisivu = 0;
    Module1::Pykälää_avataan = false;
    Module1::Välilehti_avattu = {};
    Module1::Tuloste_avattu = false;
    Module1::Välilehdet = {};
    Module1::Sivuhistoriat = {};
    Module1::Nykyinen_välilehti = 0;
  }
  // The book of the index text: the index file, and the text package with
  // the given RTF texts by key (the others get a short text of their own).
  void Kirjoita_kirja(const QString& hakemisto, const QMap<QString, QString>& tekstit = {}) {
    QString virhe;
    const auto kopp = content::compileBookIndex(hakemisto, &virhe);
    ASSERT_TRUE(kopp) << virhe.toStdString();
    kansio.write(QStringLiteral("tekstit/index.swe"), *kopp);
    ASSERT_TRUE(basTiedot::Lue_koppitiedosto(Polku(QStringLiteral("tekstit\\index.swe"))));
    std::vector<content::PackageEntry> kohdat;
    for (std::size_t n = 1; n < basTiedot::Pykälät.size(); ++n) {
      const QString avain = basTiedot::Pykälät[n].Avain;
      const QString teksti = tekstit.value(avain, Rtf(QStringLiteral("Pykälä ") + avain));
      kohdat.push_back({avain + QStringLiteral(".rtf"), Salattu(teksti)});
    }
    kansio.write(QStringLiteral("tekstit/text.swe"), tarmelo4testi::Paketti(kohdat, false));
    // The common package's end mark and heading picture, which every
    // opening adds.
    kansio.write(QStringLiteral("kuvat/BCommon.azz"),
                 tarmelo4testi::Paketti({{QStringLiteral("end.wmf"), testipaketit::Svg(Qt::darkBlue, 40, 20)},
                                         {QStringLiteral("headswe.wmf"), testipaketit::Svg(Qt::blue, 600, 50)}}));
  }
  void Avaa(const QString& avain, int välilehti = 0) {
    Module1::Nykyinen_välilehti = static_cast<std::int16_t>(välilehti);
    Module1::Avaa_pykälä(Module1::Anna_pykälän_tiedostonimi(avain, false), lukija->TX(välilehti), false, false, false,
                         false);
  }

  frmLukija* lukija = nullptr;
  Puu sisällys, etsi, historia, kokoelma, laput;
  QStringList tapahtumat;
};

// A section's text without the end mark that every opening adds after it.
inline QString Runko(const platform::RichDocument& teksti) {
  QString t = teksti.Text();
  if (t.endsWith(QChar(0xFFFC))) t.chop(1);
  if (t.endsWith(u'\n')) t.chop(1);
  return t;
}

inline const QString Kirja = QStringLiteral(
    "1 Substantiivit\n1.1 Suku\n1.2 Monikko\n2 Verbit\n2.1 Preesens\n2.2 Imperfekti\n");

}  // namespace kirjatesti
