#pragma once
// What the book model's tests share: the services' test fixture with the
// Swedish edition's book written into the test folder, three reading panes
// on a form, and a navigation tree that records what is done to it.
#include "platform/cipher/textcipher.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/text/cp1252.h"
#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Kuva_Tagit.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Välilehdet.h"

#include <QStringList>

namespace kirjatesti {

// A navigation tree: nodes in the order they were added.
class Puu : public Kirjapuu {
public:
  struct Solmu {
    QString avain, teksti, yläavain, kuva;
    bool avattu = false;
  };
  int Solmuja() const override { return static_cast<int>(solmut.size()); }
  QString Avain(int i) const override { return solmut.at(i - 1).avain; }
  QString Teksti(int i) const override { return solmut.at(i - 1).teksti; }
  QString Yläavain(int i) const override { return solmut.at(i - 1).yläavain; }
  bool Avattu(int i) const override { return solmut.at(i - 1).avattu; }
  void Aseta_avattu(int i, bool avattu) override { solmut.at(i - 1).avattu = avattu; }
  int Valittu() const override { return valittu; }
  void Valitse(int i) override { valittu = i; }
  void Tyhjennä() override {
    solmut.clear();
    valittu = 0;
  }
  bool Lisää(const QString& yläavain, const QString& avain, const QString& teksti, const QString& kuva) override {
    if (Kirjan_puut::Etsi_avain(*this, avain) != 0) return false;
    if (!yläavain.isEmpty() && Kirjan_puut::Etsi_avain(*this, yläavain) == 0) return false;
    solmut.push_back({avain, teksti, yläavain, kuva});
    return true;
  }
  void Aseta_teksti(int i, const QString& teksti) override { solmut.at(i - 1).teksti = teksti; }
  QString Kuva(int i) const override { return solmut.at(i - 1).kuva; }
  void Aseta_kuva(int i, const QString& kuva) override { solmut.at(i - 1).kuva = kuva; }
  void Poista(int i) override {
    const QString avain = solmut.at(i - 1).avain;
    solmut.erase(solmut.begin() + (i - 1));
    for (int j = Solmuja(); j >= 1; --j)
      if (j <= Solmuja() && solmut.at(j - 1).yläavain == avain) Poista(j);
    valittu = 0;
  }
  void Aseta_väri(int i, std::int32_t väri) override { värit[Avain(i)] = väri; }
  void Näytä_solmu(int i) override { näytetty = i; }
  bool Näkyvissä() const override { return näkyvissä; }
  void Aseta_näkyvyys(bool n) override { näkyvissä = n; }
  bool Kohdista() override { return näkyvissä; }
  QStringList Avaimet() const {
    QStringList a;
    for (const Solmu& s : solmut) a << s.avain;
    return a;
  }
  QStringList Tekstit() const {
    QStringList a;
    for (const Solmu& s : solmut) a << s.teksti;
    return a;
  }
  QMap<QString, std::int32_t> värit;
  int näytetty = 0;
  bool näkyvissä = true;
  std::vector<Solmu> solmut;
  int valittu = 0;
};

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
    Lukijaikkuna::Palvelut = {};
    Lukijaikkuna::Navigointi = {};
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

inline const QString Kirja = QStringLiteral(
    "1 Substantiivit\n1.1 Suku\n1.2 Monikko\n2 Verbit\n2.1 Preesens\n2.2 Imperfekti\n");

}  // namespace kirjatesti
