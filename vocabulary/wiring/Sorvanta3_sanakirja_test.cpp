// The dictionary on the demo vocabulary as the program loads it: every word
// is found from both sides letter by letter, and an exercise that opens the
// dictionary at a word lands on that word.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "vocabulary/dictionary/Sanakirjahaku.h"
#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/text/vbstrings.h"

using namespace Qt::StringLiterals;
namespace vb = platform::vb;

namespace {

class Sorvanta3n_sanakirja : public Sorvanta3n_demokulku {
protected:
  skirja& Avaa(std::int16_t sana, std::int16_t tapa) {
    platform::forms::unloadAll();
    MODULE1::Sanakirjasana = {sana, tapa};
    auto& w = platform::forms::Load<skirja>();
    w.Form_Activate();
    return w;
  }
  // Typed one letter at a time, as the pupil does; the box keeps what the
  // search did not take back.
  static void Kirjoita(platform::TextBox& ruutu, const QString& teksti) {
    ruutu.setText(QString());
    for (QChar c : teksti) ruutu.setText(ruutu.Text() + c);
  }
  static QString Valittu(const platform::ListBox& l) { return l.ListIndex() < 0 ? QString() : l.List(l.ListIndex()); }
  static QStringList Rivit(const platform::ListBox& l) {
    QStringList r;
    for (int i = 0; i < l.ListCount(); ++i) r << l.List(i);
    return r;
  }
  // The foreign list shows the word; it is the chosen row unless another
  // word has the same form without its article ("en resa", "att resa"),
  // which may come first.
  static void Vieras_listalla(const platform::ListBox& l, int i) {
    EXPECT_TRUE(Rivit(l).contains(Vieras(i))) << Rivit(l).join(u" | "_s).toStdString();
    const QString valittu = Valittu(l).section(u',', 0, 0);
    EXPECT_EQ(MODULE1::Poista_alkusana(valittu, std::int16_t(valittu.size())), Hakumuoto(i));
    int samoja = 0;
    for (int j = 1; j < int(MODULE1::Sanasto.size()); ++j) samoja += Hakumuoto(j) == Hakumuoto(i);
    if (samoja == 1) {
      EXPECT_EQ(Valittu(l), Vieras(i));
    }
  }
  static QString Vieras(int i) { return MODULE1::Muodosta_sanateksti(std::int16_t(i)); }
  static QString Suomi(int i) { return vb::Trim(MODULE1::Sanasto[std::size_t(i)].Suomisana); }
  // What the foreign box takes for a word: the word without its article.
  static QString Hakumuoto(int i) {
    const QString w = vb::Trim(MODULE1::Sanasto[std::size_t(i)].Vierassana);
    return MODULE1::Poista_alkusana(w, std::int16_t(w.size()));
  }
};

TEST_F(Sorvanta3n_sanakirja, jokainen_sana_löytyy_kirjain_kirjaimelta_kummaltakin_puolelta) {
  ASSERT_NE(Käynnistä_ja_kirjaudu(), nullptr);
  const int n = Sanakirjahaku::Pituus();
  ASSERT_GT(n, 100);
  auto& w = Avaa(0, 0);
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(Vieras(i).toStdString() + " / " + Suomi(i).toStdString());
    w.Suomalainen_teksti.SetFocus();
    w.Suomalainen_teksti_GotFocus();
    Kirjoita(w.Suomalainen_teksti, Suomi(i));
    EXPECT_EQ(w.Suomalainen_teksti.Text(), Suomi(i));
    EXPECT_EQ(Valittu(w.Lista_suomi), Suomi(i));
    w.Englantilainen_teksti_GotFocus();
    ASSERT_FALSE(w.Suomi_aktiivinen());
    Kirjoita(w.Englantilainen_teksti, Hakumuoto(i));
    EXPECT_EQ(w.Englantilainen_teksti.Text(), Hakumuoto(i));
    Vieras_listalla(w.Lista_englanti, i);
  }
}

TEST_F(Sorvanta3n_sanakirja, harjoituksesta_avattu_osuu_sanaan) {
  ASSERT_NE(Käynnistä_ja_kirjaudu(), nullptr);
  const int n = Sanakirjahaku::Pituus();
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(Vieras(i).toStdString());
    auto& vieraalla = Avaa(std::int16_t(i), 2);
    EXPECT_EQ(vieraalla.Englantilainen_teksti.Text(), Hakumuoto(i));
    Vieras_listalla(vieraalla.Lista_englanti, i);
    auto& suomella = Avaa(std::int16_t(i), 1);
    EXPECT_EQ(Valittu(suomella.Lista_suomi), Suomi(i));
  }
}

}  // namespace
