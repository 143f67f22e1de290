#pragma once
// Image list: pictures numbered from 1 with optional keys (drag icons, tree
// node images). Not a window of its own.
#include <QImage>
#include <QString>
#include <vector>

namespace platform {

class ImageList {
public:
  // Adds at index (1-based; 0 appends); a duplicate key is run-time error
  // 35602. Returns the index.
  int Add(const QImage& picture, const QString& key = {}, int index = 0);
  void Remove(int index);
  void Clear() { images_.clear(); }
  int Count() const { return static_cast<int>(images_.size()); }
  // By index or by key; an unknown one is run-time error 35601.
  const QImage& Picture(int index) const;
  const QImage& Picture(const QString& key) const;
  int IndexOf(const QString& key) const;  // 0 when none
  int ImageWidth = 16;
  int ImageHeight = 16;

private:
  struct Entry {
    QImage picture;
    QString key;
  };
  std::vector<Entry> images_;
};

}  // namespace platform
