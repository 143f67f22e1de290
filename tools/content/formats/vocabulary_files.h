#pragma once
// Sorvanta3's data files as the tool builds and dumps them, through the
// program's own readers and writers (vocabulary/startup):
// - the vocabulary ("SWE3.qor"): one word a source line, its 13 columns in
//   file order separated by " | " (foreign word | inflected form | Finnish
//   word | level | word class letter | topic | foreign sentence | Finnish
//   sentence | picture number | "K" for a picture | word sound | sentence
//   sound | second sound); enciphered records of 431 characters. "#" lines
//   and empty lines are skipped; a text longer than its column is refused.
// - text files (topics, messages, feedback, special characters, answer
//   variants, picture-set descriptors): the plain text, stored in cp1252
//   with CR LF line ends and the position-dependent shift; the dump gives
//   the source back.
// - the dictionary orders ("FINSWE3.qor", "SWEFIN3.qor"): from the
//   vocabulary source and, when given, the alphabet table source: the word
//   numbers sorted by the collation key of the Finnish or the foreign word
//   (stable), 16-bit each.
// - picture packages (stem + ".IND" and ".PIC"): from a folder of pictures
//   whose names begin with their number; the name gives the stored form as
//   elsewhere in the tool (svg_pictures.h): "0704 alku.svg" is stored as
//   SVG (the vector pictures of "QorW..." packages), "0022 tausta.jpg.svg"
//   rendered to JPEG, "0005 nauha.bmp.svg" to a bitmap file.
// - sound packages ("qorSWE3" + ".snd" and ".ind"): the clip list's rows of
//   that package (clip_files.h), clip n from clips/<package>_<nnn>.mp3.
// - the pupil's files (".qor" records, ".rap" results) dump by field; the
//   program writes them.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace content {

std::optional<QByteArray> compileVocabulary(const QString& source, QString* error);
std::optional<QString> dumpVocabulary(const QByteArray& stored, QString* error);

std::optional<QByteArray> compileShiftedText(const QString& source, QString* error);
QString dumpShiftedText(const QByteArray& stored);

// finnish: the Finnish words' order, else the foreign words', which sort
// without a leading word of the exclusion list (its source text).
std::optional<QByteArray> compileWordOrder(const QString& vocabulary, const QString& alphabet, bool finnish,
                                           QString* error, const QString& exclusions = {});
std::optional<QString> dumpWordOrder(const QByteArray& stored, QString* error);

struct VocabularyPictureFiles {
  QByteArray ind;
  QByteArray pic;
};
std::optional<VocabularyPictureFiles> compileVocabularyPictures(const QString& folder, QString* error);
inline const QString pictureIndexSuffix = QStringLiteral(".IND");
inline const QString pictureDataSuffix = QStringLiteral(".PIC");
// path names the ".PIC" file or its index; both must be there.
std::optional<QString> dumpVocabularyPictures(const QString& path, QString* error);

struct VocabularySoundFiles {
  QByteArray snd;
  QByteArray ind;
};
std::optional<VocabularySoundFiles> compileVocabularySounds(const QString& listPath, const QString& package,
                                                            QString* error);

std::optional<QString> dumpVocabularyPupil(const QByteArray& stored, QString* error);
std::optional<QString> dumpVocabularyResults(const QByteArray& stored, QString* error);

}  // namespace content
