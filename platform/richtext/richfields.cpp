// Fields and named targets of a rich document. A field is the run of
// characters that carry its number; its kind and data live beside the text,
// so a field whose characters are all deleted is gone.
#include "platform/richtext/richdocument.h"
#include "platform/richtext/richproperties.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace platform {

// Walks the text's fragments and joins those with the same number into one span, so a field split
// up by differing looks still counts as one: fragments 4 to 6 and 6 to 9 give start 4, length 5.
// The result stays in fieldCache_ until that is reset, so code that changes a field's mark or its
// entry in fieldData_ has to reset it.
void RichDocument::updateFieldCache() const {
  if (fieldCache_) return;
  std::map<int, FieldInfo> found;
  richprop::forEachFragment(*doc_, 0, length(), [&](int from, int to, const QTextCharFormat& format) {
    const int id = richprop::fieldIdOf(format);
    if (id == 0) return;
    auto it = found.find(id);
    if (it == found.end()) {
      FieldInfo info;
      info.id = id;
      info.start = from;
      info.length = to - from;
      found.emplace(id, info);
    } else {
      // The end is taken before start moves, because length is still counted from the old start.
      const int end = std::max(it->second.start + it->second.length, to);
      it->second.start = std::min(it->second.start, from);
      it->second.length = end - it->second.start;
    }
  });
  std::vector<FieldInfo> fields;
  // Only numbers found in the text get here: data without characters gives no field, and a mark
  // without data keeps kind 0 and empty texts.
  for (auto& [id, info] : found) {
    if (const auto data = fieldData_.find(id); data != fieldData_.end()) {
      info.kind = data->second.kind;
      info.data = data->second.data;
      info.extraData = data->second.extraData;
    }
    fields.push_back(info);
  }
  // The map is ordered by number, while nextField needs text order.
  std::sort(fields.begin(), fields.end(), [](const FieldInfo& a, const FieldInfo& b) {
    return a.start != b.start ? a.start < b.start : a.id < b.id;
  });
  fieldCache_ = std::move(fields);
}

// An empty text still replaces the selection, but makeField then returns 0 and the current field
// stays as it was.
int RichDocument::insertField(const QString& text) {
  const int start = selStart();
  replaceText(start, selLength(), text, nullptr);
  const int id = makeField(start, static_cast<int>(text.size()));
  return id;
}

int RichDocument::makeField(int start, int length) {
  const int end = this->length();
  // Start is cut first so that the upper bound for length cannot fall below 0: in a text of 10,
  // start 8 with length 5 becomes length 2.
  start = std::clamp(start, 0, end);
  length = std::clamp(length, 0, end - start);
  if (length == 0) return 0;
  // One above the highest number with data, so gaps are not filled: after 1, 2 and 7 comes 8.
  const int id = fieldData_.empty() ? 1 : fieldData_.rbegin()->first + 1;
  fieldData_[id] = {};
  QTextCharFormat mark;
  mark.setProperty(richprop::FieldId, id);
  // Merging adds the number and leaves the look of each character alone.
  cursorAt(start, length).mergeCharFormat(mark);
  // Reset before changed is called, so that a handler asking for the fields sees the new one.
  fieldCache_.reset();
  currentField_ = id;
  if (changed) changed();
  return id;
}

std::optional<FieldInfo> RichDocument::field(int id) const {
  updateFieldCache();
  for (const FieldInfo& info : *fieldCache_)
    if (info.id == id) return info;
  return std::nullopt;
}

std::vector<FieldInfo> RichDocument::fields() const {
  updateFieldCache();
  return *fieldCache_;
}

// An unknown number gives 0, just as the last field does.
int RichDocument::nextField(int id) const {
  updateFieldCache();
  const auto& fields = *fieldCache_;
  if (id == 0) return fields.empty() ? 0 : fields.front().id;
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (fields[k].id == id) return k + 1 < fields.size() ? fields[k + 1].id : 0;
  return 0;
}

int RichDocument::fieldAt(int position) const {
  if (position < 0 || position >= length()) return 0;
  updateFieldCache();
  for (const FieldInfo& info : *fieldCache_)
    if (position >= info.start && position < info.start + info.length) return info.id;
  return 0;
}

void RichDocument::setFieldKind(int id, int kind) {
  // Without this check the [] below would create data for a number that is not in the text, and
  // makeField would count on from it.
  if (!field(id)) return;
  fieldData_[id].kind = kind;
  fieldCache_.reset();
}

void RichDocument::setFieldData(int id, const QString& data) {
  if (!field(id)) return;
  fieldData_[id].data = data;
  fieldCache_.reset();
}

void RichDocument::setFieldExtraData(int id, const QString& data) {
  if (!field(id)) return;
  fieldData_[id].extraData = data;
  fieldCache_.reset();
}

void RichDocument::setFieldText(int id, const QString& text) {
  const auto info = field(id);
  if (!info) return;
  // The first character's look goes to the whole new text; differing looks further on in the field
  // are lost.
  CharFormat look = richformat::fromQt(richprop::lookOf(richprop::formatAt(*doc_, info->start)));
  const int oldStart = selStart(), oldLength = selLength();
  QTextCharFormat format;
  richformat::applyTo(format, look);
  // The new characters must carry the number, or the field would end with its old text.
  format.setProperty(richprop::FieldId, id);
  QTextCursor c = cursorAt(info->start, info->length);
  c.insertText(text, format);
  afterEdit(info->start, static_cast<int>(text.size()));
  notify(true, oldStart, oldLength);
}

void RichDocument::deleteField(int id, bool removeText) {
  const auto info = field(id);
  // The data goes even when no character carries the number any more.
  fieldData_.erase(id);
  if (currentField_ == id) currentField_ = 0;
  if (!info) return;
  const int oldStart = selStart(), oldLength = selLength();
  if (removeText) {
    cursorAt(info->start, info->length).removeSelectedText();
    afterEdit(info->start, 0);
    notify(true, oldStart, oldLength);
    return;
  }
  struct Piece {
    int from, to;
    QTextCharFormat format;
  };
  // Collected first and changed afterwards, since setting formats during the walk would alter the
  // fragments being walked. Each piece keeps its own look.
  std::vector<Piece> pieces;
  richprop::forEachFragment(*doc_, info->start, info->start + info->length,
                            [&](int from, int to, const QTextCharFormat& format) {
                              if (richprop::fieldIdOf(format) != id) return;
                              QTextCharFormat plain = format;
                              plain.clearProperty(richprop::FieldId);
                              pieces.push_back({from, to, plain});
                            });
  // The format is set, not merged: a merge would leave the old number in place.
  for (const Piece& piece : pieces) cursorAt(piece.from, piece.to - piece.from).setCharFormat(piece.format);
  fieldCache_.reset();
  if (changed) changed();
}

// --- targets: a target's name sits on the character after it

void RichDocument::markTarget(const QString& name, int position) {
  const int end = length();
  if (end == 0) return;
  // A position at or behind the end falls on the last character, as a name needs a character to
  // sit on.
  position = std::clamp(position, 0, end - 1);
  QTextCharFormat format = richprop::formatAt(*doc_, position);
  QStringList names = format.anchorNames();
  if (!names.contains(name)) names << name;
  format.setAnchorNames(names);
  cursorAt(position, 1).setCharFormat(format);
}

bool RichDocument::setTarget(const QString& name, int position) {
  if (name.isEmpty() || position < 0 || position >= length()) return false;
  // A name stands at one place only, so the old marks go first. Each pass clears one character; a
  // name spread over three takes three passes.
  for (int at = targetPosition(name); at >= 0; at = targetPosition(name)) {
    QTextCharFormat format = richprop::formatAt(*doc_, at);
    QStringList names = format.anchorNames();
    names.removeAll(name);
    format.setAnchorNames(names);
    cursorAt(at, 1).setCharFormat(format);
  }
  markTarget(name, position);
  return true;
}

int RichDocument::targetPosition(const QString& name) const {
  int found = -1;
  richprop::forEachFragment(*doc_, 0, length(), [&](int from, int, const QTextCharFormat& format) {
    // The walk goes on after a hit, so the check on found keeps the first one.
    if (found < 0 && format.anchorNames().contains(name)) found = from;
  });
  return found;
}

}  // namespace platform
