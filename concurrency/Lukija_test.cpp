// A class on the textbook's users folder (the workbook's Users): children
// released together, each running Tarmelo4's own login and reader-data save.
#include "concurrency/Yhteinen_kansio.h"

#include "engine/login/mKirjautuminen.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/startup/Painoksen_pari.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include <QSet>

namespace {

using namespace yhteinen_kansio;
using mKirjautuminen::Luonnin_tulos;
using testsupport::TempFolder;

class Lukijan_rekisteri : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Tarmelo4_kytkentä::Kytke();
    // The plain box for the reader's messages: a child answers it (giving
    // up), where the skinned box would wait for a click.
    basOrviMB_IB::Viestiikkuna = basOrviMB_IB::Näytä_tavallinen_viesti;
  }

  // The Swedish edition with saving allowed, on the shared users folder.
  static void Asetukset(const TempFolder& kansio) {
    QDir().mkpath(kansio.file(QStringLiteral("Users")));
    Module1::Käyttäjäpolku = kansio.programPath() + QStringLiteral("Users\\");
    Module1::TallennusSallittu = true;
  }

  // A sticky note of the reader's own in section `pykälä`.
  static void Lisää_lappu(int pykälä, const QString& teksti) {
    auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
    if (!merkinnät.Onko(pykälä)) Mitoita_säilyttäen(merkinnät, pykälä);
    auto& laput = merkinnät[pykälä].Muistilaput;
    const int n = laput.Onko(0) ? laput.Yläraja() + 1 : 1;
    Mitoita_säilyttäen(laput, n);
    laput[n].Otsikko = teksti;
    laput[n].Teksti = teksti;
    laput[n].Leveys = 2000;
  }

  // A new user through the login's steps, then the reader: the user's data
  // with a note of its own, saved as the reader saves at exit.
  static int Uusi_lukija(int i) {
    const QString nimi = Oppilas(i);
    Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
    if (!mKirjautuminen::Alusta_käyttäjä(nimi, Salasana(i))) return -1;
    const Luonnin_tulos luonti = Painoksen_pari::Luo_käyttäjä(nimi);
    if (luonti != Luonnin_tulos::Luotu) return static_cast<int>(luonti);
    if (!Kirjaudu(nimi)) return -2;
    Lisää_lappu(1, nimi);
    return Module2::Tallenna_käyttäjätiedot() ? static_cast<int>(luonti) : -3;
  }

  // A stored user logs in to the edition: record, the edition's pair, data.
  static bool Kirjaudu(const QString& nimi) {
    if (!Module2::Lue_käyttäjä(nimi)) return false;
    Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
    Module2::Lue_käyttäjätiedot();
    return true;
  }

  static std::optional<LukijaTiedotTietue> Lukijatiedot(const Tiedostopari& pari) {
    if (pari.Tiedosto.isEmpty()) return std::nullopt;
    return Lue_tiedosto<LukijaTiedotTietue>(Module1::Käyttäjäpolku + pari.Kansio + pari.Tiedosto,
                                            [](const QByteArray& tavut) {
                                              LukijaTiedotTietue t = LukijaTiedot_tiedosto::Lue(tavut);
                                              Module2::Pura_käyttäjätiedot(t);
                                              return t;
                                            });
  }
  static QStringList Lappujen_tekstit(const LukijaTiedotTietue& t, int pykälä) {
    QStringList tekstit;
    if (!t.Merkinnät.Onko(pykälä)) return tekstit;
    const auto& laput = t.Merkinnät[pykälä].Muistilaput;
    for (int n = 1; laput.Onko(n); ++n) tekstit << laput[n].Teksti;
    return tekstit;
  }

  // Each new reader: a record, a data file of its own with its own note.
  static Havainnot Tarkista_uudet(const std::vector<testsupport::ChildReport>& lapset) {
    Havainnot h;
    Tarkista_lapset(lapset, h);
    QSet<QString> tiedostot;
    for (std::size_t i = 0; i < lapset.size(); ++i) {
      const QString nimi = Oppilas(static_cast<int>(i));
      if (lapset[i].result != static_cast<int>(Luonnin_tulos::Luotu))
        h << nimi + QStringLiteral(": tulos %1").arg(lapset[i].result);
      const std::optional<KäyttäjäTietue> t = Tietue(nimi);
      if (!t) {
        h << nimi + QStringLiteral(": ei tietuetta");
        continue;
      }
      const Tiedostopari& pari = t->Kirjatiedostot[2];
      if (tiedostot.contains(pari.Kansio + pari.Tiedosto)) h << nimi + QStringLiteral(": jaettu ") + pari.Tiedosto;
      tiedostot.insert(pari.Kansio + pari.Tiedosto);
      const std::optional<LukijaTiedotTietue> tiedot = Lukijatiedot(pari);
      if (!tiedot || Lappujen_tekstit(*tiedot, 1) != QStringList{nimi})
        h << nimi + QStringLiteral(": ei omaa lappua");
    }
    return h;
  }
};

TEST_F(Lukijan_rekisteri, NewReadersInSeparateRunsEachGetADataFileOfTheirOwn) {
  Kokeet("Tarmelo4, uudet lukijat peräkkäisillä ajoilla").Aja(1, [](const TempFolder& kansio) {
    Asetukset(kansio);
    return Tarkista_uudet(testsupport::runOneAfterAnother(5, Uusi_lukija));
  });
}

TEST_F(Lukijan_rekisteri, TenNewReadersAtOnceEachGetADataFileOfTheirOwn) {
  Kokeet("Tarmelo4, 10 uutta lukijaa yhtä aikaa").Aja(2, [](const TempFolder& kansio) {
    Asetukset(kansio);
    return Tarkista_uudet(testsupport::runTogether(10, nullptr, Uusi_lukija));
  });
}

TEST_F(Lukijan_rekisteri, OfOneNewNameCreatedAtOnceOnlyOneIsMadeAndTheOthersHearTheNameIsTaken) {
  Kokeet("Tarmelo4, sama uusi nimi yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    constexpr int N = 6;
    const QString nimi = QStringLiteral("Sama Nimi");
    const auto lapset = testsupport::runTogether(N, nullptr, [&](int i) {
      if (!mKirjautuminen::Alusta_käyttäjä(nimi, Salasana(i))) return -1;
      return static_cast<int>(Painoksen_pari::Luo_käyttäjä(nimi));
    });
    Havainnot h;
    Yksi_tietueen_luoja(lapset, nimi, h);
    if (const int n = Tiedostot(kansio.file(QStringLiteral("Users/Ruotsi"))).size(); n != 1)
      h << QStringLiteral("Ruotsi: %1 tiedostoa").arg(n);
    return h;
  });
}

// Two machines of one reader edit the own collection at once: one adds a
// topic under "Verbit", the other removes "Verbit" and adds a topic of its
// own. Every node whose parent either kept stays, in a tree that holds them.
TEST_F(Lukijan_rekisteri, TwoSessionsEditingTheCollectionAtOnceKeepEveryNodeWithAParent) {
  Kokeet("Tarmelo4, oma kokoelma kahdella koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    Havainnot h;
    if (Uusi_lukija(0) != static_cast<int>(Luonnin_tulos::Luotu)) return h << QStringLiteral("ei luotu");
    // The collection both start from, saved by an earlier run.
    Kirjaudu(Oppilas(0));
    auto& alku = Module2::LukijaTiedot.Kokoelma;
    alku.Mitoita(0, 2);
    alku[1] = {QStringLiteral("Verbit"), 0, QStringLiteral("otsikko:Verbit"), QString()};
    alku[2] = {QStringLiteral("Sanat"), 0, QStringLiteral("otsikko:Sanat"), QString()};
    if (!Module2::Tallenna_käyttäjätiedot()) return h << QStringLiteral("ei tallennettu");
    const auto lapset = testsupport::runTogether(
        2, [&](int) { Kirjaudu(Oppilas(0)); },
        [&](int i) {
          auto& k = Module2::LukijaTiedot.Kokoelma;
          if (i == 0) {
            Mitoita_säilyttäen(k, 3);
            k[3] = {QStringLiteral("Preteriti"), 1, QStringLiteral("otsikko:Preteriti"), QStringLiteral("otsikko:Verbit")};
          } else {
            k.Mitoita(0, 2);
            k[1] = {QStringLiteral("Sanat"), 0, QStringLiteral("otsikko:Sanat"), QString()};
            k[2] = {QStringLiteral("Adjektiivit"), 0, QStringLiteral("otsikko:Adjektiivit"), QString()};
          }
          return Module2::Tallenna_käyttäjätiedot() ? 0 : 1;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<KäyttäjäTietue> t = Tietue(Oppilas(0));
    const std::optional<LukijaTiedotTietue> tiedot = t ? Lukijatiedot(t->Kirjatiedostot[2]) : std::nullopt;
    if (!tiedot) return h << QStringLiteral("ei lukijatietoja");
    // The collection as the reader's tree takes it.
    Module2::LukijaTiedot = *tiedot;
    tarmelo4testi::Puu puu;
    Navigointipuut::Nykyiset.Kokoelma = &puu;
    Module2::Täytä_omakokoelma();
    Navigointipuut::Nykyiset.Kokoelma = nullptr;
    QStringList avaimet;
    for (int i = 1; i <= puu.Solmuja(); ++i) avaimet << puu.Yläavain(i) + u'>' + puu.Avain(i);
    avaimet.sort();
    const QStringList odotettu{QStringLiteral(">otsikko:Adjektiivit"), QStringLiteral(">otsikko:Sanat"),
                               QStringLiteral(">otsikko:Verbit"), QStringLiteral("otsikko:Verbit>otsikko:Preteriti")};
    if (avaimet != odotettu) h << QStringLiteral("kokoelma: ") + avaimet.join(QStringLiteral(", "));
    return h;
  });
}

TEST_F(Lukijan_rekisteri, TwoSessionsOfOneReaderAtOnceKeepTheNotesOfBoth) {
  Kokeet("Tarmelo4, sama lukija usealla koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    Havainnot h;
    if (Uusi_lukija(0) != static_cast<int>(Luonnin_tulos::Luotu)) return h << QStringLiteral("ei luotu");
    constexpr int N = 3;
    const auto lapset = testsupport::runTogether(
        N, [&](int) { Kirjaudu(Oppilas(0)); },
        [&](int i) {
          // A note while reading (a note that loses the focus saves), and
          // the save at exit.
          Lisää_lappu(2 + i, QStringLiteral("kone %1").arg(i));
          Module2::Tallenna_käyttäjätiedot();
          Lisää_lappu(1, QStringLiteral("kone %1 lopuksi").arg(i));
          return Module2::Tallenna_käyttäjätiedot() ? 0 : 1;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<KäyttäjäTietue> t = Tietue(Oppilas(0));
    const std::optional<LukijaTiedotTietue> tiedot = t ? Lukijatiedot(t->Kirjatiedostot[2]) : std::nullopt;
    if (!tiedot) return h << QStringLiteral("ei lukijatietoja");
    QStringList ykkönen = Lappujen_tekstit(*tiedot, 1);
    ykkönen.sort();
    QStringList odotettu{Oppilas(0)};
    for (int i = 0; i < N; ++i) odotettu << QStringLiteral("kone %1 lopuksi").arg(i);
    odotettu.sort();
    if (ykkönen != odotettu) h << QStringLiteral("pykälän 1 laput: ") + ykkönen.join(QStringLiteral(", "));
    for (int i = 0; i < N; ++i)
      if (Lappujen_tekstit(*tiedot, 2 + i) != QStringList{QStringLiteral("kone %1").arg(i)})
        h << QStringLiteral("koneen %1 lappu hukassa").arg(i);
    return h;
  });
}

}  // namespace
