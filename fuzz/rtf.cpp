// The RTF reader of the textbook's section texts, and the layout of what it
// read (pages in twips, as screen and printer lay them out).
#include "fuzz/fuzzsupport.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfreader.h"
#include "platform/text/cp1252.h"

ORVI_FUZZ_TARGET(rtf) {
  const QString text = platform::fromCp1252(input);
  platform::RichDocument document;
  QString error;
  if (platform::loadRtf(document, text, &error)) {
    document.textHeight();
    document.save();
  }
}
