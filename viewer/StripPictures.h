#pragma once
// The thumbnail strip's pictures, decoded side by side: each slot's picture
// is decoded at the slot's size on a worker thread and handed to its slot on
// this thread, in slot order, as it is ready. A file unchanged since the fill
// before (the same path, size and time of change) keeps the picture it had
// and is not read again. A worker gets a path and a size and gives back a
// picture; it shares nothing else.

#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

namespace viewer {

class StripPictures : public QObject {
    Q_OBJECT

public:
    // One slot's picture.
    struct Thumbnail {
        QSize size; // its own size in the file; invalid when it holds no picture
        QFuture<QImage> picture; // at the slot's size
        bool ready = false; // the picture is there; Arrived will not give it
    };

    // `box`: the pixels a picture is decoded to fit (see LoadScaledPicture).
    explicit StripPictures(QSize box);
    ~StripPictures() override;

    // Fills the slots from the files at `paths` (their names' bytes, which
    // need not be UTF-8), the first in slot 0: each
    // size read from the file's header here, each picture on a worker. The
    // decodes of the fill before that this one does not take are dropped.
    std::vector<Thumbnail> Fill(const QList<QByteArray>& paths);

    // Called on this thread with each slot's picture that was not ready when
    // Fill returned, in slot order: a slot's only once the slots above it
    // have theirs. The pictures of a fill are dropped at the next.
    std::function<void(int slot, const QImage& picture)> Arrived;

    // The picture, waited for if it is being decoded; empty when there is none.
    static QImage Awaited(const QFuture<QImage>& picture);

private:
    struct Slot {
        QByteArray path;
        qint64 bytes = -1;
        qint64 modified = -1; // nanoseconds since the epoch
        Thumbnail thumbnail;
        bool given = false; // handed to Arrived
    };

    static Slot FileOf(const QByteArray& path);
    Thumbnail Read(const QByteArray& path);
    void HandOut();

    const QSize mBox;
    std::vector<Slot> mSlots;
    std::array<QFutureWatcher<QImage>, 8> mWatchers;
};

} // namespace viewer
