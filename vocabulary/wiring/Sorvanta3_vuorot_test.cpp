// Pupils in turn at Sorvanta3's login in one run, one of them without a
// name: each pupil who leaves the topic window with "<= Edellinen" is back
// at the login, and the next one is served as at the start. Aino is made;
// a pupil presses Enter on the empty login and goes back; Bertta is made
// and goes back; Aino logs in, does a round and quits. Each named pupil's
// file is her own, and nothing is written for the pupil without a name.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/testsupport/testhelpers.h"

#include <QDir>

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

}  // namespace
