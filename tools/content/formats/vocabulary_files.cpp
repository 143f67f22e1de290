/*
 * Turns word lists, texts, picture folders and clip lists into the vocabulary program's stored
 * files, and those files back into readable text. Records, shifts and packages go through the
 * program's own routines, so their layout is not repeated here. The vocabulary and the word orders
 * both come from parseVocabulary, which keeps the source's line order; an order file's numbers
 * therefore fit only a vocabulary made from the same source. Failures give an empty result and a
 * reason, and exceptions from the record readers are turned into the same form.
 */
#include "tools/content/formats/vocabulary_files.h"

#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/shell/mSounds_paketti.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"
#include "tools/content/formats/clip_files.h"
#include "tools/content/formats/dictionary_files.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/svg_pictures.h"
#include "tools/content/formats/text_encoding.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Kuvapakkaus.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace content {

namespace {

namespace vb = platform::vb;

// The place of a letter is the number stored for the class: blank 0, S 1, V 2, A 3, D 4, X 5. A
// new class can only be added at the end, or stored words change class.
const QString wordClasses = QStringLiteral(" SVADX");

// T stands only in the return type, so the caller has to name it. A null error is accepted and the
// reason dropped.
template <class T>
std::optional<T> fail(QString* error, const QString& why) {
  if (error) *error = why;
  return std::nullopt;
}

// Reads one word from each source line, and gives up at the first bad one with its line number, so
// no partial list gets out. A source without word lines gives an empty list, not an error.
std::optional<std::vector<SanaTietue>> parseVocabulary(const QString& source, QString* error) {
  std::vector<SanaTietue> words;
  for (const auto& [number, line] : sourceLines(source)) {
    // A copy of the line number: clang 14 cannot capture a structured binding.
    const auto bad = [&, number = number](const QString& why) {
      return fail<std::vector<SanaTietue>>(error, QStringLiteral("line %1: %2").arg(number).arg(why));
    };
    QStringList f = line.split(QLatin1Char('|'));
    // Empty fields count, so a full line has 12 bars even when most fields are blank. A bar inside
    // a sentence makes a 14th field and is refused here.
    if (f.size() != 13) return bad(QStringLiteral("%1 fields, expected 13").arg(f.size()));
    for (QString& field : f) field = field.trimmed();
    // Indexed by the field's own place, so the places of the text fields stay 0 and unused.
    // Messages count fields from 1: index 3 is reported as field 4.
    std::array<std::int16_t, 13> numbers{};
    for (int c : {3, 5, 8, 10, 11, 12}) {
      bool ok = false;
      // An empty field means 0. toShort also fails outside -32768 to 32767, so "40000" is refused
      // rather than cut to 16 bits.
      numbers[std::size_t(c)] = f[c].isEmpty() ? 0 : f[c].toShort(&ok);
      if (!f[c].isEmpty() && !ok) return bad(QStringLiteral("field %1 \"%2\" is not a number").arg(c + 1).arg(f[c]));
    }
    const qsizetype wordClass = wordClasses.indexOf(f[4].isEmpty() ? QStringLiteral(" ") : f[4]);
    // The length is tested as well because indexOf finds longer pieces too: "SV" would be found at
    // 1 and pass for S. Small letters are refused.
    if (f[4].size() > 1 || wordClass < 0) return bad(QStringLiteral("word class \"%1\" is not S, V, A, D or X").arg(f[4]));
    if (!f[9].isEmpty() && f[9] != QLatin1String("K")) return bad(QStringLiteral("picture flag \"%1\" is not K").arg(f[9]));
    SanaTietue s;
    s.Vierassana = f[0];
    s.Taivutus = f[1];
    s.Suomisana = f[2];
    s.Taso = numbers[3];
    s.Sanaluokka = static_cast<std::int16_t>(wordClass);
    s.Aihepiiri = numbers[5];
    s.Vieraslause = f[6];
    s.Suomilause = f[7];
    s.Kuvanumero = numbers[8];
    // True is -1 in the record, as in Visual Basic, not 1.
    s.On_kuva = f[9].isEmpty() ? 0 : -1;
    s.Sanaääni = numbers[10];
    s.Lauseääni = numbers[11];
    s.Lisäääni = numbers[12];
    try {
      // A trial write whose result is thrown away. It finds what the record cannot hold while the
      // line number is still known, and compileVocabulary can later write the same words without a
      // handler of its own.
      MODULE1::Sanatietueen_teksti(s);
    } catch (const platform::RecordFormatError& e) {
      return bad(QString::fromUtf8(e.what()));
    }
    words.push_back(s);
  }
  return words;
}

// The reverse of parseVocabulary, with the same 13 fields in the same order. The padding of the
// fixed-length texts is trimmed off. A class outside 0 to 5 is shown as blank, just as class 0 is,
// and zero numbers are written out as "0".
QString vocabularyLine(const SanaTietue& s) {
  const QStringList fields{vb::Trim(s.Vierassana),
                           vb::Trim(s.Taivutus),
                           vb::Trim(s.Suomisana),
                           QString::number(s.Taso),
                           wordClasses.mid(s.Sanaluokka >= 0 && s.Sanaluokka <= 5 ? s.Sanaluokka : 0, 1).trimmed(),
                           QString::number(s.Aihepiiri),
                           vb::Trim(s.Vieraslause),
                           vb::Trim(s.Suomilause),
                           QString::number(s.Kuvanumero),
                           s.On_kuva ? QStringLiteral("K") : QString(),
                           QString::number(s.Sanaääni),
                           QString::number(s.Lauseääni),
                           QString::number(s.Lisäääni)};
  return fields.join(QStringLiteral(" | ")) + QLatin1Char('\n');
}

}  // namespace

// The records stand one after another with no mark between them, and the whole text is enciphered
// in one go, not record by record.
std::optional<QByteArray> compileVocabulary(const QString& source, QString* error) {
  auto words = parseVocabulary(source, error);
  if (!words) return std::nullopt;
  QString plain;
  for (const SanaTietue& s : *words) plain += MODULE1::Sanatietueen_teksti(s);
  return platform::encipherText(plain);
}

std::optional<QString> dumpVocabulary(const QByteArray& stored, QString* error) {
  const QString plain = platform::decipherText(stored);
  // Records are found by position alone, so a length that is no multiple of the record's means a
  // damaged file or one of another kind. An empty file passes and gives just the heading.
  if (plain.size() % MODULE1::Sanatietueen_pituus != 0)
    return fail<QString>(error, QStringLiteral("%1 characters, not whole records of %2")
                                    .arg(plain.size())
                                    .arg(MODULE1::Sanatietueen_pituus));
  QString out = QStringLiteral("# foreign | inflected | Finnish | level | class | topic | foreign sentence | "
                               "Finnish sentence | picture | K | word sound | sentence sound | second sound\n");
  try {
    // Word n begins at (n - 1) times the record length. A record that cannot be read ends the
    // whole dump with its reason.
    for (qsizetype at = 0; at < plain.size(); at += MODULE1::Sanatietueen_pituus)
      out += vocabularyLine(MODULE1::Lue_sanatietue(plain.mid(at, MODULE1::Sanatietueen_pituus)));
  } catch (const std::exception& e) {
    return fail<QString>(error, QString::fromUtf8(e.what()));
  }
  return out;
}

std::optional<QByteArray> compileShiftedText(const QString& source, QString* error) {
  auto stored = toStoredText(source, error);
  if (!stored) return std::nullopt;
  // The text goes to stored bytes and back before the shift, because the program's routine takes
  // text. The detour gives it the stored form and refuses what that form cannot hold.
  return GLOBAL::Siirretyt_tavut(platform::fromCp1252(*stored));
}

QString dumpShiftedText(const QByteArray& stored) {
  return fromStoredText(platform::toCp1252(GLOBAL::Siirretty_teksti(stored)));
}

// Gives the words' record numbers, counted from 1, in the order of their sort keys. If records 1,
// 2 and 3 have the keys c, a and b, the file holds 2, 3, 1. The flag chooses whether the Finnish
// or the foreign word is sorted.
std::optional<QByteArray> compileWordOrder(const QString& vocabulary, const QString& alphabet, bool finnish,
                                           QString* error) {
  auto words = parseVocabulary(vocabulary, error);
  if (!words) return std::nullopt;
  // Without an alphabet source the table stays all zero and is handed to the key routine like
  // that.
  Aakkostustaulukko table{};
  if (!alphabet.isEmpty()) {
    auto stored = compileAlphabet(alphabet, error);
    if (!stored) return std::nullopt;
    // compileAlphabet gives the enciphered form of the file, while the program's reader wants
    // plain lines, so it is deciphered again at once.
    Sanakirjatiedostot::Lue_aakkostusrivit(platform::decipherText(*stored), table);
  }
  std::vector<std::pair<QString, std::int16_t>> keys;
  for (std::size_t i = 0; i < words->size(); ++i) {
    const SanaTietue& s = (*words)[i];
    // Padding and capitals are removed first, so that neither affects the order.
    const QString word = vb::LCase(vb::Trim(finnish ? s.Suomisana : s.Vierassana));
    // The file stores 16-bit numbers, which reach to word 32767.
    keys.emplace_back(mSanakirja::Muodosta_aakkostusavain(word, table), static_cast<std::int16_t>(i + 1));
  }
  // Words with equal keys, such as the same word entered twice, keep their record order, so the
  // same source gives the same file each time.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int16_t> order;
  for (const auto& key : keys) order.push_back(key.second);
  return GLOBAL::Järjestystiedoston_tavut(order);
}

std::optional<QString> dumpWordOrder(const QByteArray& stored, QString* error) {
  // Each number takes two bytes, so an odd length cannot be an order file.
  if (stored.size() % 2 != 0) return fail<QString>(error, QStringLiteral("an odd number of bytes"));
  QString out;
  int place = 0;
  for (std::int16_t word : GLOBAL::Lue_järjestystiedosto(stored))
    out += QStringLiteral("%1\t%2\n").arg(++place).arg(word);
  return out;
}

// Takes every file in the folder, each named by its picture number: "012_talo.svg" is picture 12.
// A file without a number stops the build instead of being passed over.
std::optional<VocabularyPictureFiles> compileVocabularyPictures(const QString& folder, QString* error) {
  static const QRegularExpression numbered(QStringLiteral("^(\\d+)"));
  std::map<int, QByteArray> pictures;
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    const auto match = numbered.match(file.fileName());
    // toInt gives 0 for a number too large for it, as does a name without digits, so the range
    // test below catches both.
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (number < 1 || number > 32767)
      return fail<VocabularyPictureFiles>(error, QStringLiteral("%1: the name does not begin with a picture number")
                                                     .arg(file.filePath()));
    // Leading zeros do not count: "7a.bmp" and "07b.bmp" are both picture 7.
    if (pictures.count(number))
      return fail<VocabularyPictureFiles>(error, QStringLiteral("%1: picture %2 is named twice").arg(file.filePath()).arg(number));
    auto bytes = readPictureSource(file.filePath(), storedPictureName(file.fileName()), error);
    if (!bytes) return std::nullopt;
    pictures[number] = *bytes;
  }
  if (pictures.empty()) return fail<VocabularyPictureFiles>(error, QStringLiteral("%1: no pictures").arg(folder));
  // The map is sorted, so its last key is the highest number. Pictures 1 and 4 make four places,
  // and 2 and 3 stay empty, because a picture's number is its place in the index.
  std::vector<QByteArray> byNumber(std::size_t(pictures.rbegin()->first));
  for (auto& [number, bytes] : pictures) byNumber[std::size_t(number) - 1] = std::move(bytes);
  // The index has the sound packages' form.
  auto package = mSounds::Muodosta_äänipaketti(byNumber);
  if (!package) return fail<VocabularyPictureFiles>(error, QStringLiteral("%1: the package passes 2 GB").arg(folder));
  // The package's data part is called snd after the sounds; here it becomes the ".PIC" contents.
  return VocabularyPictureFiles{package->ind, package->snd};
}

std::optional<QString> dumpVocabularyPictures(const QString& path, QString* error) {
  // Either file of the pair may be given: the path is cut at its last dot and both endings are
  // added anew.
  const QString stem = path.left(path.lastIndexOf(QLatin1Char('.')));
  const auto ind = platform::readWholeFile(stem + pictureIndexSuffix);
  const auto pic = platform::readWholeFile(stem + pictureDataSuffix);
  if (!ind || !pic) return fail<QString>(error, QStringLiteral("%1: the .IND and .PIC files are both needed").arg(stem));
  QString out = QStringLiteral("entries = %1\ndata size = %2\n").arg(ind->size() / 4).arg(pic->size());
  // An index entry takes four bytes, so 40 bytes make 10 entries. Numbers with no picture are left
  // out of the list.
  for (int n = 1; n <= ind->size() / 4; ++n) {
    PAKKAUS::Kuvan_alue range;
    const std::int16_t code = PAKKAUS::Etsi_kuva(*ind, pic->size(), n, range);
    if (code == PAKKAUS::tulos::Ei_kuvaa) continue;
    // The end is compared with the data size too, as an entry may start inside the data and run
    // past it. A broken entry is noted and the rest are still listed.
    if (code != PAKKAUS::tulos::Valmis || range.Alku + range.Pituus > pic->size()) {
      out += QStringLiteral("  picture %1: broken entry\n").arg(n);
      continue;
    }
    const QByteArray head = pic->mid(range.Alku, 4);
    // The kind is judged by the first bytes, not by a name, since the package keeps none. "<svg"
    // is looked for in the first 200 bytes because an XML heading may stand before it.
    const QString kind = head.startsWith("BM")               ? QStringLiteral("bitmap")
                         : head.startsWith("\xFF\xD8")       ? QStringLiteral("JPEG")
                         : pic->mid(range.Alku, 200).contains("<svg") ? QStringLiteral("SVG")
                                                              : QStringLiteral("other");
    out += QStringLiteral("  picture %1: %2 bytes at offset %3, %4\n").arg(n).arg(range.Pituus).arg(range.Alku).arg(kind);
  }
  return out;
}

std::optional<VocabularySoundFiles> compileVocabularySounds(const QString& listPath, const QString& package,
                                                            QString* error) {
  auto bytes = platform::readWholeFile(listPath);
  if (!bytes) return fail<VocabularySoundFiles>(error, QStringLiteral("%1: cannot read").arg(listPath));
  QString why;
  auto text = decodeUtf8Source(*bytes, &why);
  // If decoding fails the list is not parsed, and why already holds the reason, so one message
  // serves both failures.
  auto rows = text ? parseClipList(*text, &why) : std::nullopt;
  if (!rows) return fail<VocabularySoundFiles>(error, QStringLiteral("%1: %2").arg(listPath, why));
  // The clips are looked for in the folder "clips" beside the list file.
  const QDir clips(QFileInfo(listPath).dir().filePath(QStringLiteral("clips")));
  std::vector<QByteArray> byNumber;
  for (const ClipRow& row : *rows) {
    // One list can serve several packages; rows of the others are passed over, and case is
    // ignored.
    if (row.package.compare(package, Qt::CaseInsensitive) != 0) continue;
    // Number 7 of qorSWE3 is "qorSWE3_007.mp3". The name is spelled as in the row, not as in the
    // manifest, which matters where file names are case-sensitive.
    const QString mp3Path =
        clips.filePath(QStringLiteral("%1_%2.mp3").arg(row.package).arg(row.number, 3, 10, QLatin1Char('0')));
    auto mp3 = platform::readWholeFile(mp3Path);
    if (!mp3 || mp3->isEmpty())
      return fail<VocabularySoundFiles>(error, QStringLiteral("%1 line %2: %3: cannot read").arg(listPath).arg(row.line).arg(mp3Path));
    // Rows may come in any order, so the list grows to the highest number met. Numbers that no row
    // names stay as empty clips and the later ones keep their places.
    if (std::size_t(row.number) > byNumber.size()) byNumber.resize(std::size_t(row.number));
    byNumber[std::size_t(row.number) - 1] = std::move(*mp3);
  }
  // Reached when no row names this package, for example after a misspelled output name.
  if (byNumber.empty()) return fail<VocabularySoundFiles>(error, QStringLiteral("%1: no clips of %2").arg(listPath, package));
  auto files = mSounds::Muodosta_äänipaketti(byNumber);
  if (!files) return fail<VocabularySoundFiles>(error, QStringLiteral("%1: the package passes 2 GB").arg(package));
  return VocabularySoundFiles{files->snd, files->ind};
}

std::optional<QString> dumpVocabularyPupil(const QByteArray& stored, QString* error) {
  try {
    const OppilasTietue pupil = MODULE1::Lue_oppilastietue(stored);
    // Counts the words by character code, leaving out blanks and zero characters: "AAB " gives
    // code 65 two words and code 66 one. The map lists the codes in rising order.
    std::map<int, int> statuses;
    for (const QChar c : pupil.Sanatilajono)
      if (c != u' ' && c != QChar(0)) ++statuses[c.unicode()];
    // The password is reported only as set or none; its text does not go into the dump.
    QString out = QStringLiteral("Nimi = %1\nSalasana = (%2)\nAsetusjono =").arg(vb::Trim(pupil.Nimi),
                                                                               vb::Trim(pupil.Salasana).isEmpty()
                                                                                   ? QStringLiteral("none")
                                                                                   : QStringLiteral("set"));
    // Positions 44 and 49 to 51 are character codes.
    for (int p = 1; p <= pupil.Asetusjono.size(); ++p) {
      const QChar c = pupil.Asetusjono.at(p - 1);
      // p counts from 1. The places shown as numbers may hold characters that cannot be printed,
      // and the rest are shown as they are.
      out += (p == 44 || p >= 49) ? QStringLiteral(" %1").arg(c.unicode()) : QStringLiteral(" ") + c;
    }
    out += QStringLiteral("\nSanatilajono:\n");
    for (const auto& [code, count] : statuses) out += QStringLiteral("  code %1: %2 words\n").arg(code).arg(count);
    return out;
  } catch (const std::exception& e) {
    return fail<QString>(error, QString::fromUtf8(e.what()));
  }
}

// Lists the totals, then the topics with their missed words, then the exercise types. A record
// that cannot be read gives the reader's reason instead.
std::optional<QString> dumpVocabularyResults(const QByteArray& stored, QString* error) {
  try {
    const TulosTietue r = MODULE1::Lue_tulostietue(stored);
    QString out = QStringLiteral("Keskiarvo = %1\nTehtäviä = %2\nApuja = %3\n").arg(r.Keskiarvo).arg(r.Tehtäviä).arg(r.Apuja);
    for (std::size_t t = 0; t < r.Aiheet.size(); ++t) {
      const AiheTulosTietue& a = r.Aiheet[t];
      // Unused places of the fixed table are left out, while a topic with a name and no tries is
      // still shown. The number printed is the place in the table, from 0.
      if (a.Nimi.isEmpty() && a.Yrityksiä == 0) continue;
      out += QStringLiteral("aihe %1 %2: %3 %, %4/%5").arg(t).arg(a.Nimi).arg(a.Prosentti).arg(a.Oikein).arg(a.Yrityksiä);
      // Missed words are taken from element 1 on, and empty places among them are passed over.
      for (std::size_t i = 1; i < a.Virhesanat.size(); ++i)
        if (!a.Virhesanat[i].Sana.isEmpty())
          out += QStringLiteral(", %1 (%2)").arg(a.Virhesanat[i].Sana).arg(a.Virhesanat[i].Taso);
      out += QLatin1Char('\n');
    }
    for (std::size_t t = 0; t < r.Tyypit.size(); ++t) {
      const TyyppiTulosTietue& y = r.Tyypit[t];
      if (y.Nimi.isEmpty() && y.Määrä == 0) continue;
      // Types are numbered from 1 in the dump, so element 0 is shown as "tyyppi 1", unlike the
      // topics above.
      out += QStringLiteral("tyyppi %1 %2: %3/%4\n").arg(t + 1).arg(y.Nimi).arg(y.Keskiarvo).arg(y.Määrä);
    }
    return out;
  } catch (const std::exception& e) {
    return fail<QString>(error, QString::fromUtf8(e.what()));
  }
}

}  // namespace content
