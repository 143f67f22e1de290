// Pictures of a rich document: in the text as one character each, or at a
// fixed place on the page. A picture's bytes are kept as they came (so that
// a saved text stores them unchanged) beside the decoded image that is drawn.
// A picture shows at 15 twips a pixel (96 dots an inch) times its scales.
#include "platform/drawing/picturedecode.h"
#include "platform/drawing/svgpicture.h"
#include "platform/files/filereads.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/richflow.h"
#include "platform/richtext/richproperties.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>

namespace platform {

namespace {

using richformat::twipsPerPixel;

// Looks at no more than the first 512 bytes. An XML declaration alone is enough to send the bytes
// to the SVG reader, and an <svg tag further in still counts, for instance after a leading
// comment.
bool looksLikeSvg(const QByteArray& bytes) {
  const QByteArray head = bytes.left(512).trimmed();
  return head.startsWith("<?xml") || head.startsWith("<svg") || head.contains("<svg");
}

}  // namespace

// An SVG is drawn once into pixels at its natural size, on white, so later scales stretch those
// pixels and do not draw the shapes again. An empty size, a failed drawing or an unknown format
// gives nullopt, and callers test that before they store anything.
std::optional<QImage> RichDocument::decode(const QByteArray& bytes) const {
  if (looksLikeSvg(bytes)) {
    const QSize size = svgNaturalSize(bytes);
    if (size.isEmpty()) return std::nullopt;
    Bitmap bitmap(size.width(), size.height(), Qt::white);
    if (!renderSvg(bitmap, bytes, QRectF(QPointF(0, 0), QSizeF(size)))) return std::nullopt;
    return bitmap.image();
  }
  auto bitmap = decodePicture(bytes);
  if (!bitmap || bitmap->isEmpty()) return std::nullopt;
  return bitmap->image();
}

QString RichDocument::pictureName(int resource) const { return QStringLiteral("orvi-picture:%1").arg(resource); }

// Takes a new number on each call, even for bytes already stored, so a number written into a
// format goes on meaning the same picture. Call it only with an image that decode or the caller
// has found good.
int RichDocument::addPicture(const QByteArray& bytes, const QImage& image) {
  const int resource = nextResource_++;
  resources_[resource] = {bytes, image};
  // Qt finds a picture by the name in its format, so this name and the one set by imageFormat must
  // both come from pictureName.
  doc_->addResource(QTextDocument::ImageResource, QUrl(pictureName(resource)), image);
  return resource;
}

// The resource must already be in resources_, since at() throws for an unknown number; that is why
// addPicture runs first. 100 pixels at scale 50 become 100 * 50 / 100 * 15 = 750 twips, which are
// then turned into format units.
QTextImageFormat RichDocument::imageFormat(int resource, int scaleX, int scaleY, int id, const QString& fileName) const {
  const QImage& image = resources_.at(resource).image;
  QTextImageFormat format;
  format.setName(pictureName(resource));
  // Image sizes are in format units; a format unit is a pixel of the picture.
  format.setWidth(image.width() * scaleX / 100.0 * twipsPerPixel / richformat::twipsPerFormatUnit);
  format.setHeight(image.height() * scaleY / 100.0 * twipsPerPixel / richformat::twipsPerFormatUnit);
  // For a picture in the text these properties are the only record of its number and scales;
  // pictures() reads them back from here.
  format.setProperty(richprop::ObjectId, id);
  format.setProperty(richprop::Resource, resource);
  format.setProperty(richprop::ScaleX, scaleX);
  format.setProperty(richprop::ScaleY, scaleY);
  if (!fileName.isEmpty()) format.setProperty(richprop::FileName, fileName);
  return format;
}

// Shared last step of the insertPicture functions and insertPictureFile, for a resource already
// stored. The number it returns comes from the counter that fixed pictures use too, so one number
// never means both kinds.
int RichDocument::insertPictureObject(int resource, int position, int scaleX, int scaleY, const QString& fileName) {
  const int id = nextObject_++;
  // The selection is read before the insertion, because notify needs the old one.
  const int oldStart = selStart(), oldLength = selLength();
  QTextCursor c = cursorAt(std::clamp(position, 0, length()), 0);
  // A scale of 0 or less counts as 1 percent, so the picture keeps a size above zero.
  c.insertImage(imageFormat(resource, std::max(1, scaleX), std::max(1, scaleY), id, fileName));
  currentPicture_ = id;
  afterEdit(position, 1);
  notify(true, oldStart, oldLength);
  return id;
}

// Bytes that cannot be decoded are refused before a resource or object number is used up. The 0
// returned then is no picture's number.
int RichDocument::insertPicture(const QByteArray& bytes, int position, int scaleX, int scaleY) {
  const auto image = decode(bytes);
  if (!image) {
    if (pictureError) pictureError(QStringLiteral("Kuvaa ei voi näyttää: tuntematon kuvamuoto."));
    return 0;
  }
  return insertPictureObject(addPicture(bytes, *image), position, scaleX, scaleY, {});
}

// A null image gives 0 without a call of pictureError. The stored bytes are a PNG of the image as
// given, with any transparency, while the image that is drawn is converted to RGB32, which has no
// alpha channel.
int RichDocument::insertPicture(const QImage& picture, int position, int scaleX, int scaleY) {
  if (picture.isNull()) return 0;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return insertPictureObject(addPicture(bytes, picture.convertToFormat(QImage::Format_RGB32)), position, scaleX,
                             scaleY, {});
}

int RichDocument::insertPictureFile(const QString& programPath, int position, int scaleX, int scaleY) {
  const auto bytes = readWholeFile(programPath);
  const auto image = bytes ? decode(*bytes) : std::nullopt;
  // An unreadable file and an undecodable one both end here with one message. Past this test bytes
  // surely holds a value, so it may be dereferenced below.
  if (!image) {
    if (pictureError) pictureError(QStringLiteral("Kuvatiedostoa %1 ei voi näyttää.").arg(programPath));
    return 0;
  }
  return insertPictureObject(addPicture(*bytes, *image), position, scaleX, scaleY, programPath);
}

// A fixed picture lives in fixed_ and has no character, so the text's length and positions stay as
// they are and no selection needs reporting.
int RichDocument::insertFixedPicture(const QByteArray& bytes, QPointF place, int scaleX, int scaleY,
                                     const double margins[4]) {
  const auto image = decode(bytes);
  if (!image) {
    if (pictureError) pictureError(QStringLiteral("Kuvaa ei voi näyttää: tuntematon kuvamuoto."));
    return 0;
  }
  FixedPicture fixed;
  fixed.id = nextObject_++;
  fixed.resource = addPicture(bytes, *image);
  fixed.place = place;
  // The caller must pass four numbers, in the order left, top, right, bottom that updateFreeAreas
  // reads.
  std::copy(margins, margins + 4, fixed.margins);
  fixed.scaleX = std::max(1, scaleX);
  fixed.scaleY = std::max(1, scaleY);
  fixed_.push_back(fixed);
  currentPicture_ = fixed.id;
  // The text flows round the new picture before changed is raised, so a handler that measures the
  // text finds the new places.
  updateFreeAreas();
  if (changed) changed();
  return fixed.id;
}

// The box at 100 % zoom, in twips: 10 pixels at scale 200 are 10 * 15 * 200 / 100 = 300 twips
// wide. An unknown resource gives an empty box, which updateFreeAreas skips.
QRectF RichDocument::fixedBox(const FixedPicture& fixed) const {
  const auto it = resources_.find(fixed.resource);
  if (it == resources_.end()) return {};
  const QImage& image = it->second.image;
  return QRectF(fixed.place, QSizeF(image.width() * twipsPerPixel * fixed.scaleX / 100.0,
                                    image.height() * twipsPerPixel * fixed.scaleY / 100.0));
}

// Builds the whole list anew from fixed_, so it must run after each change of a fixed picture's
// resource or scale and after one is added or removed. A box of 300 by 150 at 3000, 1500 with
// distances 1, 2, 3, 12345 keeps text out from 2999, 1498 to 3303, 13995.
void RichDocument::updateFreeAreas() {
  // A fixed picture keeps the text out of its place grown by its four free
  // distances (left, top, right, bottom), each 0 to 32767 twips as the
  // mark-up's 16-bit numbers allow.
  std::vector<PageFlowLayout::FreeArea> areas;
  const auto distance = [](double d) { return std::clamp(d, 0.0, 32767.0); };
  for (const FixedPicture& fixed : fixed_) {
    const QRectF box = fixedBox(fixed);
    if (box.isEmpty()) continue;
    const double* m = fixed.margins;
    areas.push_back({box.adjusted(-distance(m[0]), -distance(m[1]), distance(m[2]), distance(m[3])), box});
  }
  // The cast is unchecked: doc_ must have a PageFlowLayout as its layout.
  static_cast<PageFlowLayout*>(doc_->documentLayout())->setFreeAreas(std::move(areas));
}

// Gathers the pictures afresh from the text's formats and from fixed_ on each call, so positions
// are right after any edit but go stale with the next one.
std::vector<PictureInfo> RichDocument::pictures() const {
  std::vector<PictureInfo> out;
  const auto describe = [&](int resource, int scaleX, int scaleY) {
    PictureInfo info;
    const auto it = resources_.find(resource);
    if (it != resources_.end()) {
      info.pixelSize = it->second.image.size();
      info.naturalSize = QSizeF(info.pixelSize) * twipsPerPixel;
    }
    info.scaleX = scaleX;
    info.scaleY = scaleY;
    return info;
  };
  // Qt joins neighbouring characters of equal format into one fragment; differing object numbers
  // keep two pictures side by side apart.
  richprop::forEachFragment(*doc_, 0, length(), [&](int from, int to, const QTextCharFormat& format) {
    if (!format.isImageFormat()) return;
    PictureInfo info = describe(format.intProperty(richprop::Resource), format.intProperty(richprop::ScaleX),
                                format.intProperty(richprop::ScaleY));
    info.id = format.intProperty(richprop::ObjectId);
    info.position = from;
    info.fileName = format.stringProperty(richprop::FileName);
    info.name = format.stringProperty(richprop::ObjectName);
    info.group = format.intProperty(richprop::ObjectGroup);
    out.push_back(info);
  });
  for (const FixedPicture& fixed : fixed_) {
    PictureInfo info = describe(fixed.resource, fixed.scaleX, fixed.scaleY);
    info.id = fixed.id;
    info.fixed = true;
    info.place = fixed.place;
    std::copy(fixed.margins, fixed.margins + 4, info.margins);
    info.fileName = fixed.fileName;
    out.push_back(info);
  }
  // nextPicture takes the first larger number it meets, so it depends on this order.
  std::sort(out.begin(), out.end(), [](const PictureInfo& a, const PictureInfo& b) { return a.id < b.id; });
  return out;
}

std::optional<PictureInfo> RichDocument::picture(int id) const {
  for (const PictureInfo& info : pictures())
    if (info.id == id) return info;
  return std::nullopt;
}

// The id need not exist: 0 starts a walk at the first picture, a deleted number leads on to the
// next one, and a result of 0 ends the walk.
int RichDocument::nextPicture(int id) const {
  for (const PictureInfo& info : pictures())
    if (info.id > id) return info.id;
  return 0;
}

// Gives 0 outside the text and on ordinary characters. Fixed pictures are not found here, having
// no position.
int RichDocument::pictureAt(int position) const {
  if (position < 0 || position >= length()) return 0;
  const QTextCharFormat format = richprop::formatAt(*doc_, position);
  return format.isImageFormat() ? format.intProperty(richprop::ObjectId) : 0;
}

// A fixed picture keeps its scales in fixed_, so the free areas follow. One in the text has its
// size written into its character format, which therefore has to be built again.
void RichDocument::setPictureScale(int id, int scaleX, int scaleY) {
  scaleX = std::max(1, scaleX);
  scaleY = std::max(1, scaleY);
  for (FixedPicture& fixed : fixed_) {
    if (fixed.id != id) continue;
    fixed.scaleX = scaleX;
    fixed.scaleY = scaleY;
    updateFreeAreas();
    if (changed) changed();
    return;
  }
  const auto info = picture(id);
  if (!info || info->fixed) return;
  const QTextCharFormat old = richprop::formatAt(*doc_, info->position);
  QTextImageFormat format = imageFormat(old.intProperty(richprop::Resource), scaleX, scaleY, id,
                                        old.stringProperty(richprop::FileName));
  // setCharFormat replaces the whole format and imageFormat fills in only the picture's own
  // settings. Without this copy the picture would drop out of its field and lose its name, group
  // and anchors.
  for (int property : {richprop::FieldId, richprop::ObjectName, richprop::ObjectGroup})
    if (old.hasProperty(property)) format.setProperty(property, old.property(property));
  format.setAnchorNames(old.anchorNames());
  cursorAt(info->position, 1).setCharFormat(format);
  if (changed) changed();
}

bool RichDocument::setPictureFile(int id, const QString& programPath) {
  const auto bytes = readWholeFile(programPath);
  return bytes && replacePicture(id, *bytes, programPath);
}

bool RichDocument::setPictureBytes(int id, const QByteArray& bytes) { return replacePicture(id, bytes, {}); }

// Gives the bytes as they were stored, not a new encoding of the drawn image. The -1 stands for a
// number not found among the fixed pictures, which sends the search to the text.
std::optional<QByteArray> RichDocument::pictureBytes(int id) const {
  int resource = -1;
  for (const FixedPicture& fixed : fixed_)
    if (fixed.id == id) resource = fixed.resource;
  if (resource < 0) {
    const auto info = picture(id);
    if (!info) return std::nullopt;
    resource = richprop::formatAt(*doc_, info->position).intProperty(richprop::Resource);
  }
  const auto it = resources_.find(resource);
  if (it == resources_.end()) return std::nullopt;
  return it->second.bytes;
}

// Number, position and scales stay, so a new picture of other pixel dimensions takes another
// amount of room. Undecodable bytes return false before anything has changed, and pictureError is
// not called.
bool RichDocument::replacePicture(int id, const QByteArray& bytes, const QString& fileName) {
  const auto image = decode(bytes);
  if (!image) return false;
  for (FixedPicture& fixed : fixed_) {
    if (fixed.id != id) continue;
    fixed.resource = addPicture(bytes, *image);
    fixed.fileName = fileName;
    updateFreeAreas();
    if (changed) changed();
    return true;
  }
  const auto info = picture(id);
  if (!info) return false;
  const QTextCharFormat old = richprop::formatAt(*doc_, info->position);
  // The file name is replaced too: setPictureBytes passes an empty one, and the new format then
  // has no file name at all.
  QTextImageFormat format = imageFormat(addPicture(bytes, *image), info->scaleX, info->scaleY, id, fileName);
  // What the text says of the object stays with it.
  for (int property : {richprop::FieldId, richprop::ObjectName, richprop::ObjectGroup})
    if (old.hasProperty(property)) format.setProperty(property, old.property(property));
  format.setAnchorNames(old.anchorNames());
  cursorAt(info->position, 1).setCharFormat(format);
  if (changed) changed();
  return true;
}

void RichDocument::deletePicture(int id) {
  const auto fixed = std::find_if(fixed_.begin(), fixed_.end(), [id](const FixedPicture& f) { return f.id == id; });
  // Cleared before any callback runs, so a handler does not see a deleted picture as the current
  // one.
  if (currentPicture_ == id) currentPicture_ = 0;
  if (fixed != fixed_.end()) {
    fixed_.erase(fixed);
    updateFreeAreas();
    if (changed) changed();
    return;
  }
  const auto info = picture(id);
  if (!info) return;
  const int oldStart = selStart(), oldLength = selLength();
  cursorAt(info->position, 1).removeSelectedText();
  afterEdit(info->position, 0);
  notify(true, oldStart, oldLength);
}

}  // namespace platform
