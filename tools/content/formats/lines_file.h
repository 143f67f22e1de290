#pragma once
// Enciphered line files ("viestit.qvd", the ".Pak" list, ".asr", ".mtk" and
// the other data texts): the plain text as cp1252 with CR LF line ends,
// enciphered whole with the shared text cipher.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace content {

// The programs' line reader splits into at most 10001 lines (a final line
// break counts one empty line more); a longer text is refused here rather than
// failing at the program's start.
constexpr int largestLineCount = 10001;
std::optional<QByteArray> encodeLinesFile(const QString& text, QString* error);
// The plain text of an enciphered line file, with LF line ends.
QString decodeLinesFile(const QByteArray& stored);

// Plain settings files: cp1252 with CR LF line ends, not enciphered.
std::optional<QByteArray> encodeIniFile(const QString& text, QString* error);

// The lines an author wrote in a line-based source: a CR before the line
// break dropped, blank lines and those starting with "#" left out; each with
// its line number (from 1) for the messages.
struct SourceLine {
  int number;
  QString text;
};
std::vector<SourceLine> sourceLines(const QString& source);
// The same trimmed, for the sources whose lines may be indented: a line
// whose first character after the blanks is "#" is a comment too.
std::vector<SourceLine> trimmedSourceLines(const QString& source);

}  // namespace content
