// The media locator and the CD-ROM drives.
#include "engine/shell/basAukko_media.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/files/paths.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

#include <QDir>
#include <QFile>

namespace basAukko {

namespace {

// Kept apart from the path in use so that an empty setting and the reset can both return to it.
const QString Oletusliitostaulu = QStringLiteral("/proc/self/mounts");
// Shared by the whole program and opened anew on each search, so a change takes effect at the next
// lookup.
QString Liitostaulu = Oletusliitostaulu;

// A mount point as the table writes it: blanks, tabs, newlines and "\" as
// three-digit octal escapes.
QString Pura_liitospiste(const QByteArray& kenttä) {
  QByteArray tulos;
  for (int i = 0; i < kenttä.size(); ++i) {
    // Three characters must follow the backslash; a shorter tail is copied as it stands.
    if (kenttä[i] == '\\' && i + 3 < kenttä.size()) {
      bool ok = false;
      // Read in base 8: "\040" gives 32, a blank. If the three characters are not octal, `ok` is
      // false and the backslash is kept as an ordinary character.
      const int koodi = kenttä.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        tulos.append(char(koodi));
        // Skips the digits; the loop's own step passes the backslash.
        i += 3;
        continue;
      }
    }
    tulos.append(kenttä[i]);
  }
  // Escapes stand for bytes, so UTF-8 is decoded after they are all joined. The path is cleaned
  // because it's compared as text with the cleaned result of Paikallinen_juuri.
  return QDir::cleanPath(QString::fromUtf8(tulos));
}

// Mount points of the CD-ROM volumes now mounted, in table order.
QStringList CD_liitospisteet() {
  QStringList pisteet;
  QFile taulu(Liitostaulu);
  // A table that can't be opened counts as no CD-ROM volumes, not as an error.
  if (!taulu.open(QIODevice::ReadOnly)) return pisteet;
  const QList<QByteArray> rivit = taulu.readAll().split('\n');
  for (const QByteArray& rivi : rivit) {
    // The fields are device, mount point and type. Splitting at blanks works because those inside
    // a mount point are still escaped here; unescaping first would shift the type.
    const QList<QByteArray> kentät = rivi.simplified().split(' ');
    if (kentät.size() < 3) continue;
    const QByteArray tyyppi = kentät[2].toLower();
    if (tyyppi != "iso9660" && tyyppi != "udf") continue;
    const QString piste = Pura_liitospiste(kentät[1]);
    // A folder mounted twice is listed once, so it can't take two drive letters.
    if (!pisteet.contains(piste)) pisteet.append(piste);
  }
  return pisteet;
}

QString Aseman_juuri(QChar kirjain) { return QString(kirjain) + QStringLiteral(":\\"); }

// An empty result means that the letter names nothing; Liitä_CD_asemat takes such a letter as
// free.
QString Paikallinen_juuri(QChar kirjain) {
  const QString juuri = platform::resolvePath(Aseman_juuri(kirjain));
  return juuri.isEmpty() ? QString() : QDir::cleanPath(juuri);
}

// Gives every mounted CD-ROM volume a drive letter, keeping the letter it
// already has; letters that name other folders are left alone.
void Liitä_CD_asemat(const QStringList& pisteet) {
  for (const QString& piste : pisteet) {
    bool on_kirjain = false;
    // All letters are checked, also "A" to "C", before a new one is given. This makes repeated
    // searches harmless: a volume on "D" stays there.
    for (QChar k = u'A'; k <= u'Z'; k = QChar(k.unicode() + 1))
      if (Paikallinen_juuri(k) == piste) on_kirjain = true;
    if (on_kirjain) continue;
    for (QChar k = u'D'; k <= u'Z'; k = QChar(k.unicode() + 1)) {
      if (Paikallinen_juuri(k).isEmpty()) {
        // Set at once, so the next volume finds this letter taken and gets a later one. With no
        // letter free the volume is left without one.
        platform::setDriveRoot(k, piste);
        break;
      }
    }
  }
}

bool On_tiedosto(const QString& polku) {
  // The check gets a copy, so the caller's path stays unchanged whatever happens to the argument.
  QString p = polku;
  return mYleinen::Onko_olemassa(p, 1);
}

bool Listassa(const QString& nimi) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, mAsetukset::Kansiot.Data, Leiketiedostolistan_nimi());
  // A row must match the whole name with its extension; "swe_SK.snd" in the list matches
  // "SWE_sk.snd".
  const QString haettu = nimi.toLower();
  for (const QString& rivi : rivit)
    if (rivi.toLower() == haettu) return true;
  return false;
}

}  // namespace

QString Leiketiedostolistan_nimi() {
  return mAsetukset::Tuotevakiot.Kielitunnus + mAsetukset::Tuotevakiot.Kirjanumero + QStringLiteral("SNDF.FLL");
}

void Aseta_liitostaulu(const QString& polku) { Liitostaulu = polku.isEmpty() ? Oletusliitostaulu : polku; }

bool Aseman_tyyppi(QString& juuri) {
  // Looks at the first two characters only, so "D:\" and "d:" are both accepted as forms.
  if (juuri.size() < 2 || juuri[1] != u':' || !juuri[0].isLetter()) return false;
  const QString paikallinen = Paikallinen_juuri(juuri[0].toUpper());
  // The letter must already be set in the resolver and its folder be in the mount table now. A
  // letter whose volume has been unmounted is therefore no CD-ROM drive.
  return !paikallinen.isEmpty() && CD_liitospisteet().contains(paikallinen);
}

void Etsi_CD_asemat(std::vector<QString>& asemat) {
  asemat.assign(1, QString());
  // Letters must be given before the scan below, which finds volumes through their letters.
  Liitä_CD_asemat(CD_liitospisteet());
  for (QChar k = u'A'; k <= u'Z'; k = QChar(k.unicode() + 1)) {
    QString juuri = Aseman_juuri(k);
    if (Aseman_tyyppi(juuri)) asemat.push_back(QString(k));
  }
}

QString Etsi_mediatiedosto(QString& nimi, std::int16_t& sääntö) {
  // The kind is fixed once for all rounds of the loop.
  const bool on_sääntö = sääntö != 0;
  for (;;) {
    // Cleared in every round, so an earlier cancel doesn't linger after a file is found.
    Levykysely_peruttu = 0;
    // An unlisted sound ends the search here, before any prompt, since inserting a disc would not
    // change the answer.
    if (!on_sääntö && !mTuote::On_lindro() && !Listassa(nimi)) return QStringLiteral("Ei!");

    const auto& kansiot = mAsetukset::Kansiot;
    for (const QString& asetus : {on_sääntö ? kansiot.Saanto : kansiot.Aanet, on_sääntö ? kansiot.Saanto2 : kansiot.Aanet2}) {
      const QString kansio = mAsetukset::Lisää_kenoviiva(asetus);
      if (On_tiedosto(kansio + nimi)) return kansio;
    }

    std::vector<QString> asemat;
    Etsi_CD_asemat(asemat);
    // Starts at 1 because element 0 is the empty one.
    for (std::size_t i = 1; i < asemat.size(); ++i) {
      const QString kansio = asemat[i] + (on_sääntö ? QStringLiteral(":\\saanto\\") : QStringLiteral(":\\aanet\\"));
      if (On_tiedosto(kansio + nimi)) return kansio;
    }

    // Stays at 1 after the call, so the prompt and later code see the same number.
    if (Levynumero == 0) Levynumero = 1;
    // Nobody can insert a disc for a program that has no way to ask.
    if (!platform::messageBoxService()) {
      Levykysely_peruttu = -1;
      return {};
    }
    const int vastaus = platform::MsgBox(QStringLiteral("Aseta ") + mAsetukset::Tuotevakiot.Ikkunaotsikko +
                                             QStringLiteral(" CD-ROM ") + platform::vb::CStr(Levynumero) +
                                             QStringLiteral(" CD-asemaan."),
                                         platform::msgbox::OkCancel, QStringLiteral("Aseta CD-levy asemaan."));
    // OK goes back to the top, where the mount table is read again and a new disc gets its letter.
    // If the file is still not there, the prompt comes again until it's found or the pupil
    // cancels.
    if (vastaus != platform::msgbox::Ok) {
      Levykysely_peruttu = -1;
      return {};
    }
  }
}

// Drive letters already given to volumes stay in the path resolver; this resets the module's own
// three values.
void Nollaa_media() {
  Levynumero = 0;
  Levykysely_peruttu = 0;
  Liitostaulu = Oletusliitostaulu;
}

}  // namespace basAukko
