#pragma once
// Clip files as the tool builds and dumps them, through the engine's clip
// packer and readers (engine/shell/mSounds_pakkaaja.h, mSounds_paketti.h,
// basAukko_leikehakemisto.h):
// - the clip list: tab-separated lines "package <tab> number <tab> language
//   <tab> text"; the MP3 of a row is clips/<package>_<NNN>.mp3 beside the
//   list (the number three digits at least). "#" lines and empty lines are
//   skipped.
// - a clip file <package> is built from its rows into <package>.snd, its
//   index <package>.IND and the clip index <package>.in2. A clip's id is its
//   number; in a per-exercise file (name ending "_ohje", "_tekstit",
//   "_aukot" or "_bg") the number is also the exercise whose range holds it;
//   in the gap-fill files ("_tekstit", "_aukot", "_bg") the number is the
//   clip id, whose leading digits name the exercise, and the rows follow the
//   ids in order.
// - the sound package (".snd" or ".IND") dumps to its entry count and each
//   clip's place, bytes and decoded length; the clip index (".in2") to its
//   exercise ranges and segment rows.
#include "engine/shell/mSounds_pakkaaja.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace content {

struct ClipRow {
  QString package;
  int number = 0;
  QString language;
  QString text;
  int line = 0;  // in the list, from 1
};

std::optional<std::vector<ClipRow>> parseClipList(const QString& text, QString* error);

// True for the clip files whose segments belong to exercises.
bool isPerExerciseClipFile(const QString& package);

// The three files of one package; listPath is the clip list, the MP3 files
// lie in its "clips" folder.
std::optional<mSounds::Leiketiedoston_tavut> compileClipFile(const QString& listPath, const QString& package,
                                                            QString* error);

inline const QString soundPackageSuffix = QStringLiteral(".snd");
inline const QString soundIndexSuffix = QStringLiteral(".IND");
inline const QString clipIndexSuffix = QStringLiteral(".in2");

// path names the ".snd" file or its index; both must be there.
std::optional<QString> dumpSoundPackage(const QString& path, QString* error);
std::optional<QString> dumpClipIndex(const QByteArray& stored, QString* error);

}  // namespace content
