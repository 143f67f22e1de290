// Pupils in turn at Sorvanta3's login in one run, one of them without a
// name: each pupil who leaves the topic window with "<= Edellinen" is back
// at the login, and the next one is served as at the start. Aino is made;
// a pupil presses Enter on the empty login and goes back; Bertta is made
// and goes back; Aino logs in, does a round and quits. Each named pupil's
// file is her own, and nothing is written for the pupil without a name.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/files/paths.h"
#include "platform/testsupport/keyburst.h"
#include "platform/testsupport/testhelpers.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

using Sorvanta3_vuorot = Sorvanta3n_demokulku;

// The topic window answered with "<= Edellinen" or "Aloita =>".
struct Aiheet {
  explicit Aiheet(bool aloita)
      : vastaaja([] { return platform::forms::Loaded<Asetus2>(); },
                 [aloita](platform::Form& f) {
                   auto& w = static_cast<Asetus2&>(f);
                   if (aloita) w.Btn_Aloita_Click();
                   else w.Btn_Takaisin_Click();
                 }) {}
  testsupport::ModalAnswerer vastaaja;
};

void Enter(platform::TextBox& kenttä) {
  int näppäin = 13;
  kenttä.KeyPress(näppäin);
}

// "Uusi", the password twice: the pupil is made and her name and password
// stay in the boxes.
void Luo(FA& k, const QString& nimi, const QString& salasana) {
  k.Nimi.setText(nimi);
  k.Uusi_Click();
  for (int kerta = 0; kerta < 2; ++kerta) {
    k.Salasana.setText(salasana);
    k.Oppilas_OK_Click();
  }
  EXPECT_EQ(k.Kirjautumistila, 1);
}

TEST_F(Sorvanta3_vuorot, nimettömän_jälkeen_oppilaat_ovat_omiaan) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  FA& k = *platform::forms::Loaded<FA>();

  Luo(k, u"Aino"_s, u"kala"_s);
  k.Nimi.setText(QString());
  {
    Aiheet takaisin(false);
    Enter(k.Nimi);
    ASSERT_EQ(takaisin.vastaaja.answered(), 1) << "the login without a name";
  }
  ASSERT_EQ(platform::forms::Loaded<FA>(), &k);
  EXPECT_TRUE(k.Uusi.Visible());
  EXPECT_TRUE(k.Salasana.Enabled());

  Luo(k, u"Bertta"_s, u"omena"_s);
  {
    Aiheet takaisin(false);
    k.Oppilas_OK_Click();
    ASSERT_EQ(takaisin.vastaaja.answered(), 1) << "Bertta's login";
  }
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Nimi.trimmed(), u"Bertta"_s);
  k.Nimi.setText(QString());

  k.Nimi.setText(u"Aino"_s);
  k.Nimi.LostFocus();
  k.Salasana.setText(u"kala"_s);
  ASSERT_TRUE(k.Oppilas_OK.Enabled()) << "her password matches";
  {
    Aiheet aloita(true);
    k.Oppilas_OK_Click();
  }
  Päävalikko* valikko = platform::forms::Loaded<Päävalikko>();
  ASSERT_NE(valikko, nullptr);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Nimi.trimmed(), u"Aino"_s);
  // A picture-word round, left with Esc.
  testsupport::whenModalOpen([] { return dynamic_cast<platform::Form*>(platform::forms::Loaded<FKT>()); },
                             [](platform::Form& f) {
                               vastaukset::Kuvasanat(f);
                               vastaukset::Näppäin(f, Qt::Key_Escape);
                             });
  valikko->Kuva_Click(0);
  ASSERT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Määrä, 1);
  testsupport::boxes().expect(platform::msgbox::Yes, u"Ohjelman sulkeminen"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { valikko->OL_Lopeta_MouseUp(1, 0, 10, 10); }), 0);

  // Two pupil files, each with its pupil's name, and Aino's results.
  const QString kansio = asennus.file(u"Oppilaat/ruotsi"_s);
  const QStringList oppilaat = QDir(kansio).entryList({u"*.qor"_s}, QDir::Files);
  EXPECT_EQ(oppilaat.size(), 2) << oppilaat.join(u' ').toStdString();
  for (const QString& nimi : {u"Aino"_s, u"Bertta"_s}) {
    MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(nimi));
    EXPECT_EQ(MODULE1::Nykyinen_oppilas.Nimi.trimmed(), nimi);
    EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(MODULE1::Nykyinen_oppilas.Salasana,
                                                nimi == u"Aino"_s ? u"KALA"_s : u"OMENA"_s));
  }
  const QStringList tulokset = QDir(kansio).entryList({u"*.rap"_s}, QDir::Files);
  ASSERT_EQ(tulokset.size(), 1) << tulokset.join(u' ').toStdString();
  MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Aino"_s, MODULE1::Nimen_pituus);
  MODULE1::Istunnon_tulokset = {};
  MODULE1::Lue_tulokset();
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Määrä, 1) << "her round";
}

// Return went down on the empty login and stayed down while Aino typed her
// name. Here Return acts as it goes down, before her first letter: with
// both boxes empty that is the run without a pupil, as the pupil asked for
// it. What may never come is such a run after her letters, from a Return
// whose work waited for its release while her name waited behind it.
TEST_F(Sorvanta3_vuorot, tyhjässä_pidetty_Return_ei_aloita_nimetöntä_kirjainten_jälkeen) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  FA& k = *platform::forms::Loaded<FA>();
  Luo(k, u"Aino"_s, u"kala"_s);
  k.Nimi.setText(QString());
  k.Nimi.SetFocus();
  platform::DoEvents();
  ASSERT_EQ(QApplication::focusWidget(), k.Nimi.widget());
  Aiheet takaisin(false);
  int ennen_kirjaimia = -1;
  testsupport::typeWhileReturnIsDown(u"aino"_s, [&] { ennen_kirjaimia = takaisin.vastaaja.answered(); });
  EXPECT_EQ(takaisin.vastaaja.answered(), ennen_kirjaimia) << "a run without a pupil after her letters";
  EXPECT_EQ(platform::forms::Loaded<FA>(), &k);
}

}  // namespace

namespace {

using namespace Qt::StringLiterals;

// What a pupil meets and leaves behind, one line a step: the login's
// buttons and level boxes, the topic window's choices, the menu's
// exercises, the session's counts and her two files (the password's form,
// salted anew at each making, left out).
using Jälki = QStringList;

QString Nappi(const QString& nimi, const platform::Control& c) {
  return nimi + (c.Visible() ? u""_s : u"(piilossa)"_s) + (c.Enabled() ? u'+' : u'-');
}

QString Kirjautuminen(const FA& k) {
  QString tasot;
  for (int i = 0; i < 3; ++i) tasot += QString::number(k.Ch_taso(i).Value());
  return QStringList{Nappi(u"OK"_s, k.Oppilas_OK), Nappi(u"Uusi"_s, k.Uusi), Nappi(u"Muuta"_s, k.Muuta),
                     Nappi(u"Peru"_s, k.Peru), Nappi(u"Lopeta"_s, k.Lopeta), u"tasot "_s + tasot,
                     k.Oppilaslaatikko_teksti.Caption()}
      .join(u' ');
}

QString Aihevalinnat(Asetus2& w) {
  QString t = u"aiheet: tasot "_s;
  for (int i = 0; i < 3; ++i) t += QString::number(w.Ch_taso(i).Value());
  t += u" kaikki "_s + QString::number(w.Sanasto_Optio_Kaikki.Value()) + u" rajatut "_s +
       QString::number(w.Sanasto_Optio_Osa.Value()) + u' ' + QString::number(w.San_Chk_Ratkaisemattomat.Value()) +
       QString::number(w.San_Chk_Virheelliset.Value()) + u" aiheet "_s;
  for (int b = 0; w.AP_Chk.exists(b); ++b) t += QString::number(w.AP_Chk(b).Value());
  return t + u' ' + w.AP_Valinta_Otsikko.Caption();
}

QString Istunto(const TulosTietue& t = MODULE1::Istunnon_tulokset) {
  QString s = u"istunto: "_s + QString::number(t.Keskiarvo) + u" % "_s + QString::number(t.Tehtäviä) +
              u" tehtävää "_s + QString::number(t.Apuja) + u" apua;"_s;
  for (const TyyppiTulosTietue& ty : t.Tyypit)
    if (ty.Määrä) s += u' ' + ty.Nimi.trimmed() + u' ' + QString::number(ty.Keskiarvo) + u'/' + QString::number(ty.Määrä);
  return s;
}

// Her files as they lie in the pupil folder.
QStringList Tiedostot(const QString& nimi) {
  QStringList t;
  QFile qor(platform::resolvePath(MODULE1::Oppilastiedoston_polku(nimi)));
  if (qor.open(QIODevice::ReadOnly)) {
    OppilasTietue o = MODULE1::Lue_oppilastietue(qor.readAll());
    t << u"qor: "_s + o.Nimi.trimmed() + u" | "_s + o.Asetusjono + u" | "_s +
             (mKirjautuminen::Salasana_täsmää(o.Salasana, u"PAARYNA"_s) ? u"salasana täsmää"_s : u"salasana väärä"_s);
    QString sanat;
    for (qsizetype i = 0; i < o.Sanatilajono.size(); ++i)
      if (o.Sanatilajono[i] != u' ' && o.Sanatilajono[i] != QChar(0)) sanat += QString::number(i) + u'=' + o.Sanatilajono[i] + u' ';
    t << u"sanat: "_s + sanat;
  } else {
    t << u"qor: ei"_s;
  }
  QFile rap(platform::resolvePath(MODULE1::Tulostiedoston_polku(nimi)));
  if (rap.open(QIODevice::ReadOnly)) {
    const QByteArray tavut = rap.readAll();
    t << u"rap: "_s + Istunto(MODULE1::Lue_tulostietue(tavut)) + u' ' +
             QString::fromLatin1(QCryptographicHash::hash(tavut, QCryptographicHash::Sha1).toHex());
  } else {
    t << u"rap: ei"_s;
  }
  return t;
}

// The topic window's "<= Edellinen" after levels unticked there.
struct Takaisin_tasoitta {
  explicit Takaisin_tasoitta(std::vector<int> pois)
      : vastaaja([] { return platform::forms::Loaded<Asetus2>(); },
                 [pois](platform::Form& f) {
                   auto& w = static_cast<Asetus2&>(f);
                   for (int i : pois) w.Ch_taso(i).setValue(0);
                   w.Btn_Takaisin_Click();
                 }) {}
  testsupport::ModalAnswerer vastaaja;
};

class Sorvanta3_toinen_oppilas : public Sorvanta3n_demokulku {
protected:
  // Cecilia, new: her name typed, "Uusi" and her password twice, OK; the
  // topic window's "Aloita =>"; a picture-word round; the quit.
  Jälki Cecilia(FA& k) {
    Jälki j;
    // Her draws are the same whoever went before.
    platform::vb::Randomize(2026);
    k.Nimi.setText(u"Cecilia"_s);
    k.Nimi.LostFocus();
    j << u"nimi: "_s + Kirjautuminen(k);
    Luo(k, u"Cecilia"_s, u"paaryna"_s);
    j << u"luotu: "_s + Kirjautuminen(k);
    {
      testsupport::ModalAnswerer aiheet([] { return platform::forms::Loaded<Asetus2>(); },
                                        [&j](platform::Form& f) {
                                          auto& w = static_cast<Asetus2&>(f);
                                          j << Aihevalinnat(w);
                                          w.Btn_Aloita_Click();
                                        });
      k.Oppilas_OK_Click();
    }
    Päävalikko* valikko = platform::forms::Loaded<Päävalikko>();
    if (!valikko) {
      ADD_FAILURE() << "no main menu";
      return j;
    }
    QString tehtävät = u"valikko:"_s;
    for (int i = 0; valikko->Kuva.exists(i); ++i) tehtävät += valikko->Kuva(i).Enabled() ? u'+' : u'-';
    j << tehtävät << Istunto();
    testsupport::whenModalOpen([] { return dynamic_cast<platform::Form*>(platform::forms::Loaded<FKT>()); },
                               [](platform::Form& f) {
                                 vastaukset::Kuvasanat(f);
                                 vastaukset::Näppäin(f, Qt::Key_Escape);
                               });
    valikko->Kuva_Click(0);
    j << Istunto();
    testsupport::boxes().expect(platform::msgbox::Yes, u"Ohjelman sulkeminen"_s);
    EXPECT_EQ(testsupport::exitCodeOf([&] { valikko->OL_Lopeta_MouseUp(1, 0, 10, 10); }), 0);
    return j << Tiedostot(u"Cecilia"_s);
  }
  FA& Käynnistä() {
    platform::forms::Load<Startti::Ikkuna>();
    EXPECT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
    return *platform::forms::Loaded<FA>();
  }
  // The next way from a fresh install: the program's state and the pupil
  // folder as the install left them.
  void Uudelleen() {
    TearDown();
    QDir kansio(asennus.file(u"Oppilaat/ruotsi"_s));
    for (const QString& t : kansio.entryList(QDir::Files)) kansio.remove(t);
    SetUp();
  }
};

// The same pupil as the first of a run and as the second: after a named
// pupil (made, in the topic window she unticked "Edistynyt", back with "<=
// Edellinen") and after one without a name (Enter on the empty login, in
// the topic window "Keskitaso" and "Edistynyt" unticked, back). Each time
// the login offers her what a fresh start offers, and she leaves the same
// files.
TEST_F(Sorvanta3_toinen_oppilas, saa_saman_kuin_ensimmäinen) {
  const Jälki ensimmäinen = Cecilia(Käynnistä());

  Uudelleen();
  {
    FA& k = Käynnistä();
    Luo(k, u"Aino"_s, u"kala"_s);
    {
      Takaisin_tasoitta takaisin({2});
      k.Oppilas_OK_Click();
      ASSERT_EQ(takaisin.vastaaja.answered(), 1);
    }
    EXPECT_EQ(k.Ch_taso(2).Value(), 0) << "Aino, still at the login, keeps the levels she chose";
    k.Nimi.setText(QString());
    EXPECT_EQ(Cecilia(k), ensimmäinen) << "after a named pupil";
  }

  Uudelleen();
  {
    FA& k = Käynnistä();
    {
      Takaisin_tasoitta takaisin({1, 2});
      Enter(k.Nimi);
      ASSERT_EQ(takaisin.vastaaja.answered(), 1);
    }
    EXPECT_EQ(Cecilia(k), ensimmäinen) << "after a pupil without a name";
  }
}

}  // namespace

namespace {

using namespace Qt::StringLiterals;

// The pupil folder gone after the start (a share that dropped): the pupil
// made then hears that her data cannot be saved; she goes back from the
// topic window, and the next pupil made hears it too.
TEST_F(Sorvanta3_vuorot, tallennusvirheestä_kerrotaan_seuraavallekin) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  FA& k = *platform::forms::Loaded<FA>();
  ASSERT_TRUE(QDir(asennus.file(u"Oppilaat/ruotsi"_s)).removeRecursively());

  for (const QString& nimi : {u"Aino"_s, u"Bertta"_s}) {
    SCOPED_TRACE(nimi.toStdString());
    testsupport::boxes().expect(platform::msgbox::Ok, u"Oppilastietojen tallentaminen ei onnistu."_s);
    k.Nimi.setText(QString());
    Luo(k, nimi, u"kala"_s);
    EXPECT_TRUE(testsupport::boxes().allAnswered()) << "she hears her data is not saved";
    Aiheet takaisin(false);
    k.Oppilas_OK_Click();
    ASSERT_EQ(takaisin.vastaaja.answered(), 1);
  }
  EXPECT_EQ(testsupport::boxes().shown().size(), 2u);
}

}  // namespace
