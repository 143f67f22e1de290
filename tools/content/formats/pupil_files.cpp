#include "tools/content/formats/pupil_files.h"

#include <QCryptographicHash>

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "platform/files/records.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

namespace content {

namespace {

constexpr int nameLetters = 25, extensionLetters = 3;

// 25 capital letters, a dot and 3 more, as the login draws them, but taken
// from a hash of the name code and the folder.
QString dataFileName(const QString& code, const QString& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(platform::toCp1252(code + QLatin1Char('|') + folder), QCryptographicHash::Sha256);
  QString name;
  for (int i = 0; i < nameLetters + extensionLetters; ++i) {
    if (i == nameLetters) name += QLatin1Char('.');
    name += QChar(u'A' + static_cast<std::uint8_t>(hash.at(i)) % 26);
  }
  return name;
}

// A built pupil comes out the same on every build, so its password's salt
// is taken from its name code; the programs draw a random one for the
// records they make.
QByteArray builtSalt(const QString& code) {
  return QCryptographicHash::hash(platform::toCp1252(QStringLiteral("salt|") + code), QCryptographicHash::Sha256)
      .left(6);
}

void makeEntry(Tiedostopari& pair, const QString& code, int column, int book) {
  if (!pair.Tiedosto.isEmpty()) return;
  pair.Kansio = mKirjautuminen::Merkinnän_kansio(column, QString::number(book));
  pair.Tiedosto = dataFileName(code, pair.Kansio);
}

QString localPath(const Tiedostopari& pair) {
  QString folder = pair.Kansio;
  folder.chop(1);  // the trailing "\"
  return folder + QLatin1Char('/') + pair.Tiedosto;
}

// The new pupil's results as the first save writes them: the settings block
// of the defaults with the look's two shared fields.
OppilastuloksetTietue newResults(const PupilSource& pupil, const QString& passwordForm) {
  OppilastuloksetTietue t;
  t.Nimi = pupil.nimi;
  t.Salasana = passwordForm;
  t.Luontipäivä = pupil.luotu;
  const auto size = static_cast<std::size_t>(pupil.harjoituksia) + 1;
  t.Aiheen_tapahtumat.assign(size, 0);
  t.Aiheen_virheet.assign(size, 0);
  t.Harjoitustulokset.assign(size, 0.0);
  t.Suorituskerrat.assign(size, 0);
  t.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
  t.Asetukset.Vaalennetut_taustat = pupil.olemus.Vaalennus;
  if (!pupil.olemus.Valikkotausta.isEmpty()) t.Asetukset.Valikkotausta = pupil.olemus.Valikkotausta;
  return t;
}

}  // namespace

std::optional<std::vector<PupilFile>> writePupilFiles(const PupilSource& pupil, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  try {
    const QString code = mKirjautuminen::Laske_Tunnusluku(pupil.nimi);
    KäyttäjäTietue record;
    std::vector<PupilFile> files;
    // One form in the record and in every results file, as the programs keep it.
    const QString form = mKirjautuminen::Salasanan_muoto_suolalla(pupil.salasana, builtSalt(code));
    const QByteArray results = Oppilastulostiedosto::Kirjoita(newResults(pupil, form));
    const QByteArray look = Olemustiedosto::Kirjoita(pupil.olemus);
    for (const PupilBook& b : pupil.books) {
      Tiedostopari& lookEntry = record.Vihkotiedosto(b.column, 0);
      if (lookEntry.Tiedosto.isEmpty()) {
        makeEntry(lookEntry, code, b.column, 0);
        files.push_back({localPath(lookEntry), look});
      }
      Tiedostopari& bookEntry = record.Vihkotiedosto(b.column, b.book);
      makeEntry(bookEntry, code, b.column, b.book);
      files.push_back({localPath(bookEntry), results});
    }
    // As the login's first save stores it.
    record.Käyttäjänimi = mKirjautuminen::Sala_salasana(pupil.nimi);
    record.Salasana = form;
    record.Tunnukset_sotkettu = -1;
    files.insert(files.begin(), {code + QStringLiteral(".usr"),
                                 mKirjautuminen::Käyttäjätietueen_tavut(mKirjautuminen::Tallennettava_tietue(record))});
    return files;
  } catch (const platform::RuntimeError& e) {
    *error = e.description();
  } catch (const platform::RecordFormatError& e) {
    *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

}  // namespace content
