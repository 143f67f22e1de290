#pragma once
// What the cases of a class on one shared folder share: the folder, the
// pupils' names, and the count of trials that went wrong, reported with
// each case.
#include "engine/login/mKirjautuminen.h"
#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/together.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace yhteinen_kansio {

// Pupil i of a class: "Oppilas Ab", "Oppilas Ac", ... (letters only: the
// name alphabet).
inline QString Oppilas(int i) {
  return QStringLiteral("Oppilas ") + QChar(u'A' + (i / 26) % 26) + QChar(u'a' + i % 26);
}

// What one trial found wrong; empty when nothing.
using Havainnot = QStringList;

// Runs `kerrat` trials, each in a fresh folder, and records how many found
// something wrong (the case's count) with the first findings.
class Kokeet {
public:
  explicit Kokeet(const char* nimi) : nimi_(QString::fromUtf8(nimi)) {}
  void Aja(int kerrat, const std::function<Havainnot(const testsupport::TempFolder&)>& koe) {
    for (int k = 0; k < kerrat; ++k) {
      testsupport::TempFolder kansio;
      const Havainnot h = koe(kansio);
      ++kokeita_;
      if (!h.isEmpty()) {
        ++epäonnistui_;
        if (havainnot_.size() < 6) havainnot_ << h.mid(0, 6);
      }
    }
    ::testing::Test::RecordProperty("epäonnistui", epäonnistui_);
    ::testing::Test::RecordProperty("kokeita", kokeita_);
    std::printf("[ määrä    ] %s: %d / %d\n", nimi_.toUtf8().constData(), epäonnistui_, kokeita_);
    EXPECT_EQ(epäonnistui_, 0) << havainnot_.join(QStringLiteral("\n")).toStdString();
  }

private:
  QString nimi_;
  int kokeita_ = 0, epäonnistui_ = 0;
  QStringList havainnot_;
};

// A child that did not finish, as a finding.
inline void Tarkista_lapset(const std::vector<testsupport::ChildReport>& lapset, Havainnot& h) {
  for (std::size_t i = 0; i < lapset.size(); ++i)
    if (!lapset[i].finished) h << QStringLiteral("lapsi %1: %2").arg(i).arg(lapset[i].fault);
}

// A file read as another program reads it: nothing when it is missing,
// empty or no whole record.
template <class T>
std::optional<T> Lue_tiedosto(const QString& polku, const std::function<T(const QByteArray&)>& lue) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut || tavut->isEmpty()) return std::nullopt;
  try {
    return lue(*tavut);
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

// The pupil record of the shared users folder, pairs plain.
inline std::optional<KäyttäjäTietue> Tietue(const QString& nimi) {
  return Lue_tiedosto<KäyttäjäTietue>(mKirjautuminen::Käyttäjätiedoston_polku(nimi), [](const QByteArray& tavut) {
    KäyttäjäTietue t = mKirjautuminen::Lue_käyttäjätietue(tavut);
    mKirjautuminen::Pura_tiedostoparit(t);
    return t;
  });
}

// Children that all created one new name, each with the password "SALA"
// and its index: exactly one of them made it (its index), every other heard
// that the name is taken.
inline int Yksi_luoja(const std::vector<testsupport::ChildReport>& lapset, Havainnot& h) {
  Tarkista_lapset(lapset, h);
  int luotu = 0, voittaja = -1;
  for (std::size_t i = 0; i < lapset.size(); ++i) {
    const int tulos = lapset[i].result;
    if (tulos == static_cast<int>(mKirjautuminen::Luonnin_tulos::Luotu)) {
      ++luotu;
      voittaja = static_cast<int>(i);
    } else if (tulos != static_cast<int>(mKirjautuminen::Luonnin_tulos::Nimi_varattu)) {
      h << QStringLiteral("lapsi %1: tulos %2").arg(i).arg(tulos);
    }
  }
  if (luotu != 1) h << QStringLiteral("%1 lasta luotu").arg(luotu);
  return voittaja;
}
inline QString Salasana(int i) { return QStringLiteral("SALA%1").arg(i); }
// The same for a name of the shared users folder: one creator, and the
// record on disk is the creator's.
inline void Yksi_tietueen_luoja(const std::vector<testsupport::ChildReport>& lapset, const QString& nimi,
                                Havainnot& h) {
  const int voittaja = Yksi_luoja(lapset, h);
  const std::optional<KäyttäjäTietue> t = Tietue(nimi);
  if (!t) h << QStringLiteral("ei tietuetta");
  else if (voittaja >= 0 && !mKirjautuminen::Salasana_täsmää(t->Salasana, Salasana(voittaja)))
    h << QStringLiteral("tietue ei ole luojansa");
}

// Files (not folders, not lock files) directly in a local folder.
inline QStringList Tiedostot(const QString& kansio, const QString& malli = QStringLiteral("*")) {
  QStringList nimet = QDir(kansio).entryList({malli}, QDir::Files | QDir::Hidden);
  nimet.removeIf([](const QString& n) { return n.endsWith(QStringLiteral(".lock")); });
  return nimet;
}

}  // namespace yhteinen_kansio
