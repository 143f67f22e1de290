/*
 * Keeps pictures in a vector and turns callers' 1-based numbers into its 0-based positions. A
 * number is only a picture's current place: inserting or removing one shifts those behind it.
 */
#include "platform/forms/imagelist.h"

#include "platform/runtime/runtimeerror.h"

namespace platform {

namespace {
constexpr int KeyNotUnique = 35602, ElementNotFound = 35601;
}

int ImageList::Add(const QImage& picture, const QString& key, int index) {
  // An empty key means no key, so it may repeat.
  if (!key.isEmpty() && IndexOf(key) != 0)
    throw RuntimeError(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
  if (index < 0 || index > Count() + 1) throw RuntimeError(InvalidCall);
  // With 3 pictures, index 0 and 4 both append at position 3 and return 4; index 2 inserts at
  // position 1.
  const int at = index == 0 ? Count() : index - 1;
  images_.insert(images_.begin() + at, Entry{picture, key});
  return at + 1;
}

void ImageList::Remove(int index) {
  if (index < 1 || index > Count()) throw RuntimeError(ElementNotFound, QStringLiteral("Element not found"));
  images_.erase(images_.begin() + (index - 1));
}

const QImage& ImageList::Picture(int index) const {
  if (index < 1 || index > Count()) throw RuntimeError(ElementNotFound, QStringLiteral("Element not found"));
  // The reference points into the vector, so it must not be kept across Add, Remove or Clear.
  return images_[static_cast<size_t>(index - 1)].picture;
}

const QImage& ImageList::Picture(const QString& key) const {
  const int index = IndexOf(key);
  if (index == 0) throw RuntimeError(ElementNotFound, QStringLiteral("Element not found"));
  return Picture(index);
}

int ImageList::IndexOf(const QString& key) const {
  for (size_t i = 0; i < images_.size(); ++i)
    if (images_[i].key == key) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace platform
