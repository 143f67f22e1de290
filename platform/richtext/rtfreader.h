#pragma once
// Rich Text Format read into a RichDocument: the subset the book's section
// texts are written in. Text, paragraphs, line breaks, tabs and page breaks
// (\page becomes the form-feed page mark); bold, italic, underline,
// strike-through, font (\f from the font table), size, text colour and
// highlight (from the colour table); alignment, indents and spacing; hidden
// text (\v) is left out; bookmarks become targets; HYPERLINK fields become
// link fields (kind 1 with the link text, kind 2 with the target of
// "\l"). Pictures, headers and other destinations are skipped.
#include "platform/richtext/richdocument.h"

#include <QString>

namespace platform {

// True when the text begins as an RTF document does.
bool isRtf(const QString& text);
// Replaces the document's content. On failure (not RTF, unbalanced
// groups) the document is left as it was and `error` says why.
bool loadRtf(RichDocument& document, const QString& rtf, QString* error = nullptr);

}  // namespace platform
